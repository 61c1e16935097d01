// The one hidden window whose OpenGL context every render benchmark of this program draws
// in, opened on first use with Mesa's software renderer unless the environment names another;
// and the processor time that the frames cost.
#pragma once

#include <string>

namespace longshot {

class GameWindow;

// Null, with the reason in `whyNot`, when no window or context can be made.
GameWindow* benchWindow(std::string& whyNot);

// The processor time of every thread of this process so far, the rasteriser's included: per
// frame it is less swayed than the real time by what else the machine runs.
double processCpuSeconds();

}  // namespace longshot
