// Building a Detour walkable mesh from world-space boxes with Recast: walkable boxes are the
// ground, obstacle boxes are cut out with a margin of the agent's radius.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

class dtNavMesh;

namespace longshot {

struct NavBuildSettings {
    float cellSize = 0.2f;     // horizontal voxel size
    float cellHeight = 0.1f;   // vertical voxel size
    float agentHeight = 1.8f;  // headroom a walkable floor needs
    float agentRadius = 0.3f;  // how far paths keep from walls and obstacles
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
};

struct NavBox {
    std::array<glm::vec3, 8> corners;  // world space; corner i has x, y, z from bits 0, 1, 2
    bool obstacle = false;             // cut out of the mesh instead of walked on
    bool operator==(const NavBox&) const = default;
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// The mesh, or null (with a log line saying why) when nothing walkable is left.
NavMeshPtr buildNavMesh(const std::vector<NavBox>& boxes, const NavBuildSettings& settings);

}  // namespace longshot
