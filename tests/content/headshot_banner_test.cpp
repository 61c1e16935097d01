// The headshot banner of every mission scene says what the level it plays pays for a headshot:
// chapter one's bonus, and no bonus on a region's level, which pays none.
#include <gtest/gtest.h>

#include <string_view>

#include "level_walks.h"
#include "mission/raycasting.h"
#include "platform/ui/label.h"
#include "progress/keys.h"

namespace longshot {
namespace {

TEST(HeadshotBanner, SaysTheBonusOfTheLevelPlayed) {
    struct Case {
        const char* scene;
        std::string_view levelKey;
        int level;
        const char* said;
    };
    const Case cases[] = {
        {"chapter_one", keys::kCurrentMission, 3, "+100 CASH  +10 GOLD"},
        {"trainyard", keys::kLevelNumber, 2, ""},
        {"ship", keys::kLevelNumber, 3, ""},
        {"destroyedcity", keys::kLevelNumber, 1, ""},
    };
    for (const Case& c : cases) {
        level_walks::LoadedLevel game(c.scene, c.levelKey, c.level);
        ASSERT_TRUE(game.loaded()) << c.scene;
        const Object* banner = game.scene().find("Canvas/HeadShot");
        ASSERT_NE(banner, nullptr) << c.scene;
        // What the ray caster and the bullet say of a kill through the head.
        Raycasting::headShot = true;
        game.harness().frames(1);
        EXPECT_TRUE(banner->shown()) << c.scene;
        EXPECT_EQ(banner->find("Bonus")->get<Label>()->text, c.said) << c.scene;
    }
}

}  // namespace
}  // namespace longshot
