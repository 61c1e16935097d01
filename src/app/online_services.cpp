#include "app/online_services.h"

#include <filesystem>

namespace longshot {

OnlineServices::OnlineServices(World& world, const std::string& contentFolder)
    : settings_(readOnlineSettings(std::filesystem::path(contentFolder) / "online.json")) {
    world.provide<OnlineSettings>(settings_);
    world.provide<WebRequests>(requests_);
    world.provide<LinkOpener>(links_);
}

}  // namespace longshot
