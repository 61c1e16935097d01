// The scenario reader: any bytes as a script, run on the game's own content with its waits cut
// short. A refused line is the right answer; a crash, a sanitizer report or an exception out of
// the runner is a failure.
#include <ostream>
#include <sstream>

#include "app/game_classes.h"
#include "mutation_runner.h"
#include "platform/core/log.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "platform/scripted/scenario.h"

namespace longshot {
namespace {

Harness& harness() {
    static Harness made{HarnessOptions{}};
    return made;
}

// How long one line may make the game run: a case is about reading the script, and a script of
// many long waits would only measure the game's speed.
constexpr int kMostFramesALine = 12;

// The line with its wait cut short, once the runner's own reader has taken its number.
std::string shortened(const std::string& line) {
    const ScenarioArguments words = splitScenarioLine(line);
    if (words.size() != 2) return line;
    if (words[0] == "frames" && parseScenarioInteger(words[1], "frames") > kMostFramesALine)
        return "frames " + std::to_string(kMostFramesALine);
    if (words[0] == "seconds" &&
        parseScenarioNumber(words[1], "seconds") > kMostFramesALine * kFrameSeconds)
        return "seconds 0.2";
    return line;
}

// As ScenarioRunner::run, line by line up to the first refusal.
bool runScript(const std::string&, const std::string& bytes) {
    std::ostringstream out;
    ScenarioRunner runner(harness(), out);
    std::istringstream script(bytes);
    std::string line;
    try {
        while (std::getline(script, line)) runner.runLine(shortened(line));
    } catch (const ScenarioError&) {
        return false;
    }
    return true;
}

}  // namespace
}  // namespace longshot

int main(int argc, char** argv) {
    longshot::setLogSink([](longshot::LogLevel, std::string_view) {});
    longshot::registerGameClasses(longshot::classRegistry());
    return longshot::fuzz::runFuzzer(argc, argv,
                                     {"scenario",
                                      longshot::runScript,
                                      {"\n",
                                       " ",
                                       "\"",
                                       "#",
                                       "scene ",
                                       "frames ",
                                       "seconds ",
                                       "timescale ",
                                       "print ",
                                       "set ",
                                       "field ",
                                       "flag ",
                                       "store ",
                                       "set int ",
                                       "set float ",
                                       "set text ",
                                       "delete-all",
                                       "clock ",
                                       "+3m",
                                       "-1d",
                                       "tap ",
                                       "slider ",
                                       "drag ",
                                       "key ",
                                       "nan",
                                       "inf",
                                       "1e300",
                                       "UI_MainMenu",
                                       "loading",
                                       "Canvas/",
                                       "General.complete",
                                       "energy",
                                       "9999-12-31 23:59:59"}});
}
