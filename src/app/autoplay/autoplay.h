// The autoplay bot's run over a range of chapter-one missions or of a region's levels: each
// mission is entered the way the mission shortcuts do it (a region's level through its board)
// and played through the player's controls only, to win or to lose on purpose, and reported in
// one line.
//
//     ScriptedGame game(setup);
//     int status = runAutoplay(game, {.firstMission = 1, .lastMission = 3}, std::cout);
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/autoplay/mission_report.h"
#include "platform/core/world.h"
#include "progress/campaign_rules.h"

namespace longshot {

class ScriptedGame;

struct AutoplayOptions {
    int firstMission = 1;
    int lastMission = 21;
    AutoplayGoal goal = AutoplayGoal::Win;
    // Through the main menu and the board, spending energy, instead of the mission shortcuts.
    bool viaMenu = false;
    // The campaign the range is of: chapter one's missions, or a region's levels.
    Region region = Region::kChapterOne;
};

// Plays every mission of the range in order in the game's world and prints one report line
// for each, then a summary line. Returns 0 when every mission went as asked, else 1.
int runAutoplay(ScriptedGame& game, const AutoplayOptions& options, std::ostream& out);

// The scenes a mission of the campaign passes through on its way in, the way the bot enters
// it: a region's board, the loading scene and the mission scene.
std::vector<SceneId> scenesOnTheWayIn(Region region);

// The mission shortcut: stores the mission number, loads the loading scene, which goes on to
// the mission scene, and runs frames until that has started. False when it did not load.
bool enterMission(ScriptedGame& game, int mission);

// A region's level as a player enters it: with a store that meets the level's requirements
// (experience level, the tier's rifle, energy, the level unlocked) the region board's level
// button and start button, the region's loading scene and its mission scene. False when it
// did not load (a region without a mission scene never does).
bool enterRegionLevel(ScriptedGame& game, Region region, int level);

// Plays one mission of the campaign (a chapter-one mission, or a region's level) and reports
// it.
MissionReport playMission(ScriptedGame& game, int mission, AutoplayGoal goal,
                          Region region = Region::kChapterOne);

// Runs frames until the scene of this build index has started, or gives up after more frames
// than any load takes. False when it did not come.
bool runUntilScene(ScriptedGame& game, int buildIndex);

// Lets the bot play the mission scene that has just started, to the goal, and reports it.
MissionReport playStartedMission(ScriptedGame& game, int mission, AutoplayGoal goal);

}  // namespace longshot
