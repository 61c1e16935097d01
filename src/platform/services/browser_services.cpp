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

// The file question still waiting for its answer, and its number; a later question replaces it.
std::shared_ptr<ChosenFile> waitingFile;
int waitingQuestion = 0;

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

EM_JS(void, vibrateFor, (int milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});

void BrowserVibration::pulse(int milliseconds) {
    vibrateFor(milliseconds);
}

EM_JS(void, downloadFile, (const char* name, const char* bytes, int size, const char* type), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {
        type:
            UTF8ToString(type)
    });
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    link.style.display = "none";
    document.body.appendChild(link);
    link.click();
    link.remove();
    // Once the browser has taken the download.
    setTimeout(
        function() { URL.revokeObjectURL(link.href); }, 60000);
});

// The page's one file input, made on first use; the file chosen is read (at most `most` bytes)
// and handed to longshot_file_chosen with the question's number.
EM_JS(void, askForFile, (int question, double most), {
    let input = document.getElementById("longshot-file");
    if (!input) {
        input = document.createElement("input");
        input.type = "file";
        input.id = "longshot-file";
        input.style.display = "none";
        document.body.appendChild(input);
    }
    input.value = "";
    input.onchange = function() {
        const file = input.files && input.files[0];
        if (!file) return;
        const hand = function(bytes, readable) {
            const at = _malloc(Math.max(bytes.length, 1));
            HEAPU8.set(bytes, at);
            _longshot_file_chosen(question, at, bytes.length, file.size, readable);
            _free(at);
        };
        file.slice(0, most).arrayBuffer().then(
            function(buffer) { hand(new Uint8Array(buffer), 1); },
            function() { hand(new Uint8Array(0), 0); });
    };
    input.click();
});

bool BrowserLinkOpener::open(const std::string& link) {
    if (link.empty()) return false;
    if (!isWebAddress(link)) {
        logWarning("link refused: " + link + " is not an http or https address");
        return false;
    }
    openInNewTab(link.c_str());
    return true;
}

void BrowserPlayerFiles::offer(const std::string& name, std::string_view contents,
                               const std::string& type) {
    downloadFile(name.c_str(), contents.data(), static_cast<int>(contents.size()), type.c_str());
}

std::shared_ptr<const ChosenFile> BrowserPlayerFiles::choose(std::size_t maxBytes) {
    waitingFile = std::make_shared<ChosenFile>();
    askForFile(++waitingQuestion, static_cast<double>(maxBytes) + 1.0);
    return waitingFile;
}

}  // namespace longshot

extern "C" {

// The page's answer to a file question: what it read of the file, the file's whole size, and
// whether it could be read. An answer to a question replaced since is let go.
EMSCRIPTEN_KEEPALIVE void longshot_file_chosen(int question, const char* bytes, int length,
                                               double size, int readable) {
    using namespace longshot;
    if (question != waitingQuestion || !waitingFile) return;
    waitingFile->contents.assign(bytes, static_cast<std::size_t>(length));
    waitingFile->size = static_cast<std::uintmax_t>(size);
    waitingFile->readable = readable != 0;
    waitingFile->arrived = true;
    waitingFile.reset();
}

}  // extern "C"
