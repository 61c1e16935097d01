#include "platform/services/web_requests.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

// A browser has no libcurl; its requests go through browser_services.cpp.
#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#include <dlfcn.h>

#include <optional>
#endif

namespace longshot {

#ifndef __EMSCRIPTEN__
namespace {

// The page's body is not needed: only whether the request got through.
size_t discardBody(char*, size_t size, size_t count, void*) {
    // Claiming fewer bytes than were given would make libcurl abort the transfer as a write error.
    return size * count;
}

// libcurl's calls the requests make, found in the library once it is taken up.
struct CurlCalls {
    CURLcode (*globalInit)(long flags) = nullptr;
    void (*globalCleanup)() = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL* curl, CURLoption option, ...) = nullptr;
    CURLcode (*easyPerform)(CURL* curl) = nullptr;
    void (*easyCleanup)(CURL* curl) = nullptr;
    const char* (*easyStrerror)(CURLcode code) = nullptr;
};

template <class Call>
bool findCall(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

// libcurl and the libraries it brings (TLS, name look-ups, compression) are taken up at the
// first request rather than at every start of the game, which they would slow by milliseconds:
// a run that asks for no page (the autoplay, a mission's process, most tests) never loads them.
// The library stays for the rest of the process, as its TLS library's exit handlers expect.
std::optional<CurlCalls> takeUpCurl() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        logWarning(std::string("web requests: libcurl cannot be loaded: ") + dlerror());
        return std::nullopt;
    }
    CurlCalls calls;
    const bool found = findCall(library, "curl_global_init", calls.globalInit) &&
                       findCall(library, "curl_global_cleanup", calls.globalCleanup) &&
                       findCall(library, "curl_easy_init", calls.easyInit) &&
                       findCall(library, "curl_easy_setopt", calls.easySetopt) &&
                       findCall(library, "curl_easy_perform", calls.easyPerform) &&
                       findCall(library, "curl_easy_cleanup", calls.easyCleanup) &&
                       findCall(library, "curl_easy_strerror", calls.easyStrerror);
    if (!found || calls.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        logWarning("web requests: libcurl lacks what the requests need");
        return std::nullopt;
    }
    return calls;
}

bool fetchPage(const CurlCalls& calls, const std::string& url, long timeoutSeconds) {
    CURL* curl = calls.easyInit();
    if (!curl) return false;
    char error[CURL_ERROR_SIZE] = {};
    calls.easySetopt(curl, CURLOPT_URL, url.c_str());
    calls.easySetopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
    calls.easySetopt(curl, CURLOPT_ERRORBUFFER, error);
    calls.easySetopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    calls.easySetopt(curl, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
    calls.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);  // safe on a worker thread
    calls.easySetopt(curl, CURLOPT_FAILONERROR, 1L);
    calls.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    calls.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    calls.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    const CURLcode result = calls.easyPerform(curl);
    calls.easyCleanup(curl);
    if (result != CURLE_OK)
        logInfo("web request failed: " + std::string(*error ? error : calls.easyStrerror(result)));
    return result == CURLE_OK;
}

}  // namespace

struct CurlWebRequests::Library {
    std::optional<CurlCalls> calls;
};
#endif

void PageRequest::finish(bool succeeded) {
    // Stored before the release below, so a thread that sees finished_ true also sees this value.
    succeeded_ = succeeded;
    finished_.store(true, std::memory_order_release);
}

WebRequests* webRequestsOf(const World& world) {
    return world.service<WebRequests>();
}

#ifndef __EMSCRIPTEN__

CurlWebRequests::CurlWebRequests(long timeoutSeconds) : timeoutSeconds_(timeoutSeconds) {}

CurlWebRequests::~CurlWebRequests() {
    std::lock_guard lock(workersMutex_);
    for (std::thread& worker : workers_) worker.join();
    if (library_ && library_->calls) library_->calls->globalCleanup();
}

std::shared_ptr<const PageRequest> CurlWebRequests::fetch(const std::string& url) {
    auto request = std::make_shared<PageRequest>();
    if (url.empty()) {
        request->finish(false);
        return request;
    }
    std::lock_guard lock(workersMutex_);
    // Taken up here, on the caller's thread, before any worker runs: libcurl's set-up is not
    // safe beside other threads using it.
    if (!library_) library_ = std::make_unique<Library>(Library{takeUpCurl()});
    if (!library_->calls) {
        request->finish(false);
        return request;
    }
    workers_.emplace_back([request, url, timeout = timeoutSeconds_, calls = *library_->calls] {
        request->finish(fetchPage(calls, url, timeout));
    });
    return request;
}

#endif

}  // namespace longshot
