// The scripted game's data folder: a fresh one goes with the game, a named one is the user's.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/harness/harness.h"
#include "platform/store/data_folder.h"

namespace longshot {
namespace {

TEST(ScriptedGame, AFreshDataFolderGoesWithTheGameAndANamedOneStays) {
    std::filesystem::path fresh;
    {
        Harness game;
        fresh = game.dataFolder();
        game.store().writeInt("kept", 1);
        game.frames(1);
        EXPECT_TRUE(std::filesystem::exists(fresh / "progress.db"));
    }
    EXPECT_FALSE(std::filesystem::exists(fresh));

    const TemporaryDataFolder parent;
    HarnessOptions named;
    named.dataFolder = parent.path() / "mine";
    {
        Harness game(named);
        game.store().writeInt("kept", 1);
        game.frames(1);
    }
    EXPECT_TRUE(std::filesystem::exists(named.dataFolder / "progress.db"));
    Harness again(named);
    EXPECT_EQ(again.store().readInt("kept"), 1);
}

}  // namespace
}  // namespace longshot
