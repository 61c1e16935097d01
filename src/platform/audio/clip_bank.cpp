// The clip bank: named clips, and building it from recipes.
#include "platform/audio/clip_bank.h"

#include "platform/audio/clip_synth.h"

namespace longshot {

void ClipBank::add(AudioClip clip) {
    std::string name = clip.name;
    clips_[std::move(name)] = {std::nullopt, std::make_shared<const AudioClip>(std::move(clip)),
                               nullptr};
}

void ClipBank::add(ClipRecipe recipe) {
    std::string name = recipe.name;
    clips_[std::move(name)] = {std::move(recipe), nullptr, nullptr};
}

std::shared_ptr<const AudioClip> ClipBank::find(std::string_view name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) return nullptr;
    Entry& entry = it->second;
    if (!entry.clip && entry.recipe) {
        // The recipe is dropped once used, so synthesis runs once per entry. A timing clip handed
        // out earlier stays alive through its own shared pointer.
        entry.clip = std::make_shared<const AudioClip>(synthesiseClip(*entry.recipe, sampleRate_));
        entry.recipe.reset();
        entry.timing.reset();
    }
    return entry.clip;
}

std::shared_ptr<const AudioClip> ClipBank::findTiming(std::string_view name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) return nullptr;
    Entry& entry = it->second;
    if (entry.clip) return entry.clip;
    if (!entry.timing && entry.recipe)
        entry.timing = std::make_shared<const AudioClip>(clipTiming(*entry.recipe, sampleRate_));
    return entry.timing;
}

std::vector<std::string> ClipBank::names() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : clips_) names.push_back(name);
    return names;
}

ClipBank synthesiseClips(const std::vector<ClipRecipe>& recipes, int sampleRate) {
    ClipBank bank(sampleRate);
    // Stored as finished samples, so a later find has nothing to synthesise.
    for (const ClipRecipe& recipe : recipes) bank.add(synthesiseClip(recipe, sampleRate));
    return bank;
}

ClipBank loadClipBank(const std::filesystem::path& recipeFile, int sampleRate) {
    ClipBank bank(sampleRate);
    for (ClipRecipe& recipe : readClipRecipes(recipeFile)) bank.add(std::move(recipe));
    return bank;
}

}  // namespace longshot
