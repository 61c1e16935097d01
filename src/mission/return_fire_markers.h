// Where the return fire comes from, while the targets' fire wears the player's health down: the
// "UNDER FIRE" tag by the health bar and, for each target who fires, a flash where his rifle
// flashes when the view shows him, or an arrow on a ring round the crosshair pointing his way
// when it does not (behind the scope's edge, off the screen, behind the player). Both are drawn
// at the same size on the screen at every zoom; all of it goes when the mission ends.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "mission_events/mission_events.h"
#include "platform/runtime/behaviour.h"
#include "platform/runtime/render.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class ReturnFireMarkers : public Behaviour {
public:
    Ref<Object> underFire;
    // One a shooter, each with children "Flash" and "Arrow", anchored by their middles.
    std::vector<Ref<Object>> markers;
    Ref<Camera> view;          // the player's
    Ref<Object> scopePanel;    // while it shows, only the scope's circle is seen
    float scopeShare = 0.88f;  // the circle's radius, of half the screen's height
    // The arrows' ring round the crosshair, clear of the banner beneath: its half width and
    // half height, as shares of the screen's height.
    glm::vec2 ringShare{0.33f, 0.18f};
    float flashSeconds = 0.07f;  // a flash shows this long after his rifle flashed
    float arrowSeconds = 1.5f;   // an arrow points at him this long after he fired

    void onCreate() override;
    void onSceneStart() override;
    void onFrame() override;

    // Shows marker `index` as an arrow on the ring, pointing along `direction` (screen pixels,
    // y down).
    void pointArrow(std::size_t index, glm::vec2 direction);
    // Shows marker `index` as a flash at `point` (screen pixels).
    void flashAt(std::size_t index, glm::vec2 point);

    static void describe(ClassTable<ReturnFireMarkers>& t);

private:
    struct Shooter {
        Ref<Object> who;
        glm::vec3 muzzle{0.0f};
        double firedAt = 0.0;  // game time of his last flash
    };
    void onMissionEvent(const MissionEvent& event);
    void heard(const ShooterFired& fired);
    void hideMarker(std::size_t index);
    // Where the player's view shows the point, when it does.
    std::optional<glm::vec2> seenAt(glm::vec3 point, glm::vec2 screen) const;
    // The way from the middle of the screen to the point, on the screen (y down).
    glm::vec2 directionTo(glm::vec3 point, glm::vec2 screen) const;
    glm::vec2 screenSize() const;

    std::vector<Shooter> shooters_;
    bool underFire_ = false;
};

}  // namespace longshot
