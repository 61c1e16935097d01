#include "app/online_services.h"

#include <filesystem>

#include "platform/harness/harness.h"

namespace longshot {

OnlineServices::OnlineServices(World& world, const std::string& contentFolder)
    : settings_(readOnlineSettings(
          std::filesystem::path(contentFolder.empty() ? defaultContentFolder() : contentFolder) /
          "online.json")) {
    world.provide<OnlineSettings>(settings_);
    world.provide<WebRequests>(requests_);
    world.provide<LinkOpener>(links_);
}

}  // namespace longshot
