/*
 * Compares each scene's stored walkable mesh with the ground the scene has now, and bakes, keeps
 * or removes the file accordingly. buildScene does the comparison for both public functions:
 * sceneMeshes only reports the result, while bakeSceneMeshes acts on it. Scenes for which meshFile
 * gives no path are left out by both.
 */
#include "platform/navigation/nav_bake.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>

#include "platform/core/world.h"
#include "platform/navigation/nav_mesh_file.h"
#include "platform/navigation/navigation_world.h"
#include "platform/scene/scene_files.h"

namespace longshot {

namespace {

// The scene is kept beside its mesh state because baking needs it again.
struct BuiltScene {
    std::unique_ptr<Scene> scene;
    SceneMesh mesh;
};

// The scene's objects only (nothing is created or started), and its mesh file's state.
std::optional<BuiltScene> buildScene(SceneFiles& scenes, const SceneEntry& entry, World& world,
                                     const NavigationWorld& navigation,
                                     const std::filesystem::path& bakedFolder) {
    const std::string sceneFile = scenes.sceneFile(entry);
    std::unique_ptr<Scene> scene = scenes.buildFile(world, sceneFile, entry.name, entry.index);
    const auto file = NavigationWorld::meshFile(bakedFolder, *scene);
    if (!file) return std::nullopt;
    const std::vector<NavBox> boxes = NavigationWorld::groundOf(*scene);
    SceneMesh mesh{entry.name, *file, false, false};
    // Obstacles alone are not ground: at least one box must be walkable.
    mesh.hasGround =
        std::any_of(boxes.begin(), boxes.end(), [](const NavBox& b) { return !b.obstacle; });
    // The file is current when its key equals the key of the boxes just gathered; without ground
    // the file's key is not even asked for.
    mesh.current = mesh.hasGround && navMeshFileKey(*file) == navigation.keyOf(boxes);
    return BuiltScene{std::move(scene), std::move(mesh)};
}

}  // namespace

std::filesystem::path bakedMeshFolder(const std::filesystem::path& contentFolder) {
    return contentFolder / "navigation";
}

std::vector<SceneMesh> sceneMeshes(SceneFiles& scenes, const NavigationWorld& navigation,
                                   const std::filesystem::path& bakedFolder) {
    std::vector<SceneMesh> meshes;
    // Declared before the loop so that it outlives the scenes built in it.
    World world;
    for (const SceneEntry& entry : scenes.table().entries())
        if (auto built = buildScene(scenes, entry, world, navigation, bakedFolder))
            meshes.push_back(std::move(built->mesh));
    return meshes;
}

int bakeSceneMeshes(SceneFiles& scenes, const NavigationWorld& navigation,
                    const std::filesystem::path& bakedFolder, std::ostream& out) {
    // One failed bake sets this to 1 for good, but the remaining scenes are still handled.
    int status = 0;
    World world;
    for (const SceneEntry& entry : scenes.table().entries()) {
        const std::optional<BuiltScene> built =
            buildScene(scenes, entry, world, navigation, bakedFolder);
        if (!built) continue;
        const SceneMesh& mesh = built->mesh;
        if (!mesh.hasGround) {
            std::error_code ignored;
            // With an error code, remove does not throw; it gives false for a missing file, so a
            // line is printed only when something was deleted.
            if (std::filesystem::remove(mesh.file, ignored))
                out << mesh.scene << ": no walkable ground; removed " << mesh.file.string() << '\n';
        } else if (mesh.current) {
            out << mesh.scene << ": " << mesh.file.string() << " is current\n";
        } else if (navigation.bake(*built->scene, mesh.file)) {
            out << mesh.scene << ": baked " << mesh.file.string() << '\n';
        } else {
            out << mesh.scene << ": could not bake " << mesh.file.string() << '\n';
            status = 1;
        }
    }
    return status;
}

}  // namespace longshot
