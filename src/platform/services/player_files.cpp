/*
 * Finds the player's file service through the world's service look-up.
 */
#include "platform/services/player_files.h"

#include "platform/core/world.h"

namespace longshot {

PlayerFiles* playerFilesOf(const World& world) {
    return world.service<PlayerFiles>();
}

}  // namespace longshot
