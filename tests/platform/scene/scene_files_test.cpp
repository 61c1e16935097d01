// Scene files: objects, fields of every kind, references, templates placed and spawned, and
// files refused with their path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/scene/scene_error.h"
#include "platform/scene/scene_files.h"
#include "probe.h"

namespace longshot {
namespace {

// Builds scenes from scene and template files and checks both outcomes: objects with the fields,
// references and overrides their files give, and refusals that say which file is at fault. Tests
// on the fixture load the shared test content through a World, where a failed load returns false
// and is logged as an error. Most other tests write a small content folder of their own, use
// SceneFiles directly and read the text of the SceneError it throws. In those the files must be on
// disk before SceneFiles is constructed, since its constructor already reads the scene table.
const std::string kContent = std::string(LONGSHOT_TEST_DATA_DIR) + "/content";

// Gives each test a fresh world that takes its scenes from the shared content, and gathers
// whatever is logged as an error meanwhile.
struct SceneFilesTest : ::testing::Test {
    World world;
    SceneFiles files{kContent, probeRegistry()};
    std::vector<std::string> errors;
    LogSink previous;

    void SetUp() override {
        world.setLibrary(&files);
        // This sink stands in for the previous one, and lines below the error level are dropped.
        previous = setLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The sink holds a pointer to this fixture, so it must be replaced before the fixture goes; a
    // later log line would otherwise write into a destroyed list.
    void TearDown() override { setLogSink(previous); }
};

TEST_F(SceneFilesTest, BuildsObjectsFieldsAndReferences) {
    ASSERT_TRUE(world.loadSceneNow(SceneId::byName("first")));
    Scene& scene = world.scene();
    Object* game = scene.find("Game");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->tag, "GameController");
    EXPECT_NEAR(game->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(game->position(), glm::vec3(1, 2, 3));

    auto* probe = game->get<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->className(), "Probe");
    EXPECT_EQ(probe->count, 3);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->label, "hello");
    EXPECT_EQ(probe->offset, glm::vec3(1, 0, -1));
    EXPECT_EQ(probe->tint, (Color{255, 128, 0, 64}));
    // The reference reaches Panel although that object is hidden, as the check further down shows;
    // being hidden does not keep an object from being found.
    EXPECT_EQ(probe->target.get(), scene.find("Canvas/Panel"));
    // Here the reference leads to a component and not to an object, so its label can be read
    // directly.
    EXPECT_EQ(probe->buddy->label, "panel");
    ASSERT_EQ(probe->points.size(), 2u);
    EXPECT_EQ(probe->points[0].get(), scene.find("Canvas"));
    EXPECT_EQ(probe->weights, (std::vector<float>{0.5f, 1.0f}));
    ASSERT_NE(probe->spawnable, nullptr);
    EXPECT_EQ(probe->spawnable->name(), "bullet");

    EXPECT_FALSE(scene.find("Canvas/Panel")->shown());
    // The load returned true, but that alone would not show an error logged on the way.
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneFilesTest, PlacedTemplateTakesItsOverridesAndSpawnedCopiesPointAtThemselves) {
    ASSERT_TRUE(world.loadSceneNow(SceneId::byIndex(0)));
    Scene& scene = world.scene();
    Object* placed = scene.find("PlacedBullet");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->tag, "ball");
    EXPECT_FLOAT_EQ(placed->get<Probe>()->speed, 40.0f);
    // A reference inside the template must lead to the Trail of this very copy, found here by its
    // path from the scene's root.
    EXPECT_EQ(placed->get<Probe>()->target.get(), scene.find("PlacedBullet/Trail"));
    EXPECT_EQ(scene.find("PlacedBullet/Trail")->get<Probe>()->label, "red trail");
    EXPECT_EQ(placed->components().size(), 1u);  // overridden, not added twice

    const auto& source = *scene.find("Game")->get<Probe>()->spawnable;
    // glm's quaternion constructor takes w first, so this is no rotation.
    Object& copy = scene.spawn(source, {0, 5, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(copy.name(), "Bullet");
    EXPECT_EQ(copy.get<Probe>()->target.get(), copy.find("Trail"));
    // The 40 on the placed object belongs to that object alone; a copy spawned from the template
    // has a speed of 10.
    EXPECT_FLOAT_EQ(copy.get<Probe>()->speed, 10.0f);
    // The copy was spawned at a height of 5, and its child has moved along with it.
    EXPECT_NEAR(copy.find("Trail")->position().y, 5.0f, 1e-5f);
}

// A content folder of its own for one fixture, removed afterwards.
struct FixtureFolder {
    // The process id keeps test programs running side by side apart. Within one process every
    // fixture has this same path, so only one may be alive at a time.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("longshot-refusal-" + std::to_string(::getpid()));
    FixtureFolder() {
        // Clears what an earlier run with the same process id may have left; a path that does not
        // exist is no error.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path / "scenes");
        std::filesystem::create_directories(path / "templates");
    }
    // remove_all deletes symbolic links themselves and does not follow them, so a linked folder
    // elsewhere keeps its contents.
    ~FixtureFolder() { std::filesystem::remove_all(path); }
    // A second folder beside it, outside the content.
    struct Outside {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("longshot-outside-" + std::to_string(::getpid()));
        Outside() { std::filesystem::create_directories(path); }
        ~Outside() { std::filesystem::remove_all(path); }
    };
    void write(const std::string& file, const std::string& text) const {
        // Creates the folders on the way, so a file under templates/generated needs no
        // preparation.
        std::filesystem::create_directories((path / file).parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before anything reads it.
        std::ofstream(path / file) << text;
    }
};

// Writes one scene file into a folder of its own and tries to build it; the template "odd" is
// hand-kept, and generated as well when `generatedTemplateText` is given.
std::string refusal(const std::string& text, const std::string& templateText = "",
                    const std::string& generatedTemplateText = "") {
    // A fresh folder for every call, removed on return, so no case sees the files of another.
    const FixtureFolder folder;
    folder.write("scenes/table.json",
                 R"({"scenes": [{"index": 0, "name": "bad", "file": "bad.json"}]})");
    folder.write("scenes/bad.json", text);
    // Written even when no text is given, which leaves an empty file. Scenes that do not place
    // "odd" still get as far as their own error.
    folder.write("templates/odd.json", templateText);
    if (!generatedTemplateText.empty())
        folder.write("templates/generated/odd.json", generatedTemplateText);
    World world;
    try {
        // Constructed inside the try so that an error thrown while the folder is first read is
        // returned as well.
        SceneFiles files(folder.path.string(), probeRegistry());
        // Called directly and not through World, because the thrown error carries the message the
        // cases compare.
        files.buildFile(world, (folder.path / "scenes" / "bad.json").string(), "bad", 0);
    } catch (const SceneError& error) {
        return error.what();
    }
    return "accepted";
}

// A field value of arrays inside arrays, `depth` deep.
std::string nestedFieldValue(int depth) {
    // A depth of 2 gives "points": [[]]. The objects and lists around the field add six more
    // levels to the depth of the whole file.
    return R"({"objects": [{"name": "A", "components": [{"class": "Probe", "fields": {"points": )" +
           std::string(depth, '[') + std::string(depth, ']') + "}}]}]}";
}

// Each level adds an object and a list. 80 levels make 2 + 2 * 80 = 162 nested values, which is
// below the limit of 256 for the text, so the limit of 64 for objects is the one that answers.
// 100000 levels already fail the first limit.
std::string nestedChildren(int depth) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

TEST(SceneFileErrors, BadFilesAreRefusedWithTheFileAndJsonPath) {
    // The scene is an owned string because some cases build theirs at run time; the other texts
    // are plain pointers and must outlive the table.
    struct Case {
        std::string scene;
        const char* templateText;
        const char* expected;
        const char* generatedTemplateText = "";
    };
    // Needs a name of its own, since the case that uses it keeps only the pointer from c_str().
    const std::string deepTemplate =
        R"({"name": "Odd", "components": [{"class": "Probe", "fields": {"points": )" +
        std::string(10000, '[') + std::string(10000, ']') + "}}]}";
    // The expected text is a piece of the message, not all of it. The numbers are chosen to fail
    // at different stages: 1e999 is beyond a double and fails as JSON, while -1e39 fits a double
    // but not a float, whose limit is about 3.4e38, and fails at its field. 3000000000 is above
    // the largest 32-bit int, 2147483647. 4294967296 is 2 to the 32nd, which cut to 32 bits would
    // turn into 0, a valid colour value.
    const Case cases[] = {
        {R"({"objects": [)", "", "bad JSON"},
        {R"({"objects": {}})", "", "at /objects: expected a list"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})", "",
         "at /objects/0/components/0/class: unknown class \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"class": "Probe", "fields": {"nope": 1}}]}]})",
         "", "at /objects/0/components/0/fields/nope: class Probe has no field"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Probe", "fields": {"count": 1.5}}]}]})",
         "", "at /objects/0/components/0/fields/count: field \"count\" (int)"},
        {R"({"objects": [{"name": "A"}, {"name": "B", "children": [{"name": "C", "components": [{"class": "Probe", "fields": {"points": ["@A", "@Gone"]}}]}]}]})",
         "", "at /objects/1/children/0/components/0/fields/points: no object at \"Gone\""},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "",
         "at /objects/0/colour: unknown object key"},
        {R"({"objects": [{"template": "missing"}]})", "", "at /objects/0/template"},
        {R"({"objects": [{"template": "../escape"}]})", "", "bad template name"},
        {R"({"objects": [{"template": "odd"}]})",
         R"({"name": "Odd", "components": [{"class": "Probe", "fields": {"tint": "red"}}]})",
         "odd.json at /components/0/fields/tint"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Probe", "fields": {"buddy": "@A"}}]}, {"name": "B", "components": [{"class": "Probe", "fields": {"buddy": "@B:Other"}}]}]})",
         "",
         "at /objects/1/components/0/fields/buddy: object \"B\" has no fitting component Other"},
        // Numbers that do not fit: beyond a double, beyond a float, fractional or out of range.
        {R"({"objects": [{"name": "A", "position": [0, 1e999, 0]}]})", "", "bad JSON"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Probe", "fields": {"speed": -1e39}}]}]})",
         "", "fields/speed: field \"speed\" (float): the number is too large"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Probe", "fields": {"count": 3000000000}}]}]})",
         "", "fields/count: field \"count\" (int): expected a whole number from"},
        {R"({"objects": [{"name": "A", "layer": 1e10}]})", "",
         "at /objects/0: bad name, tag, layer"},
        {R"({"objects": [{"name": "A", "layer": 2.5}]})", "", "not a fraction"},
        {R"({"objects": [{"name": "A", "layer": 32}]})", "", "from 0 to 31"},
        {R"({"objects": [{"name": 7}]})", "", "expected a text"},
        // Overrides of a placed template with values of the wrong type.
        {R"({"objects": [{"template": "odd", "components": [{"class": "Probe", "path": 5}]}]})",
         R"({"name": "Odd", "components": [{"class": "Probe"}]})", "components/0/path"},
        {R"({"objects": [{"template": "odd", "components": [{"class": "Probe", "enabled": "no"}]}]})",
         R"({"name": "Odd", "components": [{"class": "Probe"}]})",
         "components/0/enabled: expected true or false"},
        // Templates that place themselves, and nesting deep enough to exhaust the stack.
        {R"({"objects": [{"template": "odd"}]})",
         R"({"name": "Odd", "children": [{"name": "In", "children": [{"template": "odd"}]}]})",
         "template \"odd\" places itself"},
        {nestedChildren(100000), "", "nested more than 256 deep"},
        {nestedChildren(80), "", "objects nested more than 64 deep"},
        // Deep values anywhere are refused before anything copies them; brackets in texts and
        // escaped quotes do not count.
        {nestedFieldValue(10000), "", "bad JSON: values nested more than 256 deep"},
        {nestedFieldValue(257), "", "values nested more than 256 deep"},
        {R"({"objects": [{"name": "A)" + std::string(300, '[') + R"(\")" + std::string(300, '{') +
             R"(", "colour": 1}]})",
         "", "unknown object key"},
        {R"({"objects": [{"template": "odd"}]})", deepTemplate.c_str(),
         "odd.json: bad JSON: values nested more than 256 deep"},
        // Colours are read strictly.
        {R"({"objects": [{"name": "A", "components": [{"class": "Probe", "fields": {"tint": "#-1-1-1"}}]}]})",
         "", "fields/tint"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Probe", "fields": {"tint": [255, 0, 4294967296]}}]}]})",
         "", "fields/tint"},
        // A scene reference inside a template names the template's file.
        {R"({"objects": [{"template": "odd"}]})",
         R"({"name": "Odd", "components": [{"class": "Probe", "fields": {"target": "@Gone"}}]})",
         "odd.json at /components/0/fields/target: no object at \"Gone\""},
        {R"({"objects": [{"template": "odd"}]})", R"({"name": "Odd"})",
         "template \"odd\" is both hand-kept and generated", R"({"name": "Odd"})"},
    };
    for (const Case& c : cases) {
        const std::string message = refusal(c.scene, c.templateText, c.generatedTemplateText);
        EXPECT_NE(message, "accepted") << c.scene.substr(0, 200);
        // Scene and message are cut short in the output because the deepest scene runs to millions
        // of characters.
        EXPECT_NE(message.find(c.expected), std::string::npos)
            << "scene " << c.scene.substr(0, 200) << "\n gave: " << message.substr(0, 300);
        // Whatever the error, the message has to name a file.
        EXPECT_NE(message.find(".json"), std::string::npos) << message;
    }
}

TEST(SceneFileErrors, WhatIsNotAFileInTheContentFolderIsRefused) {
    const FixtureFolder folder;
    const std::filesystem::path scenes = folder.path / "scenes";
    // A folder whose name ends like a scene file's.
    std::filesystem::create_directory(scenes / "folder.json");
    ASSERT_EQ(::mkfifo((scenes / "fifo.json").c_str(), 0600), 0);  // would block a reader
    // A link to itself, which can never be resolved to a file.
    std::filesystem::create_symlink(scenes / "loop.json", scenes / "loop.json");
    // An empty table is enough here, since the files below are handed over by path and not looked
    // up by name.
    folder.write("scenes/table.json", R"({"scenes": []})");
    World world;
    SceneFiles files(folder.path.string(), probeRegistry());
    for (const char* name : {"folder.json", "fifo.json", "loop.json", "missing.json"}) {
        const std::string file = (scenes / name).string();
        try {
            files.buildFile(world, file, "bad", 0);
            ADD_FAILURE() << name << " accepted";
        } catch (const SceneError& error) {
            // rfind with position 0 matches only at the start, so the message must begin with the
            // file's path.
            EXPECT_EQ(std::string(error.what()).rfind(file, 0), 0u) << error.what();
        }
    }
}

TEST(TemplateFiles, AreThereHandKeptOrGeneratedAndNeverOutsideTheirFolder) {
    const FixtureFolder folder;
    folder.write("scenes/table.json", R"({"scenes": []})");
    folder.write("templates/hand.json", R"({"name": "Hand"})");
    folder.write("templates/generated/made.json", R"({"name": "Made"})");
    SceneFiles files(folder.path.string(), probeRegistry());
    for (const auto& [name, there] : {std::pair{"hand", true},
                                      {"made", true},
                                      {"missing", false},
                                      {"../scenes/table", false},
                                      {"", false}})
        EXPECT_EQ(files.templates().has(name), there) << name;
}

TEST(SceneFileErrors, LinksLeadingOutOfTheContentFolderAreRefusedLinksWithinItAreFollowed) {
    const FixtureFolder folder;
    const FixtureFolder::Outside outside;
    // The outside folder gets two valid copies of system.json, one for each way in, so a refusal
    // cannot be due to their contents.
    std::filesystem::create_directories(outside.path / "generated");
    for (const char* file : {"system.json", "generated/system.json"})
        std::ofstream(outside.path / file) << R"({"name": "Elsewhere"})";
    folder.write("templates/real.json", R"({"name": "Real"})");
    // A file linked within the content, a file linked out of it, and folders linked out of it.
    std::filesystem::create_symlink(folder.path / "templates" / "real.json",
                                    folder.path / "templates" / "alias.json");
    // A single linked file whose target lies outside.
    std::filesystem::create_symlink(outside.path / "system.json",
                                    folder.path / "templates" / "leak.json");
    // With the generated folder itself a link, the bare name "system" leads to the copy in the
    // outside folder's generated part.
    std::filesystem::create_directory_symlink(outside.path / "generated",
                                              folder.path / "templates" / "generated");
    std::filesystem::create_directory_symlink(outside.path, folder.path / "scenes" / "far");
    folder.write("scenes/table.json", R"({"scenes": []})");
    World world;
    SceneFiles files(folder.path.string(), probeRegistry());
    // A link that stays inside is followed, and the template reports the path of the link, not of
    // real.json.
    EXPECT_EQ(files.templates().find("alias")->file(),
              (folder.path / "templates/alias.json").string());
    // Runs one read and turns its outcome into text, so that three different calls can share one
    // check.
    auto messageOf = [&](const std::function<void()>& read) {
        try {
            read();
        } catch (const SceneError& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    for (const std::string& message :
         {messageOf([&] { files.templates().find("leak"); }),
          messageOf([&] { files.templates().find("system"); }), messageOf([&] {
              files.buildFile(world, (folder.path / "scenes/far/system.json").string(), "far", 0);
          })})
        EXPECT_NE(message.find("leads out of its folder"), std::string::npos) << message;
}

TEST(SceneFiles, AComponentSwitchedOffInItsSceneFileStartsOffAndCanBeSwitchedOn) {
    const FixtureFolder folder;
    folder.write("scenes/table.json",
                 R"({"scenes": [{"index": 0, "name": "off", "file": "off.json"}]})");
    folder.write(
        "scenes/off.json",
        R"({"objects": [{"name": "A", "components": [{"class": "Probe", "enabled": false}]}]})");
    World world;
    SceneFiles files(folder.path.string(), probeRegistry());
    // Loading by name goes through the world's library, unlike the direct buildFile calls above.
    world.setLibrary(&files);
    ASSERT_TRUE(world.loadSceneNow(SceneId::byName("off")));
    // A component that is switched off is still found by get.
    Probe& probe = *world.scene().find("A")->get<Probe>();
    world.frame(0.02);
    EXPECT_FALSE(probe.enabled());
    // onFrame counts the frames, so 0 shows that it was not called while the component was off.
    EXPECT_EQ(probe.frames, 0);
    probe.setEnabled(true);
    world.frame(0.02);
    // Exactly one: the frame that passed while it was off is not made up for.
    EXPECT_EQ(probe.frames, 1);
}

TEST(SceneFileErrors, SceneTableEntriesStayInTheScenesFolder) {
    // Each entry is a whole key and value, so the last one can be a number where a text is
    // expected. The others climb out of the folder, start at the root, step in and then out again,
    // contain an empty part, or name a hidden file.
    for (const char* entry : {R"("file": "../../../../etc/passwd")", R"("file": "/etc/passwd")",
                              R"("file": "generated/../../x.json")", R"("file": "a//b.json")",
                              R"("file": ".hidden.json")", R"("file": 3)"}) {
        const FixtureFolder folder;
        folder.write("scenes/table.json",
                     std::string(R"({"scenes": [{"index": 0, "name": "a", )") + entry + "}]}");
        try {
            // Constructing is enough to get the error, because the table's entries are checked
            // then and not when a scene is loaded.
            SceneFiles files(folder.path.string(), probeRegistry());
            ADD_FAILURE() << entry << " accepted";
        } catch (const SceneError& error) {
            // The path in the message ends in the entry's place in the list, here 0.
            EXPECT_NE(std::string(error.what()).find("table.json at /scenes/0"), std::string::npos)
                << error.what();
        }
    }
}

TEST_F(SceneFilesTest, ABrokenSceneIsNotStartedAndTheCurrentOneStays) {
    ASSERT_TRUE(world.loadSceneNow(SceneId::byName("second")));
    EXPECT_FALSE(world.loadSceneNow(SceneId::byName("broken")));
    // The world still holds the scene loaded before, so a failed load has replaced nothing.
    EXPECT_EQ(world.scene().name(), "second");
    // One failed load logs one error. The assertion is fatal because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.json at /objects/0/components/0/fields/target"),
              std::string::npos)
        << errors[0];
    EXPECT_FALSE(world.loadSceneNow(SceneId::byIndex(9)));
    // An index missing from the table fails in the same way, with false and a logged error, here
    // the newest in the list.
    EXPECT_NE(errors.back().find("no scene 9"), std::string::npos);
}

}  // namespace
}  // namespace longshot
