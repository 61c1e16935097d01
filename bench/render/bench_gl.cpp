// The render benchmarks' shared window and processor clock.
#include "bench_gl.h"

#include <cstdlib>
#include <ctime>
#include <memory>

#include "platform/window/game_window.h"

namespace longshot {

GameWindow* benchWindow(std::string& whyNot) {
    // Static like the window: opening is tried once, so later callers after a failure still get
    // its reason.
    static std::string failure;
    static const std::unique_ptr<GameWindow> window = [] {
        // Set before the window opens so its context sees it; the 0 keeps an existing value.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        return GameWindow::open({"bench", {64, 64}, false, true}, failure);
    }();
    whyNot = failure;
    return window.get();
}

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // 2 s and 500,000,000 ns give 2.5.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace longshot
