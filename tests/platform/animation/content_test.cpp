// The person and rifle models and their clip files: every clip the game asks for is there,
// keys only bones the model has, and bad clip or model files are refused with their place.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/animation/animation_player.h"
#include "platform/animation/model.h"
#include "platform/core/world.h"
#include "platform/scene/scene_error.h"

namespace longshot {
namespace {

// Anywhere below `root`, at any depth.
Object* findNamed(Object& root, const std::string& name) {
    // The search goes depth first and includes the root itself, so of two objects with the same
    // name the first one met on the way down is returned. Null means that no object below the root
    // has the name.
    if (root.name() == name) return &root;
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (Object* found = findNamed(*root.child(i), name)) return found;
    return nullptr;
}

struct ModelCase {
    const char* model;
    std::vector<std::string> clips;
    std::vector<std::string> playedOnce;  // the rifle's controller waits for these to end
    // GoogleTest finds this by argument lookup and prints the model's name for a case instead of
    // its raw bytes.
    friend void PrintTo(const ModelCase& c, std::ostream* out) { *out << c.model; }
};

class ModelContentTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ModelContentTest, HasEveryClipOnBonesItHas) {
    const ModelCase& c = GetParam();
    // The folder is set before the model is built, so that its player finds the game's own clip
    // set and not one left by another test.
    sharedClipLibrary().setFolder(LONGSHOT_CONTENT_DIR "/clips");
    const Model model = loadModel(std::string(LONGSHOT_CONTENT_DIR "/models/") + c.model + ".json");
    World world;
    Object& root = buildModel(world.scene(), model);
    auto* player = root.get<AnimationPlayer>();
    ASSERT_NE(player, nullptr);
    const ClipSet* clips = player->clips();
    ASSERT_NE(clips, nullptr);
    for (const std::string& name : c.clips) {
        SCOPED_TRACE(name);
        const Clip* clip = clips->find(name);
        // An assertion that ends the test here, since the lines below read through the pointer.
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length, 0.0f);
        // A clip must loop exactly when it is not listed as played once, so both a loop set by
        // mistake and one forgotten are caught.
        const bool once =
            std::find(c.playedOnce.begin(), c.playedOnce.end(), name) != c.playedOnce.end();
        EXPECT_EQ(clip->loop, !once);
    }
    // Each listed name was found above, so an equal count means that the file holds no clip the
    // list leaves out. For this to work the list must not name a clip twice.
    EXPECT_EQ(clips->clips.size(), c.clips.size());
    for (const std::string& bone : clips->boneNames)
        EXPECT_NE(findNamed(root, bone), nullptr) << bone;
    for (const std::string& name : c.clips) {
        // Playing an unknown name would leave the clip before it running, so each name is checked
        // by itself after a frame. The frame of 0.1 s has to be shorter than the clips that play
        // once.
        player->play(name);
        world.frame(0.1);
        EXPECT_TRUE(player->isPlaying(name)) << name;
    }
}

// The person's last list is empty, so all ten clips must loop; of the rifle's three only "idle"
// does. The model's name becomes the end of the test's name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Models, ModelContentTest,
    ::testing::Values(ModelCase{"person",
                                {"idle", "walk", "run", "talking", "work", "shoot", "kneel",
                                 "rifleidle", "riflewalk", "riflerun"},
                                {}},
                      ModelCase{"rifle", {"idle", "shoot", "reload"}, {"shoot", "reload"}}),
    [](const auto& info) { return std::string(info.param.model); });

TEST(PersonModelTest, IsTheStandardPersonWithTaggedCollidersStandingOnTheGround) {
    sharedClipLibrary().setFolder(LONGSHOT_CONTENT_DIR "/clips");
    const Model model = loadModel(LONGSHOT_CONTENT_DIR "/models/person.json");
    World world;
    int shapedParts = 0;
    // The callback is handed the parts as they are built, and those without a shape are left out
    // of the count.
    Object& person = buildModel(world.scene(), model, nullptr, [&](Object&, const ModelPart& part) {
        if (part.shape != PrimitiveShape::None) ++shapedParts;
    });
    // Pelvis, torso and head make 3, and an upper and a lower part for each of four limbs make 8
    // more.
    EXPECT_EQ(shapedParts, 11);
    for (const char* name : {"Pelvis", "Torso", "Head", "UpperArm.L", "LowerArm.L", "UpperArm.R",
                             "LowerArm.R", "UpperLeg.L", "LowerLeg.L", "UpperLeg.R", "LowerLeg.R"})
        EXPECT_NE(findNamed(person, name), nullptr) << name;
    EXPECT_EQ(findNamed(person, "Head")->tag, "head");
    EXPECT_EQ(findNamed(person, "Torso")->tag, "body");
    EXPECT_EQ(findNamed(person, "Pelvis")->tag, "body");
    // The tag on the built object comes from the part's collider tag in the model file.
    EXPECT_EQ(model.findPart("Head")->colliderTag, "head");

    // Shown in a running scene, he plays "idle" at once; his feet stay near the ground.
    AnimationPlayer* player = person.get<AnimationPlayer>();
    EXPECT_TRUE(player->isPlaying("idle"));
    world.frame(0.1);
    const ModelPart& shin = *model.findPart("LowerLeg.L");
    Object* lowerLeg = findNamed(person, "LowerLeg.L");
    // The offset is taken as the middle of the shin's box, so half its height below that is the
    // sole. With an offset of -0.2 and a height of 0.4, say, the sole would lie 0.4 below the
    // lower leg's origin. The point is then carried into world space, so the pose of every joint
    // above it counts.
    const float sole = lowerLeg->transformPoint(shin.offset - glm::vec3(0, shin.size.y / 2, 0)).y;
    EXPECT_NEAR(sole, 0.0f, 0.05f);
}

TEST(ClipFileTest, BadFilesAreRefusedWithTheirPlace) {
    struct Case {
        const char* json;
        const char* place;
    };
    // A place is a path into the JSON, with the key's index last. The second rotation row fails at
    // index 1 because its first number falls from 1 back to 0. The two large numbers fail at
    // different stages: 1e39 fits a double but not a float, so the clip reader refuses it with a
    // place, while 1e999 does not fit even a double and is refused as bad JSON.
    const Case cases[] = {
        {R"({"clips": {}})", "clips"},
        {R"({"clips": {"a": {"bones": {"Arm": {"rotation": [[0, 1, 2]]}}}}})",
         "/clips/a/bones/Arm/rotation/0"},
        {R"({"clips": {"a": {"bones": {"Arm": {"rotation": [[1, 0, 0, 0], [0, 0, 0, 0]]}}}}})",
         "/clips/a/bones/Arm/rotation/1"},
        {R"({"clips": {"a": {"bones": {"Arm": {"scale": [[0, 1, 1, 1]]}}}}})",
         "/clips/a/bones/Arm/scale"},
        {R"({"clips": {"a": {"loop": "yes", "bones": {}}}})", "/clips/a/loop"},
        {R"({"clips": {"a": {"bones": {"Arm": {"position": [[0, 1e39, 0, 0]]}}}}})",
         "/clips/a/bones/Arm/position/0: the number is too large"},
        {R"({"clips": {"a": {"length": 1e999, "bones": {}}}})", "bad JSON"},
        {R"({"clips": {"a": {"bones": {}})", "bad JSON"},
    };
    const std::string file = testing::TempDir() + "bad_clips.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The unnamed stream is destroyed at the end of this statement, which closes the file, so
        // the loader sees the complete text. Opening it also empties the file of the previous
        // case.
        std::ofstream(file) << c.json;
        try {
            loadClipSet(file);
            // Reached only when the loader did not throw. It records the failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const SceneError& error) {
            // Only part of the message is compared, so the wording around the place is free to
            // change.
            EXPECT_NE(std::string(error.what()).find(c.place), std::string::npos) << error.what();
        }
    }
    std::remove(file.c_str());

    ClipLibrary library(testing::TempDir() + "no_such_folder");
    // A missing folder yields no set instead of an exception.
    EXPECT_EQ(library.find("person"), nullptr);
    // A clip set is a file of the clip folder, never a path out of it.
    ClipLibrary content(LONGSHOT_CONTENT_DIR "/clips");
    EXPECT_NE(content.find("person"), nullptr);
    // This path would lead back to the file just found by its plain name, so the null shows that
    // the path itself was refused and not that the file is missing.
    EXPECT_EQ(content.find("../clips/person"), nullptr);
}

TEST(ModelFileTest, BadFilesAreRefusedWithTheirPlace) {
    struct Case {
        const char* json;
        const char* place;
    };
    // The third row puts its fault in a child, so the place has to follow the nesting down to
    // "/parts/0/children/0". The last row lacks a name, and the place is then where the name
    // should have stood.
    const Case cases[] = {
        {R"({"name": "M", "parts": [{"name": "A", "shape": "cone"}]})", "/parts/0/shape"},
        {R"({"name": "M", "parts": [{"name": "A", "collider": "head"}]})", "/parts/0/collider"},
        {R"({"name": "M", "parts": [{"name": "A", "children": [{"size": [1, 2]}]}]})",
         "/parts/0/children/0"},
        {R"({"name": "M", "parts": [{"name": "A", "colour": "red"}]})", "/parts/0/colour"},
        {R"({"parts": []})", "/name"},
    };
    const std::string file = testing::TempDir() + "bad_model.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::ofstream(file) << c.json;
        try {
            loadModel(file);
            ADD_FAILURE() << "accepted";
        } catch (const SceneError& error) {
            EXPECT_NE(std::string(error.what()).find(c.place), std::string::npos) << error.what();
        }
    }
    std::remove(file.c_str());
}

}  // namespace
}  // namespace longshot
