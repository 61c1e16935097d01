// The renderer's shaders as phones compile them: GLSL ES 3.00 in an OpenGL ES 3.0 context.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/render/gl_shaders.h"
#include "support/test_display.h"

namespace longshot {
namespace {

// Opens a hidden OpenGL ES 3.0 window and builds the mesh shaders in every combination tried, then
// the shadow, particle, sky and interface shaders, so a construct the ES dialect rejects shows up
// with its compile error.
TEST(GlesShadersTest, EveryProgramBuildsInAnEs3Context) {
    std::string whyNot;
    if (!ensureTestDisplay(whyNot)) GTEST_SKIP() << "no display for OpenGL: " << whyNot;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL keeps these attributes for the whole process and reads them when the window and context
    // are made, so they are cleared and set before both.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("es", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "this display offers no OpenGL ES 3.0 context: " << SDL_GetError();
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    // rfind with position 0 tests for a prefix: it gives 0 only when the version string starts
    // with this text.
    EXPECT_EQ(std::string(version).rfind("OpenGL ES 3", 0), 0u) << version;
    auto expectBuilds = [](const ShaderSources& sources, const std::string& defines) {
        std::string error;
        const GLuint program = buildProgram(sources, ShaderDialect::Es300, error, defines);
        EXPECT_NE(program, 0u) << defines << error;
        // OpenGL ignores program 0, so a failed build needs no separate path.
        glDeleteProgram(program);
    };
    for (int mode = 0; mode < 3; ++mode)
        for (bool patterns : {false, true})
            expectBuilds(meshShaders(), meshDefines(mode, patterns));
    for (const ShaderSources* sources :
         {&shadowShaders(), &particleShaders(), &skyShaders(), &uiShaders(), &uiFlatShaders()})
        expectBuilds(*sources, "");
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace longshot
