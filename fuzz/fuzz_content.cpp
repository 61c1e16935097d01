// The content loader: any bytes as a scene file, a template, the scene table, a clip file, a
// model, the sound recipes or a baked walkable mesh. A refusal (SceneError) is the right answer
// to bad bytes; anything else escaping, a crash or a sanitizer report is a failure.
#include <DetourNavMeshQuery.h>

#include <filesystem>
#include <fstream>

#include "app/game_classes.h"
#include "mutation_runner.h"
#include "platform/animation/clip_library.h"
#include "platform/animation/model.h"
#include "platform/audio/clip_bank.h"
#include "platform/audio/clip_recipe.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/navigation/nav_mesh_file.h"
#include "platform/scene/json_file.h"
#include "platform/scene/scene_error.h"
#include "platform/scene/scene_files.h"
#include "platform/scene/scene_table.h"
#include "platform/store/data_folder.h"

namespace longshot {
namespace {

// A content folder of the fuzzer's own: the case is written into it as the file it stands for.
// Removed when the run ends or is stopped, and swept later if a crashing case ended it.
const std::filesystem::path& folder() {
    // Made on the first call, which main makes when it creates the subfolders, and destroyed with
    // the other statics at a normal exit.
    static const TemporaryDataFolder made;
    return made.path();
}

// The stream is a temporary, so it is flushed and closed before the path is returned and a loader
// opens it. Truncating keeps the tail of a longer earlier case out of this one. The parent folder
// has to exist already, as opening a file doesn't create it.
std::string writeCase(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return file.string();
}

void buildScene(const nlohmann::json& document, const std::string& file,
                TemplateLibrary& templates) {
    // A world for each case, so objects built by one case can't change the outcome of the next.
    // The scene is declared after the world it refers to and is therefore destroyed before it.
    World world;
    Scene scene(world, "fuzz", 0);
    buildSceneObjects(scene, document, file, classRegistry(), templates);
}

void queryMesh(const dtNavMesh& mesh) {
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (query && !dtStatusFailed(query->init(&mesh, 256))) {
        // The extents are half sizes, so the search box runs from -50 to 50 on x and z and from
        // -10 to 10 on y. The result is not looked at: the search only has to walk the loaded tile
        // and come back.
        const float centre[3] = {0, 0, 0}, extents[3] = {50, 10, 50};
        dtQueryFilter filter;
        dtPolyRef nearest = 0;
        float point[3];
        query->findNearestPoly(centre, extents, &filter, &nearest, point);
    }
    dtFreeNavMeshQuery(query);
}

// The kind comes from the seed's file name and picks the loader. True counts the case as taken and
// false as refused; an exception other than SceneError is left to reach the runner's terminate
// handler, which saves the case.
bool loadContent(const std::string& kind, const std::string& bytes) {
    const std::filesystem::path& content = folder();
    try {
        if (kind == "scene") {
            // Placed templates come from the game's own folder.
            TemplateLibrary templates(LONGSHOT_CONTENT_DIR "/templates", classRegistry());
            // Parsed straight from memory: "scene.json" is only a name passed along, and no such
            // file is written.
            buildScene(parseJson(bytes, "scene.json"), "scene.json", templates);
        } else if (kind == "template") {
            // The file's name has to match the "fuzzed" that the fixed document below places, or
            // the case would never be read as a template.
            writeCase(content / "templates" / "fuzzed.json", bytes);
            // A new library for each case, since the same file name holds different bytes every
            // time.
            TemplateLibrary templates((content / "templates").string(), classRegistry());
            buildScene(nlohmann::json::parse(R"({"objects": [{"template": "fuzzed"}]})"),
                       "placing.json", templates);
        } else if (kind == "table") {
            SceneTable::read(writeCase(content / "scenes" / "table.json", bytes));
        } else if (kind == "clip") {
            loadClipSet(writeCase(content / "clip.json", bytes));
        } else if (kind == "model") {
            const Model model = loadModel(writeCase(content / "model.json", bytes));
            World world;
            // Building goes further than loading, so a model that parses must also stand being
            // turned into objects.
            buildModel(world.scene(), model);
        } else if (kind == "recipe") {
            synthesiseClips(parseClipRecipes(parseJson(bytes, "clips.json"), "clips.json"), 8000);
        } else if (kind == "walkable") {
            const std::string file = writeCase(content / "mesh.walkable", bytes);
            // The key is read from the same file that is then loaded. A missing key and a null
            // mesh are both refusals that arrive without an exception, hence the return of its own
            // below.
            const std::optional<std::uint64_t> key = navMeshFileKey(file);
            const NavMeshPtr mesh = key ? loadNavMesh(file, *key) : nullptr;
            if (!mesh) return false;
            queryMesh(*mesh);
        } else {
            // An unknown kind is a misnamed seed, not bad content, so it stops the run instead of
            // counting as refused: a seed called "scenes-1.json" has the kind "scenes" and ends
            // here.
            fuzz::failCase("no content kind \"" + kind + "\"");
        }
    } catch (const SceneError&) {
        return false;  // refused with the file and path: what bad content gets
    }
    return true;
}

}  // namespace
}  // namespace longshot

int main(int argc, char** argv) {
    longshot::setLogSink([](longshot::LogLevel, std::string_view) {});
    // The registry has to be filled before the first case, because the template libraries and the
    // scene builder are handed it.
    longshot::registerGameClasses(longshot::classRegistry());
    longshot::sharedClipLibrary().setFolder(LONGSHOT_CONTENT_DIR "/clips");
    // writeCase opens files in these two subfolders but does not create them.
    for (const char* subfolder : {"templates", "scenes"})
        std::filesystem::create_directories(longshot::folder() / subfolder);
    // Most words carry their own quotes, so one inserted into the text is a whole JSON string; the
    // runner strips the quotes when it uses a word as a member name.
    return longshot::fuzz::runFuzzer(argc, argv,
                                     {"content",
                                      longshot::loadContent,
                                      {"{",
                                       "}",
                                       "[",
                                       "]",
                                       ",",
                                       ":",
                                       "\"",
                                       "null",
                                       "true",
                                       "false",
                                       "\"name\"",
                                       "\"children\"",
                                       "\"components\"",
                                       "\"template\"",
                                       "\"fields\"",
                                       "\"class\"",
                                       "\"path\"",
                                       "\"enabled\"",
                                       "\"layer\"",
                                       "\"position\"",
                                       "\"scale\"",
                                       "\"file\"",
                                       "\"index\"",
                                       "\"@\"",
                                       "\"@./\"",
                                       "\"#FF00FF\"",
                                       "\"#-1-1-1\"",
                                       "\"../\"",
                                       "\"/etc/passwd\"",
                                       "\"count\"",
                                       "\"every\"",
                                       "\"bones\"",
                                       "\"parts\"",
                                       "\"clips\"",
                                       "\"layers\"",
                                       "\\u0000"}});
}
