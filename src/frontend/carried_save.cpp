/*
 * Moves the player's progress between the store and a file, in steps that may lie many frames
 * apart. Upload only asks for a file and keeps the request in chosen_; onLateFrame watches it and
 * passes the file to load once it has arrived. A load that succeeds leaves its message in the
 * static loadedNotice and goes to the main menu, while a refusal is told on this screen.
 */
#include "frontend/carried_save.h"

#include <cctype>
#include <vector>

#include "platform/runtime/store.h"

namespace longshot {

namespace {

constexpr const char* kMainMenuScene = "UI_MainMenu";

// A notice's words: capitals, and the reason without its details in brackets.
std::string noticeText(std::string_view words) {
    // Without a bracket, find gives npos and substr keeps the whole text; "damaged (byte 12)"
    // becomes "DAMAGED".
    std::string text(words.substr(0, words.find(" (")));
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string CarriedSave::loadedNotice;

void CarriedSave::onCreate() {
    if (!playerFilesOf(world())) object().setShown(false);
}

void CarriedSave::Download() {
    PlayerFiles* files = playerFilesOf(world());
    const ProgressStore* store = progressStoreOf(world());
    if (!files || !store) return;
    std::vector<std::string> notes;
    const std::string text = progressFileText(store->contents(), notes);
    for (const std::string& note : notes) logWarning("progress file: " + note);
    files->offer(kFileName, text, "application/json");
    say(notice, "PROGRESS FILE DOWNLOADED");
}

void CarriedSave::Upload() {
    if (PlayerFiles* files = playerFilesOf(world())) chosen_ = files->choose(kMaxProgressFileBytes);
}

void CarriedSave::onLateFrame() {
    if (!chosen_ || !chosen_->arrived) return;
    // Moving the pointer out empties chosen_, so the file is loaded once, and the local pointer
    // keeps it alive until load returns.
    const std::shared_ptr<const ChosenFile> file = std::move(chosen_);
    load(*file);
}

void CarriedSave::load(const ChosenFile& file) {
    ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    std::string problem;
    std::vector<std::string> notes;
    std::size_t keys = 0;
    if (!file.readable) {
        problem = "the file cannot be read";
    } else if (file.size > kMaxProgressFileBytes) {
        problem = "it is too large to be a progress file";
    } else if (loadProgressFile(*store, file.contents, problem, notes, keys)) {
        for (const std::string& note : notes) logWarning("progress file: " + note);
        logInfo("progress file: loaded " + std::to_string(keys) + " keys");
        loadedNotice = "PROGRESS LOADED: " + std::to_string(keys) + " KEYS";
        world().loadScene(SceneId::byName(kMainMenuScene));
        return;
    }
    // The log gets the full reason, brackets included; the player gets the shortened one.
    logWarning("progress file: not loaded: " + problem);
    say(notice, "NOT LOADED: " + noticeText(problem));
}

void CarriedSave::describe(ClassTable<CarriedSave>& t) {
    t.field("notice", &CarriedSave::notice);
    t.operation("Download", &CarriedSave::Download);
    t.operation("Upload", &CarriedSave::Upload);
}

}  // namespace longshot
