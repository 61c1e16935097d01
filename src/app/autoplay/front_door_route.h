// The autoplay through the front door: a new player's main menu, the welcome gift claimed with
// a tap, the board opened, each mission tapped on the strip and started with the start button
// (spending energy, through the loading scene), played by the bot, then the completed panel's
// next button when it offers the next mission in order, else its main-menu button and a tap on
// the next mission's slot. Out of energy, the bot waits on the menu for the refill, the device
// clock following game time as a patient player's would follow the day.
#pragma once

#include <iosfwd>

#include "app/autoplay/autoplay.h"

namespace longshot {

class ScriptedGame;

// Plays the range in order from the main menu and prints one line per mission with the energy
// left, then the summary. Missions before the range count as completed. Returns 0 when every
// mission went as asked, else 1.
int runAutoplayViaMenu(ScriptedGame& game, const AutoplayOptions& options, std::ostream& out);

}  // namespace longshot
