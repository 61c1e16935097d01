#include "platform/services/link_opener.h"

#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"
#include "platform/core/world.h"

extern char** environ;

namespace longshot {

LinkOpener* linkOpenerOf(const World& world) {
    return world.service<LinkOpener>();
}

XdgLinkOpener::~XdgLinkOpener() {
    for (pid_t child : children_) waitpid(child, nullptr, 0);
}

void XdgLinkOpener::collectFinished() {
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

std::optional<std::string> webLink(const std::string& link) {
    CURLU* url = curl_url();
    if (!url) return std::nullopt;
    std::optional<std::string> accepted;
    char* scheme = nullptr;
    char* host = nullptr;
    char* whole = nullptr;
    // Parsed strictly: no scheme guessed, no spaces or control characters let through.
    if (curl_url_set(url, CURLUPART_URL, link.c_str(), 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK && *host &&
        (std::strcmp(scheme, "http") == 0 || std::strcmp(scheme, "https") == 0) &&
        curl_url_get(url, CURLUPART_URL, &whole, 0) == CURLUE_OK)
        accepted = whole;
    curl_free(whole);
    curl_free(host);
    curl_free(scheme);
    curl_url_cleanup(url);
    return accepted;
}

bool XdgLinkOpener::open(const std::string& link) {
    collectFinished();
    if (link.empty()) return false;
    // The opener hands anything to the desktop: a file, a program's .desktop entry, an option.
    const std::optional<std::string> web = webLink(link);
    if (!web) {
        logWarning("not opening \"" + link + "\": only http and https links are opened");
        return false;
    }
    std::string program = program_;
    std::string argument = *web;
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
    if (QuitService* quit = world.service<QuitService>()) {
        quit->quit();
        return;
    }
    world.requestQuit();
}

}  // namespace longshot
