#include "platform/services/browser_services.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>

#include "platform/core/log.h"
#include "platform/services/web_address.h"

namespace longshot {

namespace {

// What a request carries through the browser's callbacks: the request it finishes.
struct FetchCarrier {
    std::shared_ptr<PageRequest> request;
};

void fetchEnded(emscripten_fetch_t* fetch, bool reached) {
    auto* carrier = static_cast<FetchCarrier*>(fetch->userData);
    // As with the desktop's requests, an error status is no answer.
    const bool succeeded = reached && fetch->status >= 200 && fetch->status < 400;
    if (!succeeded)
        logInfo("web request failed: " + std::string(fetch->url) + " (status " +
                std::to_string(fetch->status) + ")");
    carrier->request->finish(succeeded);
    delete carrier;
    emscripten_fetch_close(fetch);
}

}  // namespace

std::shared_ptr<const PageRequest> FetchWebRequests::fetch(const std::string& url) {
    auto request = std::make_shared<PageRequest>();
    if (url.empty()) {
        request->finish(false);
        return request;
    }
    if (!isWebAddress(url)) {
        logWarning("web request refused: " + url + " is not an http or https address");
        request->finish(false);
        return request;
    }
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(timeoutSeconds_ * 1000);
    attributes.userData = new FetchCarrier{request};
    attributes.onsuccess = [](emscripten_fetch_t* fetch) { fetchEnded(fetch, true); };
    attributes.onerror = [](emscripten_fetch_t* fetch) { fetchEnded(fetch, false); };
    emscripten_fetch(&attributes, url.c_str());
    return request;
}

EM_JS(void, openInNewTab, (const char* link),
      { window.open(UTF8ToString(link), "_blank", "noopener"); });

bool BrowserLinkOpener::open(const std::string& link) {
    if (link.empty()) return false;
    if (!isWebAddress(link)) {
        logWarning("link refused: " + link + " is not an http or https address");
        return false;
    }
    openInNewTab(link.c_str());
    return true;
}

}  // namespace longshot
