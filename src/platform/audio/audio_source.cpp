// Sound sources: play, stop and one-shots through the world's engine; silence when hidden.
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_engine.h"
#include "platform/core/object.h"

namespace longshot {

void AudioSource::setVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.05f, 4.0f) : 1.0f;
}

AudioEngine* AudioSource::engine() {
    if (!attached_) return nullptr;
    // Looked up late, so an engine added after the scene was built is still found.
    if (!engine_) engine_ = audioEngine(world());
    return engine_.get();
}

void AudioSource::play() {
    if (!isActive()) return;
    if (AudioEngine* audio = engine()) audio->startSound(*this, clip, /*ownClip=*/true);
}

void AudioSource::playOnce(const std::string& clipName) {
    if (!isActive()) return;
    if (AudioEngine* audio = engine()) audio->startSound(*this, clipName, /*ownClip=*/false);
}

void AudioSource::stop() {
    // Only the engine already known: at teardown it may be gone, and then so are the sounds.
    if (AudioEngine* audio = engine_.get()) audio->stopSounds(*this);
}

bool AudioSource::isPlaying() const {
    const AudioEngine* audio = engine_.get();
    return audio && audio->isSounding(*this);
}

double AudioSource::time() const {
    const AudioEngine* audio = engine_.get();
    return audio ? audio->ownClipSeconds(*this) : 0.0;
}

bool AudioSource::isActive() const {
    return attached_ && enabled() && object().shown();
}

void AudioSource::playIfShownAtStart() {
    if (playOnShow && isActive()) play();
}

void AudioSource::setEnabled(bool on) {
    const bool wasActive = isActive();
    Component::setEnabled(on);
    if (!on)
        stop();
    else if (!wasActive)
        playIfShownAtStart();
}

void AudioSource::onAttach() {
    attached_ = true;
    playIfShownAtStart();
}

void AudioSource::onDetach() {
    stop();
    attached_ = false;
}

void AudioSource::onShownChanged() {
    if (!object().shown())
        stop();
    else
        playIfShownAtStart();
}

void AudioSource::describe(ClassTable<AudioSource>& table) {
    table.field("clip", &AudioSource::clip);
    table.property("volume", &AudioSource::volume, &AudioSource::setVolume);
    table.field("loop", &AudioSource::loop);
    table.field("playOnShow", &AudioSource::playOnShow);
    table.property("pitch", &AudioSource::pitch, &AudioSource::setPitch);
    table.operation("Play", &AudioSource::play);
    table.operation("Stop", &AudioSource::stop);
    table.operation("PlayOnce", &AudioSource::playOnce);
}

}  // namespace longshot
