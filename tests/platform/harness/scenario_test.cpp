// Scenarios: printing and setting fields, flags and shown states, stepping time, and stopping
// at the first bad line.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/harness/harness.h"
#include "platform/scripted/scenario.h"
#include "platform/ui/ui_classes.h"

namespace longshot {
namespace {

// Feeds short scenario scripts to a ScenarioRunner and compares what it prints, the error text it
// writes and its exit code with fixed expectations. runScenario builds a new Harness for each
// script, with the registry from dialRegistry, so scene, clock and store do not carry over from
// one script to the next. Dial is the component the scripts read and change: its fields take
// values from the scene file, from set lines, from stepped frames and from button taps.
// Dial::locked is the exception to the fresh start, since a static member outlives the harness.
struct Dial : Behaviour {
    int turns = 0;
    double angle = 0.0;
    std::string label;
    Ref<Object> pointer;
    static bool locked;
    // The angle grows by ten for each second of game time, so reading it tells how much scaled
    // time has passed.
    void onFrame() override { angle += frameTime() * 10.0; }
    void Turn() { ++turns; }
    // Scripts reach members by the names given here, as in "Dial.turns". An unlisted name is
    // reported as an error, as "Dial.spin" is below. The static goes in through staticField, which
    // is why scripts use "flag" for it and not "field".
    static void describe(ClassTable<Dial>& t) {
        t.field("turns", &Dial::turns);
        t.field("angle", &Dial::angle);
        t.field("label", &Dial::label);
        t.field("pointer", &Dial::pointer);
        t.staticField("locked", &Dial::locked);
        t.operation("Turn", &Dial::Turn);
    }
};
bool Dial::locked = false;

// Button bindings name their classes in the game's registry, so the dial joins it.
const ClassRegistry& dialRegistry() {
    // A function-local static is initialised once, on the first call, so the classes are added a
    // single time however many scenarios run in this process.
    static const bool registered = [] {
        registerUiClasses(classRegistry());
        classRegistry().add<Dial>("Dial");
        return true;
    }();
    (void)registered;
    return classRegistry();
}

struct ScenarioRun {
    int exitCode;
    std::string out;
    std::string errors;
};

// The name "test.scn" is only a label: the script is read from memory, and the label comes back as
// the prefix of error messages, followed by the line number.
ScenarioRun runScenario(const std::string& script) {
    HarnessOptions setup;
    setup.contentFolder = std::string(LONGSHOT_TEST_DATA_DIR) + "/content";
    setup.registry = &dialRegistry();
    Harness harness(setup);
    std::ostringstream out, errors;
    // Printed lines go to one stream and errors to another, so a test can check what ran before a
    // failing line apart from the failure itself.
    ScenarioRunner runner(harness, out);
    std::istringstream in(script);
    const int code = runner.run(in, "test.scn", errors);
    return {code, out.str(), errors.str()};
}

TEST(Scenario, PrintsAndSetsFieldsFlagsAndShownStates) {
    // The script below sets this flag to true, and the static would keep that value if the test
    // ran again in the same process.
    Dial::locked = false;
    const ScenarioRun run = runScenario(R"(# a comment
scene dials
print shown Board/Dial
print shown Board/Cover
print field Board/Dial Dial.turns
print field Board/Dial Dial.label
set field Board/Dial Dial.turns 7
set field Board/Dial Dial.label "south east"
set field Board/Dial Dial.pointer @Board/Cover
print field Board/Dial Dial.turns
print field Board/Dial Dial.label
print field Board/Dial Dial.pointer
set flag Dial.locked true
print flag Dial.locked
)");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // The first turns of 2 and label "north" come from the scene, as Dial itself starts with 0 and
    // an empty label. Set lines print nothing, so each line here answers one print line. Text and
    // object references are shown in quotes, a reference as its path after an "@".
    EXPECT_EQ(run.out,
              "shown Board/Dial = true\n"
              "shown Board/Cover = false\n"
              "field Board/Dial Dial.turns = 2\n"
              "field Board/Dial Dial.label = \"north\"\n"
              "field Board/Dial Dial.turns = 7\n"
              "field Board/Dial Dial.label = \"south east\"\n"
              "field Board/Dial Dial.pointer = \"@Board/Cover\"\n"
              "flag Dial.locked = true\n");
    // Reading the variable directly shows that the script changed the member itself and not a copy
    // held by the runner.
    EXPECT_TRUE(Dial::locked);
}

TEST(Scenario, FramesSecondsAndTimeScaleMoveGameTime) {
    const ScenarioRun run = runScenario(R"(scene dials
seconds 1
print field Board/Dial Dial.angle
timescale 0.5
timescale
frames 60
print field Board/Dial Dial.angle
timescale 0
seconds 3
print field Board/Dial Dial.angle
)");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // One second at full speed gives 1 * 10 = 10. At scale 0.5, 60 frames of 1/60 second add 60/60
    // * 0.5 * 10 = 5, which makes 15. At scale 0, three seconds add nothing. The timescale line
    // comes from the command given without a value.
    EXPECT_EQ(run.out,
              "field Board/Dial Dial.angle = 10\n"
              "timescale = 0.5\n"
              "field Board/Dial Dial.angle = 15\n"
              "field Board/Dial Dial.angle = 15\n");
}

TEST(Scenario, WritesAndPrintsTheStoreAndMovesTheClock) {
    const ScenarioRun run = runScenario(R"(print clock
clock +3m
print clock
clock 2017-08-16 14:23:00
print clock
store set int energy 5
store set float sensitivity 0.5
store set text energyTime 8/16/2017 2:23:00 PM
print store energy
print store Energy
print store sensitivity
print store energyTime
store delete-all
print store energy
clock 32767-12-31 23:59:59
print clock
)");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // The clock starts at a fixed moment, so the result does not depend on the day the test runs.
    // Keys differ by case, hence "Energy" is missing while "energy" is 5. The last clock line is
    // the latest year allowed; 32768 is refused in the table further down.
    EXPECT_EQ(run.out,
              "clock = 2026-12-23 10:00:00\n"
              "clock = 2026-12-23 10:03:00\n"
              "clock = 2017-08-16 14:23:00\n"
              "store energy = int 5\n"
              "store Energy = missing\n"
              "store sensitivity = float 0.5\n"
              "store energyTime = text \"8/16/2017 2:23:00 PM\"\n"
              "store energy = missing\n"
              "clock = 32767-12-31 23:59:59\n");
}

TEST(Scenario, TappingAButtonCallsItsOperation) {
    const ScenarioRun run = runScenario(R"(scene panel
frames 1
tap Canvas/TurnButton
tap Canvas/TurnButton
print field Board/Dial Dial.turns
key A
drag cam 10 0 frames 2
)");
    // Output from the lines before the failure is kept, and the two taps show up as two calls of
    // Dial::Turn.
    EXPECT_EQ(run.out, "field Board/Dial Dial.turns = 2\n");
    // The scene has no "cam" control: the drag line fails, after the key press went through.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("test.scn:7:"), std::string::npos) << run.errors;
}

TEST(Scenario, StopsAtTheFirstBadLineAndNamesIt) {
    // The error is a fragment searched for in the message, not the whole of it. Rows that end
    // after "test.scn:2: " check only that the right line is named.
    struct Case {
        std::string script;
        const char* error;
    };
    const Case cases[] = {
        // A value deep enough to exhaust the stack if it were copied.
        {"scene dials\nset field Board/Dial Dial.turns " + std::string(300000, '[') + "\n",
         "test.scn:2: a value nested more than 256 deep"},
        // A line that is not text is shown escaped; UTF-8 text as it is.
        {"jump\x01\xff\xfe\n", "test.scn:1: unknown command \"jump\\x01\\xFF\\xFE\""},
        {"jump\xc3\xa4\n", "test.scn:1: unknown command \"jump\xc3\xa4\""},
        {"clock 32768-01-01 00:00:00\n",
         "usage: clock YYYY-MM-DD HH:MM:SS (a year from 1 to 32767)"},
        {"scene dials\njump 3\nprint shown Board\n", "test.scn:2: unknown command \"jump\""},
        {"scene dials\n\nprint shown Board/Nothing\n",
         "test.scn:3: no object at \"Board/Nothing\""},
        {"scene nowhere\n", "test.scn:1: scene \"nowhere\" could not be loaded"},
        {"scene dials\nprint field Board/Dial Dial.spin\n",
         "test.scn:2: Dial has no field \"spin\""},
        {"scene dials\nprint field Board/Cover Dial.turns\n",
         "test.scn:2: \"Board/Cover\" has no Dial"},
        {"scene dials\nset field Board/Dial Dial.turns many\n", "test.scn:2: bad value"},
        {"scene dials\nprint flag Dial.nothing\n", "test.scn:2: Dial has no class-level field"},
        {"frames -1\n", "test.scn:1: the number of frames must be from 0 to"},
        {"frames 2000000000\n", "test.scn:1: the number of frames must be from 0 to"},
        {"seconds soon\n", "test.scn:1: the number of seconds must be a number"},
        // Numbers that read as numbers but are none, or beyond any sane run.
        {"seconds nan\n", "test.scn:1: the number of seconds must be a number, not \"nan\""},
        {"seconds inf\n", "test.scn:1: the number of seconds must be a number"},
        {"seconds 1e300\n", "test.scn:1: the number of seconds must be from 0 to"},
        {"frames 1\nseconds -0.5\n", "test.scn:2: the number of seconds must be from 0 to"},
        {"timescale nan\n", "test.scn:1: the time scale must be a number"},
        {"timescale -inf\n", "test.scn:1: the time scale must be a number"},
        {"timescale -1\n", "test.scn:1: the time scale must be from 0 to"},
        {"clock 9999-12-31 00:00:00\nclock +99999999d\n",
         "test.scn:2: the clock stays within the years 1 to 32767"},
        {"clock 2026-12-23 10:00:00\nclock -999999999d\n", "test.scn:2: the clock stays within"},
        {"print colour Board\n", "test.scn:1: cannot print \"colour\""},
        {"store set number energy 5\n", "test.scn:1: "},
        {"store set int energy five\n", "test.scn:1: "},
        {"clock tomorrow\n", "test.scn:1: usage: clock"},
        {"scene panel\ntap Canvas/Nothing\n", "test.scn:2: "},
        {"scene panel\nslider Canvas/TurnButton 3\n", "test.scn:2: "},
        {"scene panel\nkey Hyper\n", "test.scn:2: "},
        {"scene panel\ndrag cam 1 2 frames 0\n", "test.scn:2: a drag takes from 1 to"},
        {"scene panel\ndrag cam nan 2 frames 3\n", "test.scn:2: DX must be a number"},
        {"scene panel\nslider Canvas/Zoom inf\n", "test.scn:2: the value must be a number"},
        {"set field Board/Dial \"open\n", "test.scn:1: a quoted word has no closing quote"},
    };
    for (const Case& c : cases) {
        const ScenarioRun run = runScenario(c.script);
        EXPECT_EQ(run.exitCode, 1) << c.script;
        EXPECT_NE(run.errors.find(c.error), std::string::npos)
            << c.script << "\n gave: " << run.errors;
    }
    // Nothing after the bad line runs.
    EXPECT_EQ(runScenario("scene dials\njump\nprint shown Board\n").out, "");
}

}  // namespace
}  // namespace longshot
