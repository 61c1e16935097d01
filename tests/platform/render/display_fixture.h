// A display for the rendering tests: the one in DISPLAY, else an Xvfb started for the test
// run (stopped when the run ends), else SDL's off-screen driver. Mesa's software renderer is
// used throughout, so the pictures do not depend on the machine's graphics.
#pragma once

#include <string>

namespace longshot {

// True when a hidden window with an OpenGL context can be opened; otherwise false with the
// reason in `whyNot`.
bool ensureTestDisplay(std::string& whyNot);

}  // namespace longshot
