// Scenarios: plain-text scripts, one command a line, that drive the game through the
// scripted game and print what they ask for as "what = value" lines.
//
//     scene UI_MainMenu            frames 10            seconds 2.5
//     print shown Canvas/Panel     print field Player Player_Controller.ready
//     print flag General.complete  set field Player Player_Controller.ready false
//     set flag General.complete true                    timescale 0.5
//     store set int energy 5       store delete-all     print store energy
//     clock 2026-12-23 10:00:00    clock +3m            print clock
//     tap Canvas/Main/PlayButton   slider Canvas/Zoom 12
//     drag cam 10 -4 frames 5      key A
//
// Parts of the runtime add their own commands (store, clock, tap, ...) with addCommand and
// their own print subjects with addPrint. Lines starting with '#' are comments.
#pragma once

#include <cfloat>
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scripted/scripted_game.h"

namespace longshot {

// A command that cannot be carried out; the runner stops with the line number.
struct ScenarioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using ScenarioArguments = std::vector<std::string>;

class ScenarioRunner {
public:
    using Command = std::function<void(const ScenarioArguments&)>;
    // Returns the value part of a print line.
    using Print = std::function<std::string(const ScenarioArguments&)>;

    ScenarioRunner(ScriptedGame& game, std::ostream& out);

    void addCommand(const std::string& name, Command command);
    void addPrint(const std::string& subject, Print print);

    // Runs every line; returns 0, or 1 after writing "NAME:LINE: message" to `errors`.
    int run(std::istream& script, const std::string& scriptName, std::ostream& errors);
    // Runs one line; throws ScenarioError.
    void runLine(const std::string& line);

    ScriptedGame& game() { return game_; }

private:
    void addCoreCommands();
    void addStoreAndClockCommands();
    void addGestureCommands();

    ScriptedGame& game_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
    std::map<std::string, Print> prints_;
};

// Splits a line at spaces; "double quoted" words keep their quotes and spaces.
ScenarioArguments splitScenarioLine(const std::string& line);
// A JSON value as a scenario prints it: true, 3, 0.25, "text", [1, 2].
std::string formatScenarioValue(const nlohmann::json& value);
// A scenario word as a JSON value: JSON when it parses, otherwise the word as text. Throws
// ScenarioError for arrays or objects nested more than kMaxJsonNesting deep.
nlohmann::json parseScenarioValue(const std::string& word);
int parseScenarioInteger(const std::string& word, const std::string& what);
// The text as an error line may show it: printable ASCII and well-formed UTF-8 as they are,
// every other byte as \xNN, and "..." after the first `mostBytes` bytes.
std::string printableScenarioText(std::string_view text, std::size_t mostBytes = 400);
// A finite number from `least` to `most`; throws ScenarioError naming `what` otherwise.
double parseScenarioNumber(const std::string& word, const std::string& what,
                           double least = -FLT_MAX, double most = FLT_MAX);

}  // namespace longshot
