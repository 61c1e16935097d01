// The shadow map's changed parts: casters matched by what draws them, tiles marked under those
// that changed, and the marked tiles gathered into few rectangles.
#include "platform/render/shadow_map_updates.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace longshot {

namespace {

bool sameShape(const ShadowCaster& a, const ShadowCaster& b) {
    return a.model == b.model && a.primitive == b.primitive && a.capsuleAspect == b.capsuleAspect;
}

// The texels from `low` to `high` along one side of the map, with one to spare each way.
glm::ivec2 texelSpan(float low, float high, int size) {
    const auto at = [size](float t) {
        return static_cast<int>(std::clamp(t, 0.0f, static_cast<float>(size)));
    };
    return {at(std::floor(low) - 1.0f), at(std::ceil(high) + 1.0f)};
}

}  // namespace

glm::ivec4 shadowTexels(const glm::mat4& lightViewProjection, int size, glm::vec3 centre,
                        float radius) {
    const glm::vec4 at = lightViewProjection * glm::vec4(centre, 1.0f);
    const glm::vec2 texel = (glm::vec2(at) / at.w * 0.5f + 0.5f) * static_cast<float>(size);
    // How far the sphere reaches along each of the map's sides, in texels.
    const glm::mat4& m = lightViewProjection;
    const glm::vec2 reach = radius * 0.5f * static_cast<float>(size) *
                            glm::vec2(glm::length(glm::vec3(m[0][0], m[1][0], m[2][0])),
                                      glm::length(glm::vec3(m[0][1], m[1][1], m[2][1])));
    const glm::ivec2 x = texelSpan(texel.x - reach.x, texel.x + reach.x, size);
    const glm::ivec2 y = texelSpan(texel.y - reach.y, texel.y + reach.y, size);
    return {x[0], y[0], x[1], y[1]};
}

const std::vector<glm::ivec4>& ShadowMapUpdates::update(const glm::mat4& lightViewProjection,
                                                        int size,
                                                        std::vector<ShadowCaster> casters) {
    regions_.clear();
    bool whole = !drawn_ || size != size_ || lightViewProjection != lightViewProjection_;
    if (!whole) {
        tiles_ = (size + kTile - 1) / kTile;
        dirty_.assign(static_cast<std::size_t>(tiles_) * tiles_, 0);
        std::unordered_map<const void*, const ShadowCaster*> before;
        before.reserve(casters_.size());
        for (const ShadowCaster& c : casters_) whole |= !before.emplace(c.source, &c).second;
        for (const ShadowCaster& c : casters) {
            const auto found = before.find(c.source);
            if (found == before.end()) {
                markDirty(c.texels);
                continue;
            }
            if (!sameShape(*found->second, c)) {
                markDirty(found->second->texels);
                markDirty(c.texels);
            }
            before.erase(found);
        }
        for (const auto& [source, gone] : before) markDirty(gone->texels);
        const auto marked = std::count(dirty_.begin(), dirty_.end(), std::uint8_t{1});
        whole |= 2 * marked > static_cast<long>(dirty_.size());
        if (!whole) collectRegions();
    }
    if (whole) regions_.assign(1, glm::ivec4(0, 0, size, size));
    drawn_ = true;
    lightViewProjection_ = lightViewProjection;
    size_ = size;
    casters_ = std::move(casters);
    return regions_;
}

void ShadowMapUpdates::markDirty(const glm::ivec4& texels) {
    if (texels[2] <= texels[0] || texels[3] <= texels[1]) return;  // off the map
    for (int y = texels[1] / kTile; y <= (texels[3] - 1) / kTile; ++y)
        for (int x = texels[0] / kTile; x <= (texels[2] - 1) / kTile; ++x)
            dirty_[static_cast<std::size_t>(y) * tiles_ + x] = 1;
}

void ShadowMapUpdates::collectRegions() {
    // Runs of marked tiles along each row; a run under one of the same width in the row
    // below makes that rectangle a row taller. In tiles until the end.
    std::vector<std::size_t> open;  // rectangles that reach the row below, by index
    for (int y = 0; y < tiles_; ++y) {
        std::vector<std::size_t> reaching;
        for (int x = 0; x < tiles_;) {
            if (!dirty_[static_cast<std::size_t>(y) * tiles_ + x]) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < tiles_ && dirty_[static_cast<std::size_t>(y) * tiles_ + x]) ++x;
            const auto below = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
                return regions_[i][0] == from && regions_[i][2] == x - from;
            });
            if (below != open.end()) {
                ++regions_[*below][3];
                reaching.push_back(*below);
            } else {
                reaching.push_back(regions_.size());
                regions_.emplace_back(from, y, x - from, 1);
            }
        }
        open = std::move(reaching);
    }
    for (glm::ivec4& r : regions_) {
        r *= kTile;
        r[2] = std::min(r[2], size_ - r[0]);
        r[3] = std::min(r[3], size_ - r[1]);
    }
}

}  // namespace longshot
