// The renderer's shader programs. Each source is written once, without its version line, so
// that it compiles both as GLSL 3.30 core (desktop) and as GLSL ES 3.00 (phones).
#pragma once

#include <string>
#include <string_view>

#include "platform/render/gl_api.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/ui_mesh.h"

namespace longshot {

enum class ShaderDialect { Desktop330, Es300 };

// The source with the dialect's version line (and default precisions for ES) in front, then
// `defines` (whole `#define` lines).
std::string shaderSource(ShaderDialect dialect, std::string_view body,
                         std::string_view defines = {});

struct ShaderSources {
    std::string_view name;
    std::string_view vertex;
    std::string_view fragment;
};

// Lit and unlit meshes, with fog and the shadow map; built once for each SHADOW_MODE (0 none,
// 1 hard, 2 soft) and surface pattern (none, facade, road).
const ShaderSources& meshShaders();
std::string meshDefines(int shadowMode, SurfacePattern pattern);
// Depth only, into the shadow map.
const ShaderSources& shadowShaders();
// Camera-facing particles.
const ShaderSources& particleShaders();
// The sky behind the meshes.
const ShaderSources& skyShaders();
// Images and text of the user interface, by the shader a range of its quads asks for, with
// `uiDefines` of the same shader.
const ShaderSources& uiShaders(UiShader shader);
std::string uiDefines(UiShader shader);

// Compiles and links; 0 with the compiler's log in `error` on failure.
GLuint buildProgram(const ShaderSources& sources, ShaderDialect dialect, std::string& error,
                    std::string_view defines = {});

}  // namespace longshot
