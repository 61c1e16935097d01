// The one hidden window whose OpenGL context every render benchmark of this program draws
// in, opened on first use with Mesa's software renderer unless the environment names another.
#pragma once

#include <string>

namespace longshot {

class GameWindow;

// Null, with the reason in `whyNot`, when no window or context can be made.
GameWindow* benchWindow(std::string& whyNot);

}  // namespace longshot
