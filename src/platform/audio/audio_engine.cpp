// The audio engine: voices per source, global volume and pause, the frame's mix.
#include "platform/audio/audio_engine.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"

namespace longshot {

namespace {
// A first sample this small (-60 dBFS) starts without a click.
constexpr float kSilentEnough = 0.001f;
}  // namespace

AudioEngine::AudioEngine(std::shared_ptr<const ClipBank> clips,
                         std::unique_ptr<AudioBackend> backend)
    : clips_(std::move(clips)),
      backend_(std::move(backend)),
      limiter_(backend_->sampleRate(), backend_->channels()) {}

void AudioEngine::setVolume(float volume) {
    // NaN would pass through clamp unchanged and spoil every sample, so anything not finite
    // becomes silence, infinity included.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioEngine::setPaused(bool paused) {
    if (paused == paused_) return;
    // Each sound stops and starts again mid-waveform: out and in through a fade.
    for (SourceVoice& playing : voices_) {
        if (paused)
            letFadeOut(playing.voice);
        else
            fadeIn(playing.voice);
    }
    paused_ = paused;
}

void AudioEngine::onEndOfFrame(World& world) {
    mix(backend_->framesWanted(world.realFrameTime()));
}

void AudioEngine::mix(std::size_t frames) {
    if (frames == 0) return;
    const int channels = backend_->channels();
    const int rate = backend_->sampleRate();
    const bool heard = backend_->takesSamples();
    if (heard) block_.assign(frames * channels, 0.0f);
    if (!paused_) {
        for (SourceVoice& playing : voices_) {
            // Sources may change volume, pitch and loop while they sound.
            playing.voice.gain = playing.source->volume() * volume_;
            playing.voice.pitch = playing.source->pitch();
            if (playing.ownClip) playing.voice.loop = playing.source->loop;
            if (heard)
                mixVoice(playing.voice, block_, channels, rate);
            else
                advanceVoice(playing.voice, frames, rate);
        }
        std::erase_if(voices_, [](const SourceVoice& v) { return v.voice.finished; });
    }
    audioSeconds_ += static_cast<double>(frames) / rate;
    if (heard) {
        for (Voice& fading : fadingOut_) mixVoice(fading, block_, channels, rate);
        std::erase_if(fadingOut_, [](const Voice& v) { return v.finished; });
        // Paused silence goes through too, so the limiter lets out the sound it holds back.
        limiter_.process(block_);
        backend_->submit(block_);
    }
}

void AudioEngine::startSound(const AudioSource& source, const std::string& clipName, bool ownClip) {
    if (clipName.empty()) return;  // a source left without a clip plays nothing
    // Nobody hears the samples of an output that takes none: the clip's timing will do.
    std::shared_ptr<const AudioClip> clip =
        backend_->takesSamples() ? clips_->find(clipName) : clips_->findTiming(clipName);
    if (!clip) {
        if (unknownClipsReported_.insert(clipName).second)
            logWarning("audio: no sound clip named \"" + clipName + "\"");
        return;
    }
    if (ownClip)
        std::erase_if(voices_, [&](const SourceVoice& v) {
            if (v.source != &source || !v.ownClip) return false;
            letFadeOut(v.voice);
            return true;
        });
    makeRoomForOneMore();
    Voice voice;
    // A clip that begins mid-waveform, as a loop does, would click in at full height.
    if (!clip->samples.empty() && std::abs(clip->samples.front()) > kSilentEnough) fadeIn(voice);
    voice.clip = std::move(clip);
    voice.loop = ownClip && source.loop;
    voices_.push_back({std::move(voice), &source, ownClip});
    backend_->noteStarted({clipName, audioSeconds_, source.volume() * volume_});
}

void AudioEngine::makeRoomForOneMore() {
    if (voices_.size() < kMaxVoices) return;
    auto oldest = std::find_if(voices_.begin(), voices_.end(),
                               [](const SourceVoice& v) { return !v.ownClip; });
    if (oldest == voices_.end()) oldest = voices_.begin();
    letFadeOut(oldest->voice);
    voices_.erase(oldest);
}

void AudioEngine::letFadeOut(const Voice& voice) {
    // While paused every voice has faded out already.
    if (!backend_->takesSamples() || paused_ || voice.finished) return;
    // Cut-offs by the hundred in one frame: the oldest fades go at once, the mix stays bounded.
    if (fadingOut_.size() >= kMaxVoices) fadingOut_.erase(fadingOut_.begin());
    fadingOut_.push_back(voice);
    fadeOut(fadingOut_.back());
}

void AudioEngine::stopSounds(const AudioSource& source) {
    std::erase_if(voices_, [&](const SourceVoice& v) {
        if (v.source != &source) return false;
        letFadeOut(v.voice);
        return true;
    });
}

bool AudioEngine::isSounding(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const SourceVoice& v) { return v.source == &source; });
}

double AudioEngine::ownClipSeconds(const AudioSource& source) const {
    // The first match is enough, since startSound keeps at most one own clip per source.
    for (const SourceVoice& v : voices_)
        if (v.source == &source && v.ownClip) return v.voice.seconds();
    return 0.0;
}

AudioEngine* audioEngine(const World& world) {
    return world.system<AudioEngine>();
}

float globalVolume(const World& world) {
    const AudioEngine* engine = audioEngine(world);
    return engine ? engine->volume() : 1.0f;
}

void setGlobalVolume(World& world, float volume) {
    if (AudioEngine* engine = audioEngine(world)) engine->setVolume(volume);
}

bool globalAudioPaused(const World& world) {
    const AudioEngine* engine = audioEngine(world);
    return engine && engine->paused();
}

void setGlobalAudioPause(World& world, bool paused) {
    if (AudioEngine* engine = audioEngine(world)) engine->setPaused(paused);
}

}  // namespace longshot
