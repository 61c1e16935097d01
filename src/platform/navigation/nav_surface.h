// NavSurface: marks a box on its object as ground the walkable mesh is built on, or as an
// obstacle that cuts it.
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/scene/class_table.h"

namespace longshot {

class NavSurface : public Component {
public:
    static void describe(ClassTable<NavSurface>& t);

    bool walkable = true;
    bool obstacle = false;  // an obstacle is never walked on, even when also marked walkable
    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};  // in the object's own space

    // The box's eight corners in world space; corner i has x, y, z from bits 0, 1, 2 of i.
    std::array<glm::vec3, 8> worldCorners() const;
};

}  // namespace longshot
