// Where the game keeps its data on this machine.
#pragma once

#include <filesystem>

namespace longshot {

// $XDG_DATA_HOME/longshot, or ~/.local/share/longshot when XDG_DATA_HOME is unset or relative.
std::filesystem::path defaultDataFolder();

// Creates the folder and its parents when missing; false (and an error in the log) when it
// cannot be made.
bool createDataFolder(const std::filesystem::path& folder);

// A fresh folder "longshot-<random>" in the system's temporary folder for a run that must not
// touch the player's data; removed with everything in it when this goes.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    ~TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace longshot
