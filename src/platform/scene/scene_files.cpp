/*
 * Turns scene files into scenes, either within one call or through a job that is stepped until it
 * hands the scene over. Both ways accept only a file holding an "objects" list, build its items in
 * order with one ObjectBuilder, and resolve references after the last item, since a reference may
 * point to an object built later. The job receives its parse through a future, so where the read
 * runs is the reader's choice. build and the job log a SceneError and give no scene, while
 * buildFile lets it through.
 */
#include "platform/scene/scene_files.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "platform/core/log.h"
#include "platform/scene/json_file.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/scene_error.h"

namespace longshot {

namespace {

// The result is a reference into `file`, so the parsed file must outlive its use.
const nlohmann::json& objectList(const nlohmann::json& file, const std::string& fileName) {
    if (!file.is_object()) throw SceneError(fileName, "", "a scene file is a JSON object");
    for (const auto& [key, value] : file.items())
        if (key != "objects") throw SceneError(fileName, "/" + key, "unknown key \"" + key + "\"");
    if (!file.contains("objects") || !file["objects"].is_array())
        throw SceneError(fileName, "/objects", "expected a list of objects");
    return file["objects"];
}

// The read of one scene file, wherever the reader runs it: it shares this with the load, so a
// read that ends after its load was dropped (another scene came first) touches nothing gone.
struct Reading {
    Reading(std::string file, std::string folder, std::shared_ptr<ParsedFiles> parsed)
        : file(std::move(file)), folder(std::move(folder)), parsed(std::move(parsed)) {}

    // Reads and parses the file, telling how far it has got.
    ParsedFile readAndParse() {
        const std::string text = readTextFile(file, folder);
        // At least 1 even for an empty text: progress() divides by this and takes 0 to mean that
        // the text has not been read yet.
        textSize.store(std::max<std::size_t>(1, text.size()), std::memory_order_release);
        return parsed->parse(file, text, &bytesParsed);
    }

    const std::string file;
    const std::string folder;  // the content folder the file must stay in
    const std::shared_ptr<ParsedFiles> parsed;
    std::atomic<std::size_t> textSize{0};
    std::atomic<std::size_t> bytesParsed{0};
};

// Has the file read and parsed in the background, then builds a slice of the objects on every
// step so that frames go on while a large scene comes in.
class SceneFileLoad : public SceneLoadJob {
public:
    SceneFileLoad(World& world, SceneEntry entry, std::string file, std::string folder,
                  const ClassRegistry& registry, TemplateLibrary& templates,
                  std::shared_ptr<ParsedFiles> parsed, const SceneFileReader& reader,
                  SceneBuildPace pace)
        : world_(world),
          entry_(std::move(entry)),
          file_(std::move(file)),
          registry_(registry),
          templates_(templates),
          pace_(pace),
          reading_(std::make_shared<Reading>(file_, std::move(folder), std::move(parsed))),
          parsed_(reader([reading = reading_] { return reading->readAndParse(); })) {}

    // Null means either unfinished or failed, and failed() tells which. A failed read has already
    // used up the future, so the check of failed_ keeps later steps away from it. After the scene
    // is handed over, the job must not be stepped again for the same reason.
    std::unique_ptr<Scene> step() override {
        if (failed_) return nullptr;
        try {
            return buildSome();
        } catch (const SceneError& error) {
            logError(error.what());
            failed_ = true;
            // The builder refers to the scene, so it goes first.
            builder_.reset();
            scene_.reset();
            return nullptr;
        }
    }

    // Until the scene exists, the value comes from the read's counters: 500 of 1000 bytes give 0.5
    // * 500 / 1000 = 0.25. After a failure the last stored value stays.
    float progress() const override {
        if (scene_ || failed_) return progress_;
        const std::size_t total = reading_->textSize.load(std::memory_order_acquire);
        if (total == 0) return 0.0f;
        return kParsedShare *
               static_cast<float>(reading_->bytesParsed.load(std::memory_order_relaxed)) /
               static_cast<float>(total);
    }
    bool failed() const override { return failed_; }

private:
    std::unique_ptr<Scene> buildSome() {
        if (!scene_) {
            // A wait of zero only polls, so a slow read does not hold up the frame.
            if (parsed_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return nullptr;
            // Rethrows the read's SceneError here, inside the try of step().
            json_ = parsed_.get();
            // Points into json_, which keeps the parse alive even if the shared list lets it go
            // between steps.
            objects_ = &objectList(*json_, file_);
            scene_ = std::make_unique<Scene>(world_, entry_.name, entry_.index);
            builder_ = std::make_unique<ObjectBuilder>(*scene_, registry_, templates_, file_);
            progress_ = kParsedShare;
        }
        // A slice of a few milliseconds keeps the loading screen's frames going.
        constexpr auto kSlice = std::chrono::milliseconds(4);
        // The clock is looked at between top-level objects, so one with many children can run past
        // the slice.
        const auto sliceEnd = std::chrono::steady_clock::now() + kSlice;
        const auto inSlice = [&] {
            return pace_ == SceneBuildPace::kWholeScene ||
                   std::chrono::steady_clock::now() < sliceEnd;
        };
        while (next_ < objects_->size() && inSlice()) {
            builder_->build((*objects_)[next_], nullptr, "/objects/" + std::to_string(next_));
            ++next_;
        }
        // With 30 of 120 objects built this is 0.5 + 0.5 * 30 / 120 = 0.625. An empty list divides
        // by 1 and goes on to finish in this same step.
        progress_ =
            kParsedShare + (1.0f - kParsedShare) * static_cast<float>(next_) /
                               static_cast<float>(std::max<std::size_t>(1, objects_->size()));
        if (next_ < objects_->size()) return nullptr;
        builder_->resolveReferences();
        builder_.reset();
        progress_ = 1.0f;
        return std::move(scene_);
    }

    static constexpr float kParsedShare = 0.5f;

    World& world_;
    SceneEntry entry_;
    std::string file_;
    const ClassRegistry& registry_;
    TemplateLibrary& templates_;
    SceneBuildPace pace_;
    // Must stay declared before parsed_, whose initializer copies this pointer into the read it
    // starts.
    std::shared_ptr<Reading> reading_;
    std::future<ParsedFile> parsed_;
    ParsedFile json_;
    const nlohmann::json* objects_ = nullptr;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<ObjectBuilder> builder_;
    std::size_t next_ = 0;
    float progress_ = 0.0f;
    bool failed_ = false;
};

}  // namespace

std::future<ParsedFile> readOnWorkerThread(SceneFileRead read) {
    // The async policy is named because the default one may defer the read until get(), and the
    // job's poll would then never see it ready.
    return std::async(std::launch::async, std::move(read));
}

// The future is ready on return, so a load's first step can start building. Exceptions go into the
// promise and come out of get(), as they do from a worker thread, instead of escaping while the
// load is being constructed.
std::future<ParsedFile> readAtOnce(SceneFileRead read) {
    std::promise<ParsedFile> parsed;
    try {
        parsed.set_value(read());
    } catch (...) {
        parsed.set_exception(std::current_exception());
    }
    return parsed.get_future();
}

// An error midway leaves the objects built so far in `scene`, so a caller that catches it has a
// partial scene to discard.
void buildSceneObjects(Scene& scene, const nlohmann::json& file, const std::string& fileName,
                       const ClassRegistry& registry, TemplateLibrary& templates) {
    const nlohmann::json& objects = objectList(file, fileName);
    ObjectBuilder builder(scene, registry, templates, fileName);
    for (std::size_t i = 0; i < objects.size(); ++i)
        builder.build(objects[i], nullptr, "/objects/" + std::to_string(i));
    builder.resolveReferences();
}

// The table and templates take their paths from folder_, which is declared before them; the
// parameter has been moved from by then.
SceneFiles::SceneFiles(std::string contentFolder, const ClassRegistry& registry)
    : folder_(std::move(contentFolder)),
      registry_(registry),
      table_(SceneTable::read(folder_ + "/scenes/table.json")),
      templates_(folder_ + "/templates", registry, folder_) {}

std::string SceneFiles::sceneFile(const SceneEntry& entry) const {
    return folder_ + "/scenes/" + entry.file;
}

std::optional<SceneEntry> SceneFiles::entryFor(const SceneId& id) const {
    const SceneEntry* entry = table_.find(id);
    if (!entry) {
        logError("no scene " + id.describe() + " in the scene table");
        return std::nullopt;
    }
    return *entry;
}

std::unique_ptr<Scene> SceneFiles::buildFile(World& world, const std::string& file,
                                             const std::string& name, int buildIndex) {
    auto scene = std::make_unique<Scene>(world, name, buildIndex);
    // Held locally so that the parse outlasts the build even if other reads push it out of the
    // kept list.
    const ParsedFile parsed = parsed_->parse(file, readTextFile(file, folder_));
    buildSceneObjects(*scene, *parsed, file, registry_, templates_);
    return scene;
}

void SceneFiles::parseAhead(const SceneId& id) {
    const SceneEntry* entry = table_.find(id);
    if (!entry) return;
    const std::string file = sceneFile(*entry);
    try {
        // The result is dropped because the kept copy is what counts. Only kKept files stay, so
        // parsing a fifth one ahead pushes out the least recently used.
        parsed_->parse(file, readTextFile(file, folder_));
    } catch (const SceneError&) {
    }
}

std::unique_ptr<Scene> SceneFiles::build(World& world, const SceneId& id) {
    const std::optional<SceneEntry> entry = entryFor(id);
    if (!entry) return nullptr;
    try {
        return buildFile(world, sceneFile(*entry), entry->name, entry->index);
    } catch (const SceneError& error) {
        logError(error.what());
        return nullptr;
    }
}

// Null only for an unknown scene; read and build errors show up in the job's steps. The reader and
// pace are taken now, so later setter calls leave this job alone. The job refers to the world,
// registry and templates, which must outlive it.
std::unique_ptr<SceneLoadJob> SceneFiles::beginLoad(World& world, const SceneId& id) {
    const std::optional<SceneEntry> entry = entryFor(id);
    if (!entry) return nullptr;
    return std::make_unique<SceneFileLoad>(world, *entry, sceneFile(*entry), folder_, registry_,
                                           templates_, parsed_, reader_, pace_);
}

}  // namespace longshot
