// The path mover's curve and its per-frame step.
#include "characters/bezier_mover.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/ai_way_points.h"
#include "platform/runtime/behaviour.h"

namespace longshot {

namespace {

const BezierMover::Path* pathOf(const Ref<Object>& container) {
    const AIWayPoints* points = container ? container->get<AIWayPoints>() : nullptr;
    return points ? &points->waypoints : nullptr;
}

// A zero vector stays zero, because dividing by its length would give NaN and spoil the tangents.
glm::vec3 unitOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

// The remainder in C++ keeps the sign of the dividend: with 4 points, -1 % 4 is -1, and adding 4
// before the second remainder gives 3. The count must not be 0.
int wrap(int index, int count) {
    return ((index % count) + count) % count;
}

}  // namespace

glm::vec3 BezierMover::CubicBezier(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3,
                                   float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

glm::vec3 BezierMover::tangentAt(const Path& points, int index) {
    const int count = static_cast<int>(points.size());
    const glm::vec3 here = points[wrap(index, count)];
    const glm::vec3 toNext = unitOrZero(points[wrap(index + 1, count)] - here);
    const glm::vec3 toPrevious = unitOrZero(points[wrap(index - 1, count)] - here);
    return unitOrZero(toNext - toPrevious);
}

glm::vec3 BezierMover::Plot(float t) const {
    return plotOn(pathOf(waypointscontainer), t);
}

glm::vec3 BezierMover::plotOn(const Path* points, float t) const {
    if (!points || points->empty()) return object().position();
    const int count = static_cast<int>(points->size());
    const float segment = std::floor(t);
    const int first = wrap(static_cast<int>(segment), count);
    const int second = wrap(first + 1, count);
    const glm::vec3 p0 = (*points)[first];
    const glm::vec3 p3 = (*points)[second];
    return CubicBezier(p0, p0 + tangentAt(*points, first) * tangentLengths,
                       p3 - tangentAt(*points, second) * tangentLengths, p3, t - segment);
}

void BezierMover::onFrame() {
    Move(0.0f);
}

float BezierMover::wrapped(const Path* points, float t) {
    if (!points || points->empty()) return t;
    const float count = static_cast<float>(points->size());
    const float inLoop = t - count * std::floor(t / count);
    return inLoop < count ? inLoop : 0.0f;  // a t just below a multiple of count rounds up to it
}

void BezierMover::Move(float /*progress*/) {
    const float step = speed * static_cast<float>(frameTime());
    const glm::vec3 from = object().position();
    // The path is looked up once for the whole search, which plots it a dozen times.
    const Path* points = pathOf(waypointscontainer);
    // The path is a loop, so `time` is kept within one lap: a float that grew without bound
    // would, past about 1024, step wider than the search's width, and the search would never end.
    time = wrapped(points, time);
    float low = time, high = time + 1.0f, middle = time;
    while (high - low > kSearchWidth) {
        middle = 0.5f * (low + high);
        const glm::vec3 offset = plotOn(points, middle) - from;
        if (glm::dot(offset, offset) <= step * step)
            low = middle;
        else
            high = middle;
    }
    time = wrapped(points, middle);
    const glm::vec3 placed = plotOn(points, time);
    object().setPosition(placed);
    const glm::vec3 ahead = plotOn(points, time + 0.001f);
    if (ahead != placed) object().lookAt(ahead);
}

void BezierMover::describe(ClassTable<BezierMover>& t) {
    t.field("waypointscontainer", &BezierMover::waypointscontainer);
    t.field("tangentLengths", &BezierMover::tangentLengths);
    t.field("speed", &BezierMover::speed);
    t.field("time", &BezierMover::time);
}

}  // namespace longshot
