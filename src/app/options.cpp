/*
 * Reads the command line into one `Options` value and refuses what does not fit together. A first
 * pass takes the arguments one by one, checking each value by itself and noting which options were
 * given. The second part, after the loop, checks combinations, which can only be judged once
 * everything is read, since options may come in any order. The first problem found ends the parse
 * with a message in `error` and no options, so half-filled values never reach the caller.
 */
#include "app/options.h"

#include <charconv>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/core/number_text.h"
#include "progress/campaign_rules.h"

namespace longshot {

// Nothing ties this text to the parser below: an option added there has to be added here by hand.
// `main` prints it to standard output for `--help` and to standard error after a refused command
// line.
const char* usageText() {
    return "usage: longshot [--headless] [--autoplay [--missions A-B] [--seed N]\n"
           "                [--lose idle|civilian] [--via-menu]\n"
           "                [--region trainyard|ship|city] [--jobs N] [--watch]]\n"
           "                [--script FILE] [--screenshot OUT.png [--scene NAME|INDEX] [--frames "
           "N]\n"
           "                 [--show PATH]... [--size WxH]]\n"
           "                [--data-dir DIR] [--content DIR] [--locale en-US] [--dev-keys]\n"
           "                [--fullscreen] [--show-fps] [--scene NAME] [--adverts house|none]\n"
           "                [--advert-cooldown SECONDS] [--purchases none|test]\n"
           "                [--sound-out FILE.wav]\n"
           "       longshot --bake-navigation [--content DIR]\n"
           "       longshot --describe-classes\n"
           "       longshot --export-progress FILE [--data-dir DIR]\n"
           "       longshot --import-progress FILE [--data-dir DIR]\n";
}

namespace {

// The whole text must be the number: for "12x" the reading stops at the x, short of `end`, and the
// text is refused.
bool parseWhole(const char* text, int& out) {
    const char* end = text + std::strlen(text);
    const auto result = numberFromChars(text, end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// A single number stands for a range of one: "5" gives 5 to 5, "3-7" gives 3 to 7. The split is at
// the first dash, so "3-7-9" leaves "7-9" as the second part and fails there. `first` and `last`
// may already be written when this returns false, which does no harm as the caller then drops the
// options.
bool parseRange(const std::string& text, int& first, int& last) {
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) {
        if (!parseWhole(text.c_str(), first)) return false;
        last = first;
    } else if (!parseWhole(text.substr(0, dash).c_str(), first) ||
               !parseWhole(text.substr(dash + 1).c_str(), last)) {
        return false;
    }
    // "7-3" is refused, not swapped. The upper bound of 21 holds whatever the region; a region
    // with fewer levels is checked at the end of `parseOptions`, when it is known.
    return first >= 1 && last <= 21 && first <= last;
}

// The regions the autoplay plays, by their names on the command line.
std::optional<Region> regionNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Region> kNames[] = {{"trainyard", Region::kTrainYard},
                                                              {"ship", Region::kShip},
                                                              {"city", Region::kDestroyedCity}};
    // The match is exact, so "Ship" is not found. `Region::kChapterOne` has no name here, and the
    // region checks below rely on that to tell whether `--region` was given.
    for (const auto& [named, region] : kNames)
        if (name == named) return region;
    return std::nullopt;
}

}  // namespace

// Every path that returns nothing has set `error` first; on success `error` is left as it was.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    bool missionsGiven = false;
    // Kept in the order given, so that a refusal can name the first one.
    std::vector<std::string> usedOnlyByScreenshot;
    std::vector<std::string> runArguments;  // all but the progress file's and the data folder
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the current one and moves `i` on to it, so the loop does not
        // read it again as an option. Whatever stands there is the value, even with dashes in
        // front: `--script --headless` names a file called "--headless". On null the caller
        // returns at once, as the message is already set.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs " + what;
                return nullptr;
            }
            // An empty text would read as the option left out: `--script ""` as the autoplay,
            // `--data-dir ""` as the player's own folder.
            if (*argv[i + 1] == '\0') {
                error = arg + " needs " + what + ", not an empty text";
                return nullptr;
            }
            return argv[++i];
        };
        // Starts as false again for each argument, so one screenshot option does not mark those
        // after it.
        bool screenshotOnly = false;  // set by the options only a screenshot reads
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--via-menu") {
            options.viaMenu = true;
        } else if (arg == "--watch") {
            options.watch = true;
        } else if (arg == "--dev-keys") {
            options.devKeys = true;
        } else if (arg == "--bake-navigation") {
            options.bakeNavigation = true;
        } else if (arg == "--describe-classes") {
            options.describeClasses = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--show-fps") {
            options.showFps = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--script") {
            const char* v = value("a file");
            if (!v) return std::nullopt;
            options.script = v;
        } else if (arg == "--screenshot") {
            const char* v = value("an output file");
            if (!v) return std::nullopt;
            options.screenshot = v;
        } else if (arg == "--scene") {
            const char* v = value("a scene name or build index");
            if (!v) return std::nullopt;
            // Not marked as screenshot only, because a game in a window opens this scene too; the
            // runs that cannot use it are refused after the loop.
            options.scene = v;
        } else if (arg == "--show") {
            const char* v = value("an object path");
            if (!v) return std::nullopt;
            // Each `--show` adds another object, while options holding a single value keep the
            // last one given.
            options.shown.emplace_back(v);
            screenshotOnly = true;
        } else if (arg == "--size") {
            const char* v = value("a size like 1280x720");
            if (!v) return std::nullopt;
            const std::string size = v;
            const std::size_t x = size.find('x');
            // The order of the tests matters: the sides are compared with the limits only once
            // both have been read. "1280x720" splits at position 4 into 1280 and 720, while
            // "1280x720x2" fails because "720x2" is not a whole number.
            if (x == std::string::npos || !parseWhole(size.substr(0, x).c_str(), options.width) ||
                !parseWhole(size.substr(x + 1).c_str(), options.height) || options.width < 1 ||
                options.height < 1 || options.width > 8192 || options.height > 8192) {
                error = "--size needs a size like 1280x720, at most 8192 on each side";
                return std::nullopt;
            }
            screenshotOnly = true;
        } else if (arg == "--frames") {
            const char* v = value("a number of frames");
            if (!v) return std::nullopt;
            if (!parseWhole(v, options.frames) || options.frames < 1) {
                error = "--frames needs a whole number of at least 1";
                return std::nullopt;
            }
            screenshotOnly = true;
        } else if (arg == "--missions") {
            const char* v = value("a range like 1-21");
            if (!v) return std::nullopt;
            if (!parseRange(v, options.firstMission, options.lastMission)) {
                error = "--missions needs a range within 1-21, like 3-7";
                return std::nullopt;
            }
            missionsGiven = true;
        } else if (arg == "--region") {
            const char* v = value("trainyard, ship or city");
            if (!v) return std::nullopt;
            const std::optional<Region> region = regionNamed(v);
            if (!region) {
                error = "--region needs trainyard, ship or city";
                return std::nullopt;
            }
            options.region = *region;
        } else if (arg == "--seed") {
            const char* v = value("a number");
            if (!v) return std::nullopt;
            int seed = 0;
            if (!parseWhole(v, seed) || seed < 0) {
                error = "--seed needs a whole number of at least 0";
                return std::nullopt;
            }
            // The seed was read as an int and is not negative, so the conversion keeps its value.
            options.seed = static_cast<unsigned>(seed);
        } else if (arg == "--lose") {
            const char* v = value("idle or civilian");
            if (!v) return std::nullopt;
            if (std::strcmp(v, "idle") == 0) {
                options.goal = AutoplayGoal::LoseIdle;
            } else if (std::strcmp(v, "civilian") == 0) {
                options.goal = AutoplayGoal::LoseCivilian;
            } else {
                error = "--lose needs idle or civilian";
                return std::nullopt;
            }
        } else if (arg == "--adverts") {
            const char* v = value("house or none");
            if (!v) return std::nullopt;
            if (std::strcmp(v, "house") != 0 && std::strcmp(v, "none") != 0) {
                error = "--adverts needs house or none";
                return std::nullopt;
            }
            // Only the two known words get this far, so anything but "house" is "none".
            options.adverts = std::strcmp(v, "house") == 0;
        } else if (arg == "--advert-cooldown") {
            const char* v = value("a number of seconds");
            if (!v) return std::nullopt;
            int seconds = 0;
            if (!parseWhole(v, seconds) || seconds < 0) {
                error = "--advert-cooldown needs a whole number of seconds, at least 0";
                return std::nullopt;
            }
            // Zero is stored as a given value, which differs from leaving the option out.
            options.advertCooldownSeconds = seconds;
        } else if (arg == "--purchases") {
            const char* v = value("none or test");
            if (!v) return std::nullopt;
            if (std::strcmp(v, "test") != 0 && std::strcmp(v, "none") != 0) {
                error = "--purchases needs none or test";
                return std::nullopt;
            }
            options.testPurchases = std::strcmp(v, "test") == 0;
        } else if (arg == "--jobs") {
            const char* v = value("a number of processes");
            if (!v) return std::nullopt;
            if (!parseWhole(v, options.jobs) || options.jobs < 1 || options.jobs > 256) {
                error = "--jobs needs a whole number of processes from 1 to 256";
                return std::nullopt;
            }
        } else if (arg == "--sound-out") {
            const char* v = value("a WAV file to write");
            if (!v) return std::nullopt;
            options.soundOut = v;
        } else if (arg == "--data-dir") {
            const char* v = value("a folder");
            if (!v) return std::nullopt;
            options.dataFolder = v;
        } else if (arg == "--export-progress" || arg == "--import-progress") {
            const char* v = value("a progress file");
            if (!v) return std::nullopt;
            (arg == "--export-progress" ? options.exportProgress : options.importProgress) = v;
            // Skips the bookkeeping below, so the progress option does not count as an argument
            // that clashes with itself.
            continue;
        } else if (arg == "--content") {
            const char* v = value("a folder");
            if (!v) return std::nullopt;
            options.contentFolder = v;
        } else if (arg == "--locale") {
            const char* v = value("a culture like en-US");
            if (!v) return std::nullopt;
            options.locale = v;
        } else {
            error = "unknown argument \"" + arg + "\"";
            return std::nullopt;
        }
        if (screenshotOnly) usedOnlyByScreenshot.push_back(arg);
        // `arg` was copied before `value` moved `i`, so this records the option and not its value:
        // `--missions 3-7` adds "--missions".
        if (arg != "--data-dir") runArguments.push_back(arg);
    }
    // A progress file is written or loaded by a run of its own, which plays nothing.
    if (!options.exportProgress.empty() && !options.importProgress.empty()) {
        error = "--export-progress and --import-progress go one at a time";
        return std::nullopt;
    }
    if ((!options.exportProgress.empty() || !options.importProgress.empty()) &&
        !runArguments.empty()) {
        // Names the first argument that does not belong: `--export-progress FILE --headless --seed
        // 4` complains about `--headless`.
        error = (options.exportProgress.empty() ? "--import-progress" : "--export-progress") +
                std::string(" goes alone, with --data-dir at most, not with ") +
                runArguments.front();
        return std::nullopt;
    }
    // What a run would not read is refused, not left out without a word.
    if (options.screenshot.empty() && !usedOnlyByScreenshot.empty()) {
        error = usedOnlyByScreenshot.front() + " goes with --screenshot";
        return std::nullopt;
    }
    // With `--screenshot` the scene is accepted even beside `--headless`, since the screenshot run
    // is the one that reads it.
    if (!options.scene.empty() && options.screenshot.empty() &&
        (options.headless || options.autoplay || !options.script.empty())) {
        error =
            "--scene opens a scene in the window or for --screenshot; a headless run, the "
            "autoplay and a scenario choose their own scenes";
        return std::nullopt;
    }
    // No separate flag is needed, as `--region` cannot set the chapter-one value.
    const bool regionGiven = options.region != Region::kChapterOne;
    if (regionGiven && !options.autoplay) {
        error = "--region goes with --autoplay";
        return std::nullopt;
    }
    if (regionGiven && options.viaMenu) {
        error = "--region enters the levels through the region board, not --via-menu";
        return std::nullopt;
    }
    if (regionGiven) {
        // The region's levels by default; a range past its last level is a mistake.
        const int levels = static_cast<int>(campaignOf(options.region).levels.size());
        // The default range cannot be told from the same range typed by the user, hence the flag.
        // For a region of 10 levels, no `--missions` ends the range at 10, while `--missions 3-12`
        // passes `parseRange` and is refused below. Testing the last mission is enough, since a
        // given range has its first no higher.
        if (!missionsGiven) options.lastMission = levels;
        if (options.lastMission > levels) {
            error =
                "--missions needs a range within 1-" + std::to_string(levels) + " for that region";
            return std::nullopt;
        }
    }
    if (options.viaMenu && !options.autoplay) {
        error = "--via-menu goes with --autoplay";
        return std::nullopt;
    }
    // `--lose` can only set one of the two losing goals, so any goal but `Win` means it was given.
    if (options.goal != AutoplayGoal::Win && !options.autoplay) {
        error = "--lose goes with --autoplay";
        return std::nullopt;
    }
    // A `jobs` above 0 means `--jobs` was given, because the loop refuses 0.
    if (options.watch && (!options.autoplay || options.headless || options.jobs > 0)) {
        error =
            "--watch shows one autoplay in a window; it goes with --autoplay, without "
            "--headless or --jobs";
        return std::nullopt;
    }
    if (options.jobs > 0 && !options.autoplay) {
        error = "--jobs goes with --autoplay";
        return std::nullopt;
    }
    if (options.jobs > 0 && options.viaMenu) {
        error = "--jobs plays missions apart, but through the menus each mission needs the last";
        return std::nullopt;
    }
    // `runAutoplayJobs` sets the data folder anew for each mission, so a folder named here would
    // go unused.
    if (options.jobs > 0 && !options.dataFolder.empty()) {
        error = "--jobs plays every mission in a data folder of its own; leave out --data-dir";
        return std::nullopt;
    }
    // `--headless` alone is accepted because such a run is an autoplay in `main`. A navigation
    // bake is refused even beside `--script`, as `main` runs the bake first and plays no game.
    if (!options.soundOut.empty() &&
        ((options.script.empty() && !options.autoplay && !options.headless) ||
         options.bakeNavigation)) {
        error = "--sound-out records a scripted run; it goes with --script or --autoplay";
        return std::nullopt;
    }
    // Each mission's process gets a copy of these options with the sound file unchanged, so they
    // would all be given the same file.
    if (!options.soundOut.empty() && options.jobs > 0) {
        error = "--sound-out records the sound of one game; leave out --jobs";
        return std::nullopt;
    }
    return options;
}

}  // namespace longshot
