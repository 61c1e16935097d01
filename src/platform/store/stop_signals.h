// What a run cleans up when it is told to stop (SIGTERM, SIGINT or SIGHUP): the folders it
// registered are removed, the child processes it registered are sent the same signal, and then
// the process ends by the signal, as it would have without the game. A signal that is ignored
// or already handled when the first registration comes (a run under nohup, a library's own
// handler) is left as it is.
//
// Registration belongs to the main thread. At the signal only calls a signal handler may make
// are used, so there is room for a fixed number of each; what does not fit is not cleaned up
// at the signal (the next start's sweep of abandoned folders still finds a folder).
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace longshot {

// Removes the folder, with everything in it, when a stop signal ends the process; false when
// there is no room left to register it.
bool removeOnStopSignal(const std::filesystem::path& folder);
void keepOnStopSignal(const std::filesystem::path& folder);

// Sends the stop signal on to the child process before the process ends.
bool passStopSignalTo(pid_t child);
void forgetStopSignalChild(pid_t child);

// fork, with a copy that has none of the folders and children registered here: they are the
// parent's to clean up and to stop. The stop signals wait while the copy forgets them, so that
// one sent to it at once cannot remove the parent's folders.
pid_t forkLeavingStopSignalsToParent();

// Removes a folder and everything in it with system calls only, as a signal handler may; does
// not follow symbolic links. For the stop signals, and for tests of them.
void removeFolderTree(const char* folder);

}  // namespace longshot
