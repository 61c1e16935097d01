// The navigation world: the walkable mesh of the current scene, built when the scene loads
// from the colliders marked walkable or as obstacles (and NavSurface marks), and the path and
// nearest-point queries agents and behaviours ask.
#pragma once

#include <filesystem>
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

    // Where meshes are read from and kept: `bakedFolder` holds the meshes baked with the
    // content, "<scene name>.walkable"; meshes built here are cached in `cacheFolder`. Empty
    // folders (the default) are not looked in.
    void setMeshFolders(std::filesystem::path bakedFolder, std::filesystem::path cacheFolder);

    // Takes up the mesh of every NavSurface and marked collider of the scene, hidden objects
    // included (a mission shows its own content only after the scene has loaded): the one it
    // has when the ground is the same, else the baked or cached one built from this ground,
    // else a fresh build, which is then cached. False when the scene has no walkable ground
    // left; queries then find nothing.
    bool rebuild(Scene& scene);

    // Builds the scene's mesh afresh and writes it to `file`. False when the scene has no
    // walkable ground or the file cannot be written.
    bool bake(const Scene& scene, const std::filesystem::path& file) const;

    // The file a scene's mesh is baked into or cached as, in `folder`; none for a scene whose
    // name does not make a plain file name.
    static std::optional<std::filesystem::path> meshFile(const std::filesystem::path& folder,
                                                         const Scene& scene);
    // The boxes the scene's mesh is built from, and their key.
    static std::vector<NavBox> groundOf(const Scene& scene);
    std::uint64_t keyOf(const std::vector<NavBox>& boxes) const;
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

    // The baked or cached mesh of this ground, else a fresh build (cached afterwards).
    NavMeshPtr meshFor(const Scene& scene, const std::vector<NavBox>& boxes) const;

    NavBuildSettings settings_;
    std::filesystem::path bakedFolder_;
    std::filesystem::path cacheFolder_;
    NavMeshPtr mesh_;
    std::vector<NavBox> builtFrom_;  // the boxes mesh_ was built from
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    bool active_ = false;  // the current scene has ground; the mesh may outlast a scene without
};

}  // namespace longshot
