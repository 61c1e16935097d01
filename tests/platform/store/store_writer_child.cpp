// A game stand-in for the durability test: stores frame after frame until it is killed, and
// reports each frame on stdout once its flush returned.
#include <cstdio>

#include "platform/core/log.h"
#include "platform/store/progress_store.h"
#include "writer_frames.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
        return 2;
    }
    longshot::setLogSink([](longshot::LogLevel level, std::string_view text) {
        if (level != longshot::LogLevel::Info) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        }
    });
    longshot::ProgressStore store(argv[1]);
    for (int frame = store.readInt("frame") + 1;; ++frame) {
        longshot::writer_frames::writeFrame(store, frame);
        store.flush();
        std::printf("%d\n", frame);
        std::fflush(stdout);
    }
}
