// The audio engine: every playing sound of the world, the global volume and pause, and the
// per-frame mix handed to the backend. Add it to the world as a frame system.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/clip_bank.h"
#include "platform/audio/mixer.h"
#include "platform/audio/peak_limiter.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace longshot {

class AudioSource;

class AudioEngine : public FrameSystem, public Trackable {
public:
    // More sounds than this at once steal the oldest one-shot.
    static constexpr std::size_t kMaxVoices = 64;

    AudioEngine(std::shared_ptr<const ClipBank> clips, std::unique_ptr<AudioBackend> backend);

    // Global volume, 0..1, on top of every source's own.
    float volume() const { return volume_; }
    void setVolume(float volume);
    // While paused nothing advances; sounds resume where they stood. Sounds started while
    // paused wait at their beginning.
    bool paused() const { return paused_; }
    void setPaused(bool paused);

    const ClipBank& clips() const { return *clips_; }
    AudioBackend& backend() const { return *backend_; }
    // Seconds of sound mixed since the engine began.
    double audioSeconds() const { return audioSeconds_; }
    std::size_t voiceCount() const { return voices_.size(); }

    // Mixes the next `frames` sample frames, limits them below full scale and submits them.
    void mix(std::size_t frames);
    // Mixes as much as the backend asks for after this frame's real time.
    void onEndOfFrame(World& world) override;

    // What sound sources ask. A source's own clip is the one `play` starts (one at most);
    // one-shots overlap it and each other.
    void startSound(const AudioSource& source, const std::string& clipName, bool ownClip);
    void stopSounds(const AudioSource& source);
    bool isSounding(const AudioSource& source) const;
    // Seconds into the source's own clip; 0 when it plays none.
    double ownClipSeconds(const AudioSource& source) const;

private:
    struct SourceVoice {
        Voice voice;
        const AudioSource* source;
        bool ownClip;
    };

    void makeRoomForOneMore();
    // A sound cut off goes on in a copy for the moment it takes to fade out; the source
    // already hears it as stopped.
    void letFadeOut(const Voice& voice);

    std::shared_ptr<const ClipBank> clips_;
    std::unique_ptr<AudioBackend> backend_;
    PeakLimiter limiter_;
    std::vector<SourceVoice> voices_;
    std::vector<Voice> fadingOut_;  // only while heard
    std::vector<float> block_;
    std::set<std::string, std::less<>> unknownClipsReported_;
    float volume_ = 1.0f;
    bool paused_ = false;
    double audioSeconds_ = 0.0;
};

// The world's audio engine, or null when it has none. The helpers below act on it and do
// nothing (reading volume 1, not paused) without one.
AudioEngine* audioEngine(const World& world);
float globalVolume(const World& world);
void setGlobalVolume(World& world, float volume);
bool globalAudioPaused(const World& world);
void setGlobalAudioPause(World& world, bool paused);

}  // namespace longshot
