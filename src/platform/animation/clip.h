// Clips: keyframed local rotations and positions of named bones, and sampling them in time.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace longshot {

enum class Interpolation {
    Linear,  // Euler angles blended number by number, as keyed
    Slerp,   // the keyed rotations blended along the shortest arc
};

struct RotationKey {
    float time = 0.0f;
    glm::vec3 degrees{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // the same, as a rotation
};

struct PositionKey {
    float time = 0.0f;
    glm::vec3 position{0.0f};
};

// The keys of one bone, each list sorted by time; either list may be empty.
struct BoneTrack {
    int bone = 0;  // index into the clip set's bone names
    std::vector<RotationKey> rotations;
    std::vector<PositionKey> positions;
};

// One bone's pose: local rotation and position.
struct BonePose {
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 position{0.0f};
};

struct Clip {
    std::string name;
    float length = 0.0f;  // seconds
    bool loop = false;
    Interpolation interpolation = Interpolation::Slerp;
    std::vector<BoneTrack> tracks;

    // Writes the clip's pose at `time` (within 0..length) over `pose`, indexed by bone; bones
    // or channels the clip does not key are left as they are.
    void sample(float time, std::vector<BonePose>& pose) const;
};

}  // namespace longshot
