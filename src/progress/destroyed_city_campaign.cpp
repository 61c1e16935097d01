// The destroyed city's 9 levels: what the region board shows of each (exactly as it always
// has) and requires, and the rules of the level in the city's mission scene. The energy labels
// show "2" or "3", and starting a level spends 1. Every zombie of a level is a target, and so
// are the fuel barrels of levels 5 and 8; the ray caster counts them where there are several
// (the lone zombie of level 2 and the boss of level 9 are shot with the bullet). Nobody shoots
// back: a zombie that reaches the player or the person it is after loses the level by its own
// rule. A won level pays the cash and gold its board shows and 15 experience, and opens the
// next level ("zombie" followed by its number). It opens once the ship's last level is won.
#include <array>

#include "progress/campaign_tables.h"
#include "progress/keys.h"

namespace longshot {

namespace {

constexpr int kXp = 15;

constexpr std::array<LevelRules, 9> kLevels = {{
    {.number = 1,
     .name = "THE <color=orange>UNDEAD</color>",
     .briefing = "THE <color=orange>UNDEAD</color> HAVE RISEN... THEY DONT CARE ABOUT ANYTHING.. "
                 "AIM FOR THE <color=orange>HEAD TO KILL</color> THEM AND PROTECT YOURSELF !!!",
     .objective = "KILL 3 <color=orange>ZOMBIES</color>",
     .numberOfLevels = "1 / 9",
     .energyRequired = "2",
     .xpRequired = "6",
     .weaponRequired = "TIER <color=orange>3</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 6,
     .rifleTier = 3,
     .startingTargets = 3,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 3500, .gold = 3, .xp = kXp},
     .unlocks = {2},
     .nextLevel = 2},
    {.number = 2,
     .name = "<color=orange>SAVE</color> THE MAN",
     .briefing = "A MAN STANDING ON THE STREET IS <color=orange>UNAWARE</color> THAT A "
                 "<color=orange>ZOMBIE</color> IS MOVING TOWARDS HIM. SAVE HIM...",
     .objective =
         "KILL THE <color=orange>ZOMBIE</color> BEFORE IT REACHES <color=orange>THE MAN</color>!!!",
     .numberOfLevels = "2 / 9",
     .energyRequired = "2",
     .xpRequired = "6",
     .weaponRequired = "TIER <color=orange>3</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 6,
     .rifleTier = 3,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 3800, .gold = 4, .xp = kXp},
     .unlocks = {3},
     .nextLevel = 3},
    {.number = 3,
     .name = "<color=orange>SPOTTED</color> ",
     .briefing = "<color=orange>ZOMBIES</color> HAVE SEEN YOU, AND MOVING IN YOUR DIRECTION, "
                 "<color=orange.PROTECT YOURSELF</color> !!!",
     .objective = "KILL 3 <color=orange>ZOMBIES</color>",
     .numberOfLevels = "3 / 9",
     .energyRequired = "2",
     .xpRequired = "6",
     .weaponRequired = "TIER <color=orange>3</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 6,
     .rifleTier = 3,
     .startingTargets = 3,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 4000, .gold = 4, .xp = kXp},
     .unlocks = {4},
     .nextLevel = 4},
    {.number = 4,
     .name = "STRANDED <color=orange>CITIZEN</color>",
     .briefing =
         "A MAN IS LEFT <color=orange>STRANDED</color> IN THE CITY, <color=orange>ZOMBIES</color> "
         "ARE MOVING IN ON HIM FROM BOTH DIRECTIONS, <color=orange>HELP HIM</color>...",
     .objective = "SHOOT AND <color=orange>KILL</color> BOTH ZOMBIES!!!",
     .numberOfLevels = "4 / 9",
     .energyRequired = "3",
     .xpRequired = "6",
     .weaponRequired = "TIER <color=orange>3</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 6,
     .rifleTier = 3,
     .startingTargets = 2,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 4200, .gold = 5, .xp = kXp},
     .unlocks = {5},
     .nextLevel = 5},
    {.number = 5,
     .name = "<color=orange>ZOMBIE</color> HERD",
     .briefing = "A <color=orange>HRED OF ZOMBIES</color. IS MOVING TOWARDS YOU LUCKILY THERE IS A "
                 "<color=orange>BARREL</color> FULL F FUEL ON THE ROAD <color=orange>SHOOT "
                 "IT</color> TO KILL ALL OF THEM...",
     .objective = "BLOW THE <color=orange>BARREL</color>!!!",
     .numberOfLevels = "5 / 9",
     .energyRequired = "2",
     .xpRequired = "6",
     .weaponRequired = "TIER <color=orange>3</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 6,
     .rifleTier = 3,
     .startingTargets = 6,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 4500, .gold = 4, .xp = kXp},
     .unlocks = {6},
     .nextLevel = 6},
    {.number = 6,
     .name = "THE <color=orange>TWO MEN</color>",
     .briefing = "CIVILIANS <color=orange>STRANDED AND SURROUNDED</color> BY ZOMBIES, "
                 "<color=orange>SAVE THEM</color> DONT LET THEM GET HURT...",
     .objective = "SHOOT AND <color=orange>KILL THE ZOMMBIES</color. QUICKLY!!!",
     .numberOfLevels = "6 / 9",
     .energyRequired = "2",
     .xpRequired = "7",
     .weaponRequired = "TIER <color=orange>3</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 7,
     .rifleTier = 3,
     .startingTargets = 4,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 4800, .gold = 5, .xp = kXp},
     .unlocks = {7},
     .nextLevel = 7},
    {.number = 7,
     .name = "THE <color=orange>FAMILY</color>",
     .briefing =
         "A <color=orange>CAR BROKE DOWN</color> IN THE MIDDLE OF THE ROAD <color=orange>SHOOT THE "
         "ZOMBIES</color> BEFORE THEY DESTROY THE CAR AND PEOPLE WITHIN...",
     .objective = "SHOOT AND <color=orange>KILL THE ZOMMBIES</color. QUICKLY!!!",
     .numberOfLevels = "7 / 9",
     .energyRequired = "2",
     .xpRequired = "7",
     .weaponRequired = "TIER <color=orange>3</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 7,
     .rifleTier = 3,
     .startingTargets = 4,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 5000, .gold = 5, .xp = kXp},
     .unlocks = {8},
     .nextLevel = 8},
    {.number = 8,
     .name = "<color=orange>BARRELS</color> OF FUEL",
     .briefing = "<color=orange>SIX ZOMBIES AND TWO BARRELS</color>, ITS TIME TO "
                 "<color=orange>KILL THEM ALL</color>, ONCE FOR ALL...",
     .objective = "<color=orange>SHOOT THE BARRELS</color> TO KILL ZOMBIES!!!",
     .numberOfLevels = "8 / 9",
     .energyRequired = "2",
     .xpRequired = "7",
     .weaponRequired = "TIER <color=orange>3</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 7,
     .rifleTier = 3,
     .startingTargets = 8,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 5200, .gold = 5, .xp = kXp},
     .unlocks = {9},
     .nextLevel = 9},
    {.number = 9,
     .name = "THE <color=orange>ZOMBIE BOSS</color>",
     .briefing = "THE <color=orange>ZOMBIE BOSS</color> IS MOVING TOWARDS YOU, YOU SHOULD "
                 "<color=orange>KILL HIM</color> BEFORE HE REACHES YOU !!!",
     .objective = "<color=orange>SHOOT THE BOSS THREE TIMES</color> IN THE HEAD TO KILL HIM!!!",
     .numberOfLevels = "9 / 9",
     .energyRequired = "2",
     .xpRequired = "7",
     .weaponRequired = "TIER <color=orange>3</color> WEAPON",
     .energyCost = 1,
     .xpLevelRequired = 7,
     .rifleTier = 3,
     .win = WinRule::kEveryTargetInContent,
     .pay = {.cash = 4800, .gold = 5, .xp = kXp},
     .nextLevel = 9},
}};

}  // namespace

const Campaign& destroyedCityCampaign() {
    static constexpr Campaign kDestroyedCity{
        .region = Region::kDestroyedCity,
        .title = "PATGONIAN CAMP",
        .sceneMarker = "destroyedcity",
        .levelKey = keys::kLevelNumber,
        .unlockPrefix = keys::kZombieLevelPrefix,
        .opensWith = {keys::kShipLevelPrefix, 11},
        .next = NextLevelOffer::kItsBoardOffersIt,
        .missionScene = 15,
        .loadingScene = 14,
        .levels = kLevels,
        // A level beyond the last is offered the last one next.
        .unknownLevel = {.energyCost = 1, .win = WinRule::kEveryTargetInContent, .nextLevel = 9},
    };
    return kDestroyedCity;
}

}  // namespace longshot
