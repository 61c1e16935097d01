/*
 * Turns world-space boxes into a single-tile Detour mesh by running Recast's stages from triangles
 * to packed data. Ground and obstacle boxes go into two triangle soups; the ground alone sets the
 * bounds, which are checked before the grid is allocated. Both soups are rasterised into one
 * height field, then obstacle footprints are cut out and what is left is eroded, divided into
 * regions, outlined and made into polygons. The order matters, since the later stages read what
 * the earlier ones left. A null mesh stands both for a failed stage and for ground with nothing
 * walkable on it.
 */
#include "platform/navigation/nav_mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"

namespace longshot {

void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

namespace {

constexpr unsigned short kWalkableFlag = 1;
// The largest ground the mesh is built for: 4096 cells a side (over 800 m at 0.2 m cells), 16
// million cells in all, and the heights a span of the height field can hold.
constexpr int kMaxGridSide = 4096;
// Equals 4096 times 4096, so it only begins to bind if kMaxGridSide is raised.
constexpr int kMaxGridCells = 16 * 1024 * 1024;
constexpr int kMaxGridLayers = RC_SPAN_MAX_HEIGHT;

struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// The triangles of all boxes of one kind, wound so that Recast sees their normals pointing out.
struct TriangleSoup {
    std::vector<float> vertices;
    std::vector<int> triangles;

    void addBox(const NavBox& box) {
        // Each face lists its corners around the rim, so entries 0 and 2 lie on a diagonal: {0, 2,
        // 6, 4} is the side whose corners have bit 0 clear, split into triangles 0-2-6 and 0-6-4.
        static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                             {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
        glm::vec3 boxCenter(0.0f);
        for (const glm::vec3& c : box.corners) boxCenter += c / 8.0f;
        // Taken before the corners go in: the second box starts at index 8.
        const int base = static_cast<int>(vertices.size() / 3);
        for (const glm::vec3& c : box.corners) vertices.insert(vertices.end(), {c.x, c.y, c.z});
        for (const auto& face : kFaces) {
            const glm::vec3 faceCenter = (box.corners[face[0]] + box.corners[face[2]]) * 0.5f;
            const glm::vec3 outward = faceCenter - boxCenter;
            addTriangle(box, base, face[0], face[1], face[2], outward);
            addTriangle(box, base, face[0], face[2], face[3], outward);
        }
    }

    void addTriangle(const NavBox& box, int base, int a, int b, int c, glm::vec3 outward) {
        // Recast's normal is cross(v1 - v0, v2 - v0).
        const glm::vec3 normal =
            glm::cross(box.corners[b] - box.corners[a], box.corners[c] - box.corners[a]);
        // Swapping two corners flips the normal, whatever way the box is turned or mirrored. A top
        // face wound downwards would fail Recast's slope test and not count as ground.
        if (glm::dot(normal, outward) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {base + a, base + b, base + c});
    }

    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

// The outline of a box seen from above: the convex hull of its corners on the ground plane.
std::vector<float> footprint(const NavBox& box) {
    std::vector<glm::vec2> points;
    for (const glm::vec3& c : box.corners) points.emplace_back(c.x, c.z);
    std::sort(points.begin(), points.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto turn = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(2 * points.size());
    std::size_t k = 0;
    // Monotone chain: the sorted points give one side of the hull, and the walk back gives the
    // other. A turn of zero also drops a point, so duplicates go: an upright box has 8 corners but
    // 4 distinct points from above, and the hull keeps those 4.
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0.0f) --k;
        hull[k++] = points[i - 1];
    }
    // The walk back ends on the starting point, which is already hull[0].
    hull.resize(k - 1);
    std::vector<float> vertices;
    for (glm::vec2 p : hull) vertices.insert(vertices.end(), {p.x, 0.0f, p.y});
    return vertices;
}

NavMeshPtr fail(const char* step) {
    logError(std::string("walkable mesh: ") + step + " failed");
    return nullptr;
}

}  // namespace

// Refuses, with a log line, ground too large to voxelise (a collider of enormous size would take
// gigabytes and minutes) and corners that are not finite numbers.
bool withinBuildBounds(const TriangleSoup& ground, const TriangleSoup& obstacles,
                       const rcConfig& config) {
    for (const TriangleSoup* soup : {&ground, &obstacles}) {
        if (!std::all_of(soup->vertices.begin(), soup->vertices.end(),
                         [](float v) { return std::isfinite(v); })) {
            logError("walkable mesh: a walkable or obstacle box has a corner that is not finite");
            return false;
        }
    }
    // Counted in doubles: the sizes are checked before anything casts them to int.
    const double columns = (double(config.bmax[0]) - config.bmin[0]) / config.cs;
    const double rows = (double(config.bmax[2]) - config.bmin[2]) / config.cs;
    const double layers = (double(config.bmax[1]) - config.bmin[1]) / config.ch;
    // Written as a negated test of all the limits, so a count that is NaN is refused as well.
    if (!(columns <= kMaxGridSide && rows <= kMaxGridSide && columns * rows <= kMaxGridCells &&
          layers <= kMaxGridLayers)) {
        logError("walkable mesh: the walkable ground is too large (" +
                 std::to_string(static_cast<long long>(std::min(columns, 1e15))) + " by " +
                 std::to_string(static_cast<long long>(std::min(rows, 1e15))) + " cells, at most " +
                 std::to_string(kMaxGridSide) + " a side and " + std::to_string(kMaxGridCells) +
                 " in all)");
        return false;
    }
    return true;
}

NavMeshPtr buildNavMesh(const std::vector<NavBox>& boxes, const NavBuildSettings& s) {
    TriangleSoup ground, obstacles;
    for (const NavBox& box : boxes) (box.obstacle ? obstacles : ground).addBox(box);
    if (ground.triangleCount() == 0) {
        logInfo("walkable mesh: the scene marks no walkable ground");
        return nullptr;
    }

    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    // Headroom and radius round up and climb rounds down, so that rounding does not grant the
    // agent more than its settings. With the defaults, 1.8 / 0.1 gives 18 layers, 0.4 / 0.1 gives
    // 4, and 0.3 / 0.2 = 1.5 gives 2 cells.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    config.maxSimplificationError = 1.3f;
    // Areas are in cells: an isolated region under 64 cells, 2.56 square metres at 0.2 m, is
    // dropped, and regions under 400 are merged into a neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = 6.0f * s.cellSize;
    config.detailSampleMaxError = s.cellHeight;
    // The bounds cover the ground; obstacles outside it have nothing to cut.
    rcCalcBounds(ground.vertices.data(), ground.vertexCount(), config.bmin, config.bmax);
    // Room above the highest ground, so that an obstacle hanging over it within head height is
    // still inside the field and takes away its headroom.
    config.bmax[1] += s.agentHeight;
    if (!withinBuildBounds(ground, obstacles, config)) return nullptr;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    RecastPtr<rcHeightfield> field(rcAllocHeightfield());
    if (!field || !rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch))
        return fail("making the height field");

    std::vector<unsigned char> groundAreas(ground.triangleCount(), RC_NULL_AREA);
    // Only triangles that face up and are flat enough change from RC_NULL_AREA, so the sides and
    // underside of an upright box are rasterised as blocked.
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, ground.vertices.data(),
                            ground.vertexCount(), ground.triangles.data(), ground.triangleCount(),
                            groundAreas.data());
    // Not marked walkable, yet still rasterised, because obstacles take headroom from the ground
    // beneath them.
    std::vector<unsigned char> obstacleAreas(obstacles.triangleCount(), RC_NULL_AREA);
    if (!rcRasterizeTriangles(&context, ground.vertices.data(), ground.vertexCount(),
                              ground.triangles.data(), groundAreas.data(), ground.triangleCount(),
                              *field, config.walkableClimb) ||
        !rcRasterizeTriangles(&context, obstacles.vertices.data(), obstacles.vertexCount(),
                              obstacles.triangles.data(), obstacleAreas.data(),
                              obstacles.triangleCount(), *field, config.walkableClimb))
        return fail("rasterising the boxes");

    // Goes first: it lets an agent step onto a blocked span that rises no more than the climb
    // above a walkable one, and run later it could bring back spans the next two filters had ruled
    // out.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight,
                                               config.walkableClimb, *field, *compact))
        return fail("compacting the height field");
    field.reset();

    // Boxes are hollow to Recast, so the floor inside an obstacle would stay walkable; its
    // whole footprint is cut out, from a head's height below it to its top.
    for (const NavBox& box : boxes) {
        if (!box.obstacle) continue;
        float minY = box.corners[0].y, maxY = box.corners[0].y;
        for (const glm::vec3& c : box.corners) {
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        const std::vector<float> outline = footprint(box);
        // An obstacle from 1.0 to 2.0 with a 1.8 agent cuts floors from -0.8 to 2.0, where the
        // agent would have its head or body in the box.
        rcMarkConvexPolyArea(&context, outline.data(), static_cast<int>(outline.size() / 3),
                             minY - s.agentHeight, maxY, RC_NULL_AREA, *compact);
    }
    // Must follow the cuts, so that the margin is taken around obstacles as well as around walls
    // and drops.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact))
        return fail("keeping clear of walls");
    // rcBuildRegions grows its regions from the distance field, so that comes first. The border is
    // 0 because the mesh is one tile.
    if (!rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        return fail("dividing the ground into regions");

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError,
                                      config.maxEdgeLen, *contours))
        return fail("tracing the region outlines");
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return fail("making polygons");
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return fail("adding height detail");
    // Not a failure: small ground can vanish under cuts and erosion. Caught here because
    // dtCreateNavMeshData refuses a mesh without vertices.
    if (polygons->npolys == 0) {
        logInfo("walkable mesh: no ground is left once obstacles are cut out");
        return nullptr;
    }
    // Detour's default query filter passes a polygon only if it has some flag set, so a polygon
    // left at 0 stays out of paths.
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    // Points into polygons and detail, which must live until dtCreateNavMeshData has copied them
    // into its own block. Fields not set here stay zero, so there are no off-mesh links.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return fail("packing the mesh (too many vertices for one tile?)");
    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh) {
        dtFree(data);
        return fail("allocating the mesh");
    }
    // DT_TILE_FREE_DATA hands the block to the mesh once init succeeds; until then it is owned
    // here, and a failure must release it with dtFree.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("loading the mesh");
    }
    return mesh;
}

}  // namespace longshot
