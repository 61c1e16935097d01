// AnimationPlayer: plays and cross-fades the clips of one clip set on the object tree below
// it, writing each frame's pose onto the bones it finds by name.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/animation/clip_library.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/scene/class_table.h"

namespace longshot {

class AnimationPlayer : public Behaviour {
public:
    static constexpr float kDefaultFadeSeconds = 0.3f;

    static void describe(ClassTable<AnimationPlayer>& t);

    std::string clipSet;      // the clip file's name, looked up in the shared clip library
    std::string defaultClip;  // played each time the object is shown, when playOnShow is set
    bool playOnShow = true;

    const ClipSet* clips();

    // Plays the clip at full weight and stops the others. A clip already playing carries on
    // from where it is; a stopped one starts from its beginning.
    void play(const std::string& clipName);
    // Fades the clip in and every other clip out over `seconds`, without restarting a clip
    // that is already playing; asking again for the same fade changes nothing.
    void crossFade(const std::string& clipName, float seconds = kDefaultFadeSeconds);
    // Stops every clip; the bones keep their last pose.
    void stop();
    bool isPlaying() const { return !states_.empty(); }
    bool isPlaying(const std::string& clipName) const;

    // Playback speed of a clip, 1 by default; kept for later plays of the clip.
    void setSpeed(const std::string& clipName, float speed);
    float speed(const std::string& clipName) const;

    void onShow() override;
    void onFrame() override;

    // Advances the clips by `seconds` and writes the pose; the frame step calls it with the
    // frame's game time.
    void advance(float seconds);

private:
    struct ClipState {
        const Clip* clip;
        float time = 0.0f;
        float weight = 0.0f;
        float fadeRate = 0.0f;  // weight per second: > 0 fading in, < 0 fading out
    };
    struct Bone {
        Ref<Object> object;
        BonePose rest;  // the pose found when the bones were bound; unkeyed bones keep it
    };

    const Clip* findClip(const std::string& clipName);
    ClipState* findState(const std::string& clipName);
    void bindBones();
    void writePose();

    std::shared_ptr<const ClipSet> clips_;
    const ClipSet* boundSet_ = nullptr;
    std::vector<Bone> bones_;  // indexed like the set's bone names
    std::vector<ClipState> states_;
    std::map<std::string, float, std::less<>> speeds_;
    std::vector<BonePose> scratch_, blended_;
    std::set<std::string, std::less<>> missingReported_;
};

}  // namespace longshot
