// Framebuffers the renderer draws into: the output a frame ends in (the window's, or one of
// its own for screenshots and tests), the 3D view at the quality level's scale and
// multisampling, and the shadow map.
#pragma once

#include <glm/glm.hpp>

#include "platform/render/gl_api.h"

namespace longshot {

// Colour and depth renderbuffers, optionally multisampled. Size zero until first resized.
class ColorDepthTarget {
public:
    ColorDepthTarget() = default;
    ~ColorDepthTarget() { release(); }
    ColorDepthTarget(const ColorDepthTarget&) = delete;
    ColorDepthTarget& operator=(const ColorDepthTarget&) = delete;

    // Remakes the buffers when the size or the samples change.
    void resize(glm::ivec2 size, int samples);
    GLuint framebuffer() const { return framebuffer_; }
    glm::ivec2 size() const { return size_; }
    int samples() const { return samples_; }

private:
    void release();

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
    int samples_ = 0;
};

// A depth texture read with comparison (hardware-filtered shadow tests).
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap() { release(); }
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    void resize(int size);
    GLuint framebuffer() const { return framebuffer_; }
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

private:
    void release();

    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    int size_ = 0;
};

}  // namespace longshot
