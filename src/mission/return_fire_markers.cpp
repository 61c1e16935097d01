// The return fire's markers: who fired, where the view shows him or which way he is.
#include "mission/return_fire_markers.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "mission/screen_marks.h"
#include "platform/runtime/runtime.h"

namespace longshot {

namespace {

// Arrows closer than about 12 degrees point the same way.
constexpr float kSameWay = 0.978f;

// An empty marker gives null, so callers test the result before using it.
Object* part(const Ref<Object>& marker, std::string_view name) {
    return marker ? marker->find(name) : nullptr;
}

}  // namespace

void ReturnFireMarkers::onCreate() {
    missionEventsOf(scene()).listen(*this, [this](const MissionEvent& e) { onMissionEvent(e); });
}

void ReturnFireMarkers::onMissionEvent(const MissionEvent& event) {
    if (std::holds_alternative<UnderFire>(event)) {
        underFire_ = true;
    } else if (const auto* fired = std::get_if<ShooterFired>(&event)) {
        // Recorded even if UnderFire has not come yet; onFrame draws nothing from the list until
        // underFire_ is set.
        heard(*fired);
    } else if (std::holds_alternative<MissionWon>(event) ||
               std::holds_alternative<MissionFailed>(event) ||
               std::holds_alternative<ProtectedPersonKilled>(event)) {
        // The shooters stay in the list; the next onFrame leaves its loop at the first check and
        // hides the markers.
        underFire_ = false;
    }
}

void ReturnFireMarkers::heard(const ShooterFired& fired) {
    if (!fired.shooter) return;
    auto it = std::find_if(shooters_.begin(), shooters_.end(),
                           [&](const Shooter& s) { return s.who.get() == fired.shooter; });
    // One entry a shooter: his first shot adds him at the end, a later one only refreshes his
    // muzzle and time, so he cannot take two markers.
    if (it == shooters_.end()) it = shooters_.insert(shooters_.end(), {fired.shooter});
    it->muzzle = fired.muzzle;
    it->firedAt = world().clock().gameTime;
}

void ReturnFireMarkers::onSceneStart() {
    shooters_.clear();
    underFire_ = false;
    setShown(underFire, false);
    for (std::size_t i = 0; i < markers.size(); ++i) hideMarker(i);
}

glm::vec2 ReturnFireMarkers::screenSize() const {
    return interfaceScreenOf(world());
}

std::optional<glm::vec2> ReturnFireMarkers::seenAt(glm::vec3 point, glm::vec2 screen) const {
    return seenOnScreen(*view, point, screen, isShown(scopePanel), scopeShare);
}

// Needs view to be set, which onFrame checks first. A point behind the player, 3 to the right and
// 4 below in view space, gives (3, 4) and so (0.6, 0.8), right and down. A point straight behind
// has no side and no length to normalize, so it falls back to straight down.
glm::vec2 ReturnFireMarkers::directionTo(glm::vec3 point, glm::vec2 screen) const {
    glm::vec2 way;
    if (const std::optional<glm::vec3> at = view->worldToScreenPoint(point, screen)) {
        way = glm::vec2(*at) - screen / 2.0f;
    } else {
        // Behind the player: which side of him, as a turn would bring it round.
        const glm::vec4 seen = view->viewMatrix() * glm::vec4(point, 1.0f);
        way = glm::vec2(seen.x, -seen.y);
    }
    return glm::length(way) > 1e-4f ? glm::normalize(way) : glm::vec2(0.0f, 1.0f);
}

// Markers are handed out afresh each frame from index 0, in the order the shooters first fired, so
// none belongs to one man for good. With the default times, a man who fired at 10.0 is flashed
// until 10.07 while in view, then gets nothing unless he is out of view, when an arrow points at
// him until 11.5.
void ReturnFireMarkers::onFrame() {
    setShown(underFire, underFire_);
    std::erase_if(shooters_, [](const Shooter& s) { return !s.who || !s.who->shown(); });
    const double now = world().clock().gameTime;
    const glm::vec2 screen = screenSize();
    std::size_t used = 0;
    std::vector<glm::vec2> arrows;  // the ways pointed at already
    for (const Shooter& shooter : shooters_) {
        if (!underFire_ || !view || used == markers.size()) break;
        const double since = now - shooter.firedAt;
        if (since > arrowSeconds) continue;
        if (const std::optional<glm::vec2> at = seenAt(shooter.muzzle, screen)) {
            // He is in view: his flash, as long as his rifle's.
            if (since > flashSeconds) continue;
            flashAt(used++, *at);
        } else {
            // Men standing together share one arrow.
            const glm::vec2 way = directionTo(shooter.muzzle, screen);
            // Both ways are unit vectors, so the dot product is the cosine of the angle between
            // them: 10 degrees apart gives 0.985 and shares the arrow, 15 gives 0.966 and gets its
            // own.
            if (std::any_of(arrows.begin(), arrows.end(),
                            [&](glm::vec2 w) { return glm::dot(w, way) > kSameWay; }))
                continue;
            arrows.push_back(way);
            pointArrow(used++, way);
        }
    }
    for (std::size_t i = used; i < markers.size(); ++i) hideMarker(i);
}

void ReturnFireMarkers::hideMarker(std::size_t index) {
    setShown(markers[index], false);
}

void ReturnFireMarkers::flashAt(std::size_t index, glm::vec2 point) {
    if (index >= markers.size() || !markers[index]) return;
    Object& marker = *markers[index];
    marker.setShown(true);
    anchorAt(marker, point, screenSize());
    // The same marker may have been an arrow a frame ago, so each use shows its own child and
    // hides the other.
    if (Object* flash = part(markers[index], "Flash")) flash->setShown(true);
    if (Object* arrow = part(markers[index], "Arrow")) arrow->setShown(false);
}

void ReturnFireMarkers::pointArrow(std::size_t index, glm::vec2 direction) {
    if (index >= markers.size() || !markers[index]) return;
    const glm::vec2 screen = screenSize();
    const glm::vec2 way =
        glm::length(direction) > 1e-4f ? glm::normalize(direction) : glm::vec2(0.0f, 1.0f);
    Object& marker = *markers[index];
    marker.setShown(true);
    // Dividing way by these half sizes measures it against the ellipse, which gives the distance
    // to the ring in that direction. On 1280 x 720 the ring is (237.6, 129.6): way (1, 0) lands
    // 237.6 pixels right of the middle, way (0, 1) lands 129.6 below it.
    const glm::vec2 ring = ringShare * screen.y;
    // Where the way meets the ring.
    anchorAt(marker, screen / 2.0f + way / glm::length(way / ring), screen);
    if (Object* flash = part(markers[index], "Flash")) flash->setShown(false);
    // A way to the right gives an angle of 0 and one straight down gives -90, so the unturned
    // arrow has to point right.
    if (Object* arrow = part(markers[index], "Arrow")) {
        arrow->setShown(true);
        // Widgets turn counter-clockwise as the player sees them; the screen's y runs down.
        arrow->setLocalEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(-way.y, way.x))});
    }
}

void ReturnFireMarkers::describe(ClassTable<ReturnFireMarkers>& t) {
    t.field("underFire", &ReturnFireMarkers::underFire);
    t.field("markers", &ReturnFireMarkers::markers);
    t.field("view", &ReturnFireMarkers::view);
    t.field("scopePanel", &ReturnFireMarkers::scopePanel);
    t.field("scopeShare", &ReturnFireMarkers::scopeShare);
    t.field("ringShare", &ReturnFireMarkers::ringShare);
    t.field("flashSeconds", &ReturnFireMarkers::flashSeconds);
    t.field("arrowSeconds", &ReturnFireMarkers::arrowSeconds);
}

}  // namespace longshot
