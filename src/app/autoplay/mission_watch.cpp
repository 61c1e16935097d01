// The autoplay's witness of one mission.
#include "app/autoplay/mission_watch.h"

#include <cstdio>

#include "app/autoplay/mission_content.h"
#include "characters/do_not_kill_cafcs.h"
#include "characters/mission4.h"
#include "characters/zombie.h"
#include "mission/general.h"
#include "mission/raycasting.h"
#include "mission_events/mission_events.h"
#include "platform/store/progress_store.h"
#include "progress/campaign_rules.h"
#include "progress/keys.h"

namespace longshot {

namespace {

// The trigger's diagnostic line for a press, whether or not a shot follows.
constexpr std::string_view kTriggerPressedLine = "Shoot1";

}  // namespace

MissionWatch::MissionWatch(World& world) : world_(world), store_(world.service<ProgressStore>()) {
    general_ = levelController(world.scene());
    if (Object* content =
            general_ ? missionContent(world.scene(), rulesOf(world.scene()).number) : nullptr) {
        for (DoNotKillCafcs* person : peopleIn<DoNotKillCafcs>(*content))
            protectedPersons_.emplace_back(person);
        for (Zombie* zombie : peopleIn<Zombie>(*content)) zombies_.emplace_back(zombie);
    }
    startTime_ = world.clock().gameTime;
    if (store_) {
        startCash_ = store_->readInt(keys::kCash);
        startGold_ = store_->readInt(keys::kGold);
    }
    missionEventsOf(world.scene()).listen(listening_, [this](const MissionEvent& event) {
        if (std::holds_alternative<ShotFired>(event)) ++shots_;
    });
    // Every line still goes where it went before; the presses are counted on the way.
    previousSink_ = setLogSink([this](LogLevel level, std::string_view message) {
        if (message == kTriggerPressedLine) ++presses_;
        if (previousSink_) {
            previousSink_(level, message);
        } else {
            std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level),
                         static_cast<int>(message.size()), message.data());
        }
    });
    world.addSystem(*this);
}

MissionWatch::~MissionWatch() {
    world_.removeSystem(*this);
    setLogSink(std::move(previousSink_));
}

bool MissionWatch::ending() const {
    return General::complete || General::fail || (general_ && general_->health <= 0.0f);
}

std::string MissionWatch::lossRule() const {
    if (Mission4::explode) return kBomb;
    // A protected person who dies is replaced by his ragdoll; one who leaves is only hidden.
    // He was shot unless a zombie got to him.
    for (const Ref<DoNotKillCafcs>& person : protectedPersons_) {
        if (person && !person->dead) continue;
        for (const Ref<Zombie>& zombie : zombies_)
            if (zombie && zombie->reached) return kProtectedPersonCaught;
        return kProtectedPersonShot;
    }
    if (general_ && general_->health <= 0.0f) return kReturnFire;
    return kTargetReachedGoal;
}

void MissionWatch::noteHeadShot() {
    if (Raycasting::headShot && !headShotSeen_) ++headshots_;
    headShotSeen_ = Raycasting::headShot;
}

void MissionWatch::onPhysicsStep(World&, double) {
    // The flag lives from the kill (a physics step's contact, or the bullet's own frame when it
    // reaches what it hits) until the level controller's next frame.
    noteHeadShot();
}

void MissionWatch::onEndOfFrame(World&) {
    noteHeadShot();
    if (ended() || !general_) return;
    if (lossRule_.empty() && (General::fail || general_->health <= 0.0f)) lossRule_ = lossRule();
    const bool won = isShown(general_->completePanel);
    const bool lost = isShown(general_->failedUi);
    if (!won && !lost) return;
    outcome_ = won ? MissionOutcome::Won : MissionOutcome::Lost;
    endTime_ = world_.clock().gameTime;
    if (store_) {
        cashPaid_ = store_->readInt(keys::kCash) - startCash_;
        goldPaid_ = store_->readInt(keys::kGold) - startGold_;
    }
}

MissionReport MissionWatch::report(int mission) const {
    MissionReport report;
    report.mission = mission;
    report.outcome = outcome_;
    if (outcome_ == MissionOutcome::Lost) report.reason = lossRule_;
    report.gameSeconds = (ended() ? endTime_ : world_.clock().gameTime) - startTime_;
    report.shots = shots_;
    report.headshots = headshots_;
    report.cashPaid = cashPaid_;
    report.goldPaid = goldPaid_;
    return report;
}

}  // namespace longshot
