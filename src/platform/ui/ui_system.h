// The user-interface system: lays out the canvases of the current scene for the screen (and
// the player's text size, text_scale.h), gives
// each touch to the widget it began on (buttons, sliders, scroll bars and strips, text fields,
// drag controls), runs pop-up transitions on real time and hands the renderer what to draw.
// It lays out again only when something the layout reads may have changed: the scene noted a
// change (Scene::changeCount), a touch began, ended or moved on a widget whose drag can move
// widgets (not a drag control's), or the screen changed size; the buttons' tints, which code
// sets freely, are taken again on every frame.
//
// Constructing it adds it to the world and destroying it removes it; make it after the world.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_field.h"
#include "platform/ui/touch_target.h"
#include "platform/ui/widget_view.h"

namespace longshot {

class Canvas;
class DragControl;
class PopUp;

class UiSystem : public FrameSystem {
public:
    // Touches travel this many pixels before a drag that began on a button scrolls its strip.
    static constexpr float kStripDragPixels = 12.0f;

    UiSystem(World& world, InputSystem& input, glm::vec2 screenSize = {1280.0f, 720.0f});
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The screen in pixels (the window's drawable size; 1280 x 720 when headless).
    glm::vec2 screenSize() const { return screenSize_; }
    void setScreenSize(glm::vec2 size) { screenSize_ = glm::max(size, glm::vec2(1.0f)); }

    // While the screen stands taller than wide, a copy of `card` lies over the scene that runs,
    // whichever it is, and takes every touch (portrait_card.h); it goes when the screen turns
    // back. Touches held and text being typed as it comes are let go. Null: no card.
    void setPortraitCard(std::shared_ptr<const Template> card) { portraitCard_ = std::move(card); }
    // The copy of the card on the screen now; null when none is.
    Object* portraitCard() const { return portraitCopy_.get(); }

    void onSceneLoaded(World& world, Scene& scene) override;
    // Touches and keys of the frame go to the widgets.
    void onInput(World& world) override;
    // Pop-up transitions advance, then everything is laid out for drawing.
    void onEndOfFrame(World& world) override;

    // For the renderer: every shown widget of the current scene in draw order, laid out at the
    // end of the frame. The pointers inside hold until the next frame begins.
    const std::vector<WidgetView>& views() const { return views_; }
    // Lays out now and gives the object's screen rectangle; none when it is hidden or not on
    // a canvas.
    std::optional<ScreenRect> screenRectOf(const Object& object);
    // The shown drag control of the current scene with this name.
    DragControl* dragControl(std::string_view controlName) const;
    // The text field being edited, if any.
    TextField* editedField() const { return focus_.get(); }

    // Registration by the components themselves, as they join and leave scenes.
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    void addPopUp(PopUp& popUp);
    void removePopUp(PopUp& popUp);
    void addDragControl(DragControl& control);
    void removeDragControl(DragControl& control);

private:
    struct Capture {
        int touchId = 0;
        Ref<TouchTarget> target;
        Ref<ScrollStrip> strip;  // around a target that yields its drags to it
        glm::vec2 start{0.0f};
        bool done = false;
    };

    void layout();
    // Puts the portrait card on or takes it off as the screen stands now.
    void placePortraitCard();
    void letGoOfTouchesAndText();
    bool layoutStale() const;
    void adoptExisting(Object& object);
    int viewOf(const Object* object) const;
    // The touch target a touch at `point` reaches, and its view; null when none.
    TouchTarget* targetAt(glm::vec2 point, int* viewIndex = nullptr) const;
    void beginTouch(const Touch& touch);
    void continueTouch(Capture& capture, const Touch& touch);
    TouchContext contextFor(const Capture& capture, const Touch& touch, int viewIndex) const;
    // An operation called from a widget may have replaced the scene under the views.
    bool sceneReplaced() const { return &world_.scene() != laidOutScene_; }
    void editText(const InputState& input);

    World& world_;
    InputSystem& input_;
    glm::vec2 screenSize_;
    std::vector<Canvas*> canvases_;
    std::vector<PopUp*> popUps_;
    std::vector<DragControl*> dragControls_;
    std::vector<WidgetView> views_;
    TintRefresh tints_;
    const Scene* laidOutScene_ = nullptr;
    // What the views were laid out from: the scene's change count, the screen size and the
    // player's text size, and whether a scene came in or touches reached widgets since.
    std::uint64_t laidOutChanges_ = 0;
    glm::vec2 laidOutSize_{0.0f};
    float laidOutTextScale_ = 1.0f;
    bool sceneLoaded_ = true;
    bool widgetsTouched_ = false;
    std::vector<Capture> captures_;
    Ref<TextField> focus_;
    std::shared_ptr<const Template> portraitCard_;
    Ref<Object> portraitCopy_;
};

}  // namespace longshot
