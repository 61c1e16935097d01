// The outside services of the game in a browser: the online check's request through the Fetch
// API and links opened in a new tab with window.open. Both take web addresses only
// (platform/services/web_address.h).
#pragma once

#include <memory>
#include <string>

#include "platform/services/link_opener.h"
#include "platform/services/web_requests.h"

namespace longshot {

// Requests with the browser's Fetch API, each with a time limit. A request still on its way
// when this object goes keeps only its own PageRequest alive.
class FetchWebRequests : public WebRequests {
public:
    explicit FetchWebRequests(long timeoutSeconds = 4) : timeoutSeconds_(timeoutSeconds) {}

    std::shared_ptr<const PageRequest> fetch(const std::string& url) override;

private:
    long timeoutSeconds_;
};

// Opens links in a new tab of the browser, which keeps no hold on the game's page.
class BrowserLinkOpener : public LinkOpener {
public:
    bool open(const std::string& link) override;
};

}  // namespace longshot
