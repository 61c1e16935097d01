/*
 * Lists a navigation box's fields in a class table and turns its size and center into world-space
 * corners through the object's transform.
 */
#include "platform/navigation/nav_surface.h"

#include "platform/core/object.h"

namespace longshot {

void NavSurface::describe(ClassTable<NavSurface>& t) {
    t.field("walkable", &NavSurface::walkable);
    t.field("obstacle", &NavSurface::obstacle);
    t.field("size", &NavSurface::size);
    t.field("center", &NavSurface::center);
}

std::array<glm::vec3, 8> NavSurface::worldCorners() const {
    std::array<glm::vec3, 8> corners;
    const glm::vec3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // With size 2 and center 0, corner 5 (bits 0 and 2) is (1, -1, 1) before the transform.
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f,
                             (i & 4) ? 1.0f : -1.0f);
        corners[i] = object().transformPoint(center + sign * half);
    }
    return corners;
}

}  // namespace longshot
