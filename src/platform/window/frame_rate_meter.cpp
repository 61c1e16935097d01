// The frame-rate readout: frames counted per second, the median of their work times.
#include "platform/window/frame_rate_meter.h"

#include <algorithm>
#include <cstdio>

namespace longshot {

// Gathers frame work times until a second has passed since the window opened, then turns their
// count and median into one line of text.
std::optional<std::string> FrameRateMeter::addFrame(double startSeconds, double workSeconds) {
    if (windowStart_ < 0.0) windowStart_ = startSeconds;
    const double elapsed = startSeconds - windowStart_;
    if (elapsed < 1.0 || work_.empty()) {
        work_.push_back(workSeconds);
        return std::nullopt;
    }
    // The current frame closes the window uncounted: starts at 0, 0.25, 0.5, 0.75 and 1.0 leave
    // four entries over 1.0 s, so 4 fps.
    const double fps = static_cast<double>(work_.size()) / elapsed;
    const auto middle = work_.begin() + static_cast<std::ptrdiff_t>(work_.size() / 2);
    std::nth_element(work_.begin(), middle, work_.end());
    const double medianMs = *middle * 1000.0;
    char line[96];
    std::snprintf(line, sizeof line, "%.1f fps, frame work %.1f ms (%.0f fps uncapped)", fps,
                  medianMs, medianMs > 0.0 ? 1000.0 / medianMs : 0.0);
    windowStart_ = startSeconds;
    work_.assign(1, workSeconds);
    return std::string(line);
}

}  // namespace longshot
