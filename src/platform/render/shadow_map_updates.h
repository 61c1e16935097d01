// Which parts of the shadow map a frame must draw again. The map is kept from one frame to
// the next; while the light's view of the scene stays put (the camera holds still), only the
// texels under casters that moved, came or went are cleared and drawn again, with every
// caster that reaches them, so that the map holds exactly what drawing it whole would give.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/primitive_geometry.h"

namespace longshot {

struct ShadowCaster {
    const void* source = nullptr;  // what draws it, the same from frame to frame
    glm::mat4 model{1.0f};
    Primitive primitive = Primitive::Box;
    float capsuleAspect = 1.0f;
    glm::ivec4 texels{0};  // the map's texels it can cover: x, y from, x, y up to (excluded)
};

// The texels of a map `size` across that a sphere can cover when drawn with
// `lightViewProjection` (a parallel light's), with a texel to spare on each side.
glm::ivec4 shadowTexels(const glm::mat4& lightViewProjection, int size, glm::vec3 centre,
                        float radius);

class ShadowMapUpdates {
public:
    // The map is `size` texels across: this many along each side of a tile that is drawn again
    // as a whole. Past half the map changed, it is drawn whole.
    static constexpr int kTile = 64;

    // The regions (x, y, width, height in texels) to clear and draw again for this frame's
    // `casters` seen with `lightViewProjection`: none when nothing changed, the whole map
    // when the light's view or the size changed or the map holds nothing yet. Keeps the
    // casters as what the map holds.
    const std::vector<glm::ivec4>& update(const glm::mat4& lightViewProjection, int size,
                                          std::vector<ShadowCaster> casters);
    // The map's texels are lost (made again): the next update draws it whole.
    void forget() { drawn_ = false; }

    const std::vector<ShadowCaster>& casters() const { return casters_; }

private:
    void markDirty(const glm::ivec4& texels);
    void collectRegions();

    bool drawn_ = false;
    glm::mat4 lightViewProjection_{1.0f};
    int size_ = 0;
    std::vector<ShadowCaster> casters_;
    std::vector<std::uint8_t> dirty_;  // by tile, rows from the bottom
    int tiles_ = 0;                    // along each side
    std::vector<glm::ivec4> regions_;
};

}  // namespace longshot
