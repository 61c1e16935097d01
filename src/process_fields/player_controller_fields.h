// The rifle's process-wide state that the ray caster and the characters read.
#pragma once

namespace longshot {

struct PlayerControllerFields {
    // A shot has just been fired.
    static inline bool shootNow = false;
    // The scene has turned to chaos: targets run or open fire.
    static inline bool chaosNow = false;
    // 1 while the crosshair rests on a target the bullet will fly at, 2 just after the bullet's
    // contact.
    static inline int detected = 0;
};

}  // namespace longshot
