// Writing a behaviour: the object it sits on and the other components there, safe references,
// the scene and the world (scenes and time), timed routines and delayed calls, the class table
// its `describe` fills in, and the small vocabulary every behaviour uses: space, colours, the
// developers' log and random draws.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/color.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/core/space.h"
#include "platform/core/world.h"
#include "platform/scene/class_table.h"
