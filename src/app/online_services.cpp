/*
 * Reads online.json in the initializer list, so the settings are filled before the body provides
 * them to the world.
 */
#include "app/online_services.h"

namespace longshot {

OnlineServices::OnlineServices(World& world, const std::filesystem::path& contentFolder)
    : settings_(readOnlineSettings(contentFolder / "online.json")) {
    world.provide<OnlineSettings>(settings_);
    world.provide<WebRequests>(requests_);
    world.provide<LinkOpener>(links_);
}

}  // namespace longshot
