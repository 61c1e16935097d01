// Clip recipes: the data a clip is synthesised from — layers of oscillators or noise, each
// with an envelope, an optional pitch sweep, vibrato and filter, repeated as a note pattern.
// They are read from the game's clip file (content/audio/clips.json).
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/scene_error.h"

namespace longshot {

// A recipe file or value that cannot be used; the message names the file and JSON path. A
// content error like any other, so that whoever refuses bad content refuses it too.
struct ClipRecipeError : SceneError {
    using SceneError::SceneError;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, LowPass, HighPass, BandPass };

struct LayerFilter {
    FilterKind kind = FilterKind::None;
    float cutoff = 1000.0f;    // Hz at the start of each note
    float cutoffTo = 0.0f;     // Hz at its end; 0 keeps the cutoff
    float resonance = 0.707f;  // Q
};

struct ClipLayer {
    Wave wave = Wave::Sine;
    float frequency = 440.0f;  // Hz; noise ignores it
    float sweepTo = 0.0f;      // Hz at the end of each note (exponential glide); 0 keeps it
    float start = 0.0f;        // seconds into the clip of the first note
    float duration = 0.1f;     // seconds of each note
    float gain = 1.0f;
    // Envelope: linear rise, hold, exponential fall with time constant `decay` (0: none),
    // and a linear fade over the note's last `release` seconds.
    float attack = 0.002f;
    float hold = 0.0f;
    float decay = 0.0f;
    float release = 0.01f;
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    LayerFilter filter;
    // Notes: `count` notes, one every `every` seconds; each shifted by the semitones of
    // `notes` in turn (both pitch and filter), a missing entry being a rest.
    int count = 1;
    float every = 0.0f;
    std::vector<std::optional<float>> notes;
};

struct ClipRecipe {
    std::string name;
    std::vector<ClipLayer> layers;
    float length = 0.0f;  // seconds; 0: until the last note ends
    // Tails past the end wrap onto the start, so the clip repeats seamlessly.
    bool loopable = false;
    float drive = 0.0f;  // soft saturation amount; 0: none
    float peak = 0.8f;   // the finished clip is scaled so its loudest sample is this
};

// Reads {"clips": {"name": {...}, ...}}; `origin` names the source in error messages.
std::vector<ClipRecipe> parseClipRecipes(const nlohmann::json& document, std::string_view origin);
std::vector<ClipRecipe> readClipRecipes(const std::filesystem::path& file);

}  // namespace longshot
