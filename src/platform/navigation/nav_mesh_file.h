// Walkable meshes on disk: a mesh baked beside its scene, or cached in the data folder, is
// loaded instead of built. Each file carries the key of the boxes and settings it was built
// from, so a mesh of ground that has since changed is never taken up.
//
//     const std::uint64_t key = navMeshKey(boxes, settings);
//     NavMeshPtr mesh = loadNavMesh(file, key);  // null: missing, of other ground, or damaged
//     if (!mesh && (mesh = buildNavMesh(boxes, settings))) saveNavMesh(*mesh, key, file);
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/navigation/nav_mesh_builder.h"

namespace longshot {

// Stands for the boxes and the settings: equal ground gives an equal key. Corners count to a
// thousandth of a unit, so the last bits of float arithmetic do not change it.
std::uint64_t navMeshKey(const std::vector<NavBox>& boxes, const NavBuildSettings& settings);

// Writes the mesh with its key, replacing the file whole (never half written). False, with a
// log line, when it cannot.
bool saveNavMesh(const dtNavMesh& mesh, std::uint64_t key, const std::filesystem::path& file);

// The mesh in the file when the file holds one for `key`; null when the file is missing or no
// regular file, was built from other ground, or is damaged: cut short, its checksum wrong, or
// its tile failing walkableTileProblem (a damaged file also gets a log line). Detour sees only
// data that passed.
NavMeshPtr loadNavMesh(const std::filesystem::path& file, std::uint64_t key);

// Sets the size and checksum in the header of a mesh file's bytes to those of the data after
// it, as saveNavMesh writes them, so that changed data reaches the tile check; false when the
// bytes are too short for a header. For tests and the fuzzer.
bool sealNavMeshFileBytes(std::string& bytes);

// The key a mesh file was built for; none when it is missing or not a mesh file.
std::optional<std::uint64_t> navMeshFileKey(const std::filesystem::path& file);

}  // namespace longshot
