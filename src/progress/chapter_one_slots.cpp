#include "progress/chapter_one_slots.h"

#include <array>

namespace longshot {

std::optional<std::int32_t> chapterOneSlot(std::int32_t mission) {
    // Element N - 1 is the slot of mission N.
    constexpr std::array<std::int32_t, kChapterOneSlots> kSlots = {
        1, 7, 5, 4, 3, 6, 2, 12, 9, 10, 11, 8, 15, 14, 13, 16, 17, 18, 19, 20, 21};
    if (mission < 1 || mission > kChapterOneSlots) return std::nullopt;
    return kSlots[mission - 1];
}

}  // namespace longshot
