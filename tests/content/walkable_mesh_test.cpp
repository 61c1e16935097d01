// Every scene with walkable ground ships the mesh of that ground as it is now, so no load
// builds one.
#include <gtest/gtest.h>

#include "app/game_classes.h"
#include "platform/harness/harness.h"
#include "platform/navigation/nav_bake.h"
#include "platform/navigation/navigation_world.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/scene_files.h"

namespace longshot {
namespace {

TEST(WalkableMeshTest, EveryBakedMeshIsCurrent) {
    registerGameClasses(classRegistry());
    SceneFiles scenes(testContentFolder());
    const NavigationWorld navigation;
    int withGround = 0;
    for (const SceneMesh& mesh :
         sceneMeshes(scenes, navigation, bakedMeshFolder(testContentFolder()))) {
        if (!mesh.hasGround) continue;
        ++withGround;
        EXPECT_TRUE(mesh.current) << mesh.file << " does not hold the mesh of scene " << mesh.scene
                                  << " as it is now; run longshot --bake-navigation";
    }
    EXPECT_GE(withGround, 1) << "the mission scene has walkable ground";
}

}  // namespace
}  // namespace longshot
