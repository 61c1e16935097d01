// The game loop in a browser, which owns the page's thread: the browser calls the game back
// once per animation frame instead of the game looping and sleeping. Built for the browser only.
#pragma once

#include <functional>

namespace longshot {

class World;

// Hands `step` to the browser, which calls it on every animation frame until it returns false,
// and does not return: what the caller holds on its stack stays alive for the steps. The world
// is the one the page plays, for the page's questions (browser_queries.cpp).
[[noreturn]] void playInAnimationFrames(World& world, std::function<bool()> step);

// The world the page plays; null before the loop starts.
World* worldOnPage();

}  // namespace longshot
