// The test display: probing, starting Xvfb as a child process, falling back off screen; and
// reading screenshots back.
#include "support/test_display.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stb_image.h>

#include "platform/window/game_window.h"

namespace longshot {

namespace {

// Settles once per process whether OpenGL tests can run, by opening a small hidden window and
// keeping the answer for later calls. An X server started on the way is remembered here, so that
// the exit handler can stop it. Reading screenshots is independent of all this and needs no
// display.
pid_t xvfbChild = 0;

void stopXvfb() {
    if (xvfbChild <= 0) return;
    // The wait after the signal collects the child, so no zombie is left; clearing the id makes a
    // second call do nothing.
    kill(xvfbChild, SIGTERM);
    waitpid(xvfbChild, nullptr, 0);
    xvfbChild = 0;
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        // The last folder has no colon after it, so npos is cut to the length: "/usr/bin:/bin"
        // gives 0 to 8, then 9 to 13, and start becomes 14, which ends the loop.
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (std::filesystem::exists(std::filesystem::path(folders.substr(start, end - start)) /
                                    program))
            return true;
        start = end + 1;
    }
    return false;
}

// Starts Xvfb, which picks a free display number itself and writes it to a pipe once it
// listens; false when it does not come up.
bool startXvfb() {
    if (!onPath("Xvfb")) return false;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        // Reached only when execlp fails. _exit skips the exit handlers copied from the test
        // process.
        _exit(127);
    }
    // With the parent's write end closed, the read below meets end of file if Xvfb dies, instead
    // of waiting forever.
    close(pipeEnds[1]);
    if (child < 0) {
        close(pipeEnds[0]);
        return false;
    }
    std::string number;
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeEnds[0]);
    if (number.empty()) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return false;
    }
    xvfbChild = child;
    std::atexit(stopXvfb);
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

bool canOpenContext(std::string& whyNot) {
    WindowOptions options;
    options.size = {64, 64};
    options.hidden = true;
    return GameWindow::open(options, whyNot) != nullptr;
}

}  // namespace

bool ensureTestDisplay(std::string& whyNot) {
    // -1 means not yet tried, 0 no display, 1 usable.
    static int known = -1;
    static std::string reason;
    if (known < 0) {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        const bool haveDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
        if (!haveDisplay) startXvfb();
        known = canOpenContext(reason) ? 1 : 0;
        if (!known) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            std::string offscreenReason;
            known = canOpenContext(offscreenReason) ? 1 : 0;
            if (!known) reason += "; off screen: " + offscreenReason;
        }
    }
    whyNot = reason;
    return known == 1;
}

ScreenPixels readScreenPixels(const std::string& file) {
    ScreenPixels pixels;
    int channels = 0;
    // The final 3 makes stb_image convert to three channels whatever the file holds; channels
    // receives the file's own count.
    unsigned char* data = stbi_load(file.c_str(), &pixels.width, &pixels.height, &channels, 3);
    if (!data) return {};
    pixels.rgb.assign(data, data + static_cast<std::size_t>(pixels.width) * pixels.height * 3);
    stbi_image_free(data);
    return pixels;
}

}  // namespace longshot
