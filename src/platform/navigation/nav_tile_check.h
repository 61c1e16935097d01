// The check a walkable mesh's tile data passes before Detour is handed it. Detour trusts every
// count and index of a tile it loads, and reads past its data on a hostile one; this check reads
// them all against the data first.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace longshot {

// What is wrong with the tile data, or nothing when Detour may load it: the data size matches
// the counts exactly, every polygon, detail and bounding-volume index is within its array, every
// number Detour computes with is finite, and the tile is one the game builds (a single ground
// tile at the origin of the grid, without off-mesh connections).
std::optional<std::string> walkableTileProblem(const unsigned char* data, std::size_t size);

}  // namespace longshot
