// The headless harness of the tests: the game played by a script (a fresh data folder removed
// afterwards, a standing clock, recorded sound, scripted input, frame stepping) on the source
// tree's content unless a test names content of its own.
#pragma once

#include <string>

#include "platform/scripted/scripted_game.h"

namespace longshot {

using HarnessOptions = ScriptedGameSetup;

class Harness : public ScriptedGame {
public:
    explicit Harness(HarnessOptions options = {});
};

// The tests' content: $LONGSHOT_CONTENT, else the source tree's content folder.
std::string testContentFolder();

}  // namespace longshot
