// Where each chapter-one mission sits on the board's strip. The missions are not in numerical
// order along it, and a slot's unlock key ("mission" + slot) belongs to the slot: mission 2's
// lock follows "mission7". The board and the completion of a mission both need the table.
#pragma once

#include <cstdint>
#include <optional>

namespace longshot {

inline constexpr std::int32_t kChapterOneSlots = 21;

// The slot (1..21) that holds the mission; none outside 1..21.
std::optional<std::int32_t> chapterOneSlot(std::int32_t mission);

}  // namespace longshot
