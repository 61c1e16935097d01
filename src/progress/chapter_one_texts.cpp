/*
 * Keeps the wording of the chapter-one missions in one table fixed at compile time and hands out a
 * row by mission number. The rows are views onto string literals, so a lookup copies no characters
 * and its result stays valid for the life of the program. Position is the only tie between a row
 * and its mission: inserting or removing one in the middle shifts the texts of those after it.
 */
#include "progress/chapter_one_texts.h"

#include <array>

namespace longshot {

namespace {

// Sizes the table and bounds the lookup, so the two agree. Surplus rows do not compile, but with
// too few the last missions would get empty texts instead of none.
constexpr int kMissions = 21;

// Element N - 1 belongs to mission N. The texts are shown exactly as they stand, spaces included.
constexpr std::array<BoardMissionTexts, kMissions> kTexts = {{
    {"FINAL CALL",
     "A Terrorist who involved in a number of blasts activities. Now he Planning The Next Target, "
     "Eliminate Him before he plan something worst...",
     "Kill The <color=orange>Terrorist On Phone</color>"},
    {"BOILERS PART 1",
     "A Man Is On His Way To Blast The Valve Of Boilers. He setting Time Bomb near a Boiler, "
     "Eliminate Him Before He Does It...",
     "Kill The Guy Messing With <color=orange>The Boilers</color>"},
    {"THREE ARMED TERRORISTS",
     "There Are Three Armed Terrorists On The Road Terrorizing The NeighbourHood, Eliminate Them "
     "Immediately...",
     "Kill All Three Armed Terrorists"},
    {"BOILER BOMB", "A Man Is Trying To Explode the Boiler, Eliminate The Menacing ...",
     "Kill The Evil Man"},
    {"POCKETPICKER",
     "A Pocket Picker Stole Cash and Jewelry From Civilians, He Is Running Away, Shoot Him Before "
     "He Escapes...",
     "Eliminate The Running Pocket Picker"},
    {"GANGSTERS  PATROLLING",
     "Three Armed Men Are Patrolling The Streets, Kill All Of Them Before They Reach The "
     "Barrier...",
     "Kill All Three Men"},
    {"INVASION",
     "There Are Snipers On The RoofTops, They showing Invasion on city .  Eliminate Them Before "
     "They Open Fire On You...",
     "Shoot The Snipers"},
    {" RAIDING ON ARMS FACTORY",
     "Three Sharp Shooters Have Surrounded The Arms Factory, Kill Them Before They Begin Any "
     "Disaster...",
     "Kill The Shooters Surrounding The Arms Factory"},
    {"SUSPICIOUS AGENT",
     "A Rouge Agent Is Doing Something Suspicious  Near The RoadBlocks, Free His Soul from Body...",
     "Kill The Suspicious Agent"},
    {"CHEMICAL FACTORY",
     "Three Famous Gangsters Are Near The Chemical Containers Trying To Blow It, Eliminate Them "
     "Before They Attack You...",
     "Kill All Three Gangsters"},
    {"BOMB PLANTED",
     "Group Of Terrorists  Have Planted A Bomb Near Containers And Trying To Blow It Now, Stop "
     "Them Immediately...",
     "Kill The Terrorist"},
    {"SNIPERS HOLD CONTROL",
     "There Are Two Snipers Who Got Control On Boilers, Eliminate Them Now...", "Kill Two Snipers"},
    {"SAVE THE HOSTAGE", "Three Men Have Surrounded A Civilian, Kill Them Before They Kill Him...",
     "Kill Armed Men"},
    {"ATTACK ON FACTORY", "Two Armed Men Are Trying To Get Into The Factory, Stop Them...",
     "Shoot Two Men"},
    {"KILL WITH NO MERCY",
     "Two Shooters Are Trying To Run away From The City, Since We Clean Their Partners. Stop And "
     "Kill Them...",
     "Eliminate Both Shooters "},
    {"FINAL CALL",
     "Terrorist who involved in a number of blasts activities. Now he Planning The Next Target, "
     "Eliminate Him before he plan something worst...",
     "Kill The <color=orange>Terrorist On Phone</color>"},
    {"INVASION",
     "There Are Snipers On The RoofTops, They showing Invasion on city .  Eliminate Them Before "
     "They Open Fire On You...",
     "Shoot The Snipers"},
    {"ARMED TERRORISTS",
     "There Are Three Armed Terrorists On The Road Terrorizing The NeighbourHood, Eliminate Them "
     "Immediately...",
     "Kill All Three Armed Terrorists"},
    {"SNIPERS HOLD CONTROL", "There Are Snipers Who Got Control On Boilers, Eliminate Them Now...",
     "Kill Snipers"},
    {"SAVE THE HOSTAGE", "Three Men Have Surrounded A Civilian, Kill Them Before They Kill Him...",
     "Kill Armed Men"},
    {"SAVE THE Men", "Men Have Surrounded A Civilian, Kill Them Both", "Kill Both Armed Men"},
}};

}  // namespace

// Takes the mission's own number, not its slot on the board: 2 gives "BOILERS PART 1", although
// `chapterOneSlot` puts that mission on slot 7. Names cannot serve as keys, since "FINAL CALL"
// belongs to both 1 and 16.
std::optional<BoardMissionTexts> boardMissionTexts(std::int32_t mission) {
    // Must come before the indexing, because `operator[]` of `std::array` is not required to check
    // its range; 0 or 22 would read outside the table.
    if (mission < 1 || mission > kMissions) return std::nullopt;
    // Mission 1 reads element 0 and mission 21 reads element 20, the last.
    return kTexts[mission - 1];
}

}  // namespace longshot
