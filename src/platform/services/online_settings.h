// The online settings: the page the online check asks for and the links a screen may open, by
// name. Read from a small JSON file of the content; everything is empty unless a user sets it,
// so nothing leaves the machine by default.
//
//     {"checkPage": "", "links": {"rate": "", "moreGames": ""}}
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace longshot {

class World;

struct OnlineSettings {
    std::string checkPage;
    std::map<std::string, std::string, std::less<>> links;

    // The link of that name, or an empty text.
    std::string link(std::string_view name) const;
};

// The settings in `file`. A missing file gives empty settings; a file that cannot be read as
// the settings is reported in the log and gives empty settings too.
OnlineSettings readOnlineSettings(const std::filesystem::path& file);

// The world's online settings, or empty ones when it has none.
const OnlineSettings& onlineSettingsOf(const World& world);

}  // namespace longshot
