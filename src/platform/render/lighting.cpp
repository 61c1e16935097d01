// Scene light: the fields scene files set.
#include "platform/render/lighting.h"

namespace longshot {

// Ties the names used in scene files to members of the sun and the scene settings. The tables take
// pointers to members, so describing needs no instance. The strings are part of the file format: a
// member can be renamed freely, its string cannot.
void DirectionalLight::describe(ClassTable<DirectionalLight>& t) {
    t.field("color", &DirectionalLight::color);
    t.field("intensity", &DirectionalLight::intensity);
    t.field("shadows", &DirectionalLight::shadows);
}

void RenderSettings::describe(ClassTable<RenderSettings>& t) {
    t.field("ambientColor", &RenderSettings::ambientColor);
    t.field("fog", &RenderSettings::fog);
    t.field("fogColor", &RenderSettings::fogColor);
    t.field("fogStart", &RenderSettings::fogStart);
    t.field("fogEnd", &RenderSettings::fogEnd);
    t.field("sky", &RenderSettings::sky);
    t.field("skyZenith", &RenderSettings::skyZenith);
    t.field("skyHorizon", &RenderSettings::skyHorizon);
    t.field("sunColor", &RenderSettings::sunColor);
    t.field("sunSize", &RenderSettings::sunSize);
}

}  // namespace longshot
