// The clip bank: named clips, and building it from recipes.
#include "platform/audio/clip_bank.h"

#include "platform/audio/clip_synth.h"

namespace longshot {

void ClipBank::add(AudioClip clip) {
    std::string name = clip.name;
    clips_[std::move(name)] = std::make_shared<const AudioClip>(std::move(clip));
}

std::shared_ptr<const AudioClip> ClipBank::find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> ClipBank::names() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : clips_) names.push_back(name);
    return names;
}

ClipBank synthesiseClips(const std::vector<ClipRecipe>& recipes, int sampleRate) {
    ClipBank bank(sampleRate);
    for (const ClipRecipe& recipe : recipes) bank.add(synthesiseClip(recipe, sampleRate));
    return bank;
}

ClipBank loadClipBank(const std::filesystem::path& recipeFile, int sampleRate) {
    return synthesiseClips(readClipRecipes(recipeFile), sampleRate);
}

}  // namespace longshot
