// The input system's turn in the frame.
#include "platform/input/input_system.h"

namespace longshot {

InputSystem::InputSystem(World& world, InputSource* source) : world_(world), source_(source) {
    world.addSystem(*this);
}

InputSystem::~InputSystem() {
    world_.removeSystem(*this);
}

const InputState& InputSystem::update(const World& world) {
    // The clock's frame number guards against collecting twice, which would drop this frame's
    // presses. As frame_ starts at 0, the state stays empty while the clock reads 0.
    if (frame_ == world.clock().frame) return state_;
    frame_ = world.clock().frame;
    events_.clear();
    if (source_) source_->collect(events_);
    state_.advance(events_);
    return state_;
}

const InputState& inputOf(const World& world) {
    // Static because a reference to it is returned.
    static const InputState kNoInput;
    const InputSystem* input = world.system<InputSystem>();
    return input ? input->state() : kNoInput;
}

}  // namespace longshot
