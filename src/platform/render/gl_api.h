// The OpenGL entry points: the core profile's prototypes, resolved by the system's libGL.
// Browsers (WebGL 2) and phones build against OpenGL ES 3.0's header instead; the calls used are
// common to both.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif
