// The walkable mesh refuses ground it cannot build in bounded time and memory.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/navigation/nav_mesh_builder.h"

namespace longshot {
namespace {

NavBox box(glm::vec3 low, glm::vec3 high, bool obstacle = false) {
    NavBox b;
    b.obstacle = obstacle;
    for (int i = 0; i < 8; ++i)
        b.corners[i] = {i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z};
    return b;
}

TEST(NavMeshBounds, GroundTooLargeOrNotFiniteIsRefusedWithALogLine) {
    const float infinity = std::numeric_limits<float>::infinity();
    const std::vector<NavBox> refused[] = {
        {box({-1e6f, -1, -1e6f}, {1e6f, 0, 1e6f})},  // a collider of enormous size
        {box({-5000, -1, -1}, {5000, 0, 1})},        // long and thin: too many a side
        {box({-1, -1, -1}, {1, 0, infinity})},       // a size that overflowed
        {box({-1, -1e6f, -1}, {1, 0, 1})},           // too tall for the height field
        {box({-10, -1, -10}, {10, 0, 10}), box({0, 0, 0}, {1, NAN, 1}, true)},
    };
    std::vector<std::string> errors;
    const LogSink previous = setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    for (const std::vector<NavBox>& boxes : refused) {
        errors.clear();
        EXPECT_EQ(buildNavMesh(boxes, {}), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("walkable mesh: "), std::string::npos) << errors[0];
    }
    errors.clear();
    EXPECT_NE(buildNavMesh({box({-10, -1, -10}, {10, 0, 10})}, {}), nullptr);
    EXPECT_TRUE(errors.empty());
    setLogSink(previous);
}

}  // namespace
}  // namespace longshot
