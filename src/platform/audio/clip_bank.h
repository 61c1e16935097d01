// The clip bank: every sound clip of the game by name, synthesised once at start-up.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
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
    std::shared_ptr<const AudioClip> find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    int sampleRate_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

ClipBank synthesiseClips(const std::vector<ClipRecipe>& recipes, int sampleRate);
// Reads the recipe file and synthesises every clip; throws ClipRecipeError when unusable.
ClipBank loadClipBank(const std::filesystem::path& recipeFile, int sampleRate);

}  // namespace longshot
