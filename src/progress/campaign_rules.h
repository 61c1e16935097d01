// The campaigns' rules, one row per level: what the level's board shows and requires, what its
// mission counts, who shoots back and how hard, what a target does on reaching his goal, how
// the level is won, what winning pays and unlocks and which level is offered next. Each
// campaign has one table (chapter_one_campaign.cpp, train_yard_campaign.cpp, ...). Mission and
// character code read the row of the level their scene plays, `rulesOf(scene)`, and never ask
// which campaign that is.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/runtime/store.h"

namespace longshot {

class Scene;

// The campaigns. 1..4 are also the region board's "selectedregion" values; chapter one, which
// the main menu's board plays, is none of them.
enum class Region {
    kChapterOne = 0,
    kTrainYard = 1,
    kShip = 2,
    kDestroyedCity = 3,
    kAbandonedCity = 4
};

struct LevelPay {
    int cash = 0;
    int gold = 0;
    int xp = 0;
    int headshotCash = 0;  // added when the level had a headshot
    int headshotGold = 0;
};

// What a target person with a destination does once he comes within `radius` of it.
enum class Arrival { kNothing, kEscapes, kOpensFire };
struct ArrivalRule {
    Arrival what = Arrival::kNothing;
    float radius = 1.0f;
    bool stopsAnimation = false;     // his animation stops as he arrives
    std::string_view settlesInto{};  // or he cross-fades to this clip as he arrives
};

// How a level is won.
enum class WinRule {
    kListedTargets,         // the completion check's targets listed for the level are all dead
    kEveryTargetInContent,  // every target of the level's content is dead
};

struct LevelRules {
    int number = 0;

    // What the boards show, exactly as they always have (misspellings and broken colour markup
    // included). The shown requirements differ from the numbers below on purpose in places; the
    // cash and gold a region board shows are the pay itself.
    std::string_view name{};  // with the objective, also the mission's contract card
    std::string_view briefing{};
    std::string_view objective{};
    std::string_view numberOfLevels{};  // these four only on a region board
    std::string_view energyRequired{};
    std::string_view xpRequired{};
    std::string_view weaponRequired{};

    // What starting it takes: the energy spent (also to play it again from the completed panel)
    // and the experience level the board requires. The rifle tier is the one the board shows
    // and stores; its start check goes by the level's number.
    int energyCost = 1;
    int xpLevelRequired = 0;
    int rifleTier = 0;

    // The mission.
    int startingTargets = 0;        // the ray caster's count; 0 where one target is always shot
                                    // with the bullet
    float returnFireDamage = 0.0f;  // health lost per hit once the scene turns to chaos; 0: the
                                    // targets never shoot back
    ArrivalRule arrival{};
    // The crate target works at his crate and then runs off instead of blowing it up; the level
    // is won only while the crate is intact.
    bool crateTargetRuns = false;
    float unarmedRunSpeed = 2.0f;  // how fast an unarmed man runs
    bool tutorial = false;         // the tutorial's hints act
    WinRule win = WinRule::kListedTargets;

    // Winning it.
    LevelPay pay{};
    std::array<int, 2> unlocks{};  // numbers whose unlock keys a win sets; 0: none
    int nextLevel = 0;             // the level offered next; 0: none
};

// What the completed panel's next button leads to.
enum class NextLevelOffer {
    // A win stores the level offered next under "nextmission"; the next button goes to the main
    // menu, whose board starts that level at once.
    kMainMenuStartsIt,
    // The next button stores it as the level to play and opens the region board on it.
    kItsBoardOffersIt,
};

// A flag of a numbered family: "trainyard" and 16 is the key "trainyard16".
struct NumberedFlag {
    std::string_view prefix{};
    int number = 0;
};

struct Campaign {
    Region region = Region::kChapterOne;
    std::string_view title{};         // the region board's title; chapter one has none
    std::string_view sceneMarker{};   // what its mission scene's MissionCampaign says ("" none)
    std::string_view levelKey{};      // the store key of the level played
    std::string_view unlockPrefix{};  // a win's unlock keys: this and each number of `unlocks`
    // The flag that opens the region on the region picker (won by the campaign before it);
    // none: always open.
    NumberedFlag opensWith{};
    NextLevelOffer next = NextLevelOffer::kItsBoardOffersIt;
    int missionScene = 0;                  // build index of its mission scene; 0 while it has none
    int loadingScene = 0;                  // the loading scene shown on the way there
    std::span<const LevelRules> levels{};  // level L is element L - 1
    // How a stored level outside the table plays: nothing counted, paid or written.
    LevelRules unknownLevel{};
};

const Campaign& campaignOf(Region region);
// The region the region board shows for a "selectedregion" value; none outside 1..4.
const Campaign* boardRegion(std::int32_t selectedRegion);
// The row of level `number`; none outside the campaign's table.
const LevelRules* levelRules(Region region, int number);

// Whether the region picker lets the player into the region: its opening flag is 1, or it has
// none.
bool regionOpen(const ProgressStore& store, Region region);

// The level a scene plays: the campaign its MissionCampaign marker names (chapter one when it
// has none), and that campaign's row of the level stored under its level key, with the stored
// number also when the row is its unknown level's.
struct PlayedLevel {
    const Campaign& campaign;
    LevelRules rules;
};
PlayedLevel playedLevel(const Scene& scene);
inline LevelRules rulesOf(const Scene& scene) {
    return playedLevel(scene).rules;
}

// What winning the level writes: its unlock keys, and where the main menu starts the level
// offered next, that level under "nextmission".
void recordWin(ProgressStore& store, const Campaign& campaign, const LevelRules& rules);

}  // namespace longshot
