/*
 * Looks up a mission's strip position in a fixed table of 21 entries, after a range check that
 * turns other numbers into an empty optional.
 */
#include "campaign/chapter_one_board.h"

#include <array>

namespace longshot {

namespace {

constexpr int kMissions = 21;

bool onBoard(std::int32_t mission) {
    return mission >= 1 && mission <= kMissions;
}

constexpr std::array<float, kMissions> kScrollPositions = {
    0.0f,   0.374f, 0.167f, 0.059f, 0.0f, 0.26f, 0.0f, 0.946f, 0.641f, 0.715f, 0.853f,
    0.513f, 1.0f,   1.0f,   1.0f,   1.0f, 1.0f,  1.0f, 1.0f,   1.0f,   1.0f};

}  // namespace

std::optional<float> boardScrollPosition(std::int32_t mission) {
    if (!onBoard(mission)) return std::nullopt;
    // Missions count from 1: mission 2 reads index 1, 0.374.
    return kScrollPositions[mission - 1];
}

}  // namespace longshot
