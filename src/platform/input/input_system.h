// The input system: makes each frame's input state from its source at the start of the frame.
#pragma once

#include <cstdint>

#include "platform/core/world.h"
#include "platform/input/input_state.h"

namespace longshot {

// Constructing it adds it to the world and destroying it removes it; make it after the world.
class InputSystem : public FrameSystem {
public:
    explicit InputSystem(World& world, InputSource* source = nullptr);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The device source of the window, or a script; null gives no input.
    void setSource(InputSource* source) { source_ = source; }
    InputSource* source() const { return source_; }

    void onInput(World& world) override { update(world); }
    // Makes this frame's state once per frame, for whichever system asks first.
    const InputState& update(const World& world);
    const InputState& state() const { return state_; }

private:
    World& world_;
    InputSource* source_;
    InputState state_;
    std::vector<InputEvent> events_;
    std::uint64_t frame_ = 0;
};

// The input state of the world's current frame; an empty one when the world has no input.
const InputState& inputOf(const World& world);

}  // namespace longshot
