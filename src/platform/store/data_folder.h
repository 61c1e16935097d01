// Where the game keeps its data on this machine.
#pragma once

#include <filesystem>
#include <string>

namespace longshot {

// $XDG_DATA_HOME/longshot, or ~/.local/share/longshot when XDG_DATA_HOME is unset or relative.
std::filesystem::path defaultDataFolder();

// Creates the folder and its parents when missing; false (and an error in the log) when it
// cannot be made.
bool createDataFolder(const std::filesystem::path& folder);

// A new, empty folder of this run's own in the system's temporary folder, its name `prefix`
// and random digits; whoever asked for it removes it.
std::filesystem::path freshTemporaryFolder(const std::string& prefix = "longshot-");

}  // namespace longshot
