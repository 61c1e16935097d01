// The outside services of the game in a browser: the online check's request through the Fetch
// API and links opened in a new tab with window.open, both for web addresses only
// (platform/services/web_address.h); pulses through the Vibration API; files the player keeps
// as downloads and chooses with the page's file picker.
#pragma once

#include <memory>
#include <string>

#include "platform/services/link_opener.h"
#include "platform/services/player_files.h"
#include "platform/services/vibration.h"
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

// navigator.vibrate, where the browser has it (phones; a desktop browser lets it go).
class BrowserVibration : public Vibration {
public:
    void pulse(int milliseconds) override;
};

// A download of a Blob the page makes for the file, and a file input the page clicks; the
// chosen file is read by the page and handed back to the game (longshot_file_chosen).
class BrowserPlayerFiles : public PlayerFiles {
public:
    void offer(const std::string& name, std::string_view contents,
               const std::string& type) override;
    std::shared_ptr<const ChosenFile> choose(std::size_t maxBytes) override;
};

}  // namespace longshot
