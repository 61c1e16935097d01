// Scene light: directional lights shining along their objects' forward (the first shown is
// the sun, which alone casts shadows; the next two, a room's fill and rim lights, light
// without), and the scene's ambient light and distance fog.
#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/scene/class_table.h"

namespace longshot {

class DirectionalLight : public Component {
public:
    Color color{255, 244, 230, 255};
    float intensity = 1.0f;
    bool shadows = true;  // cast at the quality levels that draw shadows (the sun only)

    static void describe(ClassTable<DirectionalLight>& t);
};

// Linear fog: nothing before `fogStart`, only fog from `fogEnd` on (distances from the camera).
class RenderSettings : public Component {
public:
    Color ambientColor{102, 107, 122, 255};
    bool fog = false;
    Color fogColor{160, 170, 185, 255};
    float fogStart = 60.0f;
    float fogEnd = 400.0f;
    // A sky drawn behind everything by the cameras that clear to a colour: from `skyHorizon`
    // up to `skyZenith`, hazy near the horizon, with the sun's disc where the light comes from
    // (none when `sunColor` is fully transparent). Off: the camera's clear colour.
    bool sky = false;
    Color skyZenith{70, 125, 200, 255};
    Color skyHorizon{200, 218, 235, 255};
    Color sunColor{255, 246, 220, 255};
    float sunSize = 2.5f;  // degrees across the disc

    static void describe(ClassTable<RenderSettings>& t);
};

}  // namespace longshot
