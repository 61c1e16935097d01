// Reading a tile as Detour lays it out: a header, then the vertices, polygons, links, detail
// meshes, detail vertices, detail triangles, bounding-volume nodes and off-mesh connections,
// each array padded to four bytes.
#include "platform/navigation/nav_tile_check.h"

#include <DetourNavMesh.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace longshot {

namespace {

constexpr std::uint64_t padded(std::uint64_t bytes) {
    return (bytes + 3) & ~std::uint64_t(3);
}

// The arrays of a tile: where each starts in the data and how many items it holds.
struct TileLayout {
    std::uint64_t verts = 0, polys = 0, details = 0, detailVerts = 0, detailTris = 0, nodes = 0;
    std::uint64_t end = 0;  // the size the counts call for
};

TileLayout layoutOf(const dtMeshHeader& h) {
    TileLayout at;
    at.verts = padded(sizeof(dtMeshHeader));
    at.polys = at.verts + padded(sizeof(float) * 3 * std::uint64_t(h.vertCount));
    const std::uint64_t links = at.polys + padded(sizeof(dtPoly) * std::uint64_t(h.polyCount));
    at.details = links + padded(sizeof(dtLink) * std::uint64_t(h.maxLinkCount));
    at.detailVerts = at.details + padded(sizeof(dtPolyDetail) * std::uint64_t(h.detailMeshCount));
    at.detailTris = at.detailVerts + padded(sizeof(float) * 3 * std::uint64_t(h.detailVertCount));
    at.nodes = at.detailTris + padded(4 * std::uint64_t(h.detailTriCount));
    const std::uint64_t offMesh =
        at.nodes + padded(sizeof(dtBVNode) * std::uint64_t(h.bvNodeCount));
    at.end = offMesh + padded(sizeof(dtOffMeshConnection) * std::uint64_t(h.offMeshConCount));
    return at;
}

// Item `index` of the array at `offset`, copied out (the data need not be aligned for it).
template <class T>
T itemAt(const unsigned char* data, std::uint64_t offset, std::uint64_t index) {
    T item;
    std::memcpy(&item, data + offset + index * sizeof(T), sizeof(T));
    return item;
}

// How far from the origin a tile may reach: far beyond any ground the game builds, and near
// enough that Detour's squared distances stay finite.
constexpr float kFarthest = 1e6f;
// How far a vertex may stand outside the tile's bounds (rounding of the detail heights).
constexpr float kBoundsMargin = 1.0f;

// Whether `count` points from `offset` lie within the tile's bounds.
bool allWithin(const dtMeshHeader& h, const unsigned char* data, std::uint64_t offset,
               std::uint64_t count) {
    for (std::uint64_t i = 0; i < 3 * count; ++i) {
        const float value = itemAt<float>(data, offset, i);
        const int axis = static_cast<int>(i % 3);
        // Written so that a NaN fails too.
        if (!(value >= h.bmin[axis] - kBoundsMargin && value <= h.bmax[axis] + kBoundsMargin))
            return false;
    }
    return true;
}

std::optional<std::string> headerProblem(const dtMeshHeader& h) {
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION)
        return "not a tile of this Detour version";
    if (h.x != 0 || h.y != 0 || h.layer != 0) return "not the grid's one tile";
    if (h.polyCount < 1 || h.vertCount < 3 || h.maxLinkCount < 1 || h.detailVertCount < 0 ||
        h.detailTriCount < 0 || h.bvNodeCount < 0)
        return "a count below what a tile holds";
    // Polygons name their vertices and neighbours in 16 bits.
    if (h.vertCount > 0xffff || h.polyCount >= DT_EXT_LINK)
        return "more vertices or polygons than a tile can name";
    if (h.detailMeshCount != h.polyCount) return "not one detail mesh for each polygon";
    if (h.offMeshConCount != 0 || h.offMeshBase != h.polyCount) return "off-mesh connections";
    for (float value : {h.walkableHeight, h.walkableRadius, h.walkableClimb, h.bvQuantFactor})
        if (!std::isfinite(value) || value < 0.0f) return "an agent size or scale that is no size";
    for (int axis = 0; axis < 3; ++axis) {
        if (!(std::fabs(h.bmin[axis]) <= kFarthest && std::fabs(h.bmax[axis]) <= kFarthest))
            return "bounds that are no box";
        const float extent = h.bmax[axis] - h.bmin[axis];
        // The tile's width divides positions; its quantised size must fit the nodes' 16 bits.
        if (!std::isfinite(extent) || extent < 0.0f || (axis != 1 && extent <= 0.0f) ||
            !(extent * h.bvQuantFactor <= 65535.0f))
            return "bounds that are no box";
    }
    return std::nullopt;
}

std::optional<std::string> polygonProblem(const dtMeshHeader& h, const dtPoly& poly,
                                          const dtPolyDetail& detail, const unsigned char* data,
                                          const TileLayout& at) {
    if (poly.getType() != DT_POLYTYPE_GROUND) return "a polygon that is not ground";
    if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON)
        return "a polygon with a vertex count no polygon has";
    for (int j = 0; j < poly.vertCount; ++j) {
        if (poly.verts[j] >= h.vertCount) return "a polygon vertex beyond the vertices";
        // 0 is no neighbour, the high bit an edge of the tile, else a polygon's index + 1.
        const unsigned short neighbour = poly.neis[j];
        if (!(neighbour & DT_EXT_LINK) && neighbour > h.polyCount)
            return "a neighbour beyond the polygons";
    }
    // Detour finds a point's height, and the nearest edge, among the detail triangles alone.
    if (detail.triCount == 0) return "a polygon without detail triangles";
    if (std::uint64_t(detail.vertBase) + detail.vertCount > std::uint64_t(h.detailVertCount) ||
        std::uint64_t(detail.triBase) + detail.triCount > std::uint64_t(h.detailTriCount))
        return "a detail mesh beyond the detail data";
    // A detail triangle's corner is a polygon vertex, or one of the polygon's detail vertices.
    const unsigned corners = poly.vertCount + detail.vertCount;
    bool outlined = false;
    for (unsigned t = 0; t < detail.triCount; ++t) {
        const std::uint64_t triangle = (detail.triBase + t) * 4ull;
        for (unsigned k = 0; k < 3; ++k) {
            if (itemAt<unsigned char>(data, at.detailTris, triangle + k) >= corners)
                return "a detail triangle corner beyond its vertices";
            const unsigned char edges = itemAt<unsigned char>(data, at.detailTris, triangle + 3);
            outlined =
                outlined || (dtGetDetailTriEdgeFlags(edges, int(k)) & DT_DETAIL_EDGE_BOUNDARY);
        }
    }
    // The point nearest to a polygon from outside is looked for on its outline's edges only.
    if (!outlined) return "a polygon whose detail triangles have no outline";
    return std::nullopt;
}

std::optional<std::string> nodeProblem(const dtMeshHeader& h, const unsigned char* data,
                                       const TileLayout& at) {
    for (std::int64_t k = 0; k < h.bvNodeCount; ++k) {
        const int index = itemAt<dtBVNode>(data, at.nodes, std::uint64_t(k)).i;
        // A leaf names its polygon; a branch how many nodes to skip when the query misses it.
        if (index >= 0 ? index >= h.polyCount : k - std::int64_t(index) > h.bvNodeCount)
            return "a bounding-volume node beyond its array";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> walkableTileProblem(const unsigned char* data, std::size_t size) {
    if (size < sizeof(dtMeshHeader)) return "shorter than a tile header";
    dtMeshHeader header;
    std::memcpy(&header, data, sizeof header);
    if (std::optional<std::string> problem = headerProblem(header)) return problem;
    const TileLayout at = layoutOf(header);
    if (at.end != size) return "counts that do not match the data's size";
    if (!allWithin(header, data, at.verts, std::uint64_t(header.vertCount)) ||
        !allWithin(header, data, at.detailVerts, std::uint64_t(header.detailVertCount)))
        return "a vertex outside the tile's bounds";
    for (std::uint64_t i = 0; i < std::uint64_t(header.polyCount); ++i) {
        if (std::optional<std::string> problem =
                polygonProblem(header, itemAt<dtPoly>(data, at.polys, i),
                               itemAt<dtPolyDetail>(data, at.details, i), data, at))
            return "polygon " + std::to_string(i) + ": " + *problem;
    }
    return nodeProblem(header, data, at);
}

}  // namespace longshot
