// Waypoint lists: reversed at scene start when asked.
#include "characters/ai_way_points.h"

#include <algorithm>

namespace longshot {

void AIWayPoints::onSceneStart() {
    if (check) std::reverse(waypoints.begin(), waypoints.end());
}

void AIWayPoints::describe(ClassTable<AIWayPoints>& t) {
    t.field("waypoints", &AIWayPoints::waypoints);
    t.field("check", &AIWayPoints::check);
}

}  // namespace longshot
