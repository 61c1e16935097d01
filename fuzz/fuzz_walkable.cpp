// The walkable-mesh loader past its checksum: any bytes as a mesh file, with the size and
// checksum in its header set to match what follows, so that every mutation of the tile reaches
// the tile check and, when it passes, Detour. A mesh that loads is queried as the game queries
// it: nearest point, path, closest point on the last polygon, straight path (the game casts no
// rays on the mesh, and Detour's ray walk has no end on a tile whose neighbours contradict each
// other). A refusal is the right answer; a crash, a hang or a sanitizer report is a failure.
#include <DetourNavMeshQuery.h>

#include <filesystem>
#include <fstream>

#include "mutation_runner.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_mesh_file.h"
#include "platform/store/data_folder.h"

namespace longshot {
namespace {

// In a folder removed when the run ends or is stopped, and swept later if a crashing case
// ended it.
const std::filesystem::path& meshFile() {
    static const TemporaryDataFolder folder;
    static const std::filesystem::path file = folder.path() / "mesh.walkable";
    return file;
}

// Points around the tile's box and inside it, from its corners.
void queryMesh(const dtNavMesh& mesh) {
    const dtMeshTile* tile = mesh.getTile(0);
    if (!tile || !tile->header) fuzz::failCase("a mesh loaded without its tile");
    const float* low = tile->header->bmin;
    const float* high = tile->header->bmax;
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (query && !dtStatusFailed(query->init(&mesh, 512))) {
        const dtQueryFilter filter;
        const float extents[3] = {2.0f, 4.0f, 2.0f};
        float points[3][3];
        for (int axis = 0; axis < 3; ++axis) {
            points[0][axis] = low[axis];
            points[1][axis] = high[axis];
            points[2][axis] = (low[axis] + high[axis]) * 0.5f;
        }
        dtPolyRef refs[3] = {};
        float on[3][3];
        for (int i = 0; i < 3; ++i)
            query->findNearestPoly(points[i], extents, &filter, &refs[i], on[i]);
        dtPolyRef path[64];
        int pathCount = 0;
        if (refs[0] && refs[1] &&
            !dtStatusFailed(
                query->findPath(refs[0], refs[1], on[0], on[1], &filter, path, &pathCount, 64)) &&
            pathCount > 0) {
            float end[3];
            query->closestPointOnPoly(path[pathCount - 1], on[1], end, nullptr);
            float corners[64 * 3];
            int cornerCount = 0;
            query->findStraightPath(on[0], end, path, pathCount, corners, nullptr, nullptr,
                                    &cornerCount, 64);
        }
    }
    dtFreeNavMeshQuery(query);
}

bool loadMesh(const std::string&, const std::string& bytes) {
    std::string sealed = bytes;
    if (!sealNavMeshFileBytes(sealed)) return false;
    std::ofstream(meshFile(), std::ios::binary | std::ios::trunc) << sealed;
    const std::optional<std::uint64_t> key = navMeshFileKey(meshFile());
    const NavMeshPtr mesh = key ? loadNavMesh(meshFile(), *key) : nullptr;
    if (!mesh) return false;
    queryMesh(*mesh);
    return true;
}

}  // namespace
}  // namespace longshot

int main(int argc, char** argv) {
    longshot::setLogSink([](longshot::LogLevel, std::string_view) {});
    return longshot::fuzz::runFuzzer(
        argc, argv,
        {"walkable",
         longshot::loadMesh,
         {std::string("LSWALK01", 8), std::string("VAND", 4), std::string("\x07\0\0\0", 4),
          std::string("\0\0\0\0", 4), std::string("\xff\xff\xff\xff", 4),
          std::string("\x00\x80", 2), std::string("\xff\x7f", 2),
          std::string("\x00\x00\x80\x7f", 4), std::string("\x00\x00\xc0\x7f", 4)}});
}
