// A world with scripted input, the user-interface system on a 1280 x 720 screen and one canvas
// of the same reference size, plus a small registered class whose operations widgets call.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"
#include "platform/scene/class_registry.h"
#include "platform/scripted/scripted_gestures.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget_rect.h"

namespace longshot {

// What bound operations call in the tests.
class Recorder : public Behaviour {
public:
    int hits = 0;
    int lastNumber = -1;
    std::string lastText;

    void Hit() { ++hits; }
    void Take(int number) { lastNumber = number; }
    void Name(const std::string& text) { lastText = text; }

    static void describe(ClassTable<Recorder>& t) {
        t.operation("Hit", &Recorder::Hit);
        t.operation("Take", &Recorder::Take);
        t.operation("Name", &Recorder::Name);
    }
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        classRegistry().add<Recorder>("Recorder");
        Object& canvasObject = world.scene().createObject("Canvas");
        canvas = &canvasObject.add<Canvas>();
        Object& recorderObject = world.scene().createObject("Game");
        recorder = &recorderObject.add<Recorder>();
        recorder->setClassName("Recorder");
    }

    // A widget under `parent` (the canvas when null) with a fixed size about its anchors.
    Object& widget(const std::string& name, glm::vec2 anchor, glm::vec2 size,
                   glm::vec2 position = {0, 0}, Object* parent = nullptr) {
        Object& o = world.scene().createObject(name, parent ? parent : &canvas->object());
        WidgetRect& rect = o.add<WidgetRect>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.size = size;
        rect.position = position;
        return o;
    }

    OperationBinding bind(const std::string& call, nlohmann::json argument = nullptr) {
        return {recorder, call, std::move(argument),
                findOperation(classRegistry(), "Recorder", call)};
    }

    Button& button(const std::string& name, glm::vec2 anchor, glm::vec2 size,
                   Object* parent = nullptr) {
        Button& b = widget(name, anchor, size, {0, 0}, parent).add<Button>();
        b.onTap.push_back(bind("Hit"));
        return b;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) world.frame(1.0 / 60);
    }

    World world;
    ScriptedInput script;
    InputSystem input{world, &script};
    UiSystem ui{world, input};
    ScriptedGestures gestures{world, ui, script};
    Canvas* canvas = nullptr;
    Recorder* recorder = nullptr;
};

}  // namespace longshot
