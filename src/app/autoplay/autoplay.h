// The autoplay bot's run over a range of chapter-one missions: each mission is entered the way
// the mission shortcuts do it and played through the player's controls only, to win or to
// lose on purpose, and reported in one line.
//
//     ScriptedGame game(setup);
//     int status = runAutoplay(game, {.firstMission = 1, .lastMission = 3}, std::cout);
#pragma once

#include <iosfwd>
#include <string>

#include "app/autoplay/mission_report.h"

namespace longshot {

class ScriptedGame;

struct AutoplayOptions {
    int firstMission = 1;
    int lastMission = 21;
    AutoplayGoal goal = AutoplayGoal::Win;
    // Through the main menu and the board, spending energy, instead of the mission shortcuts.
    bool viaMenu = false;
    bool trainYard = false;  // the range is of train-yard levels
};

// Plays every mission of the range in order in the game's world and prints one report line
// for each, then a summary line. Returns 0 when every mission went as asked, else 1.
int runAutoplay(ScriptedGame& game, const AutoplayOptions& options, std::ostream& out);

// The mission shortcut: stores the mission number, loads the loading scene, which goes on to
// the mission scene, and runs frames until that has started. False when it did not load.
bool enterMission(ScriptedGame& game, int mission);

// A train-yard level as a player enters it: with a store that meets the level's requirements
// (experience level, the tier's rifle, energy, the level unlocked) the region board's level
// button and start button, its loading scene and the train yard's scene. False when it did not
// load.
bool enterTrainYardLevel(ScriptedGame& game, int level);

// Plays one mission (a train-yard level with `trainYard`) and reports it.
MissionReport playMission(ScriptedGame& game, int mission, AutoplayGoal goal,
                          bool trainYard = false);

// Runs frames until the scene of this build index has started, or gives up after more frames
// than any load takes. False when it did not come.
bool runUntilScene(ScriptedGame& game, int buildIndex);

// Lets the bot play the mission scene that has just started, to the goal, and reports it.
MissionReport playStartedMission(ScriptedGame& game, int mission, AutoplayGoal goal);

}  // namespace longshot
