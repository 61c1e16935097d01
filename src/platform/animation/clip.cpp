/*
 * Samples keyframed tracks at a given time. For each keyed channel it finds the keys on either
 * side and blends them; before the first key and after the last, that key's value is held.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/core/space.h"

namespace longshot {

namespace {

// The index of the last key at or before `time` and how far it is towards the next one.
template <class Key>
std::pair<std::size_t, float> bracket(const std::vector<Key>& keys, float time) {
    // Finds the first key strictly later than `time`, which needs sorted keys. With keys at 0, 1
    // and 3, a time of 2 gives index 1 and fraction 0.5.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    if (after == keys.begin()) return {0, 0.0f};
    if (after == keys.end()) return {keys.size() - 1, 0.0f};
    const std::size_t i = static_cast<std::size_t>(after - keys.begin()) - 1;
    const float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0.0f ? (time - keys[i].time) / span : 0.0f};
}

glm::quat sampleRotation(const std::vector<RotationKey>& keys, float time,
                         Interpolation interpolation) {
    const auto [i, fraction] = bracket(keys, time);
    // This also covers the last key, where keys[i + 1] would be past the end.
    if (fraction == 0.0f) return keys[i].rotation;
    // Blending the angles themselves lets keys of 0 and 360 degrees make a full turn, which slerp
    // between the same two rotations would not.
    if (interpolation == Interpolation::Linear)
        return rotationFromEuler(glm::mix(keys[i].degrees, keys[i + 1].degrees, fraction));
    return glm::slerp(keys[i].rotation, keys[i + 1].rotation, fraction);
}

glm::vec3 samplePosition(const std::vector<PositionKey>& keys, float time) {
    const auto [i, fraction] = bracket(keys, time);
    if (fraction == 0.0f) return keys[i].position;
    return glm::mix(keys[i].position, keys[i + 1].position, fraction);
}

}  // namespace

void Clip::sample(float time, std::vector<BonePose>& pose) const {
    for (const BoneTrack& track : tracks) {
        // The caller must size `pose` to cover each bone index the tracks use.
        BonePose& bone = pose[track.bone];
        if (!track.rotations.empty())
            bone.rotation = sampleRotation(track.rotations, time, interpolation);
        if (!track.positions.empty()) bone.position = samplePosition(track.positions, time);
    }
}

}  // namespace longshot
