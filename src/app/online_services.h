// The online services of a player's game: the web requests of the online check, the link
// opener and the settings that name the page and the links (content/online.json, all empty
// unless a user sets them), given to the world for as long as this object lives.
#pragma once

#include <filesystem>

#include "platform/core/world.h"
#include "platform/services/device_services.h"
#include "platform/services/online_settings.h"

namespace longshot {

class OnlineServices {
public:
    OnlineServices(World& world, const std::filesystem::path& contentFolder);

private:
    OnlineSettings settings_;
    DeviceWebRequests requests_;
    DeviceLinkOpener links_;
};

}  // namespace longshot
