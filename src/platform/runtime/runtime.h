// What the game's behaviours may reach of the runtime, all in one list. A behaviour holds its
// world as `world()`; everything it asks of the runtime beyond its own object, its scene and
// its components goes through one of these. Each one answers sensibly when the world lacks
// the part (a headless test has no device sound, a menu scene no physics).
#pragma once

#include <string_view>

#include "platform/audio/audio_engine.h"
#include "platform/clock/device_clock.h"
#include "platform/core/world.h"
#include "platform/input/developer_keys.h"
#include "platform/input/input_system.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/physics_world.h"
#include "platform/render/display_settings.h"
#include "platform/services/advertising.h"
#include "platform/services/link_opener.h"
#include "platform/services/online_settings.h"
#include "platform/services/purchases.h"
#include "platform/services/web_requests.h"
#include "platform/store/progress_store.h"
#include "platform/ui/drag_control.h"
#include "platform/ui/ui_system.h"

namespace longshot {

// Scenes and time, on the world itself:
//   world().loadScene(SceneId)        world().loadSceneAsync(SceneId)
//   world().timeScale()               world().setTimeScale(scale)

// Progress and the clock: the persistent store and the device clock; null without them.
inline ProgressStore* progressStoreOf(const World& world) {
    return world.service<ProgressStore>();
}
inline DeviceClock* deviceClockOf(const World& world) {
    return world.service<DeviceClock>();
}

// Input: keys, touches and the pointer of this frame (platform/input/input_system.h); whether
// the keys that wipe or spend progress are on (platform/input/developer_keys.h); a named drag
// control's axis, "Horizontal" or "Vertical", 0 without the control.
const InputState& inputOf(const World& world);
bool developerKeysOn(const World& world);
inline float touchAxis(const World& world, std::string_view control, std::string_view axis) {
    return TouchControls::axis(world, control, axis);
}

// Sound: the global volume 0..1 and pause (platform/audio/audio_engine.h).
float globalVolume(const World& world);
void setGlobalVolume(World& world, float volume);
void setGlobalAudioPause(World& world, bool paused);

// Display: quality level, frame rate and vertical sync, process-wide
// (platform/render/display_settings.h); the user interface, for its screen size.
DisplaySettings& displaySettings();
inline const UiSystem* uiOf(const World& world) {
    return world.system<UiSystem>();
}

// Physics and navigation of the current scene; null without them.
inline PhysicsWorld* physicsOf(const World& world) {
    return PhysicsWorld::of(world);
}
inline const NavigationWorld* navigationOf(const World& world) {
    return world.system<NavigationWorld>();
}

// Outside services, null without them: advertising (platform/services/advertising.h) and its
// local stand-in, which shows the game's house card; purchases (platform/services/purchases.h);
// web requests and the link opener (platform/services/web_requests.h, link_opener.h). The online
// settings (empty without them, platform/services/online_settings.h) and ending the application.
AdvertisingService* advertisingOf(const World& world);
inline LocalAdvertising* advertisingStandInOf(const World& world) {
    return world.service<LocalAdvertising>();
}
PurchaseService* purchasesOf(const World& world);
WebRequests* webRequestsOf(const World& world);
LinkOpener* linkOpenerOf(const World& world);
const OnlineSettings& onlineSettingsOf(const World& world);
void quitApplication(World& world);

}  // namespace longshot
