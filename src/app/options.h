// The command line of `longshot`.
#pragma once

#include <optional>
#include <string>

namespace longshot {

struct Options {
    bool headless = false;
    bool autoplay = false;
    std::string script;
    std::string screenshot;
    std::string scene;
    int frames = 1;
    int firstMission = 1;
    int lastMission = 21;
    std::optional<unsigned> seed;
    std::string dataFolder;
    std::string contentFolder;
    std::string locale;
    bool devKeys = false;
    bool fullscreen = false;
    bool help = false;
};

// Parses the arguments; on a mistake returns nothing and sets `error`.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error);

const char* usageText();

}  // namespace longshot
