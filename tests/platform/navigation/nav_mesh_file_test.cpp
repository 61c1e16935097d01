// Walkable meshes read from disk: a baked mesh is taken up only for the ground it was built
// from, a mesh built afresh is cached, and a damaged file is never trusted.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/core/world.h"
#include "platform/navigation/nav_mesh_file.h"
#include "platform/navigation/nav_surface.h"
#include "platform/navigation/navigation_world.h"

namespace longshot {
namespace {

// A 20 x 20 street, with or without a wall across its middle from z = -8 to 4.
void buildStreet(Scene& scene, bool withWall) {
    auto& ground = scene.createObject("Ground").add<NavSurface>();
    ground.size = {20.0f, 1.0f, 20.0f};
    // The box is 1 high, so a centre half a unit down puts its top at y = 0, the height at which
    // the tests ask for paths and points.
    ground.center = {0.0f, -0.5f, 0.0f};
    if (!withWall) return;
    Object& wall = scene.createObject("Wall");
    wall.setPosition({0.0f, 1.0f, -2.0f});
    auto& box = wall.add<NavSurface>();
    box.obstacle = true;
    // Centred on the object at z = -2, the 12 units reach 6 either way, from z = -8 to 4, and x
    // runs from -0.5 to 0.5. The ground ends at z = 10, which leaves the way round open at the
    // north end.
    box.size = {1.0f, 2.0f, 12.0f};
}

class NavMeshFileTest : public ::testing::Test {
protected:
    NavMeshFileTest() {
        std::random_device entropy;
        // Two random draws in the name give each fixture its own folder, so a cached mesh from one
        // test or a parallel run cannot be picked up by another.
        folder = std::filesystem::temp_directory_path() /
                 ("longshot-walkable-" + std::to_string(entropy()) + std::to_string(entropy()));
        navigation.setMeshFolders(folder / "baked", folder / "cache");
        buildStreet(openStreet, false);
        buildStreet(walledStreet, true);
    }
    ~NavMeshFileTest() override { std::filesystem::remove_all(folder); }

    // The length of the way across the street's middle on the mesh taken up for `scene`.
    float wayAcross(Scene& scene) {
        // Rebuilding is what reads, builds or caches a mesh, so calling this also has effects on
        // the cache folder that tests rely on.
        EXPECT_TRUE(navigation.rebuild(scene));
        const auto corners = navigation.findPath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
        EXPECT_TRUE(corners.has_value());
        float length = 0.0f;
        // Adds up the stretches between neighbouring corners, starting at the second one. Without
        // a path the loop is skipped and the length is 0; the expectation above has already failed
        // the test by then.
        for (std::size_t i = 1; corners && i < corners->size(); ++i)
            length += glm::distance((*corners)[i - 1], (*corners)[i]);
        return length;
    }

    // The walled street's mesh under the key of the open street's ground.
    void bakeWalledMeshAsOpenStreet(const std::filesystem::path& file) {
        const NavMeshPtr walled = buildNavMesh(NavigationWorld::groundOf(walledStreet), {});
        // A fatal assertion in a helper only leaves the helper; the calling test runs on, though
        // it is marked as failed.
        ASSERT_TRUE(walled);
        ASSERT_TRUE(
            saveNavMesh(*walled, navigation.keyOf(NavigationWorld::groundOf(openStreet)), file));
    }

    std::filesystem::path folder;
    NavigationWorld navigation;
    World world;
    // Both scenes carry the same name and so share the file name street.walkable. Only the key can
    // tell their meshes apart. The world is declared first because the scenes are constructed with
    // it.
    Scene openStreet{world, "street", 2};
    Scene walledStreet{world, "street", 2};
};

TEST_F(NavMeshFileTest, TheKeyFollowsTheGroundButNotTheLastBitsOfItsArithmetic) {
    const std::vector<NavBox> open = NavigationWorld::groundOf(openStreet);
    std::vector<NavBox> nudged = open;
    // One corner moves by 0.00001, which must not change the key; the copy below moves the same
    // corner by 0.01, which must.
    nudged[0].corners[3].x += 1e-5f;
    std::vector<NavBox> moved = open;
    moved[0].corners[3].x += 0.01f;
    std::vector<NavBox> obstacle = open;
    // The corners stay the same here, so the flag alone has to change the key.
    obstacle[0].obstacle = true;

    EXPECT_EQ(navigation.keyOf(open), navigation.keyOf(nudged));
    EXPECT_NE(navigation.keyOf(open), navigation.keyOf(moved));
    EXPECT_NE(navigation.keyOf(open), navigation.keyOf(obstacle));
    EXPECT_NE(navigation.keyOf(open), navigation.keyOf(NavigationWorld::groundOf(walledStreet)));
    NavBuildSettings wider;
    // The same ground under another agent radius needs another key, since the radius shapes the
    // mesh.
    wider.agentRadius = 0.5f;
    EXPECT_NE(navigation.keyOf(open), navMeshKey(open, wider));
}

TEST_F(NavMeshFileTest, ABakedMeshIsTakenUpForItsOwnGroundOnly) {
    // The way round the wall is the proof that the file was read, not the open street built.
    bakeWalledMeshAsOpenStreet(folder / "baked" / "street.walkable");
    // Even hugging the wall's end the way is two stretches of sqrt(4.5² + 4²), about 6.02, plus 1
    // along the end: 13.04. Straight across would be 10.
    EXPECT_GT(wayAcross(openStreet), 13.0f);

    // Other ground: built afresh, and cached under its own key.
    NavigationWorld fresh;
    fresh.setMeshFolders(folder / "baked", folder / "cache");
    Scene other(world, "street", 2);
    buildStreet(other, false);
    // One unit north is enough to give this ground another key, so the baked file of the same name
    // must not be used.
    other.find("Ground")->setPosition({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(fresh.rebuild(other));
    EXPECT_EQ(navMeshFileKey(folder / "cache" / "street.walkable"),
              fresh.keyOf(NavigationWorld::groundOf(other)));
}

TEST_F(NavMeshFileTest, AMeshBuiltOnceIsReadFromTheCacheNextTime) {
    // Both folders start out empty, so this call builds the mesh and writes it to the cache. The
    // straight way is 10; the rest is slack.
    EXPECT_LT(wayAcross(openStreet), 10.5f);
    const std::filesystem::path cached = folder / "cache" / "street.walkable";
    ASSERT_EQ(navMeshFileKey(cached), navigation.keyOf(NavigationWorld::groundOf(openStreet)));

    // Swapping the cached content under an unchanged key makes reading and building tell apart:
    // only the file has the wall cut out.
    bakeWalledMeshAsOpenStreet(cached);
    NavigationWorld nextRun;
    // With no baked folder, the cache is the only place a mesh can be read from.
    nextRun.setMeshFolders({}, folder / "cache");
    ASSERT_TRUE(nextRun.rebuild(openStreet));
    // Ground beside the wall must be found, or the miss at the wall's centre could just mean an
    // empty mesh.
    EXPECT_TRUE(nextRun.nearestWalkablePoint({-5.0f, 0.0f, 0.0f}, 0.5f).has_value());
    EXPECT_FALSE(nextRun.nearestWalkablePoint({0.0f, 0.0f, -2.0f}, 0.2f).has_value())
        << "the cached mesh, with the wall cut out, was not the one taken up";
}

TEST_F(NavMeshFileTest, ADamagedFileIsNeverTrustedAndTheMeshIsBuiltInstead) {
    const std::filesystem::path file = folder / "baked" / "street.walkable";
    bakeWalledMeshAsOpenStreet(file);
    std::string whole;
    {
        std::ifstream in(file, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(whole.size(), 200u);
    std::string flipped = whole;
    // XOR with a value other than zero is sure to change the byte, while the length stays right,
    // so size alone cannot give the damage away.
    flipped[whole.size() / 2] ^= 0x5a;
    const std::pair<const char*, std::string> damages[] = {
        {"cut short", whole.substr(0, whole.size() - 7)},
        {"overlong", whole + "tail"},
        {"a byte changed", flipped},
        {"not a mesh file", std::string(64, 'x')},
        {"empty", ""},
    };
    for (const auto& [what, content] : damages) {
        SCOPED_TRACE(what);
        {
            // The inner scope closes the stream, so the whole content is on disk before it is
            // loaded. Truncating keeps no rest of the previous, longer case.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << content;
        }
        // This is the very key the file was saved under, so a refusal of the nearly whole files
        // cannot be put down to other ground.
        EXPECT_FALSE(loadNavMesh(file, navigation.keyOf(NavigationWorld::groundOf(openStreet))));
        NavigationWorld fresh;
        fresh.setMeshFolders(folder / "baked", {});
        ASSERT_TRUE(fresh.rebuild(openStreet));
        // The wall's centre is walkable only on a mesh built from the open street; the baked one
        // has a hole there.
        EXPECT_TRUE(fresh.nearestWalkablePoint({0.0f, 0.0f, -2.0f}, 0.2f).has_value());
    }
}

TEST_F(NavMeshFileTest, ASceneNameThatIsNoPlainFileNameHasNoMeshFile) {
    for (const char* name : {"street", "UI_MainMenu", "loading-2"})
        EXPECT_TRUE(NavigationWorld::meshFile(folder, Scene(world, name, 0)).has_value()) << name;
    // An empty name, path separators, dots and spaces are each refused, so a scene name cannot
    // lead out of the folder.
    for (const char* name : {"", "../street", "a/b", "street.json", "a b"})
        EXPECT_FALSE(NavigationWorld::meshFile(folder, Scene(world, name, 0)).has_value()) << name;
    EXPECT_FALSE(NavigationWorld::meshFile({}, openStreet).has_value());
}

}  // namespace
}  // namespace longshot
