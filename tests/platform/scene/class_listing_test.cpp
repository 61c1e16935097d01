// The registry's listing: what tools read to check the content they write.
#include <gtest/gtest.h>

#include "probe.h"

namespace longshot {
namespace {

// Compares the class registry's listing with JSON written out by hand, so a changed type name, a
// lost field or a new operation shows up as a difference.
TEST(ClassListing, NamesEveryFieldWithItsTypeAndEveryOperationWithItsArgument) {
    // Probe's frames member is missing here on purpose of the check: the listing does not show it.
    const Json expected = Json::parse(R"({"Probe": {
        "fields": {"buddy": "Ref<Component>", "count": "int", "flag": "bool", "label": "text",
                   "offset": "vector3", "points": "list of Ref<Object>", "spawnable": "template",
                   "speed": "float", "target": "Ref<Object>", "tint": "colour",
                   "weights": "list of float"},
        "staticFields": {"carried": "int", "sceneFlag": "bool"},
        "operations": {"Add": "integer", "Bump": "none", "Rename": "text"}}})");
    EXPECT_EQ(probeRegistry().listing(), expected);
}

TEST(ClassListing, AClassWithoutATableIsListedEmpty) {
    ClassRegistry registry;
    registry.add<Behaviour>("Plain");
    // The three groups are present even when empty, so a reader finds the same keys for every
    // class.
    EXPECT_EQ(registry.listing(),
              Json::parse(R"({"Plain": {"fields": {}, "staticFields": {}, "operations": {}}})"));
}

}  // namespace
}  // namespace longshot
