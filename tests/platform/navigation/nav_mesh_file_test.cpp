// Walkable meshes read from disk: a baked mesh is taken up only for the ground it was built
// from, a mesh built afresh is cached, and a damaged file is never trusted.
#include <gtest/gtest.h>

#include <DetourNavMesh.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/navigation/nav_mesh_file.h"
#include "platform/navigation/nav_surface.h"
#include "platform/navigation/navigation_world.h"

namespace longshot {
namespace {

// A 20 x 20 street, with or without a wall across its middle from z = -8 to 4.
void buildStreet(Scene& scene, bool withWall) {
    // The box is 1 high and centred at y = -0.5, which puts its top at y = 0, the height of the
    // points the tests ask about.
    auto& ground = scene.createObject("Ground").add<NavSurface>();
    ground.size = {20.0f, 1.0f, 20.0f};
    ground.center = {0.0f, -0.5f, 0.0f};
    // Both streets share the same ground box, so the wall is all that sets their keys and meshes
    // apart.
    if (!withWall) return;
    Object& wall = scene.createObject("Wall");
    // Centred at z = -2 with a length of 12, the wall leaves a gap at both ends of the ground; its
    // height of 2 around y = 1 makes it stand on the surface.
    wall.setPosition({0.0f, 1.0f, -2.0f});
    auto& box = wall.add<NavSurface>();
    box.obstacle = true;
    box.size = {1.0f, 2.0f, 12.0f};
}

// Sets up two streets that share the scene name "street", and so the file name street.walkable,
// but differ in their ground. Tests place one street's mesh under the other's key, and then tell
// from the shape of the mesh in use whether a file was read or the ground was built.
class NavMeshFileTest : public ::testing::Test {
protected:
    NavMeshFileTest() {
        std::random_device entropy;
        // The random part keeps test processes that run at the same time from sharing files.
        folder = std::filesystem::temp_directory_path() /
                 ("longshot-walkable-" + std::to_string(entropy()) + std::to_string(entropy()));
        navigation.setMeshFolders(folder / "baked", folder / "cache");
        buildStreet(openStreet, false);
        buildStreet(walledStreet, true);
    }
    // remove_all accepts a folder that does not exist, which matters for tests that write no file.
    ~NavMeshFileTest() override { std::filesystem::remove_all(folder); }

    // The length of the way across the street's middle on the mesh taken up for `scene`.
    float wayAcross(Scene& scene) {
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a float.
        EXPECT_TRUE(navigation.rebuild(scene));
        const auto corners = navigation.findPath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
        EXPECT_TRUE(corners.has_value());
        float length = 0.0f;
        // Without a path the loop is skipped and the length stays 0; the check above has already
        // recorded the failure.
        for (std::size_t i = 1; corners && i < corners->size(); ++i)
            length += glm::distance((*corners)[i - 1], (*corners)[i]);
        return length;
    }

    // The walled street's mesh under the key of the open street's ground.
    void bakeWalledMeshAsOpenStreet(const std::filesystem::path& file) {
        // The mesh disagrees with its key on purpose: a reader that trusts the key gets a street
        // with a wall, which building the open street would never give.
        const NavMeshPtr walled = buildNavMesh(NavigationWorld::groundOf(walledStreet), {});
        ASSERT_TRUE(walled);
        ASSERT_TRUE(
            saveNavMesh(*walled, navigation.keyOf(NavigationWorld::groundOf(openStreet)), file));
    }

    std::filesystem::path folder;
    NavigationWorld navigation;
    World world;
    // Members are initialised in the order they are declared, so world has to stay above the
    // scenes that take it here.
    Scene openStreet{world, "street", 2};
    Scene walledStreet{world, "street", 2};
};

TEST_F(NavMeshFileTest, TheKeyFollowsTheGroundButNotTheLastBitsOfItsArithmetic) {
    const std::vector<NavBox> open = NavigationWorld::groundOf(openStreet);
    std::vector<NavBox> nudged = open;
    // A shift of 0.00001 stands for rounding differences and must leave the key alone, while the
    // shift of 0.01 below is a real change of ground and must alter it.
    nudged[0].corners[3].x += 1e-5f;
    std::vector<NavBox> moved = open;
    moved[0].corners[3].x += 0.01f;
    std::vector<NavBox> obstacle = open;
    obstacle[0].obstacle = true;

    EXPECT_EQ(navigation.keyOf(open), navigation.keyOf(nudged));
    EXPECT_NE(navigation.keyOf(open), navigation.keyOf(moved));
    EXPECT_NE(navigation.keyOf(open), navigation.keyOf(obstacle));
    EXPECT_NE(navigation.keyOf(open), navigation.keyOf(NavigationWorld::groundOf(walledStreet)));
    NavBuildSettings wider;
    // The radius decides how far the mesh keeps from edges and walls, so a mesh built for another
    // agent must not match even on equal ground.
    wider.agentRadius = 0.5f;
    EXPECT_NE(navigation.keyOf(open), navMeshKey(open, wider));
}

TEST_F(NavMeshFileTest, ABakedMeshIsTakenUpForItsOwnGroundOnly) {
    // The way round the wall is the proof that the file was read, not the open street built.
    bakeWalledMeshAsOpenStreet(folder / "baked" / "street.walkable");
    // The straight way is 10 long. Round the wall's end at z = 4 each half is at least sqrt(5*5 +
    // 4*4), about 6.4, so the detour is about 12.8 before the agent's clearance is added, and that
    // takes it past 13.
    EXPECT_GT(wayAcross(openStreet), 13.0f);

    // Other ground: built afresh, and cached under its own key.
    NavigationWorld fresh;
    fresh.setMeshFolders(folder / "baked", folder / "cache");
    Scene other(world, "street", 2);
    buildStreet(other, false);
    // Moving the ground by 1 gives a new key, so the baked file with the same scene name no longer
    // applies.
    other.find("Ground")->setPosition({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(fresh.rebuild(other));
    EXPECT_EQ(navMeshFileKey(folder / "cache" / "street.walkable"),
              fresh.keyOf(NavigationWorld::groundOf(other)));
}

TEST_F(NavMeshFileTest, AMeshBuiltOnceIsReadFromTheCacheNextTime) {
    // No file exists yet, so this call builds the open street and leaves it in the cache; a length
    // near 10 shows the way is straight.
    EXPECT_LT(wayAcross(openStreet), 10.5f);
    const std::filesystem::path cached = folder / "cache" / "street.walkable";
    ASSERT_EQ(navMeshFileKey(cached), navigation.keyOf(NavigationWorld::groundOf(openStreet)));

    // Swapping the cached mesh for the walled one under the same key makes reading and rebuilding
    // tell apart in the checks below.
    bakeWalledMeshAsOpenStreet(cached);
    NavigationWorld nextRun;
    // With no baked folder, the cache is the only place a file can come from.
    nextRun.setMeshFolders({}, folder / "cache");
    ASSERT_TRUE(nextRun.rebuild(openStreet));
    EXPECT_TRUE(nextRun.nearestWalkablePoint({-5.0f, 0.0f, 0.0f}, 0.5f).has_value());
    // The point is in the middle of a wall 1 wide, so the nearest walkable ground is more than 0.5
    // away and a radius of 0.2 finds nothing. On an open street the point itself would be
    // walkable.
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
    // With over 200 bytes the middle one lies beyond the 32-byte file header, so the flip below
    // damages the tile and not the header.
    ASSERT_GT(whole.size(), 200u);
    std::string flipped = whole;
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
            // The inner block closes the stream, which puts the bytes on disk before loadNavMesh
            // opens the file.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << content;
        }
        // The key is the right one, so the refusal can only come from the damaged content.
        EXPECT_FALSE(loadNavMesh(file, navigation.keyOf(NavigationWorld::groundOf(openStreet))));
        NavigationWorld fresh;
        fresh.setMeshFolders(folder / "baked", {});
        ASSERT_TRUE(fresh.rebuild(openStreet));
        // Ground where the wall would be shows that the open street was built and nothing of the
        // damaged walled mesh was used.
        EXPECT_TRUE(fresh.nearestWalkablePoint({0.0f, 0.0f, -2.0f}, 0.2f).has_value());
    }
}

// A mesh file's bytes with Detour's tile laid open: where each array of the tile starts.
struct TileBytes {
    static constexpr std::size_t kFileHeader = 32;  // what the file puts before the tile
    std::string bytes;

    explicit TileBytes(std::string file) : bytes(std::move(file)) {}
    // Rounds up to a multiple of four, as Detour aligns each array of a tile: 6 becomes 9 and,
    // with the low two bits cleared, 8, while 12 stays 12.
    static std::size_t padded(std::size_t n) { return (n + 3) & ~std::size_t(3); }

    template <class T>
    T read(std::size_t at) const {
        // Copying avoids an unaligned access, since an offset into a string need not suit T. The
        // caller keeps at + sizeof(T) within the bytes.
        T value;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    }
    template <class T>
    void write(std::size_t at, const T& value) {
        std::memcpy(bytes.data() + at, &value, sizeof value);
    }
    dtMeshHeader header() const { return read<dtMeshHeader>(kFileHeader); }
    // The offsets below are worked out from the header's counts, so after an edit that changes a
    // count they point elsewhere. Find and edit array entries before changing counts.
    void change(const std::function<void(dtMeshHeader&)>& edit) {
        dtMeshHeader h = header();
        edit(h);
        write(kFileHeader, h);
    }
    std::size_t verts() const { return kFileHeader + padded(sizeof(dtMeshHeader)); }
    // A vertex is three floats, 12 bytes.
    std::size_t polys() const { return verts() + padded(12 * header().vertCount); }
    std::size_t details() const {
        // The links lie between the polygons and the detail meshes and take up room for
        // maxLinkCount entries, whether used or not.
        return polys() + padded(sizeof(dtPoly) * header().polyCount) +
               padded(sizeof(dtLink) * header().maxLinkCount);
    }
    std::size_t detailTris() const {
        return details() + padded(sizeof(dtPolyDetail) * header().detailMeshCount) +
               padded(12 * header().detailVertCount);
    }
    // Each detail triangle takes four bytes: three corner indices and one byte of edge flags.
    std::size_t nodes() const { return detailTris() + padded(4 * header().detailTriCount); }
    // The first bounding-volume node that is a leaf (or a branch).
    std::size_t node(bool leaf) const {
        // In Detour's tree a node with i of 0 or more is a leaf that names a polygon; a negative i
        // marks a branch and tells how many nodes to skip when its box is missed.
        for (int k = 0; k < header().bvNodeCount; ++k)
            if ((read<dtBVNode>(nodes() + k * sizeof(dtBVNode)).i >= 0) == leaf)
                return nodes() + k * sizeof(dtBVNode);
        ADD_FAILURE() << "no such node";
        return nodes();
    }
    // Changes the tile's first polygon, which is enough to break a rule that holds for each of
    // them.
    void editPoly(const std::function<void(dtPoly&)>& edit) {
        dtPoly poly = read<dtPoly>(polys());
        edit(poly);
        write(polys(), poly);
    }
};

TEST_F(NavMeshFileTest, AHostileTileWithARightChecksumIsRefusedBeforeDetourReadsIt) {
    const std::filesystem::path file = folder / "baked" / "street.walkable";
    bakeWalledMeshAsOpenStreet(file);
    std::string sound;
    {
        std::ifstream in(file, std::ios::binary);
        sound.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::uint64_t key = navigation.keyOf(NavigationWorld::groundOf(openStreet));
    const TileBytes tile(sound);
    ASSERT_GT(tile.header().polyCount, 1);
    // A tree of more than two nodes has both a branch and leaves, so node() finds either kind.
    ASSERT_GT(tile.header().bvNodeCount, 2);
    struct Hostile {
        const char* what;
        const char* reason;  // what the log line says is wrong
        std::function<void(TileBytes&)> edit;
    };
    // Each row breaks the tile in one way and names the reason expected in the log, which ties the
    // row to the check it is meant to trip.
    const Hostile hostile[] = {
        {"more polygons than the data", "not one detail mesh for each polygon",
         [](TileBytes& t) { t.change([](auto& h) { h.polyCount += 1000; }); }},
        {"every count that follows the polygons raised with them", "counts that do not match",
         [](TileBytes& t) {
             // Raising the three counts together keeps them consistent with each other, so only
             // the comparison with the amount of data can find the change.
             t.change([](auto& h) {
                 h.polyCount += 1;
                 h.detailMeshCount += 1;
                 h.offMeshBase += 1;
             });
         }},
        {"data added at the end", "counts that do not match",
         [](TileBytes& t) { t.bytes += std::string(64, '\0'); }},
        {"a vertex index beyond the vertices", "a polygon vertex beyond the vertices",
         [](TileBytes& t) {
             const int count = t.header().vertCount;
             // Valid indices end at count - 1. The count is read beforehand because the edit sees
             // nothing but the polygon.
             t.editPoly(
                 [count](dtPoly& p) { p.verts[1] = static_cast<unsigned short>(count + 5); });
         }},
        {"a vertex count beyond six", "a vertex count no polygon has",
         [](TileBytes& t) { t.editPoly([](dtPoly& p) { p.vertCount = 200; }); }},
        {"a neighbour beyond the polygons", "a neighbour beyond the polygons",
         [](TileBytes& t) {
             const int count = t.header().polyCount;
             // Detour stores a neighbour as its index plus one, with 0 for none, so the highest
             // valid value is count itself and count + 3 is beyond it.
             t.editPoly([count](dtPoly& p) { p.neis[0] = static_cast<unsigned short>(count + 3); });
         }},
        {"an off-mesh polygon", "a polygon that is not ground",
         [](TileBytes& t) {
             t.editPoly([](dtPoly& p) { p.setType(DT_POLYTYPE_OFFMESH_CONNECTION); });
         }},
        {"detail triangles beyond the detail data", "a detail mesh beyond the detail data",
         [](TileBytes& t) {
             dtPolyDetail d = t.read<dtPolyDetail>(t.details());
             // The first triangle index is set to the total, one past the last, so even a single
             // triangle falls outside the array.
             d.triBase = static_cast<unsigned>(t.header().detailTriCount);
             t.write(t.details(), d);
         }},
        {"a detail corner beyond its vertices", "a detail triangle corner beyond its vertices",
         [](TileBytes& t) {
             const dtPolyDetail d = t.read<dtPolyDetail>(t.details());
             t.write(t.detailTris() + d.triBase * 4, static_cast<unsigned char>(250));
         }},
        {"a leaf naming no polygon", "a bounding-volume node beyond its array",
         [](TileBytes& t) {
             const std::size_t at = t.node(true);
             dtBVNode n = t.read<dtBVNode>(at);
             // Polygon indices run from 0 to polyCount - 1, which makes this the first one out of
             // range.
             n.i = t.header().polyCount;
             t.write(at, n);
         }},
        {"a branch skipping past the nodes", "a bounding-volume node beyond its array",
         [](TileBytes& t) {
             dtBVNode n = t.read<dtBVNode>(t.node(false));
             n.i = -(t.header().bvNodeCount + 5);
             t.write(t.node(false), n);
         }},
        {"a branch skipping the lowest integer", "a bounding-volume node beyond its array",
         [](TileBytes& t) {
             dtBVNode n = t.read<dtBVNode>(t.node(false));
             // INT_MIN has no positive counterpart in an int, so a check that simply negated the
             // skip would overflow.
             n.i = INT_MIN;
             t.write(t.node(false), n);
         }},
        {"bounds without width", "bounds that are no box",
         [](TileBytes& t) { t.change([](auto& h) { h.bmax[0] = h.bmin[0]; }); }},
        {"bounds beyond a float", "bounds that are no box",
         [](TileBytes& t) { t.change([](auto& h) { h.bmax[2] = INFINITY; }); }},
        {"a quantisation past 16 bits", "bounds that are no box",
         [](TileBytes& t) { t.change([](auto& h) { h.bvQuantFactor = 1e6f; }); }},
        {"a vertex that is no number", "a vertex outside the tile's bounds",
         [](TileBytes& t) { t.write(t.verts() + 4, NAN); }},
        {"a vertex far outside the bounds", "a vertex outside the tile's bounds",
         [](TileBytes& t) { t.write(t.verts() + 8, 1e20f); }},
        {"bounds far from the origin", "bounds that are no box",
         [](TileBytes& t) { t.change([](auto& h) { h.bmax[2] = 1e23f; }); }},
        {"detail triangles without an outline", "detail triangles have no outline",
         [](TileBytes& t) {
             const dtPolyDetail d = t.read<dtPolyDetail>(t.details());
             // Offset 3 is the flag byte of a triangle. Clearing it for all the triangles of this
             // polygon leaves none of their edges marked as lying on the outline.
             for (unsigned k = 0; k < d.triCount; ++k)
                 t.write(t.detailTris() + (d.triBase + k) * 4 + 3, static_cast<unsigned char>(0));
         }},
        {"a polygon without detail triangles", "without detail triangles",
         [](TileBytes& t) {
             dtPolyDetail d = t.read<dtPolyDetail>(t.details());
             d.triCount = 0;
             t.write(t.details(), d);
         }},
        {"another Detour version", "not a tile of this Detour version",
         [](TileBytes& t) { t.change([](auto& h) { h.version = 6; }); }},
        {"a tile off the grid's origin", "not the grid's one tile",
         [](TileBytes& t) { t.change([](auto& h) { h.x = 7; }); }},
    };
    std::string warned;
    const LogSink previous =
        setLogSink([&](LogLevel, std::string_view line) { warned = std::string(line); });
    for (const auto& [what, reason, edit] : hostile) {
        SCOPED_TRACE(what);
        // Each row starts from the undamaged bytes, so edits do not add up.
        TileBytes changed(sound);
        edit(changed);
        // Sealing gives the changed bytes a matching checksum; without it the checksum would
        // refuse the file before the tile's content was examined.
        ASSERT_TRUE(sealNavMeshFileBytes(changed.bytes));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << changed.bytes;
        // The sink keeps the last line it was given, so a message left from the previous row could
        // satisfy the checks below.
        warned.clear();
        EXPECT_FALSE(loadNavMesh(file, key));
        EXPECT_NE(warned.find("damaged ("), std::string::npos) << warned;
        // Without the reason, a row would also pass when the tile was refused for some other
        // fault.
        EXPECT_NE(warned.find(reason), std::string::npos) << warned;
        NavigationWorld fresh;
        fresh.setMeshFolders(folder / "baked", {});
        ASSERT_TRUE(fresh.rebuild(openStreet)) << "built instead";
        EXPECT_TRUE(fresh.nearestWalkablePoint({0.0f, 0.0f, -2.0f}, 0.2f).has_value());
    }
    // The sink writes to a local variable, so it must be replaced before that variable goes out of
    // scope.
    setLogSink(previous);
    // The sound file, sealed again, still loads: the check refuses only what is wrong.
    std::string resealed = sound;
    ASSERT_TRUE(sealNavMeshFileBytes(resealed));
    EXPECT_EQ(resealed, sound);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << sound;
    // This is the counterpart to the rows above: with the same path and key the file loads, so the
    // refusals came from the edits.
    EXPECT_TRUE(loadNavMesh(file, key));
}

TEST_F(NavMeshFileTest, ACachedMeshThatFailsIsDeletedAndBuiltAgain) {
    const std::filesystem::path cached = folder / "cache" / "street.walkable";
    bakeWalledMeshAsOpenStreet(cached);
    std::string hostile;
    {
        std::ifstream in(cached, std::ios::binary);
        hostile.assign(std::istreambuf_iterator<char>(in), {});
    }
    TileBytes tile(hostile);
    // The count no longer fits the data, yet the new seal below makes the checksum right, so the
    // cached file fails on its content.
    tile.change([](dtMeshHeader& h) { h.polyCount += 1000; });
    ASSERT_TRUE(sealNavMeshFileBytes(tile.bytes));
    std::ofstream(cached, std::ios::binary | std::ios::trunc) << tile.bytes;

    NavigationWorld nextRun;
    nextRun.setMeshFolders({}, folder / "cache");
    ASSERT_TRUE(nextRun.rebuild(openStreet));
    // Loading from the same path under the same key succeeds only if the rebuild replaced the bad
    // file.
    const NavMeshPtr replaced =
        loadNavMesh(cached, navigation.keyOf(NavigationWorld::groundOf(openStreet)));
    ASSERT_TRUE(replaced) << "the cache holds the mesh built afresh";

    // With nothing to put in its place (the folder refuses the new file), the bad copy still goes.
    std::ofstream(cached, std::ios::binary | std::ios::trunc) << tile.bytes;
    // A directory occupies the name the save needs for its unfinished file, so the new mesh cannot
    // be written. The rebuild still succeeds, from memory.
    std::filesystem::create_directory(folder / "cache" / "street.walkable.partial");
    NavigationWorld noSave;
    noSave.setMeshFolders({}, folder / "cache");
    ASSERT_TRUE(noSave.rebuild(openStreet));
    EXPECT_FALSE(std::filesystem::exists(cached));
}

TEST_F(NavMeshFileTest, AMeshLinkedFromOutsideItsFolderIsNotRead) {
    const std::filesystem::path outside = folder / "outside.walkable";
    bakeWalledMeshAsOpenStreet(outside);
    // Nothing has been saved under the baked folder in this test, so it has to be created before
    // the link can be placed in it.
    std::filesystem::create_directories(folder / "baked");
    std::filesystem::create_symlink(outside, folder / "baked" / "street.walkable");
    // Following the link would have brought in the walled mesh and a way longer than 13.
    EXPECT_LT(wayAcross(openStreet), 10.5f) << "the open street was built, the link not followed";
}

TEST_F(NavMeshFileTest, ASceneNameThatIsNoPlainFileNameHasNoMeshFile) {
    for (const char* name : {"street", "UI_MainMenu", "loading-2"})
        EXPECT_TRUE(NavigationWorld::meshFile(folder, Scene(world, name, 0)).has_value()) << name;
    // An empty name, slashes, dots and spaces are turned down, so a scene name cannot lead out of
    // the mesh folder.
    for (const char* name : {"", "../street", "a/b", "street.json", "a b"})
        EXPECT_FALSE(NavigationWorld::meshFile(folder, Scene(world, name, 0)).has_value()) << name;
    // The scene name is a good one here; it is the empty folder that leaves no file to name.
    EXPECT_FALSE(NavigationWorld::meshFile({}, openStreet).has_value());
}

}  // namespace
}  // namespace longshot
