// The store opener: any bytes as progress.db. Opening, reading, writing and saving must neither
// crash nor lose what was just written.
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "mutation_runner.h"
#include "platform/core/log.h"
#include "platform/store/progress_store.h"

namespace longshot {
namespace {

// Writes the case bytes as the store's file in a temporary folder, opens a store on it, reads,
// writes and flushes, then checks two values in memory and again through a second store on the
// same folder. The folder is made on first use and shared by the cases of one process, so each
// case empties it first and main removes it after the run.
std::filesystem::path folder() {
    static const std::filesystem::path made = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "longshot-fuzz-store-XXXXXX";
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    return made;
}

bool openStore(const std::string&, const std::string& bytes) {
    bool loaded = false;
    const std::filesystem::path data = folder();
    // Files left by the case before would make this result depend on the order of cases, and a
    // replay of one file would differ.
    for (const auto& entry : std::filesystem::directory_iterator(data))
        std::filesystem::remove_all(entry.path());
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // the store opens it.
    std::ofstream(data / ProgressStore::kFileName, std::ios::binary) << bytes;
    {
        // The block ends this store's life before the second one opens the folder.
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
    // The values are compared only when the reopened store saves to disk.
    if (reopened.savesToDisk() && (reopened.readInt("cash") != 12345 ||
                                   reopened.readText("energyTime") != "12/23/2026 10:00:00 AM"))
        fuzz::failCase("a saved write was lost");
    return loaded;
}

}  // namespace
}  // namespace longshot

int main(int argc, char** argv) {
    longshot::setLogSink([](longshot::LogLevel, std::string_view) {});
    const int result = longshot::fuzz::runFuzzer(
        argc, argv,
        {"store",
         longshot::openStore,
         {std::string("SQLite format 3\0", 16), "progress", "key", "value", "type",
          std::string("\0\0\0\0", 4), std::string("\xff\xff\xff\xff", 4), "LngS"}});
    std::filesystem::remove_all(longshot::folder());
    return result;
}
