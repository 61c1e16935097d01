// Scene files name the wanderers, ragdolls and the tutorial by class, field and operation: each
// is known under exactly those names, with the field types the scene files write.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "characters/characters_classes.h"
#include "platform/scene/class_registry.h"

namespace longshot {
namespace {

// Registers the character classes in a fresh registry and holds the result against a table of
// expected names. Each row is looked up by class name, then its fields, operations and
// process-wide fields are checked in the ClassInfo found. Fields must match exactly, while
// operations and process-wide fields need only be present, so extra ones pass.
struct SceneNames {
    const char* className;
    std::map<std::string, std::string> fieldTypes;  // empty type: any
    std::vector<std::string> operations;
    std::vector<std::string> processWide;
};

TEST(SceneNames, WanderersRagdollsAndTheTutorialAreKnownByTheirNames) {
    ClassRegistry registry;
    registerCharactersClasses(registry);
    const std::vector<SceneNames> expected = {
        {"Characters_AI",
         {{"wanderRadius", "float"},
          {"wanderTimer", "float"},
          {"target", ""},
          {"agent", ""},
          {"timer", "float"}},
         {},
         {}},
        {"Ragdoll", {{"blood", "Ref<Object>"}, {"bloodPoint", "Ref<Object>"}}, {}, {}},
        {"RagdollHandler", {{"blood", "Ref<Object>"}, {"bloodPoint", "Ref<Object>"}}, {}, {}},
        {"TutorialScript",
         {{"tutorial", "Ref<Object>"},
          {"draggingUi", "Ref<Object>"},
          {"zoomUi", "Ref<Object>"},
          {"AimUi", "Ref<Object>"},
          {"shootUi", "Ref<Object>"},
          {"aimHintStarted", "bool"}},
         {"DraggingStop", "ZoomingStop", "ShootingStop"},
         {"aimed"}},
    };
    for (const SceneNames& names : expected) {
        const ClassInfo* info = registry.find(names.className);
        // A missing class ends the whole test, because info is dereferenced next; later rows then
        // go unchecked.
        ASSERT_NE(info, nullptr) << names.className;
        // Equal sizes, with each listed field found below, leave no room for an unlisted one: a
        // sixth field on Characters_AI fails here.
        EXPECT_EQ(info->fields.size(), names.fieldTypes.size()) << names.className;
        for (const auto& [field, type] : names.fieldTypes) {
            auto found = info->fields.find(field);
            ASSERT_NE(found, info->fields.end()) << names.className << "." << field;
            if (!type.empty()) {
                EXPECT_EQ(found->second.type, type) << field;
            }
        }
        for (const std::string& operation : names.operations)
            EXPECT_TRUE(info->operations.contains(operation)) << operation;
        // Registered among the ordinary fields instead, aimed would make seven where
        // TutorialScript lists six.
        for (const std::string& field : names.processWide)
            EXPECT_TRUE(info->staticFields.contains(field)) << field;
    }
}

}  // namespace
}  // namespace longshot
