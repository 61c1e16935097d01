// The runtime's one door: everything the game's behaviours may reach of the runtime, and the
// index of it. Game code includes platform headers only from this folder; the layer check
// (tools/layers/check_includes.py, run by ctest) refuses any other. Include the header of the
// part a file uses, or this one for all of them.
//
//   behaviour.h      objects, behaviours and their hooks, references, scenes, the world (scene
//                    changes, time scale), timed routines and delayed calls, class tables,
//                    space, colours, the log, random draws
//   classes.h        the class registry and the template library
//   widgets.h        labels (`setText`), images, buttons, sliders, scroll bars, pop-ups, drag
//                    controls (`touchAxis`), icons, bound operations, the interface (`uiOf`)
//   store.h          the progress store (`progressStoreOf`) and the device clock
//   scene_loading.h  loading a scene behind a loading screen (`loadSceneBehind`)
//   physics.h        colliders, rigid bodies, ragdolls, ray casts (`physicsOf`)
//   navigation.h     walking agents and the walkable mesh (`navigationOf`)
//   animation.h      playing clips on an object tree
//   render.h         cameras, mesh renderers, particle emitters, display settings
//   sound.h          sound sources, the global volume and pause
//   input.h          keys, touches and the pointer (`inputOf`), the developer keys
//   services.h       advertising, purchases, web requests, links, online settings, quitting
//
// Each accessor answers sensibly when the world lacks the part (a headless test has no device
// sound, a menu scene no physics).
#pragma once

#include "platform/runtime/animation.h"
#include "platform/runtime/behaviour.h"
#include "platform/runtime/classes.h"
#include "platform/runtime/input.h"
#include "platform/runtime/navigation.h"
#include "platform/runtime/physics.h"
#include "platform/runtime/render.h"
#include "platform/runtime/scene_loading.h"
#include "platform/runtime/services.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/store.h"
#include "platform/runtime/widgets.h"
