/*
 * Starts a separate program for each accepted link and keeps its process id until the child has
 * been collected. Each call to open() first sweeps up the children that have ended, without
 * waiting; the destructor blocks for the rest. Quitting goes through the world instead.
 */
#include "platform/services/link_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/web_address.h"

extern char** environ;

namespace longshot {

LinkOpener* linkOpenerOf(const World& world) {
    return world.service<LinkOpener>();
}

XdgLinkOpener::~XdgLinkOpener() {
    for (pid_t child : children_) waitpid(child, nullptr, 0);
}

void XdgLinkOpener::collectFinished() {
    // With WNOHANG, waitpid gives 0 while the child still runs; its pid or -1 means there is
    // nothing left to wait for.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

bool XdgLinkOpener::open(const std::string& link) {
    collectFinished();
    if (link.empty()) return false;
    // The opener hands anything to the desktop: a file, a program's .desktop entry, an option.
    if (!isWebAddress(link)) {
        logWarning("not opening \"" + link + "\": only http and https links are opened");
        return false;
    }
    // argv takes pointers to mutable characters, hence the copies.
    std::string program = program_;
    std::string argument = link;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program_.c_str(), nullptr, nullptr, argv, environ);
        error != 0) {
        logWarning("cannot start " + program_ + ": " + std::strerror(error));
        return false;
    }
    children_.push_back(child);
    return true;
}

void quitApplication(World& world) {
    // A QuitService, where present, replaces the world's own quit request.
    if (QuitService* quit = world.service<QuitService>()) {
        quit->quit();
        return;
    }
    world.requestQuit();
}

}  // namespace longshot
