// The navigation world: the walkable mesh of the current scene, built when the scene loads
// from the colliders marked walkable or as obstacles (and NavSurface marks), and the path and
// nearest-point queries agents and behaviours ask.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/world.h"
#include "platform/navigation/nav_mesh_builder.h"

class dtNavMeshQuery;

namespace longshot {

class NavigationWorld : public FrameSystem {
public:
    explicit NavigationWorld(NavBuildSettings settings = {});
    ~NavigationWorld() override;

    // The scene's objects exist but have not been created yet: build their ground.
    void onSceneLoaded(World&, Scene& scene) override { rebuild(scene); }

    // Rebuilds the mesh from every NavSurface of the scene, hidden objects included (a
    // mission shows its own content only after the scene has loaded). False when the scene
    // has no walkable ground left; queries then find nothing.
    bool rebuild(Scene& scene);
    bool hasMesh() const { return active_; }
    const NavBuildSettings& settings() const { return settings_; }

    // The closest point of the mesh within `radius` of `point`, if there is one.
    std::optional<glm::vec3> nearestWalkablePoint(glm::vec3 point, float radius) const;

    // The corners of a walkable path from `from` to `to`, both first snapped onto the mesh;
    // the first corner is the start and the last the end. When `to` cannot be reached the
    // path ends at the reachable point closest to it. None when either end is off the mesh.
    std::optional<std::vector<glm::vec3>> findPath(glm::vec3 from, glm::vec3 to) const;

private:
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };

    NavBuildSettings settings_;
    NavMeshPtr mesh_;
    std::vector<NavBox> builtFrom_;  // the boxes mesh_ was built from
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    bool active_ = false;  // the current scene has ground; the mesh may outlast a scene without
};

}  // namespace longshot
