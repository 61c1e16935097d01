// Writing and loading a progress file from the command line, for a player who moves their
// progress to another machine or keeps a copy aside.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/runs.h"
#include "platform/store/data_folder.h"
#include "platform/store/progress_file.h"
#include "platform/store/progress_store.h"

namespace longshot {

namespace {

std::filesystem::path dataFolderOf(const Options& options) {
    return options.dataFolder.empty() ? defaultDataFolder()
                                      : std::filesystem::path(options.dataFolder);
}

void tellNotes(const std::vector<std::string>& notes, std::ostream& error) {
    for (const std::string& note : notes) error << "longshot: note: " << note << '\n';
}

}  // namespace

int runProgressExport(const Options& options, std::ostream& out, std::ostream& error) {
    const std::filesystem::path folder = dataFolderOf(options);
    const std::filesystem::path storeFile = folder / ProgressStore::kFileName;
    const std::string& file = options.exportProgress;
    // Opening a store where there is none would make one, and an empty file for the player.
    std::error_code missing;
    if (!std::filesystem::exists(storeFile, missing)) {
        error << "longshot: cannot export: " << folder.string() << " holds no saved progress\n";
        return 1;
    }
    const ProgressStore store(folder);
    const StoreContents contents = store.contents();
    std::vector<std::string> notes;
    const std::string text = progressFileText(contents, notes);
    tellNotes(notes, error);
    std::string problem;
    if (text.size() > kMaxProgressFileBytes) {
        error << "longshot: cannot export: the progress of " << folder.string()
              << " is larger than a progress file may be\n";
        return 1;
    }
    if (!writeProgressFileText(file, text, folder, problem)) {
        error << "longshot: cannot export to " << file << ": " << problem << '\n';
        return 1;
    }
    out << "exported " << contents.size() << " keys from " << storeFile.string() << " to " << file
        << '\n';
    return 0;
}

int runProgressImport(const Options& options, std::ostream& out, std::ostream& error) {
    const std::filesystem::path folder = dataFolderOf(options);
    const std::string& file = options.importProgress;
    auto refuse = [&](const std::string& problem) {
        error << "longshot: cannot import " << file << ": " << problem << "; the progress in "
              << folder.string() << " is as it was\n";
        return 1;
    };
    std::string problem;
    std::vector<std::string> notes;
    // Checked whole before the store is opened: a refused file changes nothing, not even a
    // data folder made for it.
    const std::optional<std::string> text = readProgressFileText(file, problem);
    if (!text) return refuse(problem);
    const std::optional<StoreContents> contents = readProgressFile(*text, problem, notes);
    if (!contents) return refuse(problem);
    tellNotes(notes, error);
    ProgressStore store(folder);
    if (!store.savesToDisk()) return refuse("the progress store cannot be written");
    if (!store.replaceAll(*contents, problem))
        return refuse("the progress store cannot be written (" + problem + ")");
    out << "imported " << contents->size() << " keys from " << file << " into "
        << (folder / ProgressStore::kFileName).string() << '\n';
    return 0;
}

}  // namespace longshot
