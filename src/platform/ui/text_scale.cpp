/*
 * Holds one replaceable source of the text scale and bounds its answer: 0.5 becomes 1, 3 becomes
 * 2, and infinity, NaN or no source gives 1.
 */
#include "platform/ui/text_scale.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace longshot {

namespace {

TextScaleSource& registered() {
    static TextScaleSource source;
    return source;
}

}  // namespace

void registerTextScale(TextScaleSource source) {
    registered() = std::move(source);
}

float textScaleFor(const World& world) {
    if (!registered()) return 1.0f;
    const float scale = registered()(world);
    return std::isfinite(scale) ? std::clamp(scale, 1.0f, kLargestTextScale) : 1.0f;
}

}  // namespace longshot
