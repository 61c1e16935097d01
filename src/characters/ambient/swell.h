// The swell of the sea, cheap enough for any renderer: each child of the object (a long crest
// of lighter water) drifts along `direction`, coming round again after `span` units, and rises
// and falls on a wave that runs the same way, so that a few crests over a flat sea read as
// moving water. Children keep the height and cross position they were placed at.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/behaviour.h"

namespace longshot {

class Swell : public Behaviour {
public:
    glm::vec3 direction{0.0f, 0.0f, -1.0f};  // the way the crests drift, across the ground
    float drift = 0.5f;                      // units a second
    float span = 100.0f;                     // the length of water they drift over, from where
                                             // the first of them was placed
    float height = 0.15f;                    // how far a crest rises above and falls below
    float wavelength = 12.0f;
    float period = 6.0f;  // seconds of one rise and fall at a place
    float age = 0.0f;

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<Swell>& t);

private:
    struct Crest {
        Ref<Object> object;
        glm::vec3 placed;
    };
    std::vector<Crest> crests_;
    glm::vec3 along_{0.0f, 0.0f, -1.0f};  // `direction` made a unit across the ground
    float start_ = 0.0f;                  // the least distance along it a crest was placed at
};

}  // namespace longshot
