// Walkable mesh files: a small header (what the file is, the ground's key, the size and a
// checksum of the mesh data), then Detour's mesh data as Detour packs it.
#include "platform/navigation/nav_mesh_file.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/core/fnv_hash.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_tile_check.h"

namespace longshot {

namespace {

// Changes whenever the file layout or the way meshes are built changes.
constexpr char kMagic[8] = {'L', 'S', 'W', 'A', 'L', 'K', '0', '1'};

// The struct goes to disk and comes back as raw bytes, so field order, widths and the machine's
// byte order are all part of the file format. Four eight-byte fields leave no padding: the header
// takes 32 bytes, and the mesh data starts right behind it.
struct Header {
    char magic[8];
    std::uint64_t key;
    std::uint64_t dataSize;
    std::uint64_t checksum;
};

// Rounds to the nearest whole thousandth, so 1.2346 gives 1235, and 0.0 and -0.0 both give 0. NaN
// and infinity are turned into 0 first, because llround has no defined result for them.
std::int64_t thousandths(float value) {
    return std::isfinite(value) ? std::llround(static_cast<double>(value) * 1000.0) : 0;
}

std::uint64_t checksumOf(const unsigned char* data, std::size_t size) {
    Fnv fnv;
    fnv.add(data, size);
    return fnv.value();
}

// Leaves the stream just behind the header, where loadNavMesh goes on reading. Only the magic is
// judged here; key, size and checksum are left to the caller.
std::optional<Header> readHeader(std::ifstream& in) {
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return std::nullopt;
    return header;
}

}  // namespace

std::uint64_t navMeshKey(const std::vector<NavBox>& boxes, const NavBuildSettings& settings) {
    Fnv fnv;
    fnv.add(kMagic, sizeof kMagic);
    for (float value : {settings.cellSize, settings.cellHeight, settings.agentHeight,
                        settings.agentRadius, settings.agentMaxClimb, settings.agentMaxSlope})
        fnv.add(thousandths(value));
    // The boxes are hashed in list order, corner by corner, so the same boxes listed in another
    // order count as other ground.
    fnv.add(static_cast<std::uint64_t>(boxes.size()));
    for (const NavBox& box : boxes) {
        fnv.add(static_cast<unsigned char>(box.obstacle));
        for (const glm::vec3& corner : box.corners)
            for (int axis = 0; axis < 3; ++axis) fnv.add(thousandths(corner[axis]));
    }
    return fnv.value();
}

bool saveNavMesh(const dtNavMesh& mesh, std::uint64_t key, const std::filesystem::path& file) {
    // Only the first tile is written, so this suits meshes made of a single tile. The count is
    // tested first because getTile indexes its array directly.
    const dtMeshTile* tile = mesh.getMaxTiles() > 0 ? mesh.getTile(0) : nullptr;
    if (!tile || !tile->data || tile->dataSize <= 0) {
        logError("walkable mesh: nothing to write to " + file.string());
        return false;
    }
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.key = key;
    header.dataSize = static_cast<std::uint64_t>(tile->dataSize);
    header.checksum = checksumOf(tile->data, header.dataSize);

    // A failure to make the folder is not tested here: it shows up below, when the partial file
    // cannot be opened.
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    // Written aside and renamed over, so a reader never meets half a file.
    std::filesystem::path partial = file;
    // Appends to the file name, giving "a.walkable.partial" in the same folder, so the rename
    // stays on one file system.
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(tile->data), tile->dataSize);
        // A stream's failure sticks, so this one test covers the opening, both writes and the
        // flush. Flushing before the rename brings out a full disk while the old file is still in
        // place.
        if (!out.flush()) {
            logError("walkable mesh: cannot write " + partial.string());
            out.close();
            std::filesystem::remove(partial, error);
            return false;
        }
    }
    std::filesystem::rename(partial, file, error);
    if (error) {
        logError("walkable mesh: cannot put " + file.string() + " in place: " + error.message());
        // Reuses `error`, so the message above has to be built first.
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

NavMeshPtr loadNavMesh(const std::filesystem::path& file, std::uint64_t key) {
    // Only a file: a FIFO or a device in its place would block the reader or never end.
    std::error_code notAFile;
    if (!std::filesystem::is_regular_file(file, notAFile)) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    const std::optional<Header> header = readHeader(in);
    if (!header) {
        logWarning("walkable mesh: " + file.string() + " is not a walkable mesh file");
        return nullptr;
    }
    // No log line: a file for other ground is an ordinary miss, not damage.
    if (header->key != key) return nullptr;
    // Nothing larger than the file itself is believed.
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(file, error);
    // `error` comes first because fileSize means nothing after a failure. The subtraction cannot
    // wrap for a file that just yielded a whole header: 1032 bytes must claim exactly 1000. The
    // upper limit keeps the size within the int Detour takes.
    if (error || header->dataSize == 0 || header->dataSize > 0x7fffffffu ||
        header->dataSize != fileSize - sizeof(Header)) {
        logWarning("walkable mesh: " + file.string() + " is cut short or overlong");
        return nullptr;
    }
    const int size = static_cast<int>(header->dataSize);
    // Detour's own allocator, because the mesh will later release this buffer with dtFree. Until
    // init succeeds, each failing path below has to free it.
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    if (!data) return nullptr;
    if (!in.read(reinterpret_cast<char*>(data), size) ||
        checksumOf(data, header->dataSize) != header->checksum) {
        dtFree(data);
        logWarning("walkable mesh: " + file.string() + " is damaged");
        return nullptr;
    }
    // The checksum only says the file is as written; what wrote it is not known.
    if (const std::optional<std::string> problem = walkableTileProblem(data, header->dataSize)) {
        dtFree(data);
        logWarning("walkable mesh: " + file.string() + " is damaged (" + *problem + ")");
        return nullptr;
    }
    NavMeshPtr mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA a successful init hands the buffer to the mesh; after a failed one it
    // still belongs to this function.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        logWarning("walkable mesh: " + file.string() + " holds no mesh Detour can use");
        return nullptr;
    }
    return mesh;
}

// Magic and key stay as they were. A bare header of 32 bytes is sealed with a data size of 0,
// which loadNavMesh then refuses.
bool sealNavMeshFileBytes(std::string& bytes) {
    Header header{};
    if (bytes.size() < sizeof header) return false;
    std::memcpy(&header, bytes.data(), sizeof header);
    header.dataSize = bytes.size() - sizeof header;
    header.checksum = checksumOf(
        reinterpret_cast<const unsigned char*>(bytes.data()) + sizeof header, header.dataSize);
    std::memcpy(bytes.data(), &header, sizeof header);
    return true;
}

// Reads no further than the header, so a file whose mesh data is damaged still gives its key; only
// loadNavMesh tells whether the mesh can be used.
std::optional<std::uint64_t> navMeshFileKey(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::optional<Header> header = readHeader(in);
    if (!header) return std::nullopt;
    return header->key;
}

}  // namespace longshot
