// Animation: the player that plays and cross-fades an object tree's clips by name.
#pragma once

#include "platform/animation/animation_player.h"
