// The level controller's process-wide end flags of a mission. Characters and mission scripts
// raise them; `General` turns them into the completed or failed panel. They outlive the scene.
#pragma once

namespace longshot {

struct GeneralFields {
    static inline bool complete = false;
    static inline bool fail = false;
    static inline bool pause = false;
    static inline bool nextBool = false;
    static inline bool damageOff = false;
};

}  // namespace longshot
