// The autoplay's player at the rifle: choosing whom to shoot, zooming, aiming by the pad and
// firing, through the gestures a person makes.
#include "app/autoplay/marksman.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/autoplay/mission_content.h"
#include "characters/character_generic_handler.h"
#include "characters/do_not_kill_cafcs.h"
#include "characters/zombie.h"
#include "mission/general.h"
#include "mission/raycasting.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/scripted/scripted_game.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_control.h"
#include "platform/ui/slider.h"

namespace longshot {

namespace {

// The press lands on the second of the tap's two frames and the trigger resolves the shot
// 0.2 s later: the line of sight meets the target that much later than it is aimed.
constexpr double kLeadSeconds = 0.2 + 2 * kFrameSeconds;
// A drag of one step takes three frames (touch down, move, lift).
constexpr double kDragSeconds = 3 * kFrameSeconds;
// The rifle is ready again 2 s after a shot.
constexpr double kReloadSeconds = 2.1;
// Slower than this, a person counts as standing and is shot in the head.
constexpr float kStandingSpeed = 0.3f;
// A drag step longer than this is split over several frames, as a finger would.
constexpr float kLongestDragStep = 300.0f;
// The longest a mission is played: game time, and frames for a scene that stands frozen.
constexpr double kGameSecondsLimit = 600.0;
constexpr std::uint64_t kFrameLimit = 60000;
// Looking this far up (degrees above the horizon) is looking into the sky.
constexpr float kSkyPitch = -70.0f;

float yawOf(glm::vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// Positive when looking down, like the view's own turn about its right axis.
float pitchOf(glm::vec3 direction) {
    return glm::degrees(std::atan2(-direction.y, std::hypot(direction.x, direction.z)));
}

// An angle brought into -180..180, the short way round.
float signedDegrees(float degrees) {
    return std::remainder(degrees, 360.0f);
}

// How far off the centre a shot may be aimed and still hit the part: a share of the angle the
// part's smaller half-size makes at the distance.
float toleranceDegrees(const Collider& part, float distance) {
    const WorldShape shape = part.worldShape();
    const float halfSize = std::min(shape.halfExtents.x, shape.halfExtents.y);
    return std::max(0.005f, 0.35f * glm::degrees(std::atan2(halfSize, distance)));
}

float volumeOf(const Collider& part) {
    const glm::vec3 half = part.worldShape().halfExtents;
    return half.x * half.y * half.z;
}

// The button of the canvas bound to the operation, for a tap on it.
Button* buttonCalling(const Object& root, std::string_view operation) {
    std::vector<Button*> buttons;
    root.collectInChildren(buttons);
    for (Button* button : buttons)
        for (const OperationBinding& binding : button->onTap)
            if (binding.call == operation) return button;
    return nullptr;
}

std::vector<Ref<Collider>> partsTagged(const Object& person,
                                       std::initializer_list<const char*> tags) {
    std::vector<Collider*> colliders;
    person.collectInChildren(colliders);
    std::vector<Ref<Collider>> parts;
    for (Collider* collider : colliders)
        for (const char* tag : tags)
            if (collider->object().tag == tag && !collider->trigger()) parts.emplace_back(collider);
    return parts;
}

}  // namespace

Marksman::Marksman(ScriptedGame& game, const MissionWatch& watch, int mission)
    : game_(game), watch_(watch), gestures_(game.world(), game.ui(), game.input(), kFrameSeconds) {
    startTime_ = game.world().clock().gameTime;
    startFrame_ = game.world().clock().frame;
    Scene& scene = game.scene();
    const General* general = levelController(scene);
    Object* content = missionContent(scene, mission);
    std::vector<Raycasting*> sights;
    if (Object* player = scene.findWithTag("Player")) player->collectInChildren(sights);
    canvas_ = scene.findWithTag("canvas");
    const Button* fireButton = canvas_ ? buttonCalling(*canvas_, "Shoot") : nullptr;
    if (!general || !content) {
        seatProblem_ = "no level controller with content for mission " + std::to_string(mission);
    } else if (sights.empty()) {
        seatProblem_ = "no line of sight on the player's rifle";
    } else if (!general->zoomer || !fireButton || !TouchControls::find(game.world(), "cam")) {
        seatProblem_ = "no zoom slider, fire button or \"cam\" pad";
    }
    if (!seated()) return;
    lineOfSight_ = &sights.front()->object();
    scopePanel_ = general->scopePanel;
    zoomSlider_ = general->zoomer;
    zoomPath_ = zoomSlider_->object().path();
    firePath_ = fireButton->object().path();
    // The briefings send the player for a zombie's head.
    for (CharacterGenericHandler* target : peopleIn<CharacterGenericHandler>(*content))
        targets_.push_back({&target->object(), target, nullptr,
                            partsTagged(target->object(), {"head", "body"}),
                            target->object().get<Zombie>() != nullptr});
    for (DoNotKillCafcs* person : peopleIn<DoNotKillCafcs>(*content))
        protectedPersons_.push_back(
            {&person->object(), nullptr, person, partsTagged(person->object(), {"pedestrian"})});
}

void Marksman::frames(int count) {
    // When nobody watches the bot's game, slowed time (the bullet's flight) goes by in longer
    // frames of the same game time as a normal one; a watcher sees it at a player's pace.
    World& world = game_.world();
    for (int i = 0; i < count; ++i)
        world.frame(game_.watched() ? kFrameSeconds
                                    : World::evenlyPacedFrame(kFrameSeconds, world.timeScale()));
}

bool Marksman::outOfTime() const {
    const FrameClock& clock = game_.world().clock();
    return clock.gameTime - startTime_ > kGameSecondsLimit ||
           clock.frame - startFrame_ > kFrameLimit;
}

bool Marksman::controlsUp() const {
    return canvas_ && canvas_->shown() && game_.world().timeScale() == 1.0 && !watch_.ending();
}

bool Marksman::scoped() const {
    return scopePanel_ && scopePanel_->shown();
}

bool Marksman::alive(const Person& person) {
    if (!person.object || !person.object->shown()) return false;
    if (person.target) return !person.target->dead;
    return person.protectedPerson && !person.protectedPerson->dead;
}

bool Marksman::inSight(const Person& person, glm::vec3 point) const {
    PhysicsWorld* physics = PhysicsWorld::of(game_.world());
    if (!physics || !lineOfSight_) return false;
    const glm::vec3 from = lineOfSight_->position();
    const float distance = glm::distance(from, point);
    if (distance < 1e-3f) return false;
    const auto hit = physics->rayCast(from, (point - from) / distance, distance + 0.5f);
    return hit && hit->object &&
           (hit->object == person.object.get() || hit->object->isDescendantOf(person.object.get()));
}

const Collider* Marksman::partInSight(const Person& person, glm::vec3 velocity) const {
    std::vector<const Collider*> parts;
    for (const Ref<Collider>& part : person.parts)
        if (part && part->active()) parts.push_back(part.get());
    // Standing still: the head, for the headshot. Moving: the largest part, the torso.
    const bool headFirst = person.headFirst || glm::length(velocity) < kStandingSpeed;
    std::stable_sort(parts.begin(), parts.end(), [headFirst](const Collider* a, const Collider* b) {
        const bool aHead = a->object().tag == "head";
        const bool bHead = b->object().tag == "head";
        if (aHead != bHead) return headFirst ? aHead : bHead;
        return volumeOf(*a) > volumeOf(*b);
    });
    for (const Collider* part : parts)
        if (inSight(person, part->worldShape().center)) return part;
    return nullptr;
}

std::optional<glm::vec3> Marksman::velocityOf(const Person& person) {
    const double now = game_.world().clock().gameTime;
    const glm::vec3 position = person.object->position();
    std::optional<glm::vec3> velocity;
    if (lastSighting_ && lastSighting_->person == person.object.get() &&
        now > lastSighting_->gameTime)
        velocity = (position - lastSighting_->position) /
                   static_cast<float>(now - lastSighting_->gameTime);
    lastSighting_ = Sighting{person.object.get(), position, now};
    return velocity;
}

const Marksman::Person* Marksman::chooseTarget(const std::vector<Person>& people,
                                               bool byUrgency) const {
    const Person* chosen = nullptr;
    float chosenUrgency = std::numeric_limits<float>::max();
    float chosenTurn = std::numeric_limits<float>::max();
    for (const Person& person : people) {
        if (!alive(person) || !partInSight(person, glm::vec3(0.0f))) continue;
        // Whoever is nearest his destination goes first: he is the one about to get away, or
        // the zombie about to get what it came for.
        float urgency = std::numeric_limits<float>::max();
        if (byUrgency && person.target) {
            const Ref<Object>& heading = person.target->destination2 ? person.target->destination2
                                                                     : person.target->destination;
            if (heading) urgency = glm::distance(person.object->position(), heading->position());
            if (const Zombie* zombie = person.object->get<Zombie>())
                urgency = zombie->distanceLeft();
        }
        const float turn = glm::length(turnTowards(person.object->position()));
        if (urgency < chosenUrgency || (urgency == chosenUrgency && turn < chosenTurn)) {
            chosen = &person;
            chosenUrgency = urgency;
            chosenTurn = turn;
        }
    }
    return chosen;
}

glm::vec2 Marksman::turnTowards(glm::vec3 point) const {
    const glm::vec3 to = point - lineOfSight_->position();
    const glm::vec3 forward = lineOfSight_->forward();
    return {signedDegrees(yawOf(to) - yawOf(forward)), pitchOf(to) - pitchOf(forward)};
}

void Marksman::turnBy(glm::vec2 degrees) {
    // The pad turns the view by its axisPerUnit × sensitivity degrees per canvas unit dragged;
    // on the scripted game's screen a canvas unit is a pixel, and the next look corrects the rest.
    const DragControl* pad = TouchControls::find(game_.world(), "cam");
    const float degreesPerPixel = pad ? pad->axisPerUnit * pad->sensitivity : 0.0f;
    if (degreesPerPixel <= 0.0f) {
        frames(1);
        return;
    }
    // A drag to the right turns right; a drag down the screen looks down.
    const glm::vec2 pixels = degrees / degreesPerPixel;
    const int steps =
        std::max(1, static_cast<int>(std::ceil(glm::length(pixels) / kLongestDragStep)));
    noteGesture(gestures_.drag("cam", pixels, steps));
}

void Marksman::fire() {
    const int pressesBefore = watch_.triggerPresses();
    noteGesture(gestures_.tap(firePath_));
    if (watch_.triggerPresses() == pressesBefore)
        noteGesture("a tap on " + firePath_ + " did not reach the trigger");
    lastShotTime_ = game_.world().clock().gameTime;
}

void Marksman::noteGesture(std::string problem) {
    if (!problem.empty()) gestureProblem_ = std::move(problem);
}

void Marksman::zoomFor(const Person& person) {
    // Wide enough to keep a few metres around the person in view.
    const float distance = glm::distance(lineOfSight_->position(), person.object->position());
    const float fieldOfView = 2.0f * glm::degrees(std::atan2(4.0f, distance));
    const float low = std::max(zoomSlider_->minValue, 5.0f);
    noteGesture(gestures_.slider(zoomPath_, std::clamp(std::round(fieldOfView), low, 28.0f)));
    // The scope view follows the glide in.
    for (int i = 0; i < 40 && !scoped() && controlsUp(); ++i) frames(1);
}

bool Marksman::aimAndFire(const Person& person) {
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts && !outOfTime(); ++attempt) {
        if (!controlsUp() || !alive(person)) return false;
        const std::optional<glm::vec3> velocity = velocityOf(person);
        if (!velocity) {
            frames(1);
            continue;
        }
        const Collider* part = partInSight(person, *velocity);
        if (!part) return false;
        const glm::vec3 centre = part->worldShape().center;
        const float distance = glm::distance(lineOfSight_->position(), centre);
        const glm::vec2 off = turnTowards(centre + *velocity * static_cast<float>(kLeadSeconds));
        if (glm::length(off) <= toleranceDegrees(*part, distance)) {
            fire();
            return true;
        }
        turnBy(turnTowards(centre + *velocity * static_cast<float>(kLeadSeconds + kDragSeconds)));
    }
    return false;
}

void Marksman::playShooting(const std::vector<Person>& people, bool chooseByUrgency) {
    while (!watch_.ended() && !outOfTime()) {
        if (!controlsUp() || game_.world().clock().gameTime - lastShotTime_ < kReloadSeconds) {
            frames(1);
            continue;
        }
        const Person* target = chooseTarget(people, chooseByUrgency);
        if (!target) {
            lastSighting_.reset();
            frames(4);
            continue;
        }
        if (!scoped()) {
            zoomFor(*target);
            continue;
        }
        aimAndFire(*target);
    }
}

void Marksman::playToWin() {
    playShooting(targets_, true);
}

void Marksman::playCivilian() {
    playShooting(protectedPersons_, false);
}

void Marksman::playIdle() {
    PhysicsWorld* physics = PhysicsWorld::of(game_.world());
    // Look up until nothing stands in the line of sight, turning aside if a wall does.
    constexpr int kAttempts = 24;
    for (int attempt = 0; attempt < kAttempts && !outOfTime(); ++attempt) {
        const glm::vec3 forward = lineOfSight_->forward();
        const float pitch = pitchOf(forward);
        if (std::abs(pitch - kSkyPitch) < 1.0f) {
            if (!physics ||
                !physics->rayCast(lineOfSight_->position(), forward, Raycasting::kRayLength)) {
                fire();
                break;
            }
            turnBy({45.0f, 0.0f});
            continue;
        }
        turnBy({0.0f, kSkyPitch - pitch});
    }
    while (!watch_.ended() && !outOfTime()) frames(1);
}

}  // namespace longshot
