#include "platform/services/web_requests.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

// A browser has no libcurl; its requests go through browser_services.cpp.
#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

namespace longshot {

#ifndef __EMSCRIPTEN__
namespace {

// The page's body is not needed: only whether the request got through.
size_t discardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

bool fetchPage(const std::string& url, long timeoutSeconds) {
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // safe on a worker thread
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK)
        logInfo("web request failed: " + std::string(*error ? error : curl_easy_strerror(result)));
    return result == CURLE_OK;
}

}  // namespace
#endif

void PageRequest::finish(bool succeeded) {
    succeeded_ = succeeded;
    finished_.store(true, std::memory_order_release);
}

WebRequests* webRequestsOf(const World& world) {
    return world.service<WebRequests>();
}

#ifndef __EMSCRIPTEN__

CurlWebRequests::CurlWebRequests(long timeoutSeconds) : timeoutSeconds_(timeoutSeconds) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlWebRequests::~CurlWebRequests() {
    std::lock_guard lock(workersMutex_);
    for (std::thread& worker : workers_) worker.join();
    curl_global_cleanup();
}

std::shared_ptr<const PageRequest> CurlWebRequests::fetch(const std::string& url) {
    auto request = std::make_shared<PageRequest>();
    if (url.empty()) {
        request->finish(false);
        return request;
    }
    std::lock_guard lock(workersMutex_);
    workers_.emplace_back(
        [request, url, timeout = timeoutSeconds_] { request->finish(fetchPage(url, timeout)); });
    return request;
}

#endif

}  // namespace longshot
