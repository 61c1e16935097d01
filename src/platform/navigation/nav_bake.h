// Baking walkable meshes with the content: each scene of the table that has walkable ground
// gets its mesh in content/navigation/"<scene name>.walkable", so that loading the scene
// reads the mesh instead of building it. Run by `longshot --bake-navigation` whenever scenes
// or templates change; the content tests check that every baked mesh is current.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace longshot {

class NavigationWorld;
class SceneFiles;

// Where the meshes baked with a content folder are kept.
std::filesystem::path bakedMeshFolder(const std::filesystem::path& contentFolder);

struct SceneMesh {
    std::string scene;
    std::filesystem::path file;
    bool hasGround = false;  // the scene marks walkable ground
    bool current = false;    // the file holds the mesh of the scene's ground as it is now
};

// Every scene of the table with a name that makes a file name, and the state of its mesh file.
std::vector<SceneMesh> sceneMeshes(SceneFiles& scenes, const NavigationWorld& navigation,
                                   const std::filesystem::path& bakedFolder);

// Bakes the meshes that are not current and removes those of scenes that no longer have
// ground; one line per scene. Returns 0, or 1 when a scene could not be read or baked.
int bakeSceneMeshes(SceneFiles& scenes, const NavigationWorld& navigation,
                    const std::filesystem::path& bakedFolder, std::ostream& out);

}  // namespace longshot
