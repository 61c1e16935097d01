// The user-interface system's turns in the frame: touches to widgets, pop-ups, layout.
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_control.h"
#include "platform/ui/pop_up.h"
#include "platform/ui/portrait_card.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_scale.h"

namespace longshot {

namespace {

// A component can be reported both by the constructor's walk and by an add call; listed twice, a
// canvas would be laid out twice.
template <class T>
void addOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void remove(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

// The search starts at the parent, so a canvas does not find itself. layout() leaves nested
// canvases out of its list of roots.
bool insideAnotherCanvas(const Canvas& canvas) {
    for (const Object* p = canvas.object().parent(); p; p = p->parent())
        if (p->get<Canvas>()) return true;
    return false;
}

}  // namespace

// The screen size is kept at 1 by 1 pixel or more. Objects already in the scene are adopted here,
// as they were there before the system was added to the world.
UiSystem::UiSystem(World& world, InputSystem& input, glm::vec2 screenSize)
    : world_(world), input_(input), screenSize_(glm::max(screenSize, glm::vec2(1.0f))) {
    world.addSystem(*this);
    Scene& scene = world.scene();
    for (std::size_t i = 0; i < scene.rootCount(); ++i) adoptExisting(*scene.root(i));
}

UiSystem::~UiSystem() {
    world_.removeSystem(*this);
}

void UiSystem::adoptExisting(Object& object) {
    if (Canvas* canvas = object.get<Canvas>()) addCanvas(*canvas);
    if (PopUp* popUp = object.get<PopUp>()) addPopUp(*popUp);
    if (DragControl* control = object.get<DragControl>()) addDragControl(*control);
    for (std::size_t i = 0; i < object.childCount(); ++i) adoptExisting(*object.child(i));
}

void UiSystem::addCanvas(Canvas& canvas) {
    addOnce(canvases_, canvas);
}
void UiSystem::removeCanvas(Canvas& canvas) {
    remove(canvases_, canvas);
}
void UiSystem::addPopUp(PopUp& popUp) {
    addOnce(popUps_, popUp);
}
void UiSystem::removePopUp(PopUp& popUp) {
    remove(popUps_, popUp);
}
void UiSystem::addDragControl(DragControl& control) {
    addOnce(dragControls_, control);
}
void UiSystem::removeDragControl(DragControl& control) {
    remove(dragControls_, control);
}

// Builds views_ anew, so an index into it holds only until the next call. Captures therefore keep
// the target itself and look its view up again.
void UiSystem::layout() {
    views_.clear();
    tints_ = {};
    laidOutScene_ = &world_.scene();
    sceneLoaded_ = false;
    widgetsTouched_ = false;
    std::vector<Canvas*> drawn;
    for (Canvas* canvas : canvases_)
        if (&canvas->scene() == laidOutScene_ && canvas->enabled() && canvas->object().shown() &&
            !insideAnotherCanvas(*canvas))
            drawn.push_back(canvas);
    // Views laid out later lie on top, so a canvas with sortOrder 5 is hit before one with 0. The
    // stable sort keeps canvases of equal order as they stand in canvases_.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    laidOutTextScale_ = textScaleFor(world_);
    for (Canvas* canvas : drawn) layoutCanvas(*canvas, screenSize_, views_, laidOutTextScale_);
    // Read after the canvases are laid out, so that changes counted during the layout do not make
    // it stale at once.
    laidOutChanges_ = laidOutScene_->changeCount();
    laidOutSize_ = screenSize_;
}

// Compares the present state with what layout() recorded; the flags cover what the change count
// may not show, such as a held touch moving a widget.
bool UiSystem::layoutStale() const {
    return sceneLoaded_ || sceneReplaced() || widgetsTouched_ ||
           world_.scene().changeCount() != laidOutChanges_ || screenSize_ != laidOutSize_ ||
           textScaleFor(world_) != laidOutTextScale_;
}

void UiSystem::onSceneLoaded(World&, Scene&) {
    sceneLoaded_ = true;
}

// Each call lays out the whole interface, so the answer is current but not cheap, and earlier view
// indexes no longer hold. An object without a view gives nullopt.
std::optional<ScreenRect> UiSystem::screenRectOf(const Object& object) {
    layout();
    const int index = viewOf(&object);
    if (index < 0) return std::nullopt;
    return views_[index].rect;
}

int UiSystem::viewOf(const Object* object) const {
    for (std::size_t i = 0; i < views_.size(); ++i)
        if (views_[i].object == object) return static_cast<int>(i);
    return -1;
}

// When several usable controls share a name, the first in the list wins; hidden or disabled ones
// and those of another scene are passed over.
DragControl* UiSystem::dragControl(std::string_view controlName) const {
    for (DragControl* control : dragControls_)
        if (control->controlName == controlName && &control->scene() == &world_.scene() &&
            control->enabled() && control->object().shown())
            return control;
    return nullptr;
}

TouchTarget* UiSystem::targetAt(glm::vec2 point, int* viewIndex) const {
    // From the last view to the first, which is from the top down. Views that do not catch touches
    // let them through to what lies beneath.
    for (int i = static_cast<int>(views_.size()) - 1; i >= 0; --i) {
        if (!views_[i].catchesTouches || !views_[i].hit(point)) continue;
        // The topmost widget under the touch decides; the touch goes to the nearest target at
        // or above it (a button's icon and label belong to the button).
        for (int j = i; j >= 0; j = views_[j].parent) {
            if (views_[j].target) {
                if (viewIndex) *viewIndex = j;
                return views_[j].target;
            }
        }
        // A widget that catches touches but has no target at or above it still blocks what lies
        // beneath. viewIndex is then left unwritten.
        return nullptr;
    }
    return nullptr;
}

TouchContext UiSystem::contextFor(const Capture& capture, const Touch& touch, int viewIndex) const {
    TouchContext context;
    context.touchId = touch.id;
    context.position = touch.position;
    context.delta = touch.delta;
    context.start = capture.start;
    context.rect = views_[viewIndex].rect;
    // ScrollStrip::touchMoved divides by this, so it must not be zero.
    context.pixelsPerUnit = glm::max(views_[viewIndex].pixelsPerUnit, glm::vec2(1e-6f));
    // Tested afresh on each call, so a finger that slides off a key and back turns this false and
    // then true again.
    context.over = targetAt(touch.position) == capture.target.get();
    return context;
}

void UiSystem::beginTouch(const Touch& touch) {
    int index = -1;
    TouchTarget* target = targetAt(touch.position, &index);
    // A touch on the field or on a key of its keyboard leaves the edit going.
    if (focus_ && (!target || focus_.get() != target->typesInto())) {
        TextField* field = focus_.get();
        // Cleared before the operations of endEdit run, so that they do not find the old field
        // still in focus.
        focus_ = nullptr;
        field->endEdit();
        // Those operations may have replaced the scene, and `target` belonged to the old one.
        if (sceneReplaced()) return;
    }
    if (!target) return;
    Capture capture{touch.id, target, nullptr, touch.position};
    // Remembers the nearest strip around the target; continueTouch hands the touch over only once
    // it has moved far enough, so a tap still reaches the target.
    if (target->yieldsDragToStrip())
        for (int j = views_[index].parent; j >= 0 && !capture.strip; j = views_[j].parent)
            capture.strip = dynamic_cast<ScrollStrip*>(views_[j].target);
    captures_.push_back(capture);
    widgetsTouched_ = true;
    target->touchBegan(contextFor(capture, touch, index));
}

void UiSystem::continueTouch(Capture& capture, const Touch& touch) {
    TouchTarget* target = capture.target.get();
    // The layout may have been rebuilt since the touch began, so the view is looked up by object.
    int index = target ? viewOf(&target->object()) : -1;
    if (index < 0 || views_[index].target != target) {
        // Hidden, switched off or destroyed while held.
        if (target) target->touchCancelled();
        capture.done = true;
        widgetsTouched_ = true;
        return;
    }
    if (ScrollStrip* strip = capture.strip.get();
        strip && glm::distance(touch.position, capture.start) > kStripDragPixels) {
        const int stripIndex = viewOf(&strip->object());
        // Cleared whether or not the strip can take over, so the handover is tried once for a
        // touch.
        capture.strip = nullptr;
        if (stripIndex >= 0 && views_[stripIndex].target == strip) {
            target->touchCancelled();
            widgetsTouched_ = true;
            capture.target = strip;
            target = strip;
            index = stripIndex;
            // The context keeps the first touch point as its start, so the strip's next move
            // covers the whole drag, including the distance it took to get here.
            strip->touchBegan(contextFor(capture, touch, index));
        }
    }
    // Made after a possible handover, so that the rectangle and `over` are those of the target
    // that now holds the touch.
    const TouchContext context = contextFor(capture, touch, index);
    if (touch.phase == TouchPhase::Ended) {
        capture.done = true;
        widgetsTouched_ = true;
        target->touchEnded(context);
        if (sceneReplaced()) return;
        // The keyboard's typing goes on into the field the touch typed into.
        TextField* field = target->typesInto();
        // After an Enter key editing() is false, so no focus is given here; a focus still held is
        // dropped by editText.
        if (field && field->editing()) focus_ = field;
    } else if (touch.delta != glm::vec2(0.0f)) {
        widgetsTouched_ = widgetsTouched_ || target->movesWidgetsWhenDragged();
        target->touchMoved(context);
    }
}

// Keeps one copy of the card while the screen is portrait and none otherwise. Calling it again
// with nothing changed does nothing, so both turns of the frame can.
void UiSystem::placePortraitCard() {
    if (!portraitCard_) return;
    Object* copy = portraitCopy_.get();
    if (isPortrait(screenSize_) && !copy) {
        // Before the card appears, so that no widget beneath it stays pressed and no field goes on
        // taking the typing.
        letGoOfTouchesAndText();
        portraitCopy_ = &world_.scene().spawn(*portraitCard_, glm::vec3(0.0f),
                                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    } else if (!isPortrait(screenSize_) && copy) {
        // Hidden at once, so that this frame already draws the screen beneath it.
        copy->setShown(false);
        copy->scene().destroy(*copy);
        portraitCopy_ = nullptr;
    }
}

// Captures already marked done had their end or cancel call and get no second one.
void UiSystem::letGoOfTouchesAndText() {
    for (Capture& capture : captures_)
        if (TouchTarget* target = capture.target.get(); target && !capture.done)
            target->touchCancelled();
    widgetsTouched_ = widgetsTouched_ || !captures_.empty();
    captures_.clear();
    if (TextField* field = focus_.get()) {
        focus_ = nullptr;
        field->endEdit();
    }
}

void UiSystem::onInput(World& world) {
    const InputState& input = input_.update(world);
    placePortraitCard();
    // Touches are matched against the widgets as they stand now; without touches the layout
    // at the end of the frame is the only one needed.
    if (!input.touches().empty() && layoutStale()) layout();
    // Cleared before the touches are handed out, so that a control reports this frame's movement
    // only.
    for (DragControl* control : dragControls_) control->clearMovement();
    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Began) {
            beginTouch(touch);
        } else {
            auto it = std::find_if(captures_.begin(), captures_.end(),
                                   [&](const Capture& c) { return c.touchId == touch.id; });
            // A touch that began on no target has no capture, and its later moves are ignored.
            if (it != captures_.end() && !it->done) continueTouch(*it, touch);
        }
        // A callback may replace the scene. The captures and the focus belong to the old one, so
        // they are dropped without further calls and the frame's other touches are left out.
        if (sceneReplaced()) {
            captures_.clear();
            focus_ = nullptr;
            layout();
            return;
        }
    }
    // Touches the source no longer reports (a new source) let go of their targets.
    for (Capture& capture : captures_)
        if (!capture.done && !input.touch(capture.touchId)) {
            if (TouchTarget* target = capture.target.get()) target->touchCancelled();
            capture.done = true;
            widgetsTouched_ = true;
        }
    // Captures are only marked while the loops run, and removed here, so that none shifts under a
    // reference in use.
    std::erase_if(captures_, [](const Capture& c) { return c.done; });
    editText(input);
}

void UiSystem::editText(const InputState& input) {
    TextField* field = focus_.get();
    if (!field) return;
    // The edit ended elsewhere, or the field was hidden or disabled. endEdit calls the operations
    // only if the edit was still going.
    if (!field->editing() || !field->object().shown() || !field->enabled()) {
        focus_ = nullptr;
        field->endEdit();
        return;
    }
    // Typing goes in before the keys are read, so a letter and Backspace in one frame erase that
    // letter, and Enter ends the edit with the letter included.
    field->typeText(input.typedText());
    if (input.keyPressed(Key::Backspace)) field->erase();
    if (input.keyPressed(Key::Enter) || input.keyPressed(Key::Escape)) {
        focus_ = nullptr;
        field->endEdit();
    }
}

void UiSystem::onEndOfFrame(World& world) {
    // A copy: the end of a transition hides an object, whose hooks may add pop-ups.
    const std::vector<PopUp*> popUps = popUps_;
    const Scene* scene = &world.scene();
    for (PopUp* popUp : popUps) {
        // A step may have replaced the scene, and the pop-ups left in the copy came from before
        // that.
        if (&world.scene() != scene) break;
        if (&popUp->scene() == scene && popUp->object().shown()) popUp->step(world.realFrameTime());
    }
    // Also in a scene that began this frame.
    placePortraitCard();
    // With the layout still good only the tints are brought up to date, which spares placing every
    // widget again.
    if (layoutStale())
        layout();
    else
        refreshTints(views_, tints_);
}

}  // namespace longshot
