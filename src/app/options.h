// The command line of `longshot`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/mission_report.h"
#include "progress/campaign_rules.h"

namespace longshot {

struct Options {
    bool headless = false;
    bool autoplay = false;
    std::string script;
    std::string screenshot;
    std::string scene;
    int frames = 1;
    // `--show PATH` (repeatable): objects a screenshot shows after its scene has loaded.
    std::vector<std::string> shown;
    // `--size WxH`: a screenshot's size in pixels.
    int width = 1280, height = 720;
    int firstMission = 1;
    int lastMission = 21;
    // `--region trainyard|ship|city`: the autoplay plays that region's levels instead, entered
    // through its board; chapter one while none is given.
    Region region = Region::kChapterOne;
    std::optional<unsigned> seed;
    // What the autoplay bot plays for: the win, or a loss on purpose (`--lose idle|civilian`).
    AutoplayGoal goal = AutoplayGoal::Win;
    // `--via-menu`: the autoplay enters every mission from the main menu and its board.
    bool viaMenu = false;
    // `--watch`: the autoplay bot plays in a window, at the game's frame rate, to be watched.
    bool watch = false;
    std::string dataFolder;
    std::string contentFolder;
    std::string locale;
    bool devKeys = false;
    bool fullscreen = false;
    bool showFps = false;
    // `--adverts none`: no advertising service; every advert operation then does nothing.
    bool adverts = true;
    // `--advert-cooldown SECONDS`: real seconds after a rewarded advert before the next is ready.
    std::optional<double> advertCooldownSeconds;
    // `--purchases test`: every purchase completes at once (development and tests only).
    bool testPurchases = false;
    bool help = false;
    // `--sound-out FILE.wav`: a scripted run or the autoplay writes the sound it mixes there.
    std::string soundOut;
    // `--jobs N`: the autoplay plays each mission in a process of its own, N at a time;
    // 0 plays them all in this one.
    int jobs = 0;
    // Bake the walkable mesh of every scene into the content's navigation folder, then stop.
    bool bakeNavigation = false;
    // `--describe-classes`: print every registered class's fields and operations as JSON, then
    // stop (the content generator checks what it writes against it).
    bool describeClasses = false;
    // `--export-progress FILE`, `--import-progress FILE`: write the data folder's progress to a
    // progress file, or replace it with one, then stop.
    std::string exportProgress;
    std::string importProgress;
};

// Parses the arguments; on a mistake returns nothing and sets `error`.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error);

const char* usageText();

}  // namespace longshot
