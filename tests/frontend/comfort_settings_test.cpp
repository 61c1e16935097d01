// The game's own settings in every settings panel a player opens (the main menu's, the top
// bar's, the mission's), through taps: each is kept, marked and followed from the store; large
// text sets the labels of every screen larger, and the left hand and the target marks reach the
// mission, all kept across runs; and the progress file the settings hand over and take back
// where the device has files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "front_door.h"
#include "frontend/carried_save.h"
#include "platform/render/font_atlas.h"
#include "platform/render/text_layout.h"
#include "platform/store/data_folder.h"
#include "platform/store/progress_file.h"
#include "platform/ui/text_scale.h"
#include "platform/ui/ui_system.h"
#include "progress/comfort_settings.h"
#include "support/device_stand_ins.h"

namespace longshot::testing {
namespace {

struct SettingsScreen {
    const char* scene;
    const char* opener;  // the button that opens the settings
    const char* card;    // where the settings' rows lie
};

void PrintTo(const SettingsScreen& screen, std::ostream* out) {
    *out << screen.scene;
}

constexpr SettingsScreen kSettingsScreens[] = {
    {"UI_MainMenu", "Canvas/Main/BottomRow/Settings", "Canvas/Settings/Card"},
    {"armory", "Canvas/TopBar/Settings", "Canvas/BarSettings/Card"},
    {"barracks", "Canvas/MainPanel/TopBar/Settings", "Canvas/BarSettings/Card"},
    {"Station", "Canvas/TopBar/Settings", "Canvas/BarSettings/Card"},
    {"chapter_one", "Canvas/Controls/Settings", "Canvas/SettingsPanel"},
};

class ComfortRows : public FrontDoor, public ::testing::WithParamInterface<SettingsScreen> {
protected:
    void openSettings() {
        claimedBefore();
        store().writeInt(keys::kSelectedRegion, 1);
        store().writeInt(keys::kCurrentMission, 1);
        ASSERT_TRUE(harness().loadScene(SceneId::byName(GetParam().scene)));
        harness().frames(2);
        tap(GetParam().opener);
        harness().frames(kPopUpFrames);
    }
    std::string row(const std::string& path) { return std::string(GetParam().card) + "/" + path; }
    bool marked(const std::string& choice) {
        return find(row(choice + "/Marker"))->get<Image>()->enabled();
    }
};

// Each row of the game's own settings: its key, the choice a player who never chose has and
// the other one, by the words on their buttons.
struct RowCase {
    const char* row;
    std::string_view key;
    const char* byDefault;
    std::int32_t defaultValue;
    const char* other;
    std::int32_t otherValue;
};
constexpr RowCase kRows[] = {
    {"Vibration", keys::kVibration, "On", kVibrationOn, "Off", kVibrationOff},
    {"TextSize", keys::kTextSize, "Normal", kNormalText, "Large", kLargeText},
    {"LeftHanded", keys::kLeftHanded, "Off", kRightHandedControls, "On", kLeftHandedControls},
    {"TargetMarks", keys::kTargetMarks, "Off", kTargetMarksOff, "On", kTargetMarksOn},
};

TEST_P(ComfortRows, ChoicesAreKeptMarkedAndFollowTheStore) {
    openSettings();
    for (const RowCase& r : kRows) {
        SCOPED_TRACE(r.row);
        const std::string name = r.row;
        EXPECT_TRUE(marked(name + "/" + r.byDefault));
        EXPECT_FALSE(marked(name + "/" + r.other));

        tap(row(name + "/" + r.other));
        harness().frames(1);
        EXPECT_EQ(stored(r.key), r.otherValue);
        EXPECT_TRUE(marked(name + "/" + r.other));
        EXPECT_FALSE(marked(name + "/" + r.byDefault));

        // Chosen elsewhere, or loaded with progress: the row shows it on the next frame. A
        // value no choice has reads as the setting's default, and so does one of another type.
        for (const bool asFloat : {false, true}) {
            if (asFloat)
                store().writeFloat(r.key, static_cast<float>(r.otherValue));
            else
                store().writeInt(r.key, 7);
            harness().frames(1);
            EXPECT_TRUE(marked(name + "/" + r.byDefault)) << (asFloat ? "a float" : "7");
        }
        store().writeInt(r.key, r.otherValue);
        harness().frames(1);
        EXPECT_TRUE(marked(name + "/" + r.other));
    }
    // Large text acts at once.
    EXPECT_FLOAT_EQ(textScaleFor(harness().world()), kLargeTextScale);
}

INSTANTIATE_TEST_SUITE_P(Panels, ComfortRows, ::testing::ValuesIn(kSettingsScreens),
                         [](const ::testing::TestParamInfo<SettingsScreen>& info) {
                             return std::string(info.param.scene == std::string("UI_MainMenu")
                                                    ? "MainMenu"
                                                    : info.param.scene);
                         });

// A run of the game that keeps its progress in `folder`, as the runs of one device do.
HarnessOptions playingIn(const TemporaryDataFolder& folder) {
    HarnessOptions options;
    options.dataFolder = folder.path();
    return options;
}

// The height of the first letter the label at `path` draws on the screen now.
float letterHeight(Harness& harness, const FontAtlas& font, const std::string& path) {
    const Object* object = harness.scene().find(path);
    harness.ui().screenRectOf(*object);
    for (const WidgetView& view : harness.ui().views()) {
        if (view.object != object) continue;
        std::vector<GlyphQuad> glyphs;
        layoutLabel(font, view, glyphs);
        if (!glyphs.empty()) return glyphs.front().rect.size().y;
    }
    ADD_FAILURE() << "no text drawn at " << path;
    return 0.0f;
}

TEST(LargeText, SetsTheLabelsOfEveryScreenLargerFromTheTapOnAndIsKeptAcrossRuns) {
    registerTheGameOnce();
    AtlasBitmap atlas{1024, 1024};
    std::string error;
    const std::unique_ptr<FontAtlas> font =
        FontAtlas::bake(defaultFontFile(), atlas, {{0, 0}, {1024, 512}}, error);
    ASSERT_TRUE(font) << error;
    const TemporaryDataFolder folder;
    constexpr const char* kContract = "Canvas/Main/MissionCard/Title";
    {
        Harness game(playingIn(folder));
        game.store().writeInt(keys::kInit, 1);
        game.store().writeInt(keys::kNextMission, 1);
        ASSERT_TRUE(game.loadScene(SceneId::byName("UI_MainMenu")));
        game.frames(2);
        const float normal = letterHeight(game, *font, kContract);
        EXPECT_EQ(game.gestures().tap("Canvas/Main/BottomRow/Settings"), "");
        game.frames(kPopUpFrames);
        EXPECT_EQ(game.gestures().tap("Canvas/Settings/Card/TextSize/Large"), "");
        game.frames(1);
        // As large as its rectangle lets it be, up to the large size.
        const float grown = letterHeight(game, *font, kContract) / normal;
        EXPECT_GT(grown, 1.1f);
        EXPECT_LE(grown, kLargeTextScale + 0.01f);
        // Another screen is laid out at the same size.
        ASSERT_TRUE(game.loadScene(SceneId::byName("armory")));
        game.frames(2);
        for (const WidgetView& view : game.ui().views())
            EXPECT_FLOAT_EQ(view.textScale, kLargeTextScale);
    }
    Harness nextRun(playingIn(folder));
    ASSERT_TRUE(nextRun.loadScene(SceneId::byName("splash")));
    nextRun.frames(1);
    EXPECT_FLOAT_EQ(textScaleFor(nextRun.world()), kLargeTextScale);
}

// Chosen in the main menu's settings, the left hand and the marks are the next run's from its
// first mission on: the fire button stands on the left, the health bar on the right, and the
// target in view wears his mark.
TEST(LeftHandAndTargetMarks, ChosenInTheMenuAreKeptAcrossRunsAndPlayedInTheMission) {
    registerTheGameOnce();
    const TemporaryDataFolder folder;
    {
        Harness game(playingIn(folder));
        game.store().writeInt(keys::kInit, 1);
        ASSERT_TRUE(game.loadScene(SceneId::byName("UI_MainMenu")));
        game.frames(2);
        EXPECT_EQ(game.gestures().tap("Canvas/Main/BottomRow/Settings"), "");
        game.frames(kPopUpFrames);
        for (const char* choice :
             {"Canvas/Settings/Card/LeftHanded/On", "Canvas/Settings/Card/TargetMarks/On"})
            EXPECT_EQ(game.gestures().tap(choice), "") << choice;
        game.frames(1);
    }
    Harness nextRun(playingIn(folder));
    nextRun.store().writeInt(keys::kCurrentMission, 1);
    ASSERT_TRUE(nextRun.loadScene(SceneId::byName("chapter_one")));
    nextRun.frames(30);
    const float middle = nextRun.ui().screenSize().x / 2.0f;
    const auto centreOf = [&](const char* path) {
        const std::optional<ScreenRect> rect =
            nextRun.ui().screenRectOf(*nextRun.scene().find(path));
        EXPECT_TRUE(rect) << path;
        return rect ? rect->centre().x : middle;
    };
    EXPECT_LT(centreOf("Canvas/Controls/Fire"), middle);
    EXPECT_LT(centreOf("Canvas/Controls/Zoom"), middle);
    EXPECT_GT(centreOf("Canvas/Health"), middle);
    int marks = 0;
    const Object& layer = *nextRun.scene().find("TargetMarks");
    for (std::size_t i = 0; i < layer.childCount(); ++i) marks += layer.child(i)->shown();
    EXPECT_EQ(marks, 1) << "the one target of the first mission, in view from the start";
}

// The progress file's row, on a device that hands files over.
class ProgressFileRow : public FrontDoor {
protected:
    static constexpr const char* kRow = "Canvas/Settings/Card/ProgressFile";

    void openSettings() {
        harness().world().provide<PlayerFiles>(files);
        claimedBefore();
        store().writeInt(keys::kCash, 120);
        openMenu();
        tap("Canvas/Main/BottomRow/Settings");
        harness().frames(kPopUpFrames);
    }
    // Chooses the file for the player once UPLOAD asks, and plays the frames after.
    void upload(const std::string& contents) {
        tap(std::string(kRow) + "/Upload");
        ASSERT_NE(files.asked, nullptr) << "UPLOAD asks the player for a file";
        EXPECT_EQ(files.askedBytes, kMaxProgressFileBytes);
        files.hand(contents);
        harness().frames(2);
    }
    std::string noticeText() { return text("Canvas/Notice/Text"); }

    HandedFiles files;
};

TEST_F(FrontDoor, TheProgressFileRowShowsOnlyWhereTheDeviceHandsFilesOver) {
    claimedBefore();
    openMenu();
    tap("Canvas/Main/BottomRow/Settings");
    harness().frames(kPopUpFrames);
    EXPECT_TRUE(shown("Canvas/Settings/Card/TextSize"));
    EXPECT_FALSE(shown("Canvas/Settings/Card/ProgressFile"));
}

TEST_F(ProgressFileRow, DownloadHandsThePlayerTheirWholeProgress) {
    openSettings();
    ASSERT_TRUE(shown(kRow));
    tap(std::string(kRow) + "/Download");
    ASSERT_EQ(files.offered.size(), 1u);
    EXPECT_EQ(files.offered[0].name, CarriedSave::kFileName);
    EXPECT_EQ(files.offered[0].type, "application/json");
    std::string problem;
    std::vector<std::string> notes;
    const std::optional<StoreContents> held =
        readProgressFile(files.offered[0].contents, problem, notes);
    ASSERT_TRUE(held) << problem;
    EXPECT_EQ(*held, store().contents());
    EXPECT_EQ(noticeText(), "PROGRESS FILE DOWNLOADED");
}

TEST_F(ProgressFileRow, AnUploadedFileReplacesTheProgressAndTheMenuStartsAgainWithIt) {
    store().writeText(keys::kName, "Left behind");
    openSettings();
    const StoreContents carried = {{std::string(keys::kCash), std::int32_t{777}},
                                   {std::string(keys::kInit), std::int32_t{1}},
                                   {std::string(keys::kTextSize), std::int32_t{kLargeText}},
                                   {std::string(keys::kVolume), 0.25f}};
    std::vector<std::string> notes;
    upload(progressFileText(carried, notes));
    EXPECT_EQ(stored(keys::kCash), 777);
    EXPECT_FALSE(store().hasKey(keys::kName)) << "what the file does not hold is gone";
    EXPECT_EQ(scenesLoaded().back(), "UI_MainMenu");
    EXPECT_EQ(std::count(scenesLoaded().begin(), scenesLoaded().end(), "UI_MainMenu"), 2);
    // Every screen reads it from its start: the balance, the volume, the text size.
    EXPECT_EQ(text("Canvas/Main/TopStrip/Cash/Value"), "777");
    EXPECT_FLOAT_EQ(globalVolume(harness().world()), 0.25f);
    EXPECT_FLOAT_EQ(store().readFloat(keys::kVolume), 0.25f);
    EXPECT_FLOAT_EQ(textScaleFor(harness().world()), kLargeTextScale);
    EXPECT_EQ(noticeText(), "PROGRESS LOADED: 4 KEYS");
}

TEST_F(ProgressFileRow, ARefusedFileChangesNothingAndTheNoticeSaysWhy) {
    openSettings();
    std::vector<std::string> notes;
    const std::string sound =
        progressFileText({{std::string(keys::kCash), std::int32_t{777}}}, notes);
    std::string damaged = sound;
    damaged.replace(damaged.find("777"), 3, "999");
    const struct {
        std::string file;
        const char* said;
    } refused[] = {
        {damaged, "NOT LOADED: IT IS DAMAGED"},
        {sound.substr(0, sound.size() / 2), "NOT LOADED: IT IS DAMAGED OR CUT SHORT"},
        {R"({"format": "rpg-save", "gold": 99999})",
         "NOT LOADED: IT IS NOT A LONGSHOT PROGRESS FILE"},
        {std::string(kMaxProgressFileBytes + 10, ' '),
         "NOT LOADED: IT IS TOO LARGE TO BE A PROGRESS FILE"},
    };
    const StoreContents before = store().contents();
    for (const auto& [file, said] : refused) {
        upload(file);
        EXPECT_EQ(store().contents(), before) << said;
        EXPECT_EQ(noticeText(), said);
        EXPECT_TRUE(shown(kRow)) << "the player stays in the settings";
    }
    EXPECT_EQ(std::count(scenesLoaded().begin(), scenesLoaded().end(), "UI_MainMenu"), 1);
}

TEST_F(ProgressFileRow, AFileUploadedOnAnArmoryScreenAlsoStartsTheMenuAgain) {
    harness().world().provide<PlayerFiles>(files);
    claimedBefore();
    ASSERT_TRUE(harness().loadScene(SceneId::byName("armory")));
    harness().frames(2);
    tap("Canvas/TopBar/Settings");
    harness().frames(kPopUpFrames);
    tap("Canvas/BarSettings/Card/ProgressFile/Upload");
    std::vector<std::string> notes;
    files.hand(progressFileText({{std::string(keys::kGold), std::int32_t{55}}}, notes));
    harness().frames(2);
    EXPECT_EQ(harness().scene().name(), "UI_MainMenu");
    EXPECT_EQ(stored(keys::kGold), 55);
    EXPECT_EQ(stored(keys::kCash), 0);
}

}  // namespace
}  // namespace longshot::testing
