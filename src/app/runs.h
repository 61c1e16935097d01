// The ways `longshot` runs: in a window, a scenario, a screenshot, the autoplay bot, baking
// walkable meshes, writing or loading a progress file. Each returns the process's exit code.
#pragma once

#include <iosfwd>

#include "app/options.h"

namespace longshot {

// Plays in a window from the splash (or the scene named) until it is closed; 1 when no window
// can open.
int runInWindow(const Options& options);

// Runs the scenario file; 2 when it cannot be read, else the scenario's own exit code.
int runScenario(const Options& options, std::ostream& out);

// Plays the scenario, when one is named, then draws the frames asked for off screen and writes
// the last one as a PNG.
int runScreenshot(const Options& options, std::ostream& out);

// Headless there is no one at the controls but the bot, so a headless game is an autoplay run.
// It plays in a data folder of its own unless one is named, leaving the player's progress alone.
int runAutoplayGame(const Options& options, std::ostream& out);

// Bakes the walkable mesh of every scene into the content's navigation folder.
int runNavigationBake(const Options& options, std::ostream& out);

// Writes the progress of the data folder (`--data-dir`, else the player's) to the progress file
// `--export-progress` names; 1 when the folder holds no progress or the file cannot be written.
int runProgressExport(const Options& options, std::ostream& out, std::ostream& error);

// Replaces the progress of the data folder with the progress file `--import-progress` names,
// all at once; 1, with the progress as it was, when the file is refused (damaged, another
// game's, too large) or the store cannot be written.
int runProgressImport(const Options& options, std::ostream& out, std::ostream& error);

}  // namespace longshot
