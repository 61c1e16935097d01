// The progress file: what a store writes out reads back the same into another store, and a file
// that is damaged, cut short, another game's, newer or too large is refused with the progress
// left as it was, on disk as in memory.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>

#include "platform/core/fnv_hash.h"
#include "platform/store/progress_file.h"
#include "platform/store/progress_store.h"
#include "store_fixture.h"

namespace longshot {
namespace {

// Floats bit for bit, so that -0.0 and a NaN are told apart from 0.0 and each other.
bool sameContents(const StoreContents& a, const StoreContents& b) {
    // Entries are compared by position, so both sides must list their keys in the same order; the
    // same entries in another order count as different.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The kinds are compared before the values, which also keeps the std::get below from
        // throwing when one side holds a float and the other does not.
        if (a[i].first != b[i].first || a[i].second.index() != b[i].second.index()) return false;
        if (const auto* real = std::get_if<float>(&a[i].second)) {
            if (std::memcmp(real, &std::get<float>(b[i].second), sizeof(float)) != 0) return false;
        } else if (a[i].second != b[i].second) {
            return false;
        }
    }
    return true;
}

// For tests that need only the text of a file; the notes made while writing it are dropped.
std::string described(const StoreContents& contents) {
    std::vector<std::string> notes;
    return progressFileText(contents, notes);
}

// The text with a checksum made anew for what it holds now: a file edited on purpose, which
// only its contents can refuse.
std::string resealed(std::string text) {
    // Cuts at the last "checksum", so an earlier key or value of that name would not mislead it.
    // The text must contain one, as resize throws when nothing is found. What stays, up to and
    // including the line break before the word, is what gets hashed.
    text.resize(text.rfind("\"checksum\""));
    Fnv fnv;
    fnv.add(text.data(), text.size());
    // Sixteen digits for 64 bits and the closing zero. The padding in the format keeps small
    // values at full length, so 255 becomes 00000000000000ff.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv.value()));
    return text + "\"checksum\": \"fnv1a64:" + hex + "\"\n}\n";
}

// A file of one key, written as the text of its entry.
std::string fileOf(const std::string& entries) {
    // The empty checksum only marks the place where resealed cuts and writes the real one. Several
    // entries can be passed as one text, with the commas between them already in it.
    return resealed("{\n\"format\": \"longshot-progress\",\n\"version\": 1,\n\"keys\": [\n" +
                    entries + "\n],\n\"checksum\": \"\"\n}\n");
}

// Changes the first match only. A missing match fails the test that is running, since an unchanged
// file would otherwise be tested in place of the damaged one.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Listed in key order, because sameContents matches by position against what the store gives back.
const StoreContents kPlayer = {
    {"cash", std::int32_t{1500}}, {"name", std::string("Ana")}, {"volume", 0.5f}};

TEST(ProgressFile, EveryKindOfValueReadsBackTheSameIntoAnotherStore) {
    // The limits of each kind, in byte order of the keys: both ends of the 32-bit range, an empty
    // key and an empty text, characters that JSON must escape, letters outside ASCII, and floats
    // that plain decimal JSON cannot hold or could easily round.
    const StoreContents written = {
        {"", std::string("a key with no name")},
        {"cash", std::int32_t{INT32_MAX}},
        {"debt", std::int32_t{INT32_MIN}},
        {"empty", std::string()},
        {"key with \"quotes\", spaces\tand\na newline", std::int32_t{1}},
        {"name", std::string("Zoë \"Ace\" O'Neil\\n\r\n\t\x01 🎯 狙撃手")},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"negativeZero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"volume", 0.6f},
        {"widest", FLT_MAX},
        {"минус", -std::numeric_limits<float>::infinity()},
        {"плюс", std::numeric_limits<float>::infinity()},
    };
    TempFolder from, to;
    ProgressStore source(from.path());
    for (const auto& [key, value] : written) {
        // get_if gives null for any kind but its own, so each entry is written once, by the call
        // for its kind.
        if (const auto* integer = std::get_if<std::int32_t>(&value)) source.writeInt(key, *integer);
        if (const auto* real = std::get_if<float>(&value)) source.writeFloat(key, *real);
        if (const auto* text = std::get_if<std::string>(&value)) source.writeText(key, *text);
    }
    std::vector<std::string> notes;
    const std::string file = progressFileText(source.contents(), notes);
    EXPECT_TRUE(notes.empty());

    {
        // The block closes this store before the same folder is opened again below, so that the
        // second look reads from the disk.
        ProgressStore target(to.path());
        target.writeInt("gold", 7);  // what the loaded file replaces
        std::string problem;
        std::size_t keys = 0;
        ASSERT_TRUE(loadProgressFile(target, file, problem, notes, keys)) << problem;
        EXPECT_EQ(keys, written.size());
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(notes.empty()) << notes.front();
        EXPECT_TRUE(sameContents(target.contents(), written));
    }
    // On the disk as in memory, but for what the store's own file keeps by its own rules: a
    // float that is no finite number.
    auto finite = [&written](StoreContents contents) {
        // Picks by key, from what was written and not from what came back, since the store may
        // return something else or nothing for those keys. It takes "nan" and the two infinities
        // from both sides and leaves 10 of the 13 entries to compare.
        std::erase_if(contents, [&written](const auto& entry) {
            for (const auto& [key, value] : written)
                if (const auto* real = std::get_if<float>(&value);
                    key == entry.first && real && !std::isfinite(*real))
                    return true;
            return false;
        });
        return contents;
    };
    const ProgressStore reopened(to.path());
    EXPECT_TRUE(sameContents(finite(reopened.contents()), finite(written)));
}

TEST(ProgressFile, KeysItDoesNotKnowAreKeptAndValuesAreReadAsTheStoreReadsItsRows) {
    std::string problem;
    std::vector<std::string> notes;
    // The entries are deliberately not in key order: the result is expected in the order of the
    // file.
    const std::optional<StoreContents> read = readProgressFile(
        fileOf("{\"key\": \"comesInAFutureVersion\", \"type\": \"int\", \"value\": 3},\n"
               "{\"key\": \"cash\", \"type\": \"int\", \"value\": \"12\"},\n"
               "{\"key\": \"gold\", \"type\": \"int\", \"value\": 9.75},\n"
               "{\"key\": \"xp\", \"type\": \"int\", \"value\": 99999999999},\n"
               "{\"key\": \"energy\", \"type\": \"int\", \"value\": true},\n"
               "{\"key\": \"sensitivity\", \"type\": \"float\", \"value\": 3},\n"
               "{\"key\": \"name\", \"type\": \"text\", \"value\": 5},\n"
               "{\"key\": \"seen\", \"type\": \"flag\", \"value\": true}"),
        problem, notes);
    ASSERT_TRUE(read) << problem;
    // The text "12" becomes 12, 9.75 loses its fraction, 99999999999 stops at 2147483647, true
    // counts as 0 and the number 5 becomes the text "5". The entry of unknown type is left out
    // without failing the rest.
    const StoreContents expected = {{"comesInAFutureVersion", std::int32_t{3}},
                                    {"cash", std::int32_t{12}},
                                    {"gold", std::int32_t{9}},
                                    {"xp", std::int32_t{INT32_MAX}},
                                    {"energy", std::int32_t{0}},
                                    {"sensitivity", 3.0f},
                                    {"name", std::string("5")}};
    EXPECT_TRUE(sameContents(*read, expected));
    // Each conversion said once, and the type it does not know; a whole float is no conversion.
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_NE(notes[0].find("\"cash\" holds the text \"12\""), std::string::npos) << notes[0];
    EXPECT_NE(notes[2].find("beyond 32 bits"), std::string::npos) << notes[2];
    EXPECT_NE(notes[5].find("\"seen\" has the type \"flag\""), std::string::npos) << notes[5];
}

struct Refusal {
    const char* name;
    // A function and not a text, so that the file is made while its test runs. The check inside
    // replaced then counts for that test, and the large texts exist only while needed.
    std::function<std::string()> file;
    const char* reason;  // in what the refusal says
};

// Found by GoogleTest through the namespace of Refusal; without it a failing case would be shown
// as the raw bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class RefusedFile : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedFile, LeavesTheProgressAsItWas) {
    TempFolder folder;
    {
        ProgressStore store(folder.path());
        store.writeInt("cash", 1500);
        store.writeText("name", "Ana");
        store.writeFloat("volume", 0.5f);
        std::string problem;
        std::vector<std::string> notes;
        std::size_t keys = 0;
        // Both the result and the reason are checked, so a file refused for some other fault than
        // the one its case is about still fails the test.
        EXPECT_FALSE(loadProgressFile(store, GetParam().file(), problem, notes, keys));
        EXPECT_NE(problem.find(GetParam().reason), std::string::npos) << problem;
        EXPECT_TRUE(sameContents(store.contents(), kPlayer));
    }
    // Opened anew after the first store is closed, so this compares what reached the disk and not
    // what was held in memory.
    EXPECT_TRUE(sameContents(ProgressStore(folder.path()).contents(), kPlayer));
}

// Differs from kPlayer in the value of cash and by the extra key gold, so a load that went through
// even in part would show up in the comparison.
const std::string kOther = described({{"cash", std::int32_t{99999}}, {"gold", std::int32_t{1}}});

// The order of the checks decides how a case is built. An edit left with its old checksum is
// stopped there, as when 99999 becomes 99998. To reach the checks on version, key list and
// entries, the edited text needs a fresh checksum from resealed or fileOf, or the refusal would
// give the wrong reason.
INSTANTIATE_TEST_SUITE_P(
    ProgressFile, RefusedFile,
    ::testing::Values(
        Refusal{"empty", [] { return std::string("\n"); }, "it is empty"},
        Refusal{"cut short", [] { return kOther.substr(0, kOther.size() / 2); },
                "damaged or cut short"},
        Refusal{
            "cut before its checksum",
            [] { return kOther.substr(0, kOther.rfind("\"checksum\"")) + "\"checksum\": \"\"}"; },
            "damaged"},
        Refusal{"a value changed", [] { return replaced(kOther, "99999", "99998"); },
                "its checksum does not match"},
        Refusal{"a key changed", [] { return replaced(kOther, "\"gold\"", "\"gcld\""); },
                "its checksum does not match"},
        Refusal{"its checksum damaged", [] { return replaced(kOther, "fnv1a64:", "fnv1a64:0"); },
                "its checksum does not match"},
        Refusal{"more after its checksum",
                [] { return replaced(kOther, "\n}\n", ", \"keys\": []\n}\n"); },
                "its checksum is not the last thing"},
        Refusal{"a long run of spaces after its checksum, then more",
                [] { return replaced(kOther, "\n}\n", std::string(600000, ' ') + ", \"x\": 1}"); },
                "its checksum is not the last thing"},
        Refusal{"another game's save",
                [] { return std::string(R"({"format": "rpg-save", "hp": 3})"); },
                "not a Longshot progress file (its format is \"rpg-save\")"},
        Refusal{"JSON of no format", [] { return std::string("[1, 2, 3]"); },
                "not a Longshot progress file"},
        Refusal{"the progress store's own file",
                [] {
                    // The header has zero bytes inside, so its length is passed along: a string
                    // made from the bare pointer would end after "SQLite format 3", 15 characters,
                    // in place of all 20. The 1 taken off is the literal's own closing zero.
                    static constexpr char kHeader[] = "SQLite format 3\0\x10\0\x02\x02";
                    return std::string(kHeader, sizeof kHeader - 1);
                },
                "not a Longshot progress file"},
        Refusal{"nested deeper than a progress file",
                [] { return std::string(100, '[') + std::string(100, ']'); },
                "not a Longshot progress file"},
        Refusal{"a newer version",
                [] { return resealed(replaced(kOther, "\"version\": 1", "\"version\": 2")); },
                "saved by a newer version of Longshot (format version 2"},
        Refusal{"no version",
                [] { return resealed(replaced(kOther, "\"version\": 1", "\"version\": \"1\"")); },
                "it has no version"},
        Refusal{
            "no list of keys",
            [] { return resealed(replaced(kOther, "\"keys\": [", "\"keys\": 5, \"list\": [")); },
            "it has no list of keys"},
        Refusal{"a key without a value", [] { return fileOf(R"({"key": "cash", "type": "int"})"); },
                "key 1 is not a name with a type and a value"},
        Refusal{"a key twice",
                [] {
                    // Each entry is valid alone and the checksum holds, so the repeated key is the
                    // only thing left to refuse.
                    return fileOf(R"({"key": "cash", "type": "int", "value": 1},)"
                                  "\n"
                                  R"({"key": "cash", "type": "int", "value": 2})");
                },
                "gives the key \"cash\" twice"},
        Refusal{"too large", [] { return kOther + std::string(kMaxProgressFileBytes, ' '); },
                "too large"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        std::string name = info.param.name;
        // GoogleTest takes only letters, digits and underscores here, so "cut short" becomes
        // cut_short. The names must still differ from each other after this change.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(ProgressFile, ADiskThatRefusesTheNewProgressKeepsTheOld) {
    TempFolder folder;
    // Far more than the disk below takes, in one load that must land whole or not at all.
    StoreContents large;
    // About 800000 bytes of values against the 8192 of room allowed below, so the write is bound
    // to run out partway.
    for (int i = 0; i < 200; ++i)
        large.emplace_back("key" + std::to_string(i), std::string(4000, 'x'));
    const std::string file = described(large);
    {
        ProgressStore store(folder.path());
        for (const auto& [key, value] : kPlayer) {
            if (const auto* integer = std::get_if<std::int32_t>(&value))
                store.writeInt(key, *integer);
            if (const auto* real = std::get_if<float>(&value)) store.writeFloat(key, *real);
            if (const auto* text = std::get_if<std::string>(&value)) store.writeText(key, *text);
        }
        // The old progress must be on the disk before the file is measured, or the limit would be
        // set from a size that leaves it out.
        store.flush();
        // Declared after the store and so destroyed before it: the limit is lifted by the time the
        // store closes.
        const FileSizeLimit disk(std::filesystem::file_size(folder.file("progress.db")) + 8192);
        std::string problem;
        std::vector<std::string> notes;
        std::size_t keys = 0;
        EXPECT_FALSE(loadProgressFile(store, file, problem, notes, keys));
        EXPECT_NE(problem.find("cannot be written"), std::string::npos) << problem;
        // Memory is checked while the limit still holds, and the disk after the store has closed;
        // a load that failed halfway could have changed either one.
        EXPECT_TRUE(sameContents(store.contents(), kPlayer));
    }
    EXPECT_TRUE(sameContents(ProgressStore(folder.path()).contents(), kPlayer));
}

TEST(ProgressFile, IsWrittenWholeInPlaceOfAnOlderOneAndNeverOverTheStore) {
    // The copy goes to a folder of its own, so that counting the entries there later sees only
    // what the writing left behind.
    TempFolder data, elsewhere;
    ProgressStore store(data.path());
    store.writeInt("cash", 5);
    store.flush();
    const std::filesystem::path file = elsewhere.file("progress.json");
    std::ofstream(file) << "an older copy";
    const std::string text = described(store.contents());
    std::string problem;
    ASSERT_TRUE(writeProgressFileText(file, text, data.path(), problem)) << problem;
    const std::optional<std::string> back = readProgressFileText(file, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(*back, text);
    // Nothing else is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.path()), {}), 1);

    // The link has a harmless name in another folder, so it can be refused only by looking at
    // where it leads.
    std::filesystem::create_symlink(data.file("progress.db"), elsewhere.file("link.json"));
    // The store's folder is passed to each call, which is what lets its database and the -wal file
    // next to it be told from an ordinary target. The last two cases are targets where no file can
    // be put: a folder, and a path whose parent is missing.
    const struct {
        std::filesystem::path file;
        const char* reason;
    } refused[] = {{data.file("progress.db"), "the progress store itself"},
                   {data.file("progress.db-wal"), "the progress store itself"},
                   {elsewhere.file("link.json"), "the progress store itself"},
                   {elsewhere.path(), "a folder"},
                   {elsewhere.file("no/such/folder.json"), "does not exist"}};
    for (const auto& [target, reason] : refused) {
        EXPECT_FALSE(writeProgressFileText(target, text, data.path(), problem)) << target;
        EXPECT_NE(problem.find(reason), std::string::npos) << target << ": " << problem;
    }
    // A second store on the same folder reads the value from the disk, which shows that none of
    // the refused writes touched the database.
    EXPECT_EQ(ProgressStore(data.path()).readInt("cash"), 5);
}

TEST(ProgressFile, OnlyARegularFileOfASaneSizeIsRead) {
    TempFolder folder;
    // One byte over the limit, the smallest size that must be refused. The spaces hold no progress
    // at all, but the reason expected is the size.
    std::ofstream(folder.file("large.json")) << std::string(kMaxProgressFileBytes + 1, ' ');
    const struct {
        std::filesystem::path file;
        const char* reason;
    } refused[] = {{folder.file("missing.json"), "no such file"},
                   {folder.path(), "not a file"},
                   {folder.file("large.json"), "too large"}};
    // A fresh problem for each case, so a reason left from the one before cannot satisfy the
    // check.
    for (const auto& [file, reason] : refused) {
        std::string problem;
        EXPECT_FALSE(readProgressFileText(file, problem)) << file;
        EXPECT_NE(problem.find(reason), std::string::npos) << file << ": " << problem;
    }
}

}  // namespace
}  // namespace longshot
