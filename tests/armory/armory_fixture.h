// A harness on the game's own content with every game class, for the armory's screens: taps
// through the real input path, look-ups by path, and the store.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game_classes.h"
#include "platform/core/object.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "progress/keys.h"

namespace longshot::testing {

inline HarnessOptions armoryOptions(std::string dataFolder = {}) {
    static const bool registered = [] {
        registerGameClasses(classRegistry());
        return true;
    }();
    (void)registered;
    HarnessOptions options;
    options.dataFolder = std::move(dataFolder);
    return options;
}

class ArmoryWorld {
public:
    explicit ArmoryWorld(std::string dataFolder = {})
        : harness_(armoryOptions(std::move(dataFolder))) {}

    // Loads the scene and runs its first frames, up to its first fixed step and the contacts
    // of the volumes that start out touching.
    void open(const std::string& sceneName) {
        ASSERT_TRUE(harness_.loadScene(SceneId::byName(sceneName))) << sceneName;
        harness_.frames(3);
    }
    void tap(const std::string& path) {
        const std::string error = harness_.gestures().tap(path);
        ASSERT_EQ(error, "") << path;
    }
    Object& object(const std::string& path) {
        Object* found = harness_.scene().find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? *found : harness_.scene().createObject("missing " + path);
    }
    template <class T>
    T& component(const std::string& path) {
        T* found = object(path).get<T>();
        if (!found) throw std::runtime_error("no such component on " + path);
        return *found;
    }
    bool shown(const std::string& path) { return object(path).shown(); }
    int stored(std::string_view key) { return harness_.store().readInt(key); }
    void store(std::string_view key, int value) { harness_.store().writeInt(key, value); }
    void frames(int count) { harness_.frames(count); }
    void seconds(double count) { harness_.seconds(count); }
    Harness& harness() { return harness_; }

private:
    Harness harness_;
};

}  // namespace longshot::testing
