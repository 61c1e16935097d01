// The mark a miss leaves where it lands, seen at every zoom: a puff of dust that swells and
// fades, and a dark dot ringed in light that stays a while, then fades too. The copy is kept
// the same size on the player's screen whatever the view's zoom and distance, turned to face
// the view and drawn a little out of the surface it struck, and goes when its time is up.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/render.h"

namespace longshot {

class MissMark : public Behaviour {
public:
    Ref<Object> puff;            // swells from `puffStart` to its full size as it fades
    Ref<Object> dot;             // the dot and its ring
    float screenShare = 0.032f;  // one unit of the copy, of the screen's height
    float puffStart = 0.45f;
    float puffSeconds = 1.4f;
    float lifeSeconds = 10.0f;  // the dot's
    float fadeSeconds = 1.0f;   // at the end of the dot's life
    float age = 0.0f;

    void onSceneStart() override;
    void onLateFrame() override;

    static void describe(ClassTable<MissMark>& t);

private:
    struct Tint {
        Ref<MeshRenderer> renderer;
        float alpha = 1.0f;  // as the template drew it
    };
    static std::vector<Tint> tintsOf(const Ref<Object>& part);
    static void fade(std::vector<Tint>& tints, float share);
    void keepOnScreen(const Camera& view);

    glm::vec3 struck_{0.0f};  // where the shot landed
    std::vector<Tint> puffTints_;
    std::vector<Tint> dotTints_;
};

}  // namespace longshot
