// Opening a link in the desktop's browser, and ending the application: the two outside actions
// a menu can ask for.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace longshot {

class World;

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Opens `link`; an empty link opens nothing. Returns whether it was handed on.
    virtual bool open(const std::string& link) = 0;
};

// The world's link opener; null when it has none (then no link opens).
LinkOpener* linkOpenerOf(const World& world);

// Hands web links (isWebAddress, platform/services/web_address.h) to `xdg-open`, started directly
// (no shell reads the link), and refuses anything else with a log line; the finished children are
// collected, and the destructor waits for the ones left.
class XdgLinkOpener : public LinkOpener {
public:
    explicit XdgLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~XdgLinkOpener() override;
    XdgLinkOpener(const XdgLinkOpener&) = delete;
    XdgLinkOpener& operator=(const XdgLinkOpener&) = delete;

    bool open(const std::string& link) override;

private:
    void collectFinished();

    std::string program_;
    std::vector<pid_t> children_;
};

class QuitService {
public:
    virtual ~QuitService() = default;
    // Asks the application to end: the window closes and the process ends cleanly.
    virtual void quit() = 0;
};

// Ends the application through the world, whose window loop and headless runner stop on the
// request; whoever owns the progress store saves it as the process ends.
void quitApplication(World& world);

}  // namespace longshot
