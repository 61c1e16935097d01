// The frame-rate readout of `--show-fps`: frames per second over the last whole second, and
// the median time the game spent working on a frame (its drawing included, the pacer's wait
// left out), which tells how fast it could run without the target frame rate's cap.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace longshot {

class FrameRateMeter {
public:
    // One frame that began at `startSeconds` (a steady clock) and took `workSeconds` of work.
    // Returns the readout once a second has gathered since the last one.
    std::optional<std::string> addFrame(double startSeconds, double workSeconds);

private:
    double windowStart_ = -1.0;
    std::vector<double> work_;
};

}  // namespace longshot
