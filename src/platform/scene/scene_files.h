// Scenes from the content folder: the table in content/scenes/table.json, scene files beside
// it (or in scenes/generated), templates in content/templates (see template_library.h). Loads at
// once or in the background.
//
// A scene file: {"objects": [ object descriptions, see object_builder.h ]}
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/parsed_files.h"
#include "platform/scene/scene_table.h"
#include "platform/scene/template_library.h"

namespace longshot {

// A background load's read of its scene file: reads and parses it (or takes the parse of the
// same text kept from before), telling the load how far it has got, and gives the parsed file
// or throws its SceneError.
using SceneFileRead = std::function<ParsedFile()>;
// How a background load reads its scene file: it runs the read where it chooses and hands back
// what will be the parsed file (or its SceneError). The game reads on a thread of its own, in a
// browser at once.
using SceneFileReader = std::function<std::future<ParsedFile>(SceneFileRead read)>;

// A read on a thread of its own: the game's.
std::future<ParsedFile> readOnWorkerThread(SceneFileRead read);
// A read done before the call returns, for runs that must play the same way on any machine.
std::future<ParsedFile> readAtOnce(SceneFileRead read);

// How much of a parsed scene a background load builds on each step: what fits in a few
// milliseconds, so that the loading screen's frames go on (the game's), or the whole scene, so
// that a run takes the same frames on any machine however busy it is.
enum class SceneBuildPace { kSliced, kWholeScene };

class SceneFiles : public SceneLibrary {
public:
    // Throws SceneError when the scene table cannot be read.
    explicit SceneFiles(std::string contentFolder, const ClassRegistry& registry = classRegistry());

    std::unique_ptr<Scene> build(World& world, const SceneId& id) override;
    std::unique_ptr<SceneLoadJob> beginLoad(World& world, const SceneId& id) override;

    // Reads and parses the scene's file into the parses the process keeps, for loads to come
    // (in this process or in copies of it made with fork); a file that cannot be read or parsed
    // is left for its load to report.
    void parseAhead(const SceneId& id);

    // Builds a scene from a file outside the table (fixtures); throws SceneError.
    std::unique_ptr<Scene> buildFile(World& world, const std::string& file, const std::string& name,
                                     int buildIndex);

    // How background loads read their files from now on.
    void setBackgroundReader(SceneFileReader reader) { reader_ = std::move(reader); }
    // How background loads build their scenes from now on.
    void setBuildPace(SceneBuildPace pace) { pace_ = pace; }

    const SceneTable& table() const { return table_; }
    TemplateLibrary& templates() { return templates_; }
    const ClassRegistry& registry() const { return registry_; }
    std::string sceneFile(const SceneEntry& entry) const;

private:
    std::optional<SceneEntry> entryFor(const SceneId& id) const;

    std::string folder_;
    const ClassRegistry& registry_;
    SceneTable table_;
    TemplateLibrary templates_;
    // Shared with the reads, which may end after a load was dropped.
    std::shared_ptr<ParsedFiles> parsed_ = ParsedFiles::processWide();
#ifdef __EMSCRIPTEN__
    // The browser build has no worker threads: the file is read as the load begins, and its
    // objects are then built a slice per frame as everywhere.
    SceneFileReader reader_ = readAtOnce;
#else
    SceneFileReader reader_ = readOnWorkerThread;
#endif
    SceneBuildPace pace_ = SceneBuildPace::kSliced;
};

// Builds the objects of a parsed scene file into `scene`; throws SceneError.
void buildSceneObjects(Scene& scene, const nlohmann::json& file, const std::string& fileName,
                       const ClassRegistry& registry, TemplateLibrary& templates);

}  // namespace longshot
