// The touch-controls kit: named drag controls ("cam", "rot") that turn the drag of a touch
// that began on them into per-frame axes "Horizontal" (right is positive) and "Vertical"
// (up is positive). An axis is the frame's movement in canvas units × `axisPerUnit` ×
// `sensitivity`; the sensitivity is read when the axis is read, so code may set it every frame.
//
// A control that turns a view that zooms is told the view's field of view, also every frame.
// At `referenceFieldOfView` the axes are as above; at a narrower view they shrink with the
// tangent of the half angle, so that a drag moves the scene by the same distance on the screen
// at every zoom instead of sweeping it past faster the further the view zooms in.
//
//     float yaw = TouchControls::axis(world(), "cam", "Horizontal");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/class_table.h"
#include "platform/ui/operation_binding.h"
#include "platform/ui/touch_target.h"

namespace longshot {

class World;

class DragControl : public TouchTarget {
public:
    std::string controlName;
    float sensitivity = 1.0f;
    float axisPerUnit = 0.02f;
    // Degrees; 0 leaves the axes alone whatever the view's field of view.
    float referenceFieldOfView = 0.0f;
    // Called when a touch that dragged the control is lifted.
    std::vector<OperationBinding> onDragEnd;

    float horizontal() const { return movement_.x * axisPerUnitAt(fieldOfView_); }
    float vertical() const { return movement_.y * axisPerUnitAt(fieldOfView_); }
    // "Horizontal" or "Vertical"; any other name reads 0.
    float axis(std::string_view name) const;
    void setSensitivity(float value) { sensitivity = value; }
    // The field of view, in degrees, of the view the control turns; one outside (0, 180)
    // counts as the reference.
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // The axis one canvas unit of drag gives while the view has this field of view.
    float axisPerUnitAt(float fieldOfView) const;
    // Whether a touch holds the control.
    bool held() const { return !touches_.empty(); }

    // The user-interface system starts every frame from no movement.
    void clearMovement() { movement_ = glm::vec2(0.0f); }

    void touchBegan(const TouchContext& touch) override;
    void touchMoved(const TouchContext& touch) override;
    void touchEnded(const TouchContext& touch) override;
    void touchCancelled() override { touches_.clear(); }
    bool movesWidgetsWhenDragged() const override { return false; }
    void onAttach() override;
    void onDetach() override;

    static void describe(ClassTable<DragControl>& t);

private:
    struct HeldTouch {
        int id;
        bool moved;
    };
    HeldTouch* held(int id);

    glm::vec2 movement_{0.0f};  // canvas units this frame, y up
    float fieldOfView_ = 0.0f;
    std::vector<HeldTouch> touches_;
};

// Game-side look-ups of the drag controls of the world's current scene, by name. A missing
// control reads 0 and ignores its settings.
struct TouchControls {
    static DragControl* find(const World& world, std::string_view controlName);
    static float axis(const World& world, std::string_view controlName, std::string_view axisName);
    static void setSensitivity(const World& world, std::string_view controlName, float value);
    static void setFieldOfView(const World& world, std::string_view controlName, float degrees);
};

}  // namespace longshot
