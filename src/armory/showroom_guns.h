// The showroom's six guns: gun n is rifle n of the rifle table, with the name of its trigger
// object, its buy panel title and where the gun strip rests for it.
#pragma once

#include <string_view>

namespace longshot::armory {

inline constexpr int kShowroomGunCount = 6;

struct ShowroomGun {
    int number;                    // 1..6, also the rifle number of its bought flag
    std::string_view triggerName;  // the object whose touch selects it
    std::string_view buyTitle;     // empty: not for sale (gun 1 is always owned)
    float stripPosition;           // scroll value of the gun strip
};

// The gun `number`, or none outside 1..6.
const ShowroomGun* showroomGun(int number);
// The gun whose trigger object has this name ("Dummy" also names gun 1), or none.
const ShowroomGun* showroomGunTouched(std::string_view objectName);

// Both prices the buy panel shows for every gun it sells.
inline constexpr std::string_view kShowroomPrice = "100";

}  // namespace longshot::armory
