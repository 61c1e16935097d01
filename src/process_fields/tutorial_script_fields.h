// The first mission's tutorial progress, which the ray caster raises when the crosshair rests
// on the target.
#pragma once

namespace longshot {

struct TutorialScriptFields {
    static constexpr int kZoomDone = 1;
    static constexpr int kOnTarget = 3;

    // 0 at scene start, then kZoomDone, then kOnTarget.
    static inline int aimed = 0;
};

}  // namespace longshot
