/*
 * Turns lines of a script into calls on the scripted game and writes the answers as text. A line
 * is split into words, the first word picks a function from a table, and the remaining words
 * become its arguments; "print" makes a second lookup of the same kind in a table of subjects. The
 * built-in entries are put in both tables at construction and share small helpers that find
 * objects, components and fields. Problems travel up as ScenarioError to the loop over the script,
 * which reports the line and stops. Each line acts on the game as the earlier ones left it, so
 * their order matters.
 */
#include "platform/scripted/scenario.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/clock/clock_command.h"
#include "platform/core/number_text.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/json_file.h"
#include "platform/scene/scene_error.h"
#include "platform/store/store_commands.h"

namespace longshot {

// A quote opens a quoted word only at the word's start, and the next quote closes it, with no
// escapes. So a"b c" gives the two words a"b and c". The quotes stay on so that parseScenarioValue
// can tell the text "5" from the number 5.
ScenarioArguments splitScenarioLine(const std::string& line) {
    ScenarioArguments words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Spaces at the end of the line bring the scan here; without this stop they would add an
        // empty word. A carriage return before the line end counts as such a space.
        if (i >= line.size()) break;
        std::size_t end = i;
        if (line[i] == '"') {
            end = line.find('"', i + 1);
            if (end == std::string::npos) throw ScenarioError("a quoted word has no closing quote");
            ++end;
        } else {
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        }
        // No word is ever empty: it holds either both its quotes or at least one character that is
        // not a space. runLine relies on this when it looks at the first character.
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

std::string formatScenarioValue(const nlohmann::json& value) {
    if (value.is_number_float()) {
        // Fields are 32-bit floats: print the shortest text that reads back as the same float,
        // and a double that no float holds as the double it is.
        const double number = value.get<double>();
        char text[32];
        // A field holding 0.1f arrives as the double 0.10000000149011612 and prints as 0.1 after
        // the cast. A double beyond FLT_MAX must not be cast, and NaN fails the comparison too, so
        // both take the other branch.
        const auto result =
            std::fabs(number) <= FLT_MAX
                ? numberToChars(text, text + sizeof text, static_cast<float>(number))
                : numberToChars(text, text + sizeof text, number);
        return std::string(text, result.ptr);
    }
    // Arrays are walked here because dump would write no space after the commas and would print
    // floats with all the digits of a double. Each element comes back through this function, so
    // nested arrays follow the same rules.
    if (value.is_array()) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) text += ", ";
            text += formatScenarioValue(value[i]);
        }
        return text + "]";
    }
    // A text set from a word that was not JSON may hold any bytes; they print replaced.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The word true becomes a boolean, 5 a number, "5" with its quotes a text, and Player, which is
// not JSON, a text as well. An array has to be written without spaces, as [1,2], because
// splitScenarioLine would cut [1, 2] into two words.
nlohmann::json parseScenarioValue(const std::string& word) {
    // Refused before the parser builds a value that every later copy would walk down the stack.
    if (!jsonNestingWithin(word))
        throw ScenarioError("a value nested more than " + std::to_string(kMaxJsonNesting) +
                            " deep");
    // The false asks the parser for a discarded value instead of an exception, which is what lets
    // a word that is not JSON fall through to plain text.
    nlohmann::json value = nlohmann::json::parse(word, nullptr, false);
    if (value.is_discarded()) return nlohmann::json(word);
    return value;
}

int parseScenarioInteger(const std::string& word, const std::string& what) {
    int value = 0;
    const auto result = numberFromChars(word.data(), word.data() + word.size(), value);
    // Reading must end exactly at the word's end, so 12x or 2.5 is refused instead of being taken
    // as 12 or 2.
    if (result.ec != std::errc() || result.ptr != word.data() + word.size())
        throw ScenarioError(what + " must be a whole number, not \"" + word + "\"");
    return value;
}

// Without explicit limits the range is that of a float, so callers may cast the result to float
// without overflow.
double parseScenarioNumber(const std::string& word, const std::string& what, double least,
                           double most) {
    double value = 0;
    const auto result = numberFromChars(word.data(), word.data() + word.size(), value);
    // NaN and infinity read as numbers too; they are refused with everything out of range.
    if (result.ec != std::errc() || result.ptr != word.data() + word.size() ||
        !std::isfinite(value))
        throw ScenarioError(what + " must be a number, not \"" + word + "\"");
    // Both limits are allowed values. NaN would slip through here, as each comparison with it is
    // false, so the finite check has to come first.
    if (value < least || value > most)
        throw ScenarioError(what + " must be from " + formatScenarioValue(least) + " to " +
                            formatScenarioValue(most) + ", not " + word);
    return value;
}

namespace {

// The length of a UTF-8 sequence that starts at `at` and is complete and well formed; 0 when the
// bytes there are not one.
std::size_t utf8SequenceAt(std::string_view text, std::size_t at) {
    // Bytes are compared as unsigned, since a plain char may be negative from 0x80 up and would
    // miss every range below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // Bytes 0x80 to 0xbf only continue a sequence, 0xc0 and 0xc1 could only start overlong forms,
    // and those above 0xf4 start nothing in Unicode, so all of these give 0.
    const std::size_t length = lead >= 0xf0 && lead <= 0xf4   ? 4
                               : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xc2 && lead <= 0xdf ? 2
                                                              : 0;
    // This keeps the reads below inside the text when a sequence is cut off at its end. Past this
    // point the length is at least 2, so the second byte exists.
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = at + 1; i < at + length; ++i)
        if ((byte(i) & 0xc0) != 0x80) return 0;
    // Overlong forms, surrogates and code points beyond Unicode are not text either.
    const unsigned char second = byte(at + 1);
    // For example, e0 9f would be an overlong form of a code point below U+0800, ed a0 starts the
    // surrogates at U+D800, and f4 90 would be U+110000, one past the last code point.
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
        (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f))
        return 0;
    return length;
}

}  // namespace

// The limit counts bytes written, not bytes read, and is tested before each piece. A piece is
// never cut: with 399 of 400 bytes written, an escape still goes in whole and makes 403, before
// the dots.
std::string printableScenarioText(std::string_view text, std::size_t mostBytes) {
    std::string printable;
    std::size_t i = 0;
    while (i < text.size() && printable.size() < mostBytes) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Line breaks, tabs and other control characters fall outside this range and are escaped,
        // so a message stays on one line.
        if (c >= 0x20 && c < 0x7f) {
            printable += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? utf8SequenceAt(text, i) : 0) {
            printable.append(text.substr(i, length));
            i += length;
        } else {
            // Room for the backslash, the x, two hex digits and the closing zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            printable += escaped;
            ++i;
        }
    }
    if (i < text.size()) printable += "...";
    return printable;
}

namespace {

// An hour of play: more is a mistake in the script, not a test.
constexpr int kMaxScenarioFrames = 60 * 60 * 60;
constexpr double kMaxTimeScale = 100.0;

// The count leaves out the command word, which runLine has already removed, and for a print also
// the subject. It does include the "field" or "flag" after "set", so "set field" expects 4.
void expectCount(const ScenarioArguments& args, std::size_t count, const char* usage) {
    if (args.size() != count) throw ScenarioError(std::string("usage: ") + usage);
}

// "Class.field" split at its dot.
std::pair<std::string, std::string> classAndField(const std::string& word) {
    // Only the first dot splits: A.b.c gives the class A and the field b.c. A dot at either end is
    // refused, so neither half is empty.
    const std::size_t dot = word.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == word.size())
        throw ScenarioError("expected Class.field, not \"" + word + "\"");
    return {word.substr(0, dot), word.substr(dot + 1)};
}

// References in values set by a scenario are found in the running scene at once.
class ImmediateContext : public LoadContext {
public:
    // Keeps references only, so it must not outlive the "set" command that makes it.
    ImmediateContext(Scene& scene, SceneFiles& scenes)
        : scene_(scene), templates_(scenes.templates()), registry_(scenes.registry()) {}
    // Calls `assign` before returning instead of keeping it for later, because the scene is
    // already built. An object that is not there now is therefore an error at once.
    void deferObject(const std::string& path, std::function<void(Object&)> assign) override {
        Object* object = scene_.find(path);
        if (!object) throw FieldError("no object at \"" + path + "\"");
        assign(*object);
    }
    std::shared_ptr<const Template> findTemplate(const std::string& name) override {
        try {
            return templates_.find(name);
        } catch (const SceneError& error) {
            // Passed on as a FieldError, which "set" turns into a ScenarioError; run catches no
            // other kind, so a bad template would otherwise end the whole run without a line
            // number.
            throw FieldError(error.what());
        }
    }

    const ClassRegistry* registry() const override { return &registry_; }

private:
    Scene& scene_;
    TemplateLibrary& templates_;
    const ClassRegistry& registry_;
};

}  // namespace

// The registered functions hold references to the game and to this runner, so the game and `out`
// must outlive the runner, and the runner must stay where it was built.
ScenarioRunner::ScenarioRunner(ScriptedGame& game, std::ostream& out) : game_(game), out_(out) {
    addCoreCommands();
    addStoreAndClockCommands();
    addGestureCommands();
}

// A name registered again replaces the earlier command, built-in ones included.
void ScenarioRunner::addCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

void ScenarioRunner::addPrint(const std::string& subject, Print print) {
    prints_[subject] = std::move(print);
}

void ScenarioRunner::addCoreCommands() {
    ScriptedGame& h = game_;
    const ClassRegistry& registry = h.scenes().registry();

    // The scene is asked for on each call, not when the command is registered, so a path is looked
    // up in whichever scene is loaded when the line runs.
    auto objectAt = [&h](const std::string& path) -> Object& {
        Object* object = h.scene().find(path);
        if (!object)
            throw ScenarioError("no object at \"" + path + "\" in scene \"" + h.scene().name() +
                                "\"");
        return *object;
    };
    // Both pointers are borrowed, from the object and from the registry. The callers use them
    // within the same command, before another line can change the scene.
    auto fieldOf = [&registry, objectAt](
                       const std::string& path,
                       const std::string& word) -> std::pair<Component*, const FieldInfo*> {
        const auto [className, fieldName] = classAndField(word);
        Object& object = objectAt(path);
        Component* component = object.componentByClassName(className);
        if (!component) throw ScenarioError("\"" + path + "\" has no " + className);
        const ClassInfo* info = registry.find(className);
        // Without class information the iterator is only a placeholder of the right type. The test
        // of `info` must stay first in the condition below, so that neither the null pointer nor
        // the placeholder is used.
        auto field = info ? info->fields.find(fieldName) : decltype(info->fields.end()){};
        if (!info || field == info->fields.end())
            throw ScenarioError(className + " has no field \"" + fieldName + "\"");
        return {component, &field->second};
    };
    // Class-level fields belong to no object, so the registry alone is enough and no path is
    // needed.
    auto staticFieldOf = [&registry](const std::string& word) -> const StaticFieldInfo& {
        const auto [className, fieldName] = classAndField(word);
        const ClassInfo* info = registry.find(className);
        if (!info) throw ScenarioError("no class \"" + className + "\"");
        auto field = info->staticFields.find(fieldName);
        if (field == info->staticFields.end())
            throw ScenarioError(className + " has no class-level field \"" + fieldName + "\"");
        return field->second;
    };

    addCommand("scene", [&h](const ScenarioArguments& args) {
        expectCount(args, 1, "scene NAME|INDEX");
        // The first character decides: 2 is a build index, and 2nd is refused as a bad number
        // instead of being tried as a name.
        const bool isIndex =
            !args[0].empty() && std::isdigit(static_cast<unsigned char>(args[0][0]));
        const SceneId id = isIndex
                               ? SceneId::byIndex(parseScenarioInteger(args[0], "a build index"))
                               : SceneId::byName(args[0]);
        if (!h.loadScene(id))
            throw ScenarioError("scene " + id.describe() + " could not be loaded");
    });
    addCommand("frames", [&h](const ScenarioArguments& args) {
        expectCount(args, 1, "frames N");
        const int count = parseScenarioInteger(args[0], "the number of frames");
        // Zero is allowed and runs no frame.
        if (count < 0 || count > kMaxScenarioFrames)
            throw ScenarioError("the number of frames must be from 0 to " +
                                std::to_string(kMaxScenarioFrames));
        h.frames(count);
    });
    addCommand("seconds", [&h](const ScenarioArguments& args) {
        expectCount(args, 1, "seconds S");
        // The upper limit is the same stretch of play as for "frames". ScriptedGame::seconds
        // rounds up to whole frames, so part of a frame costs a full one.
        h.seconds(parseScenarioNumber(args[0], "the number of seconds", 0.0,
                                      kMaxScenarioFrames * kFrameSeconds));
    });
    addCommand("timescale", [this, &h](const ScenarioArguments& args) {
        // With no argument the command reports the scale in the form of a print line and changes
        // nothing.
        if (args.empty()) {
            out_ << "timescale = " << formatScenarioValue(static_cast<float>(h.world().timeScale()))
                 << '\n';
            return;
        }
        expectCount(args, 1, "timescale [SCALE]");
        h.world().setTimeScale(parseScenarioNumber(args[0], "the time scale", 0.0, kMaxTimeScale));
    });
    addCommand("print", [this](const ScenarioArguments& args) {
        if (args.empty()) throw ScenarioError("usage: print WHAT ...");
        auto print = prints_.find(args[0]);
        if (print == prints_.end()) throw ScenarioError("cannot print \"" + args[0] + "\"");
        // The value is worked out before anything is written, so a print that fails leaves no half
        // line in the output.
        const std::string value = print->second(ScenarioArguments(args.begin() + 1, args.end()));
        std::string what;
        // Repeats the words as asked, subject first and one space apart: "print flag
        // General.complete" writes "flag General.complete = true".
        for (const std::string& word : args) what += (what.empty() ? "" : " ") + word;
        out_ << what << " = " << value << '\n';
    });
    addCommand("set", [&h, fieldOf, staticFieldOf](const ScenarioArguments& args) {
        if (args.empty()) throw ScenarioError("usage: set field|flag ...");
        ImmediateContext context(h.scene(), h.scenes());
        try {
            if (args[0] == "field") {
                expectCount(args, 4, "set field PATH Class.field VALUE");
                // A wrong path, class or field throws ScenarioError from here and passes the catch
                // below untouched; only a value the field cannot take gets the "bad value"
                // wording.
                auto [component, field] = fieldOf(args[1], args[2]);
                field->read(*component, parseScenarioValue(args[3]), context);
            } else if (args[0] == "flag") {
                expectCount(args, 3, "set flag Class.field VALUE");
                staticFieldOf(args[1]).read(parseScenarioValue(args[2]), context);
            } else {
                throw ScenarioError("cannot set \"" + args[0] + "\"");
            }
        } catch (const FieldError& error) {
            throw ScenarioError(std::string("bad value: ") + error.what());
        }
    });

    addPrint("shown", [objectAt](const ScenarioArguments& args) {
        expectCount(args, 1, "print shown PATH");
        return formatScenarioValue(objectAt(args[0]).shown());
    });
    addPrint("field", [fieldOf](const ScenarioArguments& args) {
        expectCount(args, 2, "print field PATH Class.field");
        auto [component, field] = fieldOf(args[0], args[1]);
        return formatScenarioValue(field->write(*component));
    });
    addPrint("flag", [staticFieldOf](const ScenarioArguments& args) {
        expectCount(args, 1, "print flag Class.field");
        return formatScenarioValue(staticFieldOf(args[0]).write());
    });
}

void ScenarioRunner::addStoreAndClockCommands() {
    ScriptedGame& h = game_;
    // Puts words back together with one space between them, however many the line had.
    auto joined = [](const ScenarioArguments& args, std::size_t from) {
        std::string text;
        for (std::size_t i = from; i < args.size(); ++i) text += (i > from ? " " : "") + args[i];
        return text;
    };
    addCommand("store", [&h, joined](const ScenarioArguments& args) {
        // Accepted only when it stands alone; with further words the line falls through to the
        // usage error and nothing is deleted.
        if (args.size() == 1 && args[0] == "delete-all") {
            h.store().deleteAll();
            return;
        }
        // The size is tested first, so an empty list never reaches args[0]. In "store set text
        // name Anna Lee" the type is args[1], the key args[2], and the value is joined from
        // args[3] on as "Anna Lee".
        if (args.size() < 4 || args[0] != "set")
            throw ScenarioError("usage: store set int|float|text KEY VALUE, or store delete-all");
        // A bare text runs to the end of the line.
        if (auto error = setStoreValueFromText(h.store(), args[1], args[2], joined(args, 3)))
            throw ScenarioError(*error);
    });
    addPrint("store", [&h](const ScenarioArguments& args) {
        expectCount(args, 1, "print store KEY");
        return describeStoreValue(h.store(), args[0]);
    });
    addCommand("clock", [&h, joined](const ScenarioArguments& args) {
        // The splitter has cut a date and its time into two words, so they are joined again before
        // parsing.
        const std::optional<ClockCommand> command = parseClockCommand(joined(args, 0));
        if (!command)
            throw ScenarioError("usage: clock YYYY-MM-DD HH:MM:SS (a year from " +
                                std::to_string(kEarliestYear) + " to " +
                                std::to_string(kLatestYear) + "), or clock +3m (s, m, h, d)");
        // A command that reads well can still fail here, such as a step forward that would leave
        // the allowed years.
        if (!applyClockCommand(h.clock(), *command))
            throw ScenarioError("the clock stays within the years " +
                                std::to_string(kEarliestYear) + " to " +
                                std::to_string(kLatestYear));
    });
    addPrint("clock", [&h](const ScenarioArguments& args) {
        expectCount(args, 0, "print clock");
        return formatClockTime(h.clock().now());
    });
}

void ScenarioRunner::addGestureCommands() {
    ScriptedGame& h = game_;
    // Gestures report trouble as a text and do not throw. This turns a text that is not empty into
    // the error that stops the script at its line.
    auto check = [](const std::string& error) {
        if (!error.empty()) throw ScenarioError(error);
    };
    addCommand("tap", [&h, check](const ScenarioArguments& args) {
        expectCount(args, 1, "tap PATH");
        check(h.gestures().tap(args[0]));
    });
    addCommand("slider", [&h, check](const ScenarioArguments& args) {
        expectCount(args, 2, "slider PATH VALUE");
        check(h.gestures().slider(args[0],
                                  static_cast<float>(parseScenarioNumber(args[1], "the value"))));
    });
    addCommand("drag", [&h, check](const ScenarioArguments& args) {
        // The fixed word "frames" sits among the arguments, so its place is checked along with the
        // count: in "drag cam 10 -4 frames 5" it is args[3] and the number is args[4].
        if (args.size() != 5 || args[3] != "frames")
            throw ScenarioError("usage: drag CONTROL DX DY frames N");
        const glm::vec2 by(parseScenarioNumber(args[1], "DX"), parseScenarioNumber(args[2], "DY"));
        const int frames = parseScenarioInteger(args[4], "the number of frames");
        // Unlike the "frames" command, zero is refused, because the movement is divided into this
        // many steps.
        if (frames < 1 || frames > kMaxScenarioFrames)
            throw ScenarioError("a drag takes from 1 to " + std::to_string(kMaxScenarioFrames) +
                                " frames");
        check(h.gestures().drag(args[0], by, frames));
    });
    addCommand("key", [&h, check](const ScenarioArguments& args) {
        expectCount(args, 1, "key NAME");
        check(h.gestures().key(args[0]));
    });
}

void ScenarioRunner::runLine(const std::string& line) {
    const ScenarioArguments words = splitScenarioLine(line);
    // A comment needs its # at the start of the first word. Later in a line it is an ordinary
    // argument, so "frames 10 # wait" fails on its count.
    if (words.empty() || words[0][0] == '#') return;
    auto command = commands_.find(words[0]);
    if (command == commands_.end()) throw ScenarioError("unknown command \"" + words[0] + "\"");
    command->second(ScenarioArguments(words.begin() + 1, words.end()));
}

// The first error ends the run, and whatever the earlier lines did to the game remains. Blank and
// comment lines are counted too, so the number matches the line in the script. Exceptions of other
// kinds pass through to the caller.
int ScenarioRunner::run(std::istream& script, const std::string& scriptName, std::ostream& errors) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            runLine(line);
        } catch (const ScenarioError& error) {
            // Quoted words of a script that is not text (a binary file) are shown escaped.
            errors << scriptName << ':' << number << ": " << printableScenarioText(error.what())
                   << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace longshot
