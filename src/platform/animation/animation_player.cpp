/*
 * Keeps a list of playing clips, each with its own time, weight and fade rate, and turns it into
 * one pose per frame. play, crossFade and stop only edit that list; bones move when advance runs,
 * which onFrame calls with the frame's time. advance steps times and weights, has writePose blend
 * the samples onto the bones, then drops the clips that ended. Bones are bound on the first pose
 * written and again when the clip set changes.
 */
#include "platform/animation/animation_player.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace longshot {

namespace {

// Searches depth first, starting with the object itself, so when several objects share a name the
// first one met wins.
Object* findBone(Object& object, const std::string& name) {
    if (object.name() == name) return &object;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (Object* found = findBone(*object.child(i), name)) return found;
    return nullptr;
}

}  // namespace

void AnimationPlayer::describe(ClassTable<AnimationPlayer>& t) {
    t.field("clipSet", &AnimationPlayer::clipSet);
    t.field("defaultClip", &AnimationPlayer::defaultClip);
    t.field("playOnShow", &AnimationPlayer::playOnShow);
    t.operation("Play", &AnimationPlayer::play);
    t.operation("Stop", &AnimationPlayer::stop);
}

// The set is looked up again only when clipSet names a different one. After a failed lookup clips_
// is null, so each call asks the library again, which answers from its cache.
const ClipSet* AnimationPlayer::clips() {
    if (!clipSet.empty() && (!clips_ || clips_->name != clipSet))
        clips_ = sharedClipLibrary().find(clipSet);
    return clips_.get();
}

const Clip* AnimationPlayer::findClip(const std::string& clipName) {
    const ClipSet* set = clips();
    const Clip* clip = set ? set->find(clipName) : nullptr;
    // Behaviours ask for their clip every frame; one line says what is missing.
    if (!clip && missingReported_.insert(clipName).second)
        logWarning("AnimationPlayer on " + object().path() + " has no clip \"" + clipName + '"');
    return clip;
}

AnimationPlayer::ClipState* AnimationPlayer::findState(const std::string& clipName) {
    for (ClipState& state : states_)
        if (state.clip->name == clipName) return &state;
    return nullptr;
}

bool AnimationPlayer::isPlaying(const std::string& clipName) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const ClipState& state) { return state.clip->name == clipName; });
}

void AnimationPlayer::play(const std::string& clipName) {
    const Clip* clip = findClip(clipName);
    if (!clip) return;
    const ClipState* playing = findState(clipName);
    // The state is copied because `playing` points into states_, which the assign below
    // overwrites.
    ClipState state = playing ? *playing : ClipState{clip};
    state.weight = 1.0f;
    state.fadeRate = 0.0f;
    states_.assign(1, state);
}

void AnimationPlayer::crossFade(const std::string& clipName, float seconds) {
    if (seconds <= 0.0f) return play(clipName);
    const Clip* clip = findClip(clipName);
    if (!clip) return;
    if (!findState(clipName)) states_.push_back(ClipState{clip});
    // Rates are weight per second: over 0.5 seconds the wanted clip gets +2 and the others -2. A
    // newly added clip starts at weight 0, while one already at 0.5 arrives in half the time.
    for (ClipState& state : states_) state.fadeRate = (state.clip == clip ? 1.0f : -1.0f) / seconds;
}

void AnimationPlayer::stop() {
    states_.clear();
}

void AnimationPlayer::setSpeed(const std::string& clipName, float speed) {
    speeds_[clipName] = speed;
}

float AnimationPlayer::speed(const std::string& clipName) const {
    auto it = speeds_.find(clipName);
    return it == speeds_.end() ? 1.0f : it->second;
}

void AnimationPlayer::onShow() {
    if (playOnShow && !defaultClip.empty()) play(defaultClip);
}

void AnimationPlayer::onFrame() {
    advance(static_cast<float>(frameTime()));
}

void AnimationPlayer::advance(float seconds) {
    if (states_.empty()) return;
    // Ended clips are only marked here, since writePose must still sample them for their last
    // pose.
    std::vector<bool> ended(states_.size(), false);
    for (std::size_t i = 0; i < states_.size(); ++i) {
        ClipState& state = states_[i];
        const float length = state.clip->length;
        state.time += seconds * speed(state.clip->name);
        if (state.clip->loop) {
            // floor wraps in both directions: with length 2, a time of 2.3 becomes 0.3, and -0.3
            // under a negative speed becomes 1.7. A clip of length 0 stays at 0 instead of
            // dividing by it.
            state.time =
                length > 0.0f ? state.time - length * std::floor(state.time / length) : 0.0f;
        } else if (state.time >= length || state.time < 0.0f) {
            // A clip played once shows its last pose on the frame it ends, then stops.
            state.time = std::clamp(state.time, 0.0f, length);
            ended[i] = true;
        }
        state.weight = std::clamp(state.weight + state.fadeRate * seconds, 0.0f, 1.0f);
        // The sign test spares a clip that crossFade has just added, whose weight is still 0 when
        // no time has passed.
        if (state.weight <= 0.0f && state.fadeRate < 0.0f) ended[i] = true;
        if (state.weight >= 1.0f && state.fadeRate > 0.0f) state.fadeRate = 0.0f;
    }
    writePose();
    // Erasing from the back keeps the lower indices in step with `ended`.
    for (std::size_t i = states_.size(); i-- > 0;)
        if (ended[i]) states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(i));
}

void AnimationPlayer::bindBones() {
    const ClipSet* set = clips();
    if (set == boundSet_) return;
    boundSet_ = set;
    bones_.clear();
    if (!set) return;
    for (const std::string& name : set->boneNames) {
        Object* bone = findBone(object(), name);
        // A bone the model lacks still takes an entry, so that bones_ stays indexed like boneNames
        // and the tracks' indices hold.
        bones_.push_back(bone ? Bone{bone, {bone->localRotation(), bone->localPosition()}}
                              : Bone{nullptr, {}});
    }
}

void AnimationPlayer::writePose() {
    bindBones();
    if (bones_.empty()) return;
    float totalWeight = 0.0f;
    for (const ClipState& state : states_) {
        if (state.weight <= 0.0f) continue;
        scratch_.resize(bones_.size());
        // Each clip samples over the rest pose, so bones it doesn't key don't pick up values from
        // the clip sampled before.
        for (std::size_t b = 0; b < bones_.size(); ++b) scratch_[b] = bones_[b].rest;
        state.clip->sample(state.time, scratch_);
        const bool first = totalWeight == 0.0f;
        totalWeight += state.weight;
        if (first) {
            blended_ = scratch_;
            continue;
        }
        // Folding clips in one by one with their share of the weight so far gives each its
        // weight's share of the final pose.
        const float share = state.weight / totalWeight;
        // For positions, weights 1, 0.5 and 0.5 give shares of 1/3 and then 1/4, which leaves the
        // clips with 0.5, 0.25 and 0.25 of the result.
        for (std::size_t b = 0; b < bones_.size(); ++b) {
            blended_[b].position = glm::mix(blended_[b].position, scratch_[b].position, share);
            blended_[b].rotation = glm::slerp(blended_[b].rotation, scratch_[b].rotation, share);
        }
    }
    // With no weight at all, blended_ holds nothing from this call, so the bones stay as they are.
    if (totalWeight <= 0.0f) return;
    for (std::size_t b = 0; b < bones_.size(); ++b) {
        Object* bone = bones_[b].object.get();
        if (!bone) continue;
        bone->setLocalRotation(blended_[b].rotation);
        bone->setLocalPosition(blended_[b].position);
    }
}

}  // namespace longshot
