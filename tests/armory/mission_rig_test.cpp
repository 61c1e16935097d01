// The rifle in the player's hands in the chapter-one mission: exactly one model is drawn, the
// equipped rifle of the rifle shop or the gun of the gun list, and the scope of "ingamescope",
// through which the drawn rifle's own reticle shows in that scope's lens.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "armory_fixture.h"
#include "platform/ui/drawn_pictures.h"
#include "platform/ui/image.h"

namespace longshot::testing {
namespace {

constexpr const char* kFrame = "Player/View/Rifle/Frame";

class MissionRig : public ::testing::Test {
protected:
    void enter() {
        world_.store(keys::kCurrentMission, 1);
        world_.open("chapter_one");
    }
    // The names of the drawn models under the rifle display and the gun-list mount.
    std::vector<std::string> drawn() {
        std::vector<std::string> names;
        for (const char* group : {"Weapons", "Guns"}) {
            const Object& parent = world_.object(std::string(kFrame) + "/" + group);
            for (std::size_t i = 0; i < parent.childCount(); ++i)
                if (parent.child(i)->shown() && parent.child(i)->childCount() > 0)
                    names.push_back(std::string(group) + "/" + parent.child(i)->name());
        }
        return names;
    }

    ArmoryWorld world_;
};

TEST_F(MissionRig, TheEquippedRifleIsTheOneInHand) {
    for (int rifle = 1; rifle <= 9; ++rifle) {
        SCOPED_TRACE(rifle);
        world_.store(keys::kInGameSniper, rifle);
        world_.store(keys::kGunNum, 0);
        enter();
        EXPECT_EQ(drawn(), std::vector<std::string>{"Weapons/Rifle" + std::to_string(rifle)});
        EXPECT_EQ(world_.stored(keys::kInGameSniper), rifle);
    }
}

TEST_F(MissionRig, WithNoRifleEquippedOneOfTheFirstFourIsDrawn) {
    for (int stored : {0, 10, -3}) {
        SCOPED_TRACE(stored);
        world_.store(keys::kInGameSniper, stored);
        enter();
        const int rifle = world_.stored(keys::kInGameSniper);
        EXPECT_GE(rifle, 1);
        EXPECT_LE(rifle, 4);
        EXPECT_EQ(drawn(), std::vector<std::string>{"Weapons/Rifle" + std::to_string(rifle)});
    }
}

TEST_F(MissionRig, AGunOfTheGunListReplacesTheRifleDisplay) {
    world_.store(keys::kInGameSniper, 2);
    world_.store(keys::kGunNum, 3);
    enter();
    EXPECT_EQ(drawn(), std::vector<std::string>{"Guns/Gun3"});
    // A number past the gun list's models leaves the rifle display's rifle in hand.
    world_.store(keys::kGunNum, 99);
    enter();
    EXPECT_EQ(drawn(), std::vector<std::string>{"Weapons/Rifle2"});
}

TEST_F(MissionRig, TheStoredScopeIsMounted) {
    world_.store(keys::kInGameScope, 1);
    enter();
    const Object& scopes = world_.object(std::string(kFrame) + "/Scopes");
    ASSERT_EQ(scopes.childCount(), 8u);
    for (std::size_t i = 0; i < scopes.childCount(); ++i)
        EXPECT_EQ(scopes.child(i)->shown(), i == 1) << i;
    world_.store(keys::kInGameScope, 8);
    enter();
    const Object& none = world_.object(std::string(kFrame) + "/Scopes");
    for (std::size_t i = 0; i < none.childCount(); ++i) EXPECT_FALSE(none.child(i)->shown()) << i;
}

TEST_F(MissionRig, EachRifleShowsItsOwnReticleInTheStoredScopesLens) {
    auto picture = [&] { return world_.component<Image>("Canvas/ScopePanel").sprite; };
    std::set<std::string> reticles;
    for (int rifle = 1; rifle <= 9; ++rifle) {
        SCOPED_TRACE(rifle);
        world_.store(keys::kInGameSniper, rifle);
        world_.store(keys::kGunNum, 0);
        world_.store(keys::kInGameScope, 1);
        enter();
        EXPECT_NE(registeredPicture(picture()), nullptr) << picture();
        EXPECT_TRUE(picture().ends_with(".1")) << picture();
        reticles.insert(picture());
    }
    EXPECT_EQ(reticles.size(), 9u);
    // One rifle through each scope: eight lenses of one reticle.
    std::set<std::string> lenses;
    for (int scope = 0; scope < 8; ++scope) {
        world_.store(keys::kInGameSniper, 3);
        world_.store(keys::kInGameScope, scope);
        enter();
        EXPECT_NE(registeredPicture(picture()), nullptr) << picture();
        lenses.insert(picture().substr(0, picture().rfind('.')));
        EXPECT_EQ(picture().substr(picture().rfind('.') + 1), std::to_string(scope)) << picture();
    }
    EXPECT_EQ(lenses.size(), 1u) << "the same reticle";
    // A gun of the gun list shows the reticle of the table rifle it is built on, in a lens.
    world_.store(keys::kGunNum, 3);
    world_.store(keys::kInGameScope, 1);
    enter();
    EXPECT_NE(registeredPicture(picture()), nullptr) << picture();
}

TEST_F(MissionRig, AScopeOutsideTheEightLeavesThePictureAsTheSceneSetIt) {
    // No rifle's controller chooses a picture, so every rifle leaves the scene's own.
    std::set<std::string> pictures;
    for (int scope : {8, -1}) {
        for (int rifle : {2, 7}) {
            world_.store(keys::kInGameScope, scope);
            world_.store(keys::kInGameSniper, rifle);
            enter();
            pictures.insert(world_.component<Image>("Canvas/ScopePanel").sprite);
        }
    }
    EXPECT_EQ(pictures.size(), 1u);
}

}  // namespace
}  // namespace longshot::testing
