// The region level catalogues.
#include "progress/region_catalogue.h"

#include <array>

namespace longshot {

namespace {

// clang-format off
const std::array<RegionLevel, 15> kTrainYard = {{
    {"1 / 15",
     "THE <color=orange>SNIPER</color>",
     "A <color=orange>SNIPER</color> HAS BEEN SPOTTED ON A ROOFTOP <color=orange>SCOUTING THE AREA</color>, <color=orange>ELIMINATE HIM</color> BEFORE HE FIGUERS OUT WHERE ARE YOU !!!",
     "<color=orange>SHOOT THE SNIPER</color> BEFORE HE SEES YOU...",
     "1000", "100", "2", "1", "TIER <color=orange>1</color> WEAPON", 2, 1, 1},
    {"2 / 15",
     "THE <color=orange>SHOOTER</color>",
     "<color=orange>TWO ARMED MEN</color> ARE SPOTTED ON A <color=orange>ROOFTOP</color>, AIMING AT THE CIVILIANS, <color=orange>ELIMINATE BOTH</color> OF THEM BEFORE THEY GET A CHANCE TO OPEN FIRE !!!",
     "<color=orange>SHOOT BOTH MEN</color> QUICKLY...",
     "1200", "125", "2", "1", "TIER <color=orange>1</color> WEAPON", 2, 1, 1},
    {"3 / 15",
     "THE <color=orange>LOCAL THUGS</color>",
     "<color=orange>TWO THUGS</color> GOT THEIR HANDS ON SOME <color=orange>REVOLVERS</color> AND ARE SHOOTING IN THE PUBLIC, THIS MUST BE SORTED OUT, <color=orange>ELIMINATE THEM</color> !!!",
     "SHOOT AND <color=orange>KILL BOTH</color> THUGS...",
     "1400", "150", "2", "2", "TIER <color=orange>1</color> WEAPON", 2, 2, 1},
    {"4 / 15",
     "THROUGH <color=orange>THE HOLE</color>",
     "A TERRORIST HAS TAKEN CONTROL OF A <color=orange>TRAIN COMPARTMENT</color>, YOU NEED TO <color=orange>ELIMINATE HIM</color> BEFORE HE HARMS ANY PASSENGER !!!",
     "KILL HIM IN <color=orange>ONE SHOT</color>",
     "1600", "175", "2", "2", "CTIER <color=orange>1</color> WEAPON", 2, 2, 1},
    {"5 / 15",
     "THE <color=orange>WEAPON EXPERT</color>",
     "TERRORISTS HAVE LOADED THE <color=orange>TRAIN WITH EXPLOSIVES</color>, THEIR PLAN IS TO BLOW IT UP IN <color=orange>THE CITY</color>, THEIR <color=orange>WEAPON EXPERT</color> IS ON HIS WAY TO BOARD THE TRAIN, <color=orange>STOP HIM !!!</color>",
     "SHOOT THE <color=orange>EXPERT</color> BEFORE HE <color=orange>BOARDS</color>...",
     "1800", "200", "2", "2", "TIER <color=orange>1</color> WEAPON", 2, 2, 1},
    {"6 / 15",
     "<color=orange>HOSTAGE</color> SITUATION",
     "A TERRORIST IS USING A MAN AS A <color=orange>HUMAN SHIELD</color> AND TRYING TO ESCAPE... <color=orange>SHOOT THE TERRORIST</color>, BUT BE VERY CAREFUL !!!",
     "KILL THE <color=orange>TERRORRIST</color>...",
     "2000", "225", "2", "2", "TIER <color=orange>2</color> WEAPON", 2, 2, 2},
    {"7 / 15",
     "<color=orange>BOMBS</color> ON <color=orange>WHEELS</color>",
     "A TRUCK FULLY <color=orange>LOADED WITH EXPLOSIVES</color> IS MOVING TOWARDS <color=orange>THE TRAIN</color>, THAT TRUCK MUST BE STOPPED OR ELSE THE <color=orange>TRAIN</color> WILL BE <color=orange>DESTROYED</color> !!!",
     "SHOOT THE <color=orange>RED BARREL</color> TO DESTROY...",
     "2200", "250", "2", "2", "TIER <color=orange>2</color> WEAPON", 2, 2, 2},
    {"8 / 15",
     "KILLER <color=orange>DRONES</color>",
     "ENEMY IS USING <color=orange>DRONES</color> FOR A FULL SEARCH OF THE BASE, THEY WILL FIND YOU FOR SURE, <color=orange>DESTROY ALL THE DRONES</color> BEFORE THEY SEE YOU !!!",
     "SHOOT <color=orange>DRONES</color> TO DESTROY THEM ...",
     "2400", "275", "2", "2", "TIER <color=orange>2</color> WEAPON", 2, 2, 2},
    {"9 / 15",
     "THE <color=orange>UNEXPECTED PETROL</color>",
     "AN <color=orange>ENEMY PETROL</color> IS APPROACHING AT YOUR POSITION... <color=orange>KILL THEM ALL</color> BEFORE YOU ARE DISCOVERED !!!",
     "KILL ALL <color=orange>THREE TARGETS</color>...",
     "2600", "300", "2", "2", "TIER <color=orange>2</color> WEAPON", 2, 2, 2},
    {"10 / 15",
     "THE <color=orange>TRAIN MECHANIC</color>",
     "THE <color=orange>TRAIN MECHANIC</color> IS ABOUT TO ENTER THE <color=orange>TRAIN</color>, YOU HAVE TO <color=orange>ELIMINATE HIM</color> BEFORE HE ENTERS AND LEAVES !!!",
     "KILL <color=orange>THE MECHANIC</color>",
     "2800", "325", "2", "2", "TIER <color=orange>2</color> WEAPON", 2, 2, 2},
    {"11 / 15",
     "THE <color=orange>EXPLOSIVE CRATES</color>",
     "A TERRORIST IS UNBOXING SOME <color=orange>CRATES OF EXPLOSIVES</color>, KILL HIM BEFORE HE GETS HIS HANDS ON SOME <color=orange>EXPLOSIVES</color> !!!",
     "KILL <color=orange>THE TERRORIST</color>",
     "3000", "350", "2", "2", "TIER <color=orange>3</color> WEAPON", 2, 2, 3},
    {"12 / 15",
     "THE <color=orange>HELICOPTOR</color>",
     "A SOLDIER IS GETTING READY TO BOARD THE <color=orange>HELICOPTOR</color>, ELIMINATE HIM BEFORE HE <color=orange>TAKES OFF</color> !!!",
     "KILL <color=orange>THE SOLDIER</color>",
     "3200", "375", "2", "2", "TIER <color=orange>3</color> WEAPON", 2, 2, 3},
    {"13 / 15",
     "THE <color=orange>TRAIN</color>",
     "A BARREL OF <color=orange>LARGE EXPLOSIVES</color> IS GUARDED BY A <color=orange>SOLDIER</color> ON THE TRAIN, <color=orange>EXPLODE THE BARREL</color> BEFORE THEY GET A CHANCE TO USE IT !!!",
     "KILL <color=orange>BOMB ON TRAIN</color>",
     "3400", "400", "2", "2", "TIER <color=orange>3</color> WEAPON", 2, 2, 3},
    {"14 / 15",
     "THE <color=orange>SNIPERS</color>",
     "<color=orange>TWO SNIPERS</color> HAVE BEEN SPOTTED ON THE ROOF OF THE <color=orange>TUNNEL</color>, ELIMINATE THEM BEFORE THEY DESTROY <color=orange>THE TRAIN</color> !!!",
     "KILL BOTH <color=orange>SNIPERS</color>",
     "3600", "425", "2", "2", "TIER <color=orange>3</color> WEAPON", 2, 2, 3},
    {"15 / 15",
     "THE <color=orange>BOSS</color>",
     "THE <color=orange>LEADER</color> OF THE TERRORIST IS NOW RUNNING, <color=orange>ELIMINATE HIM</color>. IT WILL TAKE YOU <color=orange>THREE BULLETS</color> TO KILL HIM !!!",
     "KILL <color=orange>THE BOSS</color>",
     "3800", "450", "2", "2", "TIER <color=orange>3</color> WEAPON", 2, 2, 3},
}};

// Row i holds level i + 1: kShip[2] is the level marked "3 / 10". The total is typed into every
// row, so adding a level means raising the array size and editing the first text of all the rows.
// If the size is raised without a new row, the spare entry is filled with defaults and
// regionLevels hands it out as a level; a row too many does not compile. Ten is also the top
// number of the "ship" keys in keys.h, which start at 2, so the first level has no key in that
// family.
const std::array<RegionLevel, 10> kShip = {{
    {"1 / 10",
     "<color=orange>SHIP</color> SECURITY",
     "TWO GUARDS ARE ON TOP OF THE <color=orange>CAPTAIN'S CABIN</color>, LOOKING OVER THE <color=orange>SHIP</color>... <color=orange>KILL THEM</color> BOTH !!!",
     "KILL BOTH <color=orange>GUARDS</color>!!!",
     "1350", "4", "1", "4", "TIER <color=orange>2</color> WEAPON", 1, 4, 2},
    {"2 / 10",
     "CAPTAIN'S <color=orange>LAST BREATH</color>",
     "CAPTAIN IS YOUR NEXT <color=orange>TARGET</color>... SHOOT THE <color=orange>CAPTAIN</color> WHEN HE APPROACHES TO HIS <color=orange>CABIN</color> WITH HIS GUARD...",
     "SHOOT AND <color=orange>KILL</color> THE <color=orange>CAPTAIN</color>!!!",
     "1450", "4", "1", "4", "TIER <color=orange>2</color> WEAPON", 1, 4, 2},
    {"3 / 10",
     "<color=orange>EXPLODING</color> BARRELS",
     "<color=orange>FOUR GUARDS</color> ARE COVERING THE <color=orange>DECK</color> OF THE SHIP, SHOOT THE <color=orange>BAREEL</color> CLOSE TO THEM TO <color=orange>KILL</color> THEM INSTANTLY, AND WHEN THE OTHER <color=orange>TWO GUARDS</color> GET CLOSE TO THE <color=orange>SECOND BARREL</color>, SHOOT IT TO KILL THEM TOO...",
     "SHOOT <color=orange>BARRELS</color> TO KILL <color=orange>GUARDS</color>!!!",
     "1550", "4", "1", "4", "TIER <color=orange>2</color> WEAPON", 1, 2, 2},
    {"4 / 10",
     "CARGO <color=orange>GUARDS</color>",
     "SOME GUARDS ARE <color=orange>OBOVE</color> THE CARGO CONTAINERS GUARDING WHETEVER IS INSIDE THEM, <color=orange>ELIMINATE THOSE GUARDS</color> TO MKAE YOUR POSITION MORE SECURE...",
     "<color=orange>ELIMINATE</color> ALL THE GUARDS ON THE <color=orange>CONTAINERS</color>",
     "1650", "4", "1", "4", "TIER <color=orange>2</color> WEAPON", 1, 4, 2},
    {"5 / 10",
     "<color=orange>SNIPER</color> ON THE CRANE",
     "THE <color=orange>CRANE TOWER</color> IS AT THE CENTER OF <color=orange>THE DECK</color>, AND UNFORTUNATELY <color=orange>SHIP SECURITY</color> HAS PLACED A SNIPER THERE TO WATCH THE SURROUNDINGS, <color=orange>ELIMINATE HIM</color> TO MAKE YOUR WAY CLEAR...",
     "<color=orange>KILL THE SNIPER</color> ON THE TOP OF THE CRANE!!!",
     "1750", "4", "1", "5", "TIER <color=orange>2</color> WEAPON", 1, 5, 2},
    {"6 / 10",
     "<color=orange>FOUR</color> TARGETS",
     "<color=orange>FOUR SOLDIERS</color> ARE PROTECTING THE DECK OF THE SHIP. <color=orange>ELIMINATE</color> THEM TO MAKE YOUR POSITION SECURE FOR THE MISSION...",
     "<color=orange>ELIMINATE</color> ALL TARGETS",
     "1850", "4", "1", "5", "TIER <color=orange>2</color> WEAPON", 1, 5, 2},
    {"7 / 10",
     "CRANE <color=orange>ACCIDENT</color>",
     "TWO SOLDIERS ARE STANDING RIGHT BENEATH A <color=orange>CONTAINER ATTACHED</color> TO THE CRANE, SHOOT <color=orange>THE WIRE</color> OF CRANE TO <color=orange>DROP</color> IT ON THEM...",
     "<color=orange>SHOOT</color> THE POINT WHERE <color=orange>WIRES</color> MEET !!!",
     "2000", "5", "1", "5", "TIER <color=orange>2</color> WEAPON", 1, 5, 2},
    {"8 / 10",
     "<color=orange>RETALIATION</color>",
     "THE SHIP'S GUARDS ARE ON <color=orange>HIGH ALERT</color> AND ARE SENDING A <color=orange>PETROL</color> TOWARDS YOUR POSITION.. SHOOT THE <color=orange>GUNNERS</color> ABOUT TO BOARD THE HELICOPTOR...",
     "SHOOT THE BOTH <color=orange>GUNNERS</color>!!!",
     "2200", "5", "1", "6", "TIER <color=orange>2</color> WEAPON", 1, 6, 2},
    {"9 / 10",
     "RELEASING THE <color=orange>HOSTAGES</color>",
     "THE <color=orange>PRISNORS</color> WERE TRYING TO <color=orange>ESCAPE</color> FROM THE SHIP WHILE THEY WERE <color=orange>CAPTURED</color>... HELP THEM GETAWAY FROM THE GUARDS BEFORE THEY ARE <color=orange>KILLED</color>...",
     "KILL THE <color=orange>GUARDS</color> WHO ARE HOLDING THE <color=orange>PRISNORS</color>!!!",
     "2400", "5", "1", "6", "TIER <color=orange>2</color> WEAPON", 1, 6, 2},
    {"10 / 10",
     "<color=orange>BOOOOOM</color> !!!",
     "THERE ARE <color=orange>THREE FUEL BARRELS</color> ON THE DECK, SHOOT THEM TO MAKE THEM <color=orange>BLOW</color>, THE FUEL RESERVIORS ARE RIGHT BENEATH THE DECK SO HOPEFULLY BLOWING THESE BARRELS WILL START A <color=orange>CHAIN OF EXPLOSION</color>...",
     "BLOW THE <color=orange>SHIP</color> !!!",
     "3000", "7", "1", "6", "TIER <color=orange>2</color> WEAPON", 1, 6, 2},
}};

// Values fill the fields of RegionLevel by position: nine texts, then three numbers. Swapping two
// neighbouring texts, or two numbers, still compiles and puts each value in the other's field. The
// numbers are not worked out from the texts: level 1 has "2" as its seventh text but 1 as its
// first number, so editing a text leaves the number as it was. The last number is 3 in every row
// here, beside a text that names tier 3, and a change of tier has to be made in both places.
const std::array<RegionLevel, 9> kDestroyedCity = {{
    {"1 / 9",
     "THE <color=orange>UNDEAD</color>",
     "THE <color=orange>UNDEAD</color> HAVE RISEN... THEY DONT CARE ABOUT ANYTHING.. AIM FOR THE <color=orange>HEAD TO KILL</color> THEM AND PROTECT YOURSELF !!!",
     "KILL 3 <color=orange>ZOMBIES</color>",
     "3500", "3", "2", "6", "TIER <color=orange>3</color> WEAPON", 1, 6, 3},
    {"2 / 9",
     "<color=orange>SAVE</color> THE MAN",
     "A MAN STANDING ON THE STREET IS <color=orange>UNAWARE</color> THAT A <color=orange>ZOMBIE</color> IS MOVING TOWARDS HIM. SAVE HIM...",
     "KILL THE <color=orange>ZOMBIE</color> BEFORE IT REACHES <color=orange>THE MAN</color>!!!",
     "3800", "4", "2", "6", "TIER <color=orange>3</color> WEAPON", 1, 6, 3},
    {"3 / 9",
     "<color=orange>SPOTTED</color> ",
     "<color=orange>ZOMBIES</color> HAVE SEEN YOU, AND MOVING IN YOUR DIRECTION, <color=orange.PROTECT YOURSELF</color> !!!",
     "KILL 3 <color=orange>ZOMBIES</color>",
     "4000", "4", "2", "6", "TIER <color=orange>3</color> WEAPON", 1, 6, 3},
    {"4 / 9",
     "STRANDED <color=orange>CITIZEN</color>",
     "A MAN IS LEFT <color=orange>STRANDED</color> IN THE CITY, <color=orange>ZOMBIES</color> ARE MOVING IN ON HIM FROM BOTH DIRECTIONS, <color=orange>HELP HIM</color>...",
     "SHOOT AND <color=orange>KILL</color> BOTH ZOMBIES!!!",
     "4200", "5", "3", "6", "TIER <color=orange>3</color> WEAPON", 1, 6, 3},
    {"5 / 9",
     "<color=orange>ZOMBIE</color> HERD",
     "A <color=orange>HRED OF ZOMBIES</color. IS MOVING TOWARDS YOU LUCKILY THERE IS A <color=orange>BARREL</color> FULL F FUEL ON THE ROAD <color=orange>SHOOT IT</color> TO KILL ALL OF THEM...",
     "BLOW THE <color=orange>BARREL</color>!!!",
     "4500", "4", "2", "6", "TIER <color=orange>3</color> WEAPON", 1, 6, 3},
    {"6 / 9",
     "THE <color=orange>TWO MEN</color>",
     "CIVILIANS <color=orange>STRANDED AND SURROUNDED</color> BY ZOMBIES, <color=orange>SAVE THEM</color> DONT LET THEM GET HURT...",
     "SHOOT AND <color=orange>KILL THE ZOMMBIES</color. QUICKLY!!!",
     "4800", "5", "2", "7", "TIER <color=orange>3</color> WEAPON", 1, 7, 3},
    {"7 / 9",
     "THE <color=orange>FAMILY</color>",
     "A <color=orange>CAR BROKE DOWN</color> IN THE MIDDLE OF THE ROAD <color=orange>SHOOT THE ZOMBIES</color> BEFORE THEY DESTROY THE CAR AND PEOPLE WITHIN...",
     "SHOOT AND <color=orange>KILL THE ZOMMBIES</color. QUICKLY!!!",
     "5000", "5", "2", "7", "TIER <color=orange>3</color> WEAPON", 1, 7, 3},
    {"8 / 9",
     "<color=orange>BARRELS</color> OF FUEL",
     "<color=orange>SIX ZOMBIES AND TWO BARRELS</color>, ITS TIME TO <color=orange>KILL THEM ALL</color>, ONCE FOR ALL...",
     "<color=orange>SHOOT THE BARRELS</color> TO KILL ZOMBIES!!!",
     "5200", "5", "2", "7", "TIER <color=orange>3</color> WEAPON", 1, 7, 3},
    {"9 / 9",
     "THE <color=orange>ZOMBIE BOSS</color>",
     "THE <color=orange>ZOMBIE BOSS</color> IS MOVING TOWARDS YOU, YOU SHOULD <color=orange>KILL HIM</color> BEFORE HE REACHES YOU !!!",
     "<color=orange>SHOOT THE BOSS THREE TIMES</color> IN THE HEAD TO KILL HIM!!!",
     "4800", "5", "2", "7", "TIER <color=orange>3</color> WEAPON", 1, 7, 3},
}};

// clang-format on

}  // namespace

// Picks the table by region and returns it as a span, which is a pointer and a length taken from
// the array type: 15, 10 or 9. No level is copied, and the arrays live as long as the program, so
// a caller may keep the span after the call. Its index starts at 0 while the first text of a level
// counts from 1. The caller has to compare an index with size() before using it, as operator[] is
// not required to check.
std::span<const RegionLevel> regionLevels(int region) {
    // The parameter is a plain int, and the cast does not test whether the number belongs to an
    // enumerator. A number that matches no case ends in default. That branch has to stay even if
    // each enumerator gets a case of its own: without it such a number would reach the end of the
    // function with no return, which is undefined behaviour.
    switch (static_cast<Region>(region)) {
        case Region::kTrainYard:
            // The qualified Region::kTrainYard in the case label is the enumerator; the bare
            // kTrainYard here is the array of fifteen levels in the unnamed namespace. The other
            // two tables share their names with enumerators in the same way, so the qualifier in
            // the labels must stay.
            return kTrainYard;
        case Region::kShip:
            // The length follows the array type, so a table that grows needs no change here. The
            // span's elements are const: callers can read the levels but not alter the shared
            // table.
            return kShip;
        case Region::kDestroyedCity:
            // The levels of this region speak of zombies, and regionTitle gives it the text
            // "PATGONIAN CAMP", so a search for the enumerator's name alone misses part of what
            // belongs to it.
            return kDestroyedCity;
        default:
            // Region::kAbandonedCity ends here too: it has a title below but no table. An empty
            // span has size 0, so a loop over the levels runs zero times, but front() or index 0
            // would read out of bounds. A caller that opens the first level directly has to test
            // empty() before.
            return {};
    }
}

// Takes the same number as regionLevels but knows four regions against three there, so a title
// does not prove that the region has levels. The two switches are not linked: a new region with
// levels needs a case in both, or it comes out with levels and no title, or the reverse. The views
// point at string literals, which last for the whole run, so a caller may keep one and has nothing
// to free.
std::string_view regionTitle(int region) {
    switch (static_cast<Region>(region)) {
        case Region::kTrainYard:
            return "TRAIN YARD";
        case Region::kShip:
            // The titles are written out by hand and need not resemble the enumerators, as here.
            // Code that has to tell regions apart should compare the number, since a comparison
            // with the title breaks as soon as the wording changes.
            return "VODIV UVOZUDU";
        case Region::kDestroyedCity:
            return "PATGONIAN CAMP";
        case Region::kAbandonedCity:
            // The one region with a title and no case in regionLevels: a screen that shows this
            // title gets a level list of size 0 for the same number.
            return "ABANDONED CITY";
        default:
            // A view made this way has size 0 and a null data pointer. Comparing it or building a
            // std::string from it is well defined and gives an empty text, but data() must not be
            // passed to a function that expects a C string. None of the four titles is empty, so
            // empty() tells a caller that the number has no title.
            return {};
    }
}

}  // namespace longshot
