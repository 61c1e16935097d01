// Putting classes where scene files can name them, and reading what those files hold: the class
// registry each game folder adds its classes to, and the template library that holds the
// objects scenes place and behaviours spawn copies of.
#pragma once

#include "platform/scene/class_registry.h"
#include "platform/scene/template_library.h"
