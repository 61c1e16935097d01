// Vibration: short pulses the player feels in their hands, where the device has a motor to
// make them (a phone's browser, through the Vibration API). Behaviours reach it through their
// world; a device without one does nothing with a pulse.
#pragma once

namespace longshot {

class World;

class Vibration {
public:
    virtual ~Vibration() = default;
    // One pulse of about this many milliseconds; a device that cannot vibrate lets it go.
    virtual void pulse(int milliseconds) = 0;
};

// The world's vibration; null when it has none.
Vibration* vibrationOf(const World& world);

// The desktop's: a computer has nothing to vibrate.
class NoVibration : public Vibration {
public:
    void pulse(int) override {}
};

}  // namespace longshot
