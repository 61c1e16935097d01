// The rifle in the player's hands in the chapter-one mission: exactly one model is drawn, the
// equipped rifle of the rifle shop or the gun of the gun list, and the scope of "ingamescope".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "armory_fixture.h"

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

}  // namespace
}  // namespace longshot::testing
