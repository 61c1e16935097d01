// The sea's swell.
#include "characters/ambient/swell.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace longshot {

void Swell::onSceneStart() {
    age = 0.0f;
    crests_.clear();
    along_ = glm::vec3(direction.x, 0.0f, direction.z);
    const float length = glm::length(along_);
    // A direction with no ground component, such as straight up, has length zero here; it falls
    // back to -z instead of dividing by zero.
    along_ = length > 0.0f ? along_ / length : glm::vec3(0.0f, 0.0f, -1.0f);
    // Starts at the largest float so the first crest always replaces it. Crests at -30 and 10
    // along the drift give -30, which makes their offsets in onFrame 0 and 40.
    start_ = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        Object* crest = object().child(i);
        const glm::vec3 placed = crest->localPosition();
        crests_.push_back({crest, placed});
        start_ = std::min(start_, glm::dot(placed, along_));
    }
}

void Swell::onFrame() {
    age += static_cast<float>(frameTime());
    // These three are divisors below; age has already advanced, so the motion does not lag once
    // they are positive.
    if (span <= 0.0f || wavelength <= 0.0f || period <= 0.0f) return;
    constexpr float kTurn = 6.2831853f;
    for (const Crest& crest : crests_) {
        if (!crest.object) continue;
        // How far along the drift it has come, brought back into the span.
        const float placedAlong = glm::dot(crest.placed, along_) - start_;
        const float along = std::fmod(placedAlong + drift * age, span);
        // Worked from the placed position, so no error builds up over frames. With span 100 and
        // drift 0.5, a crest placed 90 along has reached 110 at age 40, wraps to 10 and is shifted
        // by -80.
        glm::vec3 at = crest.placed + along_ * (along - placedAlong);
        at.y += height * std::sin(kTurn * (along / wavelength - age / period));
        crest.object->setLocalPosition(at);
    }
}

void Swell::describe(ClassTable<Swell>& t) {
    t.field("direction", &Swell::direction);
    t.field("drift", &Swell::drift);
    t.field("span", &Swell::span);
    t.field("height", &Swell::height);
    t.field("wavelength", &Swell::wavelength);
    t.field("period", &Swell::period);
    t.field("age", &Swell::age);
}

}  // namespace longshot
