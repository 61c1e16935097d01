// A run stand-in for the stop-signal test: a temporary data folder with a store in it, and a
// copy of itself made with fork (as the autoplay's missions are) passed the stop signal; prints
// "FOLDER CHILD" and waits to be told to stop.
#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include "platform/store/data_folder.h"
#include "platform/store/progress_store.h"
#include "platform/store/stop_signals.h"

int main() {
    // As a fresh process has them, whatever the test runner left ignored.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::signal(signal, SIG_DFL);
    const longshot::TemporaryDataFolder folder;
    longshot::ProgressStore store(folder.path());
    store.writeInt("cash", 5);
    store.flush();
    const pid_t child = longshot::forkLeavingStopSignalsToParent();
    if (child == 0) {
        for (;;) pause();
    }
    longshot::passStopSignalTo(child);
    std::printf("%s %d\n", folder.path().c_str(), static_cast<int>(child));
    std::fflush(stdout);
    for (;;) pause();
}
