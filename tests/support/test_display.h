// A display for the tests that draw with OpenGL: the one in DISPLAY, else an Xvfb started for
// the test run (stopped when the run ends), else SDL's off-screen driver. Mesa's software
// renderer is used throughout, so the pictures do not depend on the machine's graphics. And
// the screenshots those tests take, read back.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace longshot {

// True when a hidden window with an OpenGL context can be opened; otherwise false with the
// reason in `whyNot`.
bool ensureTestDisplay(std::string& whyNot);

// A screenshot read back: 8-bit red, green and blue, rows from the top.
struct ScreenPixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    glm::ivec3 at(int x, int y) const {
        const unsigned char* p = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
};

// The PNG `file` as pixels; none (width 0) when it cannot be read.
ScreenPixels readScreenPixels(const std::string& file);

}  // namespace longshot
