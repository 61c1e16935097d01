// Sound sources: a component that plays its clip, or one-shots of other clips, through the
// world's audio engine. A source on a hidden or destroyed object falls silent.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/scene/class_table.h"

namespace longshot {

class AudioEngine;

class AudioSource : public Component {
public:
    std::string clip;  // clip name in the clip bank
    bool loop = false;
    // Starts the clip each time the source becomes active (joins a scene shown, is shown).
    bool playOnShow = false;

    float volume() const { return volume_; }
    void setVolume(float volume);  // 0..1; takes effect on sounds already playing
    float pitch() const { return pitch_; }
    void setPitch(float pitch);  // playback rate, 0.05..4

    // Starts `clip` from its beginning, replacing this source's clip if it already plays.
    void play();
    // Silences this source: its clip and its one-shots.
    void stop();
    // Plays another clip once, on top of whatever the source already plays.
    void playOnce(const std::string& clipName);
    // True while any sound of this source (its clip or a one-shot) plays, paused ones too.
    bool isPlaying() const;
    // Seconds into the source's own clip.
    double time() const;

    // Only a source that is switched on and on a shown object makes sound.
    bool isActive() const;
    void setEnabled(bool on) override;
    void onAttach() override;
    void onDetach() override;
    void onShownChanged() override;

    static void describe(ClassTable<AudioSource>& table);

private:
    AudioEngine* engine();
    void playIfShownAtStart();

    Ref<AudioEngine> engine_;
    bool attached_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
};

}  // namespace longshot
