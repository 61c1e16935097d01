// How the command line sets the game up: a player's game for the window, a scripted one for
// scenarios, screenshots and the autoplay bot.
#pragma once

#include <filesystem>

#include "app/options.h"
#include "platform/game/game.h"
#include "platform/scripted/scripted_game.h"

namespace longshot {

// `--content DIR`, else $LONGSHOT_CONTENT, else the folder "content" beside the executable.
std::filesystem::path gameContentFolder(const Options& options);

// The player's data folder (or `--data-dir`), the device's clock and sound, the culture asked
// for, developer keys only with `--dev-keys`, the services the command line names.
GameSetup playerSetup(const Options& options);

// A data folder of its own unless `--data-dir` names one, a standing clock, recorded sound
// (also written to `--sound-out`), scripted input and the developer keys on.
ScriptedGameSetup scriptedSetup(const Options& options);

// Rewarded adverts of the local stand-in show the house card of the content folder, if it has
// one; throws SceneError when the card is broken.
void installHouseAdverts(Game& game);

}  // namespace longshot
