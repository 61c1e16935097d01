// Reading clip recipes from JSON, refusing unknown keys and out-of-range values by path.
#include "platform/audio/clip_recipe.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "platform/scene/json_file.h"
#include "platform/scene/json_value.h"

namespace longshot {

namespace {

using Json = nlohmann::json;

// Turns a JSON document into clip recipes, working down from parseClipRecipes through readRecipe
// and readLayer to filters and notes. Each JSON object gets its own RecipeReader, which records
// the keys asked for, so rejectUnknownKeys has to run after the last read of that object. The
// first unusable value throws ClipRecipeError with its JSON path, and parseClipRecipes puts the
// origin in front; a document thus yields all its recipes or none.
std::string shortNumber(float n) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", n);
    return text;
}

// Walks one JSON object, remembering where it is for messages and which keys it has read,
// so that a misspelt key is reported instead of silently ignored.
class RecipeReader {
public:
    RecipeReader(const Json& value, std::string path) : value_(value), path_(std::move(path)) {
        if (!value_.is_object()) fail("expected an object");
    }

    [[noreturn]] void fail(const std::string& what) const {
        // An empty path is the document itself, shown as "/".
        throw ClipRecipeError((path_.empty() ? "/" : path_) + ": " + what);
    }
    std::string pathOf(const std::string& key) const { return path_ + "/" + key; }

    const Json* find(const std::string& key) {
        // Recorded even when the key is absent: asking for a key is what makes it a known one.
        read_.insert(key);
        auto it = value_.find(key);
        return it == value_.end() ? nullptr : &*it;
    }

    float number(const std::string& key, float fallback, float min, float max) {
        const Json* v = find(key);
        // The fallback skips the range check on purpose. "sweepTo" falls back to 0, meaning no
        // sweep, although a written 0 is refused for being below its minimum of 1.
        if (!v) return fallback;
        float n = 0.0f;
        try {
            n = readFloat(*v);
        } catch (const FieldError& error) {
            // Rethrown as ClipRecipeError so that the message gains the path here and the origin
            // in parseClipRecipes, which catches that type.
            throw ClipRecipeError(pathOf(key) + ": " + error.what());
        }
        // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused
        // too.
        if (!(n >= min && n <= max))
            throw ClipRecipeError(pathOf(key) + ": " + shortNumber(n) + " is outside " +
                                  shortNumber(min) + ".." + shortNumber(max));
        return n;
    }

    bool flag(const std::string& key, bool fallback) {
        const Json* v = find(key);
        if (!v) return fallback;
        if (!v->is_boolean()) throw ClipRecipeError(pathOf(key) + ": expected true or false");
        return v->get<bool>();
    }

    template <class Enum>
    Enum choice(const std::string& key, const std::map<std::string, Enum>& names,
                std::optional<Enum> fallback) {
        const Json* v = find(key);
        if (!v) {
            // No fallback marks the key as required.
            if (!fallback) fail("missing \"" + key + "\"");
            return *fallback;
        }
        // A value that is not a string falls through to the same message as an unknown name.
        if (v->is_string())
            if (auto it = names.find(v->get<std::string>()); it != names.end()) return it->second;
        std::string known;
        for (const auto& [name, _] : names) known += (known.empty() ? "" : ", ") + name;
        throw ClipRecipeError(pathOf(key) + ": expected one of " + known);
    }

    void rejectUnknownKeys() const {
        for (const auto& [key, _] : value_.items())
            if (!read_.contains(key)) throw ClipRecipeError(pathOf(key) + ": unknown key");
    }

private:
    // A reference, not a copy: the JSON value must outlive the reader.
    const Json& value_;
    std::string path_;
    std::set<std::string> read_;
};

// Limits oscillator frequencies and filter cutoffs alike. Filter::setCutoff later lowers a cutoff
// further, to 0.45 of the sample rate: 21600 Hz at a rate of 48000.
constexpr float kMaxHz = 24000.0f;
// Limits each time setting and also the end of a whole layer, which readLayer checks separately.
constexpr float kMaxSeconds = 60.0f;

LayerFilter readFilter(const Json& value, const std::string& path) {
    RecipeReader r(value, path);
    LayerFilter filter;
    // There is no name for FilterKind::None; a layer goes unfiltered by leaving out "filter".
    filter.kind = r.choice<FilterKind>("type",
                                       {{"lowpass", FilterKind::LowPass},
                                        {"highpass", FilterKind::HighPass},
                                        {"bandpass", FilterKind::BandPass}},
                                       std::nullopt);
    filter.cutoff = r.number("cutoff", filter.cutoff, 10.0f, kMaxHz);
    filter.cutoffTo = r.number("cutoffTo", 0.0f, 10.0f, kMaxHz);
    filter.resonance = r.number("resonance", filter.resonance, 0.1f, 20.0f);
    r.rejectUnknownKeys();
    return filter;
}

std::vector<std::optional<float>> readNotes(const Json& value, const std::string& path) {
    // An empty list is refused because an empty `notes` in a layer already means that no pattern
    // was given.
    if (!value.is_array() || value.empty())
        throw ClipRecipeError(path + ": expected a list of semitones (null for a rest)");
    std::vector<std::optional<float>> notes;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Adds an empty optional, which keeps the rest's place in the pattern.
        if (value[i].is_null())
            notes.emplace_back();
        else if (value[i].is_number() && std::fabs(value[i].get<double>()) <= 48.0)
            notes.emplace_back(static_cast<float>(value[i].get<double>()));
        else
            throw ClipRecipeError(path + "/" + std::to_string(i) +
                                  ": expected semitones within four octaves, or null");
    }
    return notes;
}

ClipLayer readLayer(const Json& value, const std::string& path) {
    RecipeReader r(value, path);
    ClipLayer layer;
    layer.wave = r.choice<Wave>("wave",
                                {{"sine", Wave::Sine},
                                 {"triangle", Wave::Triangle},
                                 {"square", Wave::Square},
                                 {"saw", Wave::Saw},
                                 {"noise", Wave::Noise}},
                                std::nullopt);
    layer.frequency = r.number("frequency", layer.frequency, 1.0f, kMaxHz);
    layer.sweepTo = r.number("sweepTo", 0.0f, 1.0f, kMaxHz);
    layer.start = r.number("start", 0.0f, 0.0f, kMaxSeconds);
    // Checked first because number() would quietly return its fallback of 0 for a missing key.
    if (!r.find("duration")) r.fail("missing \"duration\"");
    layer.duration = r.number("duration", 0.0f, 0.001f, kMaxSeconds);
    layer.gain = r.number("gain", layer.gain, 0.0f, 10.0f);
    layer.attack = r.number("attack", layer.attack, 0.0f, kMaxSeconds);
    layer.hold = r.number("hold", layer.hold, 0.0f, kMaxSeconds);
    layer.decay = r.number("decay", layer.decay, 0.0f, kMaxSeconds);
    layer.release = r.number("release", layer.release, 0.0f, kMaxSeconds);
    if (const Json* vibrato = r.find("vibrato")) {
        RecipeReader v(*vibrato, r.pathOf("vibrato"));
        layer.vibratoRate = v.number("rate", 0.0f, 0.0f, 100.0f);
        layer.vibratoDepth = v.number("depth", 0.0f, 0.0f, 24.0f);
        v.rejectUnknownKeys();
    }
    if (const Json* filter = r.find("filter"))
        layer.filter = readFilter(*filter, r.pathOf("filter"));
    if (const Json* notes = r.find("notes")) layer.notes = readNotes(*notes, r.pathOf("notes"));
    // By default the pattern plays through once: four notes give a count of 4. Writing a count of
    // 8 plays the same four twice.
    const int defaultCount = layer.notes.empty() ? 1 : static_cast<int>(layer.notes.size());
    const float count = r.number("count", static_cast<float>(defaultCount), 1.0f, 4096.0f);
    // The count is read as a float, so 2.5 gets this far and is refused here. Whole numbers up to
    // 4096 are exact in a float, which makes the cast below lossless.
    if (std::floor(count) != count) r.fail("\"count\" must be a whole number");
    layer.count = static_cast<int>(count);
    layer.every = r.number("every", 0.0f, 0.0f, kMaxSeconds);
    // Without a spacing, all the notes would start at the same moment. A single note has nothing
    // to space, so 0 is fine there.
    if (layer.count > 1 && layer.every <= 0.0f) r.fail("\"count\" above 1 needs \"every\"");
    // Each setting is bounded, but their product is not: 4096 notes a minute apart would ask
    // for hours of samples.
    if (layer.start + (layer.count - 1) * layer.every + layer.duration > kMaxSeconds)
        r.fail("the layer ends after " + shortNumber(kMaxSeconds) + " seconds");
    r.rejectUnknownKeys();
    return layer;
}

ClipRecipe readRecipe(const std::string& name, const Json& value, const std::string& path) {
    RecipeReader r(value, path);
    ClipRecipe recipe;
    recipe.name = name;
    const Json* layers = r.find("layers");
    if (!layers || !layers->is_array() || layers->empty())
        r.fail("expected \"layers\": a list of at least one layer");
    for (std::size_t i = 0; i < layers->size(); ++i)
        recipe.layers.push_back(readLayer((*layers)[i], r.pathOf("layers/" + std::to_string(i))));
    recipe.length = r.number("length", 0.0f, 0.0f, kMaxSeconds);
    recipe.loopable = r.flag("loopable", false);
    // Tails wrap at the clip's end, so a loop has to state where that is; a length of 0 would put
    // the end after the last note and leave no tail to wrap.
    if (recipe.loopable && recipe.length <= 0.0f) r.fail("a loopable clip needs a \"length\"");
    recipe.drive = r.number("drive", 0.0f, 0.0f, 50.0f);
    recipe.peak = r.number("peak", recipe.peak, 0.01f, 1.0f);
    r.rejectUnknownKeys();
    return recipe;
}

}  // namespace

std::vector<ClipRecipe> parseClipRecipes(const Json& document, std::string_view origin) {
    // Paths are JSON pointers ("/clips/shot/layers/0/wave"); the origin goes in front.
    try {
        RecipeReader top(document, "");
        // The only key allowed at the top level; rejectUnknownKeys below refuses others.
        const Json* clips = top.find("clips");
        if (!clips || !clips->is_object())
            top.fail("expected \"clips\": an object of named recipes");
        top.rejectUnknownKeys();
        std::vector<ClipRecipe> recipes;
        for (const auto& [name, value] : clips->items())
            recipes.push_back(readRecipe(name, value, "/clips/" + name));
        return recipes;
    } catch (const ClipRecipeError& error) {
        // Adds the origin once, at the outermost level, so the readers below need only know their
        // JSON path.
        throw ClipRecipeError(std::string(origin) + ": " + error.what());
    }
}

std::vector<ClipRecipe> readClipRecipes(const std::filesystem::path& file) {
    // The file is read before parseClipRecipes is entered, so an error from readJsonFile passes
    // through without the origin being added.
    return parseClipRecipes(readJsonFile(file.string()), file.string());
}

}  // namespace longshot
