// The six showroom guns.
#include "armory/showroom_guns.h"

#include <array>

namespace longshot::armory {

namespace {

// Fixed table of the showroom's guns and its two lookups, by gun number and by touched object
// name. Returned pointers refer to static storage, so callers may keep them but don't own them.
constexpr std::array<ShowroomGun, kShowroomGunCount> kGuns = {{
    {1, "Xm109_Unselected", "", 0.85f},
    {2, "Tac330_Unselected", "TAC330", 0.675f},
    {3, "Xm500_Unselected", "XM500", 0.512f},
    {4, "Cheyatam200_Unselected", "CHEYATAM200", 0.342f},
    {5, "Dmr25_Unselected", "DMR500", 0.174f},
    {6, "Dsr50_Unselected", "DSR50", 0.0f},
}};

}  // namespace

const ShowroomGun* showroomGun(int number) {
    if (number < 1 || number > kShowroomGunCount) return nullptr;
    // Rows must stay in number order: gun 4 is read from index 3.
    return &kGuns[number - 1];
}

const ShowroomGun* showroomGunTouched(std::string_view objectName) {
    if (objectName == "Dummy") return &kGuns[0];
    for (const ShowroomGun& gun : kGuns)
        if (gun.triggerName == objectName) return &gun;
    return nullptr;
}

}  // namespace longshot::armory
