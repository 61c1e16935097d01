// The chapter-one missions' own texts, as the board shows them: their names, briefings and
// objectives. The mission's HUD shows them too.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace longshot {

struct BoardMissionTexts {
    std::string_view name;
    std::string_view details;
    std::string_view objective;
};

// The name, briefing and objective of mission 1..21; none outside.
std::optional<BoardMissionTexts> boardMissionTexts(std::int32_t mission);

}  // namespace longshot
