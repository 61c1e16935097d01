// The marks over the living targets in view.
#include "mission/target_marks.h"

#include "characters/character_generic_handler.h"
#include "characters/mission_completion_script.h"
#include "mission/screen_marks.h"
#include "platform/runtime/physics.h"
#include "platform/runtime/store.h"
#include "progress/comfort_settings.h"

namespace longshot {

namespace {

// Triggers do not count even when tagged, so they neither raise the mark nor make the target seen.
bool isHitPart(const Collider& collider) {
    const std::string& tag = collider.object().tag;
    return !collider.trigger() && (tag == "head" || tag == "body");
}

// Whether `object` is `root` or lies beneath it.
bool liesUnder(const Object& object, const Object& root) {
    // The walk starts at the object itself, so a root counts as lying under itself.
    for (const Object* o = &object; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

}  // namespace

void TargetMarks::onSceneStart() {
    hideFrom(0);
}

// One pass answers two questions: which active hit part reaches highest, and whether the eye sees
// at least one of them. The two parts may differ: with the head behind a wall and the body in
// view, the mark still stands over the head. `view` must be set, which onFrame checks before
// calling.
std::optional<glm::vec3> TargetMarks::markedPoint(const CharacterGenericHandler& target) const {
    std::vector<Collider*> colliders;
    target.object().collectInChildren(colliders);
    std::optional<Bounds> top;
    PhysicsWorld* physics = physicsOf(world());
    const glm::vec3 eye = view->object().position();
    bool seen = false;
    for (const Collider* part : colliders) {
        if (!isHitPart(*part) || !part->active()) continue;
        const Bounds bounds = boundsOf(part->worldShape());
        if (!top || bounds.max.y > top->max.y) top = bounds;
        // Once one part is seen no more rays are cast, but the loop runs on because a later part
        // may be higher. Without physics nothing counts as seen, and the result is empty.
        if (seen || !physics) continue;
        // Seen when the first thing a ray from the eye to the part's middle meets is his.
        const glm::vec3 middle = (bounds.min + bounds.max) / 2.0f;
        const float distance = glm::distance(eye, middle);
        // An eye exactly at the part's middle gives no direction, and the division below would be
        // by zero.
        if (distance <= 0.0f) continue;
        const std::optional<RayHit> hit =
            physics->rayCast(eye, (middle - eye) / distance, distance + 1.0f);
        seen = hit && hit->object && liesUnder(*hit->object, target.object());
    }
    if (!top || !seen) return std::nullopt;
    return glm::vec3((top->min.x + top->max.x) / 2.0f, top->max.y,
                     (top->min.z + top->max.z) / 2.0f);
}

void TargetMarks::onFrame() {
    const ProgressStore* store = progressStoreOf(world());
    std::size_t used = 0;
    // None while the view is not the player's (the bullet's flight hides it).
    if (store && targetMarksOn(*store) && completion && view && view->object().shown()) {
        const glm::vec2 screen = interfaceScreenOf(world());
        for (const CharacterGenericHandler* target : completion->targets()) {
            // `used` counts the marks placed so far and moves on only when one is placed, so the
            // shown marks fill the front of the list: of three targets with the second dead, the
            // others take marks 0 and 1. Targets beyond the last mark go without.
            if (used == marks.size()) break;
            if (target->dead || !target->object().shown() || !marks[used]) continue;
            const std::optional<glm::vec3> point = markedPoint(*target);
            if (!point) continue;
            const std::optional<glm::vec2> at =
                seenOnScreen(*view, *point, screen, isShown(scopePanel), scopeShare);
            if (!at) continue;
            anchorAt(*marks[used], *at, screen);
            setShown(marks[used++], true);
        }
    }
    // Reached on every path, with `used` still 0 when the setting is off, so marks left from the
    // frame before are hidden.
    hideFrom(used);
}

void TargetMarks::hideFrom(std::size_t first) {
    for (std::size_t i = first; i < marks.size(); ++i) setShown(marks[i], false);
}

void TargetMarks::describe(ClassTable<TargetMarks>& t) {
    t.field("marks", &TargetMarks::marks);
    t.field("completion", &TargetMarks::completion);
    t.field("view", &TargetMarks::view);
    t.field("scopePanel", &TargetMarks::scopePanel);
    t.field("scopeShare", &TargetMarks::scopeShare);
}

}  // namespace longshot
