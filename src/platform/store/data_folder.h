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
// touch the player's data; removed with everything in it when this goes, or when a stop signal
// ends the process (stop_signals.h). It records the process that owns it, so that a folder left
// by a process that died without cleaning up (killed, crashed) is found by the next start.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    ~TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The file inside that names the owning process.
    static constexpr const char* kOwnerFile = "longshot-owner";

private:
    std::filesystem::path path_;
};

// Removes the temporary folders of TemporaryDataFolder in the system's temporary folder whose
// owning process is gone, and only those of this user; gives how many went. The game calls it
// as it starts.
int removeAbandonedTemporaryFolders();

}  // namespace longshot
