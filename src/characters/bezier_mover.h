// The path mover: moves its object along a closed path of cubic Bezier curves through the
// waypoints of an AIWayPoints, at `speed` units per second, facing the way it goes.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/runtime/behaviour.h"

namespace longshot {

class BezierMover : public Behaviour {
public:
    static constexpr float kSearchWidth = 0.0001f;

    Ref<Object> waypointscontainer;  // carries the AIWayPoints of the path
    float tangentLengths = 1.0f;
    float speed = 1.0f;
    // Integer part: the segment's first waypoint; fraction: the position within the segment.
    // Within [0, number of waypoints) after every step: it goes back to 0 on each lap.
    float time = 0.0f;

    void onFrame() override;

    // One frame's step along the path.
    void Move(float progress);
    // The point of the path at parameter t; the object's own position when there is no path.
    glm::vec3 Plot(float t) const;
    static glm::vec3 CubicBezier(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t);

    static void describe(ClassTable<BezierMover>& t);

    using Path = std::vector<glm::vec3>;

private:
    static glm::vec3 tangentAt(const Path& points, int index);
    glm::vec3 plotOn(const Path* points, float t) const;
    // t brought into [0, number of waypoints), the same point of the closed path.
    static float wrapped(const Path* points, float t);
};

}  // namespace longshot
