/*
 * Turns a JSON file into settings and finds them again through the world. Reading is all or
 * nothing: a failure is logged and leaves the settings empty, so callers need no error handling.
 */
#include "platform/services/online_settings.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/scene/json_file.h"
#include "platform/scene/scene_error.h"

namespace longshot {

std::string OnlineSettings::link(std::string_view name) const {
    auto found = links.find(name);
    return found == links.end() ? std::string() : found->second;
}

OnlineSettings readOnlineSettings(const std::filesystem::path& file) {
    OnlineSettings settings;
    std::error_code missing;
    // symlink_status looks at the link itself, so a dangling link is not taken for a missing file
    // and goes on to the reader.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, missing))) return settings;
    try {
        // Read as every content file is: within its folder, and its nesting bounded.
        const nlohmann::json json = readJsonFile(file.string());
        // Filled apart from `settings`: if the second link is not a string, get throws and the
        // first is dropped too.
        OnlineSettings read;
        read.checkPage = json.value("checkPage", std::string());
        if (json.contains("links"))
            for (const auto& [name, link] : json.at("links").items())
                read.links[name] = link.get<std::string>();
        settings = std::move(read);
    } catch (const SceneError& error) {
        logWarning(std::string(error.what()) + "; no online settings are used");
    } catch (const nlohmann::json::exception& error) {
        logWarning(file.string() + ": not online settings, so none are used (" + error.what() +
                   ")");
    }
    return settings;
}

const OnlineSettings& onlineSettingsOf(const World& world) {
    // Static, so the returned reference outlives the call.
    static const OnlineSettings kNone;
    const OnlineSettings* settings = world.service<OnlineSettings>();
    return settings ? *settings : kNone;
}

}  // namespace longshot
