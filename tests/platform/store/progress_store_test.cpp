// The progress store's contract: typed values by case-sensitive key, defaults, and what a
// reopened store still holds.
#include "platform/store/progress_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "store_fixture.h"

namespace longshot {
namespace {

// A key that is missing or holds another type reads as 0, 0.0 or empty text, without an error.
TEST(ProgressStore, MissingKeysAndOtherTypesReadTheDefault) {
    ProgressStore store;
    EXPECT_FALSE(store.hasKey("cash"));
    EXPECT_EQ(store.readInt("cash"), 0);
    EXPECT_EQ(store.readFloat("volume"), 0.0f);
    EXPECT_EQ(store.readText("energyTime"), "");

    store.writeText("energyTime", "8/16/2017 2:23:00 PM");
    EXPECT_TRUE(store.hasKey("energyTime"));
    // Text isn't parsed as a number: the result is 0, not the 8 it starts with.
    EXPECT_EQ(store.readInt("energyTime"), 0);
    EXPECT_EQ(store.readFloat("energyTime"), 0.0f);

    // A write under another type replaces the value.
    store.writeInt("energyTime", 7);
    EXPECT_EQ(store.readText("energyTime"), "");
    EXPECT_EQ(store.readInt("energyTime"), 7);
}

// Two spellings of one word hold 4 and 1 side by side, so neither write may replace the other.
TEST(ProgressStore, KeysAreCaseSensitive) {
    ProgressStore store;
    store.writeInt("SelectedGun", 4);
    store.writeInt("selectedgun", 1);
    store.writeInt("Gun3", 1);
    EXPECT_EQ(store.readInt("SelectedGun"), 4);
    EXPECT_EQ(store.readInt("selectedgun"), 1);
    EXPECT_FALSE(store.hasKey("gun3"));
    EXPECT_FALSE(store.hasKey("SELECTEDGUN"));
}

// Reads remember what they found for the text at an address: a buffer that holds one key and
// then another, a key cut short, a key missing until written, and keys gone with deleteAll must
// each read their own value.
TEST(ProgressStore, AKeyReadsItsOwnValueWhereverItsTextLies) {
    ProgressStore store;
    store.writeInt("mission2", 1);
    store.writeInt("mission3", 3);
    std::string key = "mission2";
    EXPECT_EQ(store.readInt(key), 1);
    key[7] = '3';  // the same buffer, now another key
    EXPECT_EQ(store.readInt(key), 3);
    EXPECT_FALSE(store.hasKey(std::string_view(key).substr(0, 7)));
    key[7] = '4';
    EXPECT_FALSE(store.hasKey(key));
    store.writeInt("mission4", 4);
    EXPECT_EQ(store.readInt(key), 4);
    key[7] = '3';
    store.writeInt(key, 6);
    EXPECT_EQ(store.readInt("mission3"), 6);
    store.deleteAll();
    EXPECT_EQ(store.readInt(key), 0);
    store.writeInt("mission3", 5);
    EXPECT_EQ(store.readInt(key), 5);

    // A progress file loaded replaces every key: the old ones go, missing ones may come.
    EXPECT_FALSE(store.hasKey("mission5"));
    std::string problem;
    ASSERT_TRUE(store.replaceAll({{"mission5", 7}, {"cash", 2}}, problem)) << problem;
    EXPECT_EQ(store.readInt(key), 0);
    EXPECT_EQ(store.readInt("mission5"), 7);
    store.writeInt(key, 8);
    EXPECT_EQ(store.readInt("mission3"), 8);
}
// The end-of-frame flush asks whether there is anything to save (a browser copies its data
// folder only then): a value written again unchanged, as settings are every frame, is not.
TEST(ProgressStore, OnlyRealChangesWaitForTheFlush) {
    ProgressStore store;
    EXPECT_FALSE(store.hasUnsavedChanges());
    store.writeInt("cash", 5);
    store.writeFloat("volume", 0.5f);
    EXPECT_TRUE(store.hasUnsavedChanges());
    store.flush();
    EXPECT_FALSE(store.hasUnsavedChanges());
    store.writeInt("cash", 5);
    store.writeFloat("volume", 0.5f);
    EXPECT_FALSE(store.hasUnsavedChanges()) << "the same values again";
    store.writeFloat("volume", -0.0f);
    EXPECT_TRUE(store.hasUnsavedChanges());
    store.flush();
    store.deleteAll();
    EXPECT_TRUE(store.hasUnsavedChanges()) << "a wipe waits too";
}

// Screens look again at what they show only when the change count moved: it must move with
// every change of what the store holds, and with nothing else.
TEST(ProgressStore, TheChangeCountMovesWithWhatTheStoreHoldsAndNothingElse) {
    ProgressStore store;
    std::uint64_t before = store.changeCount();
    const auto moved = [&] {
        const bool changed = store.changeCount() != before;
        before = store.changeCount();
        return changed;
    };
    store.writeInt("cash", 5);
    EXPECT_TRUE(moved()) << "a new key";
    store.writeInt("cash", 5);
    store.readInt("cash");
    store.readText("missing");
    store.flush();
    EXPECT_FALSE(moved()) << "the same value again, reads, a flush";
    store.writeInt("cash", 6);
    EXPECT_TRUE(moved()) << "a new value";
    store.writeFloat("cash", 6.0f);
    EXPECT_TRUE(moved()) << "the same number as another type";
    store.deleteAll();
    EXPECT_TRUE(moved()) << "a wipe";
    std::string problem;
    ASSERT_TRUE(store.replaceAll({{"cash", 6.0f}}, problem)) << problem;
    EXPECT_TRUE(moved()) << "a progress file loaded";
    store.writeFloat("cash", 6.0f);
    EXPECT_FALSE(moved()) << "what the file brought, written again";
}

// A folder that successive stores share, so the second reads what the first saved, and a log to
// check for errors.
class SavedStore : public ::testing::Test {
protected:
    TempFolder folder;
    LogCapture log;
};

TEST_F(SavedStore, ReopenedStoreHoldsEveryValueExactly) {
    // Quotes and a semicolon would break a statement pasted together from text.
    const std::string awkwardKey = "it's a \"key\"; DROP TABLE progress; --";
    // Holds a line break, a three-byte UTF-8 character and a zero byte in the middle.
    static constexpr char kAwkwardText[] = "8/16/2017 2:23:00 PM\n\xE2\x82\xAC\0end";
    // The length is passed because construction from a plain pointer would stop at the zero byte.
    // Subtracting 1 drops the terminator.
    const std::string awkwardText(kAwkwardText, sizeof kAwkwardText - 1);
    {
        ProgressStore store(folder.path());
        EXPECT_TRUE(store.savesToDisk());
        store.writeInt("cash", 2'147'483'647);
        // The smallest int is written as a subtraction, since 2147483648 itself doesn't fit an
        // int.
        store.writeInt("gold", -2'147'483'647 - 1);
        store.writeFloat("sensitivity", 0.1f);
        store.writeFloat("negativeZero", -0.0f);
        store.writeText(awkwardKey, awkwardText);
        store.writeText("name", "");
        store.writeInt("SelectedGun", 2);
        store.writeInt("selectedgun", 1);
        store.flush();
        // Written after the last flush: saved when the store closes on a normal exit.
        store.writeInt("xp", 35);
    }
    // The first store was closed by the end of its block, so these values come from disk.
    ProgressStore store(folder.path());
    EXPECT_EQ(store.readInt("cash"), 2'147'483'647);
    EXPECT_EQ(store.readInt("gold"), -2'147'483'647 - 1);
    EXPECT_EQ(store.readFloat("sensitivity"), 0.1f);
    // Negative zero equals zero, so only the sign bit shows that it survived.
    EXPECT_TRUE(std::signbit(store.readFloat("negativeZero")));
    EXPECT_EQ(store.readText(awkwardKey), awkwardText);
    EXPECT_TRUE(store.hasKey("name"));
    EXPECT_EQ(store.readInt("name"), 0) << "an empty text stays a text";
    EXPECT_EQ(store.readInt("SelectedGun"), 2);
    EXPECT_EQ(store.readInt("selectedgun"), 1);
    EXPECT_EQ(store.readInt("xp"), 35);
    EXPECT_EQ(log.count(LogLevel::Error), 0) << log.all();
}

TEST_F(SavedStore, DeleteAllIsSavedWithTheWritesAfterIt) {
    {
        ProgressStore store(folder.path());
        store.writeInt("cash", 500);
        store.writeInt("init", 1);
        store.flush();
        // Both values are already flushed, so the deletion has to reach the disk as well as
        // memory.
        store.deleteAll();
        EXPECT_FALSE(store.hasKey("cash"));
        store.writeFloat("volume", 0.5f);
        store.flush();
    }
    ProgressStore store(folder.path());
    EXPECT_FALSE(store.hasKey("cash"));
    EXPECT_FALSE(store.hasKey("init"));
    EXPECT_EQ(store.readFloat("volume"), 0.5f);
}

// The number is flushed before the text replaces it, so the reopened store must not find the old
// type.
TEST_F(SavedStore, TypeChangeOfAKeyIsSaved) {
    {
        ProgressStore store(folder.path());
        store.writeInt("energyTime", 3);
        store.flush();
        store.writeText("energyTime", "3");
    }
    ProgressStore store(folder.path());
    EXPECT_EQ(store.readText("energyTime"), "3");
    // Even text that looks like a number reads as 0.
    EXPECT_EQ(store.readInt("energyTime"), 0);
}

}  // namespace
}  // namespace longshot
