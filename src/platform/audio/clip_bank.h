// The clip bank: every sound clip of the game by name. A clip given as a recipe is
// synthesised the first time it is asked for, so a run pays only for the sounds it plays.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_recipe.h"

namespace longshot {

class ClipBank {
public:
    explicit ClipBank(int sampleRate) : sampleRate_(sampleRate) {}

    int sampleRate() const { return sampleRate_; }
    // Adds or replaces the clip of that name.
    void add(AudioClip clip);
    void add(ClipRecipe recipe);
    // The clip, synthesised now if it was given as a recipe; null for an unknown name.
    std::shared_ptr<const AudioClip> find(std::string_view name) const;
    // The clip for its timing alone: the synthesised one when there is one already, else one
    // without samples that lasts as long.
    std::shared_ptr<const AudioClip> findTiming(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    struct Entry {
        std::optional<ClipRecipe> recipe;  // until it is synthesised
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<const AudioClip> timing;  // of the recipe, before it is synthesised
    };
    int sampleRate_;
    mutable std::map<std::string, Entry, std::less<>> clips_;
};

// Every clip synthesised at once.
ClipBank synthesiseClips(const std::vector<ClipRecipe>& recipes, int sampleRate);
// Reads the recipe file, each clip synthesised when first asked for; throws ClipRecipeError
// when the file is unusable.
ClipBank loadClipBank(const std::filesystem::path& recipeFile, int sampleRate);

}  // namespace longshot
