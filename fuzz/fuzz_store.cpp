// The store opener: any bytes as progress.db. Opening, reading, writing and saving must neither
// crash nor lose what was just written.

#include <filesystem>
#include <fstream>

#include "mutation_runner.h"
#include "platform/core/log.h"
#include "platform/store/data_folder.h"
#include "platform/store/progress_store.h"

namespace longshot {
namespace {

// Removed when the run ends or is stopped, and swept later if a crashing case ended it.
const std::filesystem::path& folder() {
    static const TemporaryDataFolder made;
    return made.path();
}

bool openStore(const std::string&, const std::string& bytes) {
    bool loaded = false;
    const std::filesystem::path data = folder();
    // Every case starts from an empty folder, save the record that says whose folder it is.
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename() != TemporaryDataFolder::kOwnerFile)
            std::filesystem::remove_all(entry.path());
    std::ofstream(data / ProgressStore::kFileName, std::ios::binary) << bytes;
    {
        ProgressStore store(data);
        loaded = store.hasKey("cash");
        for (const char* key : {"cash", "energy", "energyTime", "volume", "level"}) {
            store.readInt(key);
            store.readFloat(key);
            store.readText(key);
        }
        store.writeInt("cash", 12345);
        store.writeText("energyTime", "12/23/2026 10:00:00 AM");
        store.flush();
        if (store.readInt("cash") != 12345 ||
            store.readText("energyTime") != "12/23/2026 10:00:00 AM")
            fuzz::failCase("a write was lost from memory");
    }
    // Whatever the file held, it now opens as a store again.
    ProgressStore reopened(data);
    if (reopened.savesToDisk() && (reopened.readInt("cash") != 12345 ||
                                   reopened.readText("energyTime") != "12/23/2026 10:00:00 AM"))
        fuzz::failCase("a saved write was lost");
    return loaded;
}

}  // namespace
}  // namespace longshot

int main(int argc, char** argv) {
    longshot::setLogSink([](longshot::LogLevel, std::string_view) {});
    return longshot::fuzz::runFuzzer(
        argc, argv,
        {"store",
         longshot::openStore,
         {std::string("SQLite format 3\0", 16), "progress", "key", "value", "type",
          std::string("\0\0\0\0", 4), std::string("\xff\xff\xff\xff", 4), "LngS"}});
}
