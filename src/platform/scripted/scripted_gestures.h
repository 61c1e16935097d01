// A person's gestures on the controls for scenarios, the autoplay bot and tests, performed
// through the real input path: the scripted input source feeds the touches or keys, and the
// world runs the frames the gesture takes. Each returns an empty text on success, or what was
// wrong (no such object, control or key).
//
//     ScriptedGestures gestures(world, ui, scripted);
//     if (std::string error = gestures.tap("Canvas/Main/PlayButton"); !error.empty()) ...
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/frame_length.h"
#include "platform/core/world.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/ui_system.h"

namespace longshot {

class ScriptedGestures {
public:
    ScriptedGestures(World& world, UiSystem& ui, ScriptedInput& input,
                     double frameSeconds = kFrameSeconds)
        : world_(world), ui_(ui), input_(input), frameSeconds_(frameSeconds) {}

    // A touch at the centre of the object's rectangle, lifted in the next frame (2 frames).
    std::string tap(std::string_view path);
    // A touch on the slider at its value, moved to where `value` lies and lifted (3 frames).
    // Reports when the slider did not take the value (not interactable, covered).
    std::string slider(std::string_view path, float value);
    // A touch on the centre of the named drag control moved by `by` pixels in `frames` steps
    // and lifted (frames + 2 frames).
    std::string drag(std::string_view controlName, glm::vec2 by, int frames);
    // The key down for one frame, up in the next (2 frames).
    std::string key(std::string_view keyName);

private:
    // The object's rectangle on the screen, or the reason there is none.
    std::string locate(std::string_view path, Object*& object, ScreenRect& rect);
    std::string checkSource() const;
    void run(int frames);

    World& world_;
    UiSystem& ui_;
    ScriptedInput& input_;
    double frameSeconds_;
};

}  // namespace longshot
