// The stop signals' handler and its fixed tables of folders and children.
#include "platform/store/stop_signals.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace longshot {

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A registered path, written before its slot is marked in use, so the handler never reads one
// half written.
struct FolderSlot {
    std::atomic<bool> used{false};
    char path[4096];
};
FolderSlot gFolders[32];

std::atomic<pid_t> gChildren[256];

// One read of a folder's entries into `listing`, in the layout of dirent64.
ssize_t readEntries(int folder, char* listing, std::size_t size) {
#ifdef __EMSCRIPTEN__
    // The browser's file system offers getdents only, whose entries have that layout.
    return getdents(folder, reinterpret_cast<dirent*>(listing), size);
#else
    return getdents64(folder, listing, size);
#endif
}

// Deep enough for a data folder's own folders; a deeper tree is not one of ours.
constexpr int kDeepestFolder = 8;

// Removes what the folder open on `folder` holds: a pass over its entries, again until a pass
// finds nothing left to remove (removing entries moves the others in the listing).
void removeEntries(int folder, int depth) {
    for (bool removed = true; removed;) {
        removed = false;
        if (lseek(folder, 0, SEEK_SET) != 0) return;
        alignas(dirent64) char listing[4096];
        for (ssize_t size; (size = readEntries(folder, listing, sizeof listing)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* entry = reinterpret_cast<const dirent64*>(listing + at);
                at += entry->d_reclen;
                const char* name = entry->d_name;
                if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
                if (unlinkat(folder, name, 0) == 0) {
                    removed = true;
                    continue;
                }
                if (depth >= kDeepestFolder) continue;
                const int inner =
                    openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (inner < 0) continue;
                removeEntries(inner, depth + 1);
                close(inner);
                if (unlinkat(folder, name, AT_REMOVEDIR) == 0) removed = true;
            }
        }
    }
}

void onStopSignal(int signal) {
    const int savedErrno = errno;
    for (std::atomic<pid_t>& child : gChildren) {
        const pid_t pid = child.load();
        if (pid > 0) kill(pid, signal);
    }
    for (FolderSlot& slot : gFolders)
        if (slot.used.load()) removeFolderTree(slot.path);
    // Ends as the signal would have: the default action, delivered once this handler returns.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(signal, &byDefault, nullptr);
    raise(signal);
    errno = savedErrno;
}

void installHandlerOnce() {
    static const bool installed = [] {
        for (int signal : kStopSignals) {
            struct sigaction current {};
            if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
                (current.sa_flags & SA_SIGINFO))
                continue;
            struct sigaction handler {};
            handler.sa_handler = onStopSignal;
            sigemptyset(&handler.sa_mask);
            for (int other : kStopSignals) sigaddset(&handler.sa_mask, other);
            sigaction(signal, &handler, nullptr);
        }
        return true;
    }();
    (void)installed;
}

}  // namespace

void removeFolderTree(const char* folder) {
    const int open = ::open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (open < 0) return;
    removeEntries(open, 0);
    close(open);
    rmdir(folder);
}

bool removeOnStopSignal(const std::filesystem::path& folder) {
    const std::string& path = folder.native();
    if (path.empty() || path.size() >= sizeof FolderSlot::path) return false;
    installHandlerOnce();
    for (FolderSlot& slot : gFolders) {
        if (slot.used.load()) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.used.store(true);
        return true;
    }
    return false;
}

void keepOnStopSignal(const std::filesystem::path& folder) {
    for (FolderSlot& slot : gFolders)
        if (slot.used.load() && folder.native() == slot.path) slot.used.store(false);
}

bool passStopSignalTo(pid_t child) {
    if (child <= 0) return false;
    installHandlerOnce();
    for (std::atomic<pid_t>& slot : gChildren) {
        pid_t free = 0;
        if (slot.compare_exchange_strong(free, child)) return true;
    }
    return false;
}

void forgetStopSignalChild(pid_t child) {
    for (std::atomic<pid_t>& slot : gChildren) {
        pid_t registered = child;
        slot.compare_exchange_strong(registered, 0);
    }
}

pid_t forkLeavingStopSignalsToParent() {
    sigset_t stops;
    sigset_t before;
    sigemptyset(&stops);
    for (int signal : kStopSignals) sigaddset(&stops, signal);
    pthread_sigmask(SIG_BLOCK, &stops, &before);
    const pid_t pid = fork();
    if (pid == 0) {
        for (FolderSlot& slot : gFolders) slot.used.store(false);
        for (std::atomic<pid_t>& child : gChildren) child.store(0);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return pid;
}

}  // namespace longshot
