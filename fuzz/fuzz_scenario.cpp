// The scenario reader: any bytes as a script, run on the game's own content. A refused line is
// the right answer; a crash, a sanitizer report or an exception out of the runner is a failure.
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

bool runScript(const std::string&, const std::string& bytes) {
    std::ostringstream out, errors;
    ScenarioRunner runner(harness(), out);
    std::istringstream script(bytes);
    return runner.run(script, "fuzz.scn", errors) == 0;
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
