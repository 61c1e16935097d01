// The game's registry knows every kind of component its scene files use.
#include <gtest/gtest.h>

#include "app/game_classes.h"
#include "platform/scene/class_registry.h"

namespace longshot {
namespace {

// Fills a fresh registry through registerGameClasses and looks up component names in it, from
// platform classes such as colliders and widgets to the game's own screens. A class is covered
// only if its name is in the list.
TEST(GameClasses, EveryRuntimeAndGameClassIsRegistered) {
    // A local registry rather than the shared classRegistry(), so classes registered by other
    // tests cannot hide a missing one.
    ClassRegistry registry;
    registerGameClasses(registry);
    // The lookup is by string, so the spelling must match the registered name exactly. The check
    // is not fatal, and one run reports each missing name.
    for (const char* name : {"AnimationPlayer",
                             "AudioSource",
                             "ParticleEmitter",
                             "NavAgent",
                             "NavSurface",
                             "BoxCollider",
                             "SphereCollider",
                             "CapsuleCollider",
                             "RigidBody",
                             "Camera",
                             "MeshRenderer",
                             "DirectionalLight",
                             "Canvas",
                             "WidgetRect",
                             "Label",
                             "Image",
                             "Button",
                             "Slider",
                             "DragControl",
                             "PopUp",
                             "EnergyManager",
                             "MainMenu",
                             "TopBar",
                             "RegionSelection",
                             "DeveloperShortcuts"})
        EXPECT_NE(registry.find(name), nullptr) << name;
}

}  // namespace
}  // namespace longshot
