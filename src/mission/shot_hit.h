// Where a shot harms: the one hit that both shots land on a character's head or body.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

// The component on the object or on the nearest of its parents that carries one.
template <class T>
T* findUpwards(Object* object) {
    for (; object; object = object->parent())
        if (T* found = object->get<T>()) return found;
    return nullptr;
}

enum class Shot {
    kInstantKill,  // the ray caster's, while two or more targets live
    kBullet,       // the bullet's, at the last target
};

// Lands a shot on `part`, the object of a collider tagged "head" or "body", and tells the hit to
// the mission's events: the instant kill kills the character at once whatever his health; the
// bullet takes the equipped rifle's damage from his health (at 0 or less he dies).
void landShot(Scene& scene, Object& part, Shot shot);

}  // namespace longshot
