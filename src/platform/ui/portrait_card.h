// The card a game shows over every scene while the screen stands taller than wide, for a game
// that plays on a landscape screen only. The runtime draws nothing of the game's own: the game
// names the template of its card before a game is made, as it registers its icons, and the
// user-interface system puts a copy of it over the screen (UiSystem::setPortraitCard).
//
//     registerPortraitCard("turn_device");  // content/templates/generated/turn_device.json
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace longshot {

// Names the card's template (a later name replaces it; empty: no card).
void registerPortraitCard(std::string templateName);
// The name registered so far; empty when none.
const std::string& registeredPortraitCard();

// Whether a screen of this size stands taller than wide.
inline bool isPortrait(glm::vec2 screenSize) {
    return screenSize.y > screenSize.x;
}

}  // namespace longshot
