// The armory's rooms as a player sees them: every rifle rests on its stand (its lowest point on
// the stand's top, the middle of its footprint over it) in the showroom, the gun list and the
// shop; and what the rooms show in 3D for the player to look at, the upgrade board's selection
// frame and the gun list's rifle, is never under a control, on screens from 4:3 to 21:9.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "armory_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"

namespace longshot::testing {
namespace {

// Measures objects by the box round their meshes and uses it for two checks. In space, a rifle's
// box is compared with the box of its stand. On the screen, the box's corners go through the
// scene's camera into a rectangle, which is then held against the rectangles of the drawn widgets
// at several screen sizes. The measuring ignores whether an object is shown, so a test that cares
// about that has to ask separately.
struct Bounds {
    glm::vec3 low{std::numeric_limits<float>::max()};
    // Both corners start inside out, so the first point gathered replaces them. The lowest float
    // is -max(), as min() is the smallest positive normal one. A box that gathered nothing stays
    // inside out.
    glm::vec3 high{-std::numeric_limits<float>::max()};

    glm::vec3 middle() const { return (low + high) * 0.5f; }
};

// The box round the meshes under `root`, shown or not, leaving out its mirror image in the
// floor.
void gather(const Object& root, Bounds& bounds) {
    // Returns before the children are visited, so the whole mirrored subtree is left out. Counted
    // in, it would pull the low corner down below the stand.
    if (root.name() == "Reflection") return;
    if (const MeshRenderer* mesh = root.get<MeshRenderer>()) {
        // The matrix carries the corners of a unit cube, half a unit either side of zero, to the
        // mesh's place. The result is an axis-aligned box, so a turned mesh gets a roomier one: a
        // unit cube turned 45 degrees about y measures about 1.41 in x and z.
        const glm::mat4 shape = mesh->shapeMatrix();
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f}) {
                    const glm::vec3 p(shape * glm::vec4(x, y, z, 1.0f));
                    bounds.low = glm::min(bounds.low, p);
                    bounds.high = glm::max(bounds.high, p);
                }
    }
    for (std::size_t i = 0; i < root.childCount(); ++i) gather(*root.child(i), bounds);
}

Bounds boundsOf(const Object& root) {
    Bounds bounds;
    gather(root, bounds);
    return bounds;
}

// One stand and the rifles measured against it; the models of a display share a single stand.
struct Stand {
    std::string stand;
    std::vector<std::string> rifles;
};

// Both ends are included: from 0 to 10 gives eleven paths. A `from` above `to` gives an empty
// list.
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> paths;
    for (int n = from; n <= to; ++n) paths.push_back(prefix + std::to_string(n));
    return paths;
}

TEST(ArmoryRooms, EveryRifleRestsOnItsStand) {
    struct Room {
        const char* scene;
        std::vector<Stand> stands;
    };
    std::vector<Room> rooms = {
        {"barracks",
         {{"GunsAndAmbiance/Plinth/Top", numbered("GunsAndAmbiance/Display/Gun", 1, 6)}}},
        {"Gunselection", {{"Display/Pedestal/Top", numbered("Display/Rifles/Gun", 0, 10)}}},
        {"armory", {{"Display/Pedestal/Top", numbered("Display/Rifles/Rifle", 1, 9)}}}};
    // Each rack has a stand of its own, so these six pairs can't share an entry. They go to
    // rooms[0], which must stay the barracks.
    for (int n = 1; n <= 6; ++n) {
        const std::string rack = "GunsAndAmbiance/Rack/Rack" + std::to_string(n);
        rooms[0].stands.push_back({rack + "/Stand", {rack + "/Rifle"}});
    }
    for (const Room& room : rooms) {
        ArmoryWorld world;
        world.open(room.scene);
        for (const Stand& stand : room.stands) {
            const Bounds top = boundsOf(world.object(stand.stand));
            for (const std::string& path : stand.rifles) {
                SCOPED_TRACE(std::string(room.scene) + " " + path);
                const Bounds rifle = boundsOf(world.object(path));
                // The tolerance works both ways, so a rifle that floats fails as well as one that
                // sinks in.
                EXPECT_NEAR(rifle.low.y, top.high.y, 0.005f) << "resting on " << stand.stand;
                const glm::vec3 middle = rifle.middle();
                // Just the middle of the footprint has to lie over the stand, so a long rifle may
                // stick out at both ends.
                EXPECT_GE(middle.x, top.low.x);
                EXPECT_LE(middle.x, top.high.x);
                EXPECT_GE(middle.z, top.low.z);
                EXPECT_LE(middle.z, top.high.z);
            }
        }
    }
}

struct Screen {
    const char* name;
    glm::vec2 size;
};
constexpr Screen kScreens[] = {
    {"4:3", {1024, 768}}, {"16:9", {1280, 720}}, {"20:9", {1280, 576}}, {"21:9", {1680, 720}}};

// Edges that merely touch don't count: a rectangle ending at x = 100 and one starting at 100 are
// apart. A rectangle left inside out overlaps nothing.
bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class ClearOfTheInterface : public ::testing::Test {
protected:
    // Where the meshes under `path` appear on a screen of `size` through the scene's camera.
    ScreenRect onScreen(const std::string& path, const std::string& cameraPath, glm::vec2 size) {
        const Bounds b = boundsOf(world_.object(path));
        const Camera& camera = world_.component<Camera>(cameraPath);
        ScreenRect rect{glm::vec2(std::numeric_limits<float>::max()),
                        glm::vec2(-std::numeric_limits<float>::max())};
        for (float x : {b.low.x, b.high.x})
            for (float y : {b.low.y, b.high.y})
                for (float z : {b.low.z, b.high.z}) {
                    // The rectangle encloses all eight projected corners, so it can be larger than
                    // the drawn shape and the check errs on the strict side.
                    const auto p = camera.worldToScreenPoint({x, y, z}, size);
                    EXPECT_TRUE(p.has_value()) << path << " behind the camera";
                    // EXPECT_TRUE lets the test run on after a failure, so an empty result has to
                    // be skipped before it is read.
                    if (!p) continue;
                    rect.min = glm::min(rect.min, glm::vec2(*p));
                    rect.max = glm::max(rect.max, glm::vec2(*p));
                }
        return rect;
    }

    // The shown widgets that draw something, short of those over the whole screen, that
    // `rect` lies under.
    std::string controlsOver(const ScreenRect& rect, glm::vec2 size) {
        Harness& harness = world_.harness();
        // The size must match the one `rect` was projected with, or the two sets of rectangles
        // couldn't be compared.
        harness.ui().setScreenSize(size);
        for (std::size_t i = 0; i < harness.scene().rootCount(); ++i)
            harness.ui().screenRectOf(*harness.scene().root(i));
        std::ostringstream over;
        for (const WidgetView& v : harness.ui().views()) {
            const bool draws =
                (v.image && v.image->color.a > 0) || (v.label && !v.label->text.empty());
            const glm::vec2 extent = v.rect.size();
            // At 1280 by 720 the limit is 829,440 of 921,600 square pixels. A backdrop above it
            // would otherwise count as covering everything.
            if (!draws || v.alpha <= 0.0f || extent.x * extent.y > 0.9f * size.x * size.y) continue;
            // A clipped widget counts with its visible part alone, so the cut-off part can't cause
            // a failure.
            if (overlap(rect, v.clip ? v.rect.intersect(*v.clip) : v.rect))
                over << v.object->path() << ' ';
        }
        return over.str();
    }

    ArmoryWorld world_;
};

constexpr const char* kBoard = "GunsAndAmbiance/UpgradeBoard";
constexpr const char* kTracks[] = {"Damage", "Range", "Stability", "Zoom"};

// Checks the frame where it stands on opening, then again after each track is picked, as the frame
// moves over the board.
TEST_F(ClearOfTheInterface, TheUpgradeBoardsFrameAtRestAndOnEveryTrack) {
    world_.open("barracks");
    const std::string frame = std::string(kBoard) + "/SelectionBox";
    const std::string camera = "CameraPivot/Camera";
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        EXPECT_EQ(controlsOver(onScreen(frame, camera, screen.size), screen.size), "") << "at rest";
    }
    world_.tap("Canvas/MainPanel/WeaponsPanel/UpgradeButton");
    world_.frames(30);
    for (const char* track : kTracks) {
        world_.tap(std::string("Canvas/UpgradePanel/") + track + "/Pick");
        world_.frames(40);
        const glm::vec3 box = world_.object(frame).position();
        const glm::vec3 point =
            world_.object(std::string(kBoard) + "/" + track + "/Point").position();
        // Makes sure the frame has reached the picked track before it is measured; otherwise the
        // checks below would pass or fail for the wrong place. Depth is left out of the distance.
        ASSERT_LE(glm::distance(glm::vec2(box), glm::vec2(point)), 1.0f) << track;
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(std::string(screen.name) + " on " + track);
            EXPECT_EQ(controlsOver(onScreen(frame, camera, screen.size), screen.size), "");
            EXPECT_EQ(controlsOver(onScreen(std::string(kBoard) + "/" + track, camera, screen.size),
                                   screen.size),
                      "")
                << "the track itself";
        }
    }
}

TEST_F(ClearOfTheInterface, TheGunListsRifleForEveryEntry) {
    world_.open("Gunselection");
    for (int entry = 0; entry <= 10; ++entry) {
        world_.tap("Canvas/GunScreen/List/Entry" + std::to_string(entry));
        world_.frames(2);
        const std::string gun = "Display/Rifles/Gun" + std::to_string(entry);
        // boundsOf() measures hidden meshes too, so without this check a rifle that never came up
        // would still be tested.
        ASSERT_TRUE(world_.shown(gun));
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(gun + " at " + screen.name);
            EXPECT_EQ(controlsOver(onScreen(gun, "Camera", screen.size), screen.size), "");
        }
    }
}

}  // namespace
}  // namespace longshot::testing
