#include "platform/navigation/navigation_world.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cctype>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/navigation/nav_mesh_file.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/scene/json_file.h"

namespace longshot {

namespace {

constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathPolygons = 512;

// The corners of a collider's shape as a box: a sphere or capsule counts as the box around it.
std::array<glm::vec3, 8> cornersOf(const WorldShape& shape) {
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f,
                             (i & 4) ? 1.0f : -1.0f);
        corners[i] = shape.center + shape.rotation * (sign * shape.halfExtents);
    }
    return corners;
}

// Ground comes from colliders marked walkable or as obstacles, and from NavSurface marks for
// ground that has no collider of its own.
void collectBoxes(const Object& object, std::vector<NavBox>& boxes) {
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* surface = dynamic_cast<const NavSurface*>(component.get())) {
            if (surface->walkable || surface->obstacle)
                boxes.push_back({surface->worldCorners(), surface->obstacle});
        } else if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
            if (!collider->trigger() && (collider->walkable || collider->navObstacle))
                boxes.push_back({cornersOf(collider->worldShape()), collider->navObstacle});
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) collectBoxes(*object.child(i), boxes);
}

}  // namespace

void NavigationWorld::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavigationWorld::NavigationWorld(NavBuildSettings settings) : settings_(settings) {}

NavigationWorld::~NavigationWorld() = default;

void NavigationWorld::setMeshFolders(std::filesystem::path bakedFolder,
                                     std::filesystem::path cacheFolder) {
    bakedFolder_ = std::move(bakedFolder);
    cacheFolder_ = std::move(cacheFolder);
}

std::vector<NavBox> NavigationWorld::groundOf(const Scene& scene) {
    std::vector<NavBox> boxes;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) collectBoxes(*scene.root(i), boxes);
    return boxes;
}

std::uint64_t NavigationWorld::keyOf(const std::vector<NavBox>& boxes) const {
    return navMeshKey(boxes, settings_);
}

std::optional<std::filesystem::path> NavigationWorld::meshFile(const std::filesystem::path& folder,
                                                               const Scene& scene) {
    const std::string& name = scene.name();
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    if (folder.empty() || !plain) return std::nullopt;
    return folder / (name + ".walkable");
}

NavMeshPtr NavigationWorld::meshFor(const Scene& scene, const std::vector<NavBox>& boxes) const {
    const std::uint64_t key = keyOf(boxes);
    for (const std::filesystem::path* folder : {&bakedFolder_, &cacheFolder_}) {
        const auto file = meshFile(*folder, scene);
        if (!file) continue;
        // A link in the folder is followed only to a file inside it.
        if (!resolvesInside(*file, *folder)) {
            std::error_code absent;
            if (std::filesystem::exists(std::filesystem::symlink_status(*file, absent)))
                logWarning("walkable mesh: " + file->string() + " leads out of its folder");
            continue;
        }
        if (NavMeshPtr mesh = loadNavMesh(*file, key)) return mesh;
        // A cached mesh that does not load (damaged, or of ground since changed) serves no
        // further visit: it goes, and the mesh built below takes its place.
        std::error_code ignored;
        if (folder == &cacheFolder_) std::filesystem::remove(*file, ignored);
    }
    NavMeshPtr mesh = buildNavMesh(boxes, settings_);
    if (mesh)
        if (const auto file = meshFile(cacheFolder_, scene)) saveNavMesh(*mesh, key, *file);
    return mesh;
}

bool NavigationWorld::bake(const Scene& scene, const std::filesystem::path& file) const {
    const std::vector<NavBox> boxes = groundOf(scene);
    const NavMeshPtr mesh = buildNavMesh(boxes, settings_);
    return mesh && saveNavMesh(*mesh, keyOf(boxes), file);
}

bool NavigationWorld::rebuild(Scene& scene) {
    std::vector<NavBox> boxes = groundOf(scene);
    // The same ground gives the same mesh: a mission scene reloaded for its next mission, with a
    // loading scene without ground in between, takes up the mesh it had.
    if (mesh_ && boxes == builtFrom_) {
        active_ = true;
        return true;
    }
    active_ = false;
    NavMeshPtr mesh = meshFor(scene, boxes);
    if (!mesh) return false;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes))) {
        logError("walkable mesh: cannot set up path queries");
        return false;
    }
    // The old query goes before the old mesh it was set up on.
    query_ = std::move(query);
    mesh_ = std::move(mesh);
    builtFrom_ = std::move(boxes);
    active_ = true;
    return true;
}

std::optional<glm::vec3> NavigationWorld::nearestWalkablePoint(glm::vec3 point,
                                                               float radius) const {
    if (!hasMesh() || !(radius >= 0.0f)) return std::nullopt;
    const dtQueryFilter filter;
    const float halfExtents[3] = {radius, radius, radius};
    dtPolyRef polygon = 0;
    glm::vec3 nearest;
    if (dtStatusFailed(
            query_->findNearestPoly(&point.x, halfExtents, &filter, &polygon, &nearest.x)) ||
        polygon == 0)
        return std::nullopt;
    // The search box reaches further than the sphere in its corners.
    if (glm::distance(nearest, point) > radius) return std::nullopt;
    return nearest;
}

std::optional<std::vector<glm::vec3>> NavigationWorld::findPath(glm::vec3 from,
                                                                glm::vec3 to) const {
    if (!hasMesh()) return std::nullopt;
    const dtQueryFilter filter;
    // How far off the mesh an agent or a destination may stand and still be snapped onto it.
    const float halfExtents[3] = {2.0f, settings_.agentHeight, 2.0f};
    dtPolyRef startPolygon = 0, endPolygon = 0;
    glm::vec3 start, end;
    if (dtStatusFailed(
            query_->findNearestPoly(&from.x, halfExtents, &filter, &startPolygon, &start.x)) ||
        startPolygon == 0 ||
        dtStatusFailed(query_->findNearestPoly(&to.x, halfExtents, &filter, &endPolygon, &end.x)) ||
        endPolygon == 0)
        return std::nullopt;

    std::vector<dtPolyRef> polygons(kMaxPathPolygons);
    int polygonCount = 0;
    if (dtStatusFailed(query_->findPath(startPolygon, endPolygon, &start.x, &end.x, &filter,
                                        polygons.data(), &polygonCount, kMaxPathPolygons)) ||
        polygonCount == 0)
        return std::nullopt;
    // A partial path stops in the polygon closest to the goal: end where that one is closest.
    if (polygons[polygonCount - 1] != endPolygon)
        query_->closestPointOnPoly(polygons[polygonCount - 1], &to.x, &end.x, nullptr);

    std::vector<glm::vec3> corners(kMaxPathPolygons);
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(&start.x, &end.x, polygons.data(), polygonCount,
                                                &corners[0].x, nullptr, nullptr, &cornerCount,
                                                kMaxPathPolygons)) ||
        cornerCount == 0)
        return std::nullopt;
    corners.resize(cornerCount);
    return corners;
}

}  // namespace longshot
