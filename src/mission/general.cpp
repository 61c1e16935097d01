// The level controller: creation, scene start, the every-frame steps, the damage and gunfire
// routines, pause, settings and leaving the scene.
#include "mission/general.h"

#include <cmath>
#include <cstdio>

#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "mission/shot_pulses.h"
#include "platform/runtime/runtime.h"
#include "process_fields/main_menu_fields.h"
#include "process_fields/mission4_fields.h"
#include "progress/adverts.h"
#include "progress/campaign_rules.h"
#include "progress/keys.h"
#include "progress/settings.h"

namespace longshot {

// Either part may be missing. With cash 0 and gold 10 the result is "+10 GOLD", as the two spaces
// between the parts go in only when a cash part stands before them; with both at 0 the string
// stays empty.
std::string headshotBonusText(const LevelPay& pay) {
    std::string text;
    if (pay.headshotCash > 0) text = "+" + std::to_string(pay.headshotCash) + " CASH";
    if (pay.headshotGold > 0) {
        if (!text.empty()) text += "  ";
        text += "+" + std::to_string(pay.headshotGold) + " GOLD";
    }
    return text;
}

// Shared by the attack, damage, completed and failed clips, so all of them go through one source.
// A scene without that source plays none of them.
void General::playOnEndAudio(const std::string& clip) {
    if (endAudio) endAudio->playOnce(clip);
}

void General::onCreate() {
    missionEventsOf(scene()).listen(*this, [this](const MissionEvent& e) { onMissionEvent(e); });
    bg = false;
    damageDelay = 4.0f;
    // The pause, settings and failed panels leave the global audio paused, and that state belongs
    // to the world rather than to this scene. Without this line a mission restarted from one of
    // them would begin silent.
    setGlobalAudioPause(world(), false);
    // Has to come before the slider is filled on the next line: onFrame copies the slider back
    // into the global volume and the store, so a value read too early would be kept for good.
    UseFirstRunSettingsWhereMissing();
    if (volumeBar) volumeBar->setValue(globalVolume(world()));
    nextBool = false;
    Mission4Fields::explode = false;
    completionCash = completionGold = overallXp = bonusCash = bonusGold = 0;
    Player_Controller::chaosNow = false;
    LevelStarter();
}

// Only notes the outcome. The panels follow from onFrame, which sees the flags, counts `uiDelay`
// down and then calls CompleteFunction or FailedFunction. The pulse is given first, for every kind
// of event, including those the branches below ignore.
void General::onMissionEvent(const MissionEvent& event) {
    pulseFor(world(), event);
    if (const auto* won = std::get_if<MissionWon>(&event)) {
        complete = true;
        if (won->endsReturnFire) damageOff = true;
    } else if (const auto* failed = std::get_if<MissionFailed>(&event)) {
        failWith(failed->reason);
    } else if (std::holds_alternative<ProtectedPersonKilled>(event)) {
        failWith(fail_reason::kCivilianKilled);
    }
}

void General::UseFirstRunSettingsWhereMissing() {
    // A mission started before any main menu of this process set the settings (the developer
    // shortcuts, a fresh store) plays with the stored ones, or the first-run values where a key
    // is missing: never with sensitivity 0 or no quality at all.
    const ProgressStore* progress = progressStoreOf(world());
    // Without a store nothing can be judged missing, so both the volume and the quality stay as
    // they are.
    if (!progress) return;
    if (!progress->hasKey(keys::kVolume)) setGlobalVolume(world(), kFirstRunVolume);
    if (!platformQualityLevel(MainMenuFields::qualityLevel))
        MainMenuFields::qualityLevel = storedQuality(*progress);
}

// Shows the content of the stored mission: mission 1 is element 0, mission 21 is element 20. A
// number below 1 or past the end of the list shows nothing instead of reading outside it.
void General::LevelStarter() {
    const int mission = rulesOf(scene()).number;
    logInfo("Mission Selected " + std::to_string(mission));
    // Mission 21 has content of its own too (element 20); without it it could never be won.
    if (mission >= 1 && mission <= static_cast<int>(levels.size()))
        setShown(levels[mission - 1], true);
}

// Puts the run back to its starting state. `complete`, `fail`, `pause` and `damageOff` are static
// and outlive the scene, so without the resets here a restarted mission would begin already won or
// lost.
void General::onSceneStart() {
    if (bgSoundCalm) bgSoundCalm->play();
    damageOff = false;
    health = 100.0f;
    damage = false;
    bonus = false;
    // The pause, settings, failed and completed panels all leave the time scale at 0; a scene
    // loaded from one of them needs it back at 1 to run.
    world().setTimeScale(1.0);
    uiDelay = 3.0f;
    complete = false;
    fail = false;
    failReason.clear();
    pause = false;
    once = false;
    const ProgressStore* progress = progressStoreOf(world());
    // onFrame writes the slider's value to the store on every frame, so the slider must hold the
    // stored value before the first frame, or its own starting value would replace the player's
    // choice.
    if (sensitivitybar && progress) sensitivitybar->setValue(storedSensitivity(*progress));
    audio = false;
    // A player set by the scene wins; the tag is only the fallback. The result can still be null,
    // which is why Shoot checks it.
    if (!player) {
        if (Object* tagged = scene().findWithTag("Player"))
            player = tagged->get<Player_Controller>();
    }
}

// The order of the steps matters: return fire and health come first, then the settings, then the
// end flags, and the window's pause last. Much of this runs again on every frame, so whatever must
// happen once is held by a flag such as `damage`, `bg`, `audio` or `once`.
void General::onFrame() {
    if (isShown(bloodUi)) start(StoppingBlood());

    // `damage` is a latch: the first frame of chaos in a level with return fire starts the damage
    // and gunfire chains, and from then on they keep themselves going. Without it each frame would
    // start another pair.
    if (rulesOf(scene()).returnFireDamage > 0.0f && Player_Controller::chaosNow && !damage) {
        damageRoutine_ = start(DamagePlayer());
        start(ShootingDealy());
        playOnEndAudio(attackClip);
        damage = true;
        missionEventsOf(scene()).tell(UnderFire{});
    }

    // Health runs from 100 down and the fill from 1 down, so a health of 75 fills three quarters
    // of the bar.
    if (heathFg) heathFg->setFillAmount(health / 100.0f);

    // Being shot dead does not set `fail`; it takes its own way to the failed panel through
    // FailingFourteen, without the `uiDelay` countdown. Code that asks whether the mission is over
    // must therefore look at the health too, as windowPause does.
    if (health <= 0.0f) {
        // A reason already given is kept, so the panel names the first cause of the loss.
        if (failReason.empty()) failReason = fail_reason::kPlayerShot;
        setGlobalAudioPause(world(), true);
        if (shootingSound) {
            shootingSound->stop();
            shootingSound->setVolume(0.0f);
        }
        start(FailingFourteen());
    }

    if (volumeBar) setGlobalVolume(world(), volumeBar->value());

    // `bg` makes the change from the calm to the chaos music happen once; otherwise the chaos
    // track would be started anew on every frame.
    if (Player_Controller::chaosNow && !bg) {
        if (bgSoundCalm) bgSoundCalm->stop();
        if (bgSoundChaos) bgSoundChaos->play();
        bg = true;
    }

    ZoomXValue();

    // The flag is taken and cleared here, so one headshot starts one banner. `bonus` stays set
    // until the end of the mission, where LevelCompletionRewards turns it into pay, however many
    // headshots there were.
    if (Raycasting::headShot) {
        bonus = true;
        start(showHeadShotImage());
        Raycasting::headShot = false;
    }

    if (volumeBar) {
        setGlobalVolume(world(), volumeBar->value());
        if (ProgressStore* progress = progressStoreOf(world()))
            progress->writeFloat(keys::kVolume, volumeBar->value());
    }

    SetQualityLevel();

    if (ProgressStore* progress = progressStoreOf(world())) {
        // Read before the slider's value is written, so a moved slider reaches the camera control
        // on the following frame.
        MainMenuFields::sensitivity = storedSensitivity(*progress);
        if (sensitivitybar) progress->writeFloat(keys::kSensitivity, sensitivitybar->value());
    }

    SensitivitySettings();
    // The crosshair shows when the line of sight rests on a target's collider.
    if (Image* cross = crosshairPanel ? crosshairPanel->get<Image>() : nullptr)
        cross->color = RaycastingFields::onTarget ? crosshairOnTargetColor : crosshairColor;
    setShown(crosshairLock, RaycastingFields::onTarget);

    // Once won, this block runs every frame: the damage chain and the gunfire are stopped again
    // each time, as the gunfire chain restarts itself. `uiDelay` counts from 3 seconds to 0, and
    // from then on CompleteFunction is called every frame and must bear that.
    if (complete) {
        stop(damageRoutine_);
        if (shootingSound) shootingSound->stop();
        setShown(crosshairPanel, false);
        if (uiDelay > 0.0f) {
            // `audio` lets the closing clip start once during the countdown. An AudioSource on the
            // controller's own object keeps this clip from being started at all.
            if (!object().get<AudioSource>() && !audio) {
                start(EndAudioDelay());
                audio = true;
            }
            uiDelay -= static_cast<float>(frameTime());
        }
        if (uiDelay <= 0.0f) CompleteFunction();
    }

    // Shares `uiDelay` with the won branch, so a loss also shows its panel about 3 seconds after
    // the flag is set. FailedFunction is then called on every frame.
    if (fail) {
        stop(damageRoutine_);
        if (shootingSound) {
            shootingSound->setVolume(0.0f);
            shootingSound->stop();
        }
        setGlobalAudioPause(world(), true);
        if (uiDelay > 0.0f) uiDelay -= static_cast<float>(frameTime());
        if (uiDelay <= 0.0f) FailedFunction();
    }

    // Last, so that it judges by this frame's health and end flags and does not lay a pause over a
    // mission that has just ended.
    windowPause();
}

// A lower slider value gives a higher factor: 25 gives -10 + 12 = "2 X", 10 gives -4 + 12 = "8 X".
// At 31 the sum is -0.4, which rounds to -0 and would be printed as "-0 X" without the added zero.
void General::ZoomXValue() {
    if (!zoomer || !zoomX) return;
    // Adding 0 turns a rounded -0 into 0.
    const double factor = std::round(zoomer->value() / -2.5 + 12.0) + 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.0f X", factor);
    zoomX->text = text;
}

void General::SetQualityLevel() {
    applyQualityChoice(MainMenuFields::qualityLevel, qualityLevel1, qualityLevel2, qualityLevel3);
}

// While the scope panel is up a fixed 0.75 replaces the player's own sensitivity. As onFrame calls
// this every frame, the player's value returns by itself when the panel goes.
void General::SensitivitySettings() {
    if (!cameraMover) return;
    cameraMover->setSensitivity(isShown(scopePanel) ? 0.75f : MainMenuFields::sensitivity);
}

Routine General::StoppingBlood() {
    co_await seconds(1.0);
    setShown(bloodUi, false);
}

// One link of the return fire chain: wait, hit, wait, start the next link. The first wait is 4
// seconds and later ones 2, plus the 2 after each hit, so hits fall about 4, 8 and 12 seconds
// after the start. `damageOff` ends the chain when the next link begins.
Routine General::DamagePlayer() {
    if (damageOff) co_return;
    co_await seconds(damageDelay);
    const float hit = rulesOf(scene()).returnFireDamage;
    health -= hit;
    // Warns when the next hit would kill. With a damage of 25, health goes 100, 75, 50, 25, and
    // the warning comes at 25; at 0 it is too late and nothing is told.
    if (health > 0.0f && health <= hit)
        missionEventsOf(scene()).tell(LossNear{loss_warning::kNextHitKills});
    playOnEndAudio(damageClip);
    setShown(bloodUi, true);
    damageDelay = 2.0f;
    co_await seconds(2.0);
    // The handle must follow the newest link, since onFrame stops the chain through it when the
    // mission ends.
    damageRoutine_ = start(DamagePlayer());
}

// Holds the first burst back for 2 seconds, so gunfire is heard before the first hit lands at 4.
Routine General::ShootingDealy() {
    co_await seconds(2.0);
    start(ShootingSound());
}

// A silence and then a burst, each of 0.25 to 1.25 seconds, so a round takes 0.5 to 2.5 seconds.
// The chain has no end condition of its own; onFrame silences the source once the mission is over.
Routine General::ShootingSound() {
    co_await seconds(randomRange(0.25f, 1.25f));
    if (shootingSound) shootingSound->play();
    co_await seconds(randomRange(0.25f, 1.25f));
    if (shootingSound) shootingSound->stop();
    start(ShootingSound());
}

// The half second lets the last hit be seen before FailedFunction stops the time.
Routine General::FailingFourteen() {
    co_await seconds(0.5);
    FailedFunction();
}

Routine General::showHeadShotImage() {
    setText(headShotBonus, headshotBonusText(rulesOf(scene()).pay));
    setShown(headShot, true);
    co_await seconds(2.0);
    setShown(headShot, false);
}

// On a win the clip comes after 1 second, well inside the 3 second countdown that ends with the
// completed panel.
Routine General::EndAudioDelay() {
    if (complete) {
        co_await seconds(1.0);
        playOnEndAudio(completedClip);
    }
    if (fail) {
        logInfo("This");
        playOnEndAudio(failedClip);
    }
}

// Reached from the `fail` countdown and from FailingFourteen, often many times over. Each call
// only sets the same state again, so keep anything that must happen once out of here.
void General::FailedFunction() {
    world().setTimeScale(0.0);
    if (failedReason) failedReason->text = failReason;
    setShown(failedUi, true);
}

// The pause button's way in, and the only one that counts towards the advert. The count lives in
// the store and so runs on across missions: at a stored 0, 2 or 4 an advert is shown, at 1 or 3
// none. Without a store the game pauses with no advert.
void General::PauseFunction() {
    if (ProgressStore* progress = progressStoreOf(world())) {
        const int pauses = progress->readInt(keys::kPauseAd);
        progress->writeInt(keys::kPauseAd, pauses + 1);
        if (pauses % 2 == 0) ShowAds();
    }
    showPause();
}

void General::windowPause() {
    const InputState& input = inputOf(world());
    const bool escape = input.keyPressed(Key::Escape);
    // An open panel uses up the Escape press. Without the return the same press would go on to ask
    // for a pause, and the panel just closed would be followed by a new one.
    if (escape && isShown(settingsUi)) {
        SettingsClose();
        return;
    }
    if (escape && isShown(pauseUi)) {
        Resumefunction();
        return;
    }
    // Remembered in a member, because the key press or lost focus may come while the player's view
    // is hidden and the pause has to wait for a later frame.
    if (escape || input.focusLost()) pauseAsked_ = true;
    if (!pauseAsked_) return;
    // Not over an end panel or while one is coming; during the bullet's flight it waits until
    // the player's view is back, as the bullet sets the time scale on every frame of it.
    if (complete || fail || health <= 0.0f || isShown(failedUi) || isShown(completePanel)) {
        pauseAsked_ = false;
        return;
    }
    const Object* view = scene().findWithTag("MainCamera");
    if (!view || !view->shown()) return;
    // The request is spent even when a panel is already up, so losing the focus during a pause
    // does not bring up another pause after resuming.
    pauseAsked_ = false;
    if (!isShown(pauseUi) && !isShown(settingsUi)) showPause();
}

void General::showPause() {
    pause = true;
    world().setTimeScale(0.0);
    setGlobalAudioPause(world(), true);
    setShown(pauseUi, true);
}

void General::ShowAds() {
    showBannerAndInterstitial(advertisingOf(world()), progressStoreOf(world()));
}

void General::Resumefunction() {
    pause = false;
    world().setTimeScale(1.0);
    setGlobalAudioPause(world(), false);
    setShown(pauseUi, false);
}

// Stops time and sound as showPause does but leaves the `pause` flag alone; windowPause tells the
// two states apart by which panel is shown.
void General::SettingsFunction() {
    setGlobalAudioPause(world(), true);
    world().setTimeScale(0.0);
    setShown(settingsUi, true);
}

void General::SettingsClose() {
    setGlobalAudioPause(world(), false);
    world().setTimeScale(1.0);
    setShown(settingsUi, false);
}

namespace {

// Sets the shared field, which SetQualityLevel applies on the next frame, and stores the choice.
// Without a store the choice lasts only as long as the process.
void chooseQuality(ProgressStore* store, int level) {
    MainMenuFields::qualityLevel = level;
    if (store) store->writeInt(keys::kQuality, level);
}

}  // namespace

void General::LowQuality() {
    chooseQuality(progressStoreOf(world()), 1);
}
void General::MediumQuality() {
    chooseQuality(progressStoreOf(world()), 2);
}
void General::HighQuality() {
    chooseQuality(progressStoreOf(world()), 3);
}

// The volume slider is copied into the global volume every frame, so the step buttons move the
// slider too: otherwise the next frame's copy would undo them.
void General::setVolume(float volume) {
    setGlobalVolume(world(), volume);
    if (volumeBar) volumeBar->setValue(volume);
}

// Steps from the global volume rather than from the slider, so the buttons work in a scene that
// has no volume slider.
void General::IncreaseVolume() {
    setVolume(volumeRaised(globalVolume(world())));
}

void General::DecreaseVolume() {
    setVolume(volumeLowered(globalVolume(world())));
}

// Loads by the running scene's own index, so it serves any mission scene. The resets in onCreate
// and onSceneStart make the new run a fresh one.
void General::reloadActiveScene() {
    world().loadScene(SceneId::byIndex(scene().buildIndex()));
}

void General::RestartButton() {
    reloadActiveScene();
}
void General::RestartFunction() {
    reloadActiveScene();
}

void General::MainMenuFunction() {
    MainMenuFields::leveltoload = 0;
    world().loadScene(SceneId::byName("loading"));
}

void General::Shoot() {
    logError("Shoot");
    if (player) player->ShootButtonFunction();
}

void General::ZoomSoundPlay() {
    if (zoomSound) zoomSound->playOnce(zoomIn);
}

// The names are plain strings that the compiler does not check against the members, so a renamed
// member needs its string looked at too. The odd spellings are the same on both sides.
void General::describe(ClassTable<General>& t) {
    t.staticField("complete", &General::complete);
    t.staticField("fail", &General::fail);
    t.staticField("pause", &General::pause);
    t.staticField("nextBool", &General::nextBool);
    t.staticField("damageOff", &General::damageOff);

    t.field("levels", &General::levels);
    t.field("crosshairPanel", &General::crosshairPanel);
    t.field("scopePanel", &General::scopePanel);
    t.field("pauseUi", &General::pauseUi);
    t.field("settingsUi", &General::settingsUi);
    t.field("failedUi", &General::failedUi);
    t.field("completePanel", &General::completePanel);
    t.field("headShot", &General::headShot);
    t.field("headShotBonus", &General::headShotBonus);
    t.field("bloodUi", &General::bloodUi);
    t.field("heathFg", &General::heathFg);
    t.field("failedReason", &General::failedReason);
    t.field("crosshairColor", &General::crosshairColor);
    t.field("crosshairOnTargetColor", &General::crosshairOnTargetColor);
    t.field("crosshairLock", &General::crosshairLock);
    t.field("zoomer", &General::zoomer);
    t.field("zoomX", &General::zoomX);
    t.field("volumeBar", &General::volumeBar);
    t.field("sensitivitybar", &General::sensitivitybar);
    t.field("qualityLevel1", &General::qualityLevel1);
    t.field("qualityLevel2", &General::qualityLevel2);
    t.field("qualityLevel3", &General::qualityLevel3);
    t.field("cameraMover", &General::cameraMover);
    t.field("player", &General::player);
    t.field("endAudio", &General::endAudio);
    t.field("attackClip", &General::attackClip);
    t.field("damageClip", &General::damageClip);
    t.field("completedClip", &General::completedClip);
    t.field("failedClip", &General::failedClip);
    t.field("shootingSound", &General::shootingSound);
    t.field("bgSoundCalm", &General::bgSoundCalm);
    t.field("bgSoundChaos", &General::bgSoundChaos);
    t.field("zoomSound", &General::zoomSound);
    t.field("zoomIn", &General::zoomIn);
    t.field("health", &General::health);
    t.field("damageDelay", &General::damageDelay);
    t.field("damage", &General::damage);
    t.field("bg", &General::bg);
    t.field("bonus", &General::bonus);
    t.field("uiDelay", &General::uiDelay);
    t.field("audio", &General::audio);
    t.field("once", &General::once);
    t.field("doubleRewardPaid", &General::doubleRewardPaid);
    t.field("completionCash", &General::completionCash);
    t.field("completionGold", &General::completionGold);
    t.field("overallXp", &General::overallXp);
    t.field("bonusCash", &General::bonusCash);
    t.field("bonusGold", &General::bonusGold);
    t.field("totalCash", &General::totalCash);
    t.field("totalGold", &General::totalGold);
    t.field("basicCash", &General::basicCash);
    t.field("basicGold", &General::basicGold);
    t.field("cashBonus", &General::cashBonus);
    t.field("goldBonus", &General::goldBonus);
    t.field("combinedCash", &General::combinedCash);
    t.field("combinedGold", &General::combinedGold);
    t.field("xpLevel", &General::xpLevel);

    t.operation("PauseFunction", &General::PauseFunction);
    t.operation("Resumefunction", &General::Resumefunction);
    t.operation("RestartButton", &General::RestartButton);
    t.operation("RestartFunction", &General::RestartFunction);
    t.operation("MainMenuFunction", &General::MainMenuFunction);
    t.operation("SettingsFunction", &General::SettingsFunction);
    t.operation("SettingsClose", &General::SettingsClose);
    t.operation("LowQuality", &General::LowQuality);
    t.operation("MediumQuality", &General::MediumQuality);
    t.operation("HighQuality", &General::HighQuality);
    t.operation("IncreaseVolume", &General::IncreaseVolume);
    t.operation("DecreaseVolume", &General::DecreaseVolume);
    t.operation("Shoot", &General::Shoot);
    t.operation("ZoomSoundPlay", &General::ZoomSoundPlay);
    t.operation("AdFunction", &General::AdFunction);
    t.operation("CompleteFunction", &General::CompleteFunction);
    t.operation("DoubleReward", &General::DoubleReward);
    t.operation("NextFunction", &General::NextFunction);
    t.operation("StartNextMission", &General::StartNextMission);
}

}  // namespace longshot
