/*
 * Turns the parsed command line into the setup that a game is built from, one form for a player
 * and one for scripted runs. Both take their content folder from the same lookup, so a player's
 * game and a scripted one read the same content for the same options. The house advert card is a
 * later step: it needs a game that already has its world, adverts and scenes.
 */
#include "app/game_setup.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "monetisation/house_advert_card.h"
#include "platform/clock/culture.h"

namespace longshot {

namespace {

std::filesystem::path executableFolder() {
    std::error_code error;
    // With the error code passed in, a failed read of the link does not throw; the working folder
    // then takes the executable folder's place.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

std::optional<std::string_view> localeOf(const Options& options) {
    if (options.locale.empty()) return std::nullopt;
    // The view points into `options.locale`, so it must not outlive `options`.
    return options.locale;
}

}  // namespace

std::filesystem::path gameContentFolder(const Options& options) {
    if (!options.contentFolder.empty()) return options.contentFolder;
    // A variable set to an empty text counts as unset, so the search goes on to the folder beside
    // the executable.
    if (const char* fromEnvironment = std::getenv("LONGSHOT_CONTENT");
        fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return executableFolder() / "content";
}

GameSetup playerSetup(const Options& options) {
    GameSetup setup;
    setup.contentFolder = gameContentFolder(options);
    setup.dataFolder = options.dataFolder;
    setup.clock = DeviceClock(chooseCulture(localeOf(options)));
    setup.developerKeys = options.devKeys;
    setup.adverts = options.adverts;
    // The test is for presence, not value: a cooldown of 0 is carried over, and one left out keeps
    // the setup's own default.
    if (options.advertCooldownSeconds) setup.advertCooldownSeconds = *options.advertCooldownSeconds;
    setup.testPurchases = options.testPurchases;
    return setup;
}

ScriptedGameSetup scriptedSetup(const Options& options) {
    ScriptedGameSetup setup;
    setup.contentFolder = gameContentFolder(options);
    setup.dataFolder = options.dataFolder;
    setup.locale = options.locale;
    setup.adverts = options.adverts;
    if (options.advertCooldownSeconds) setup.advertCooldownSeconds = *options.advertCooldownSeconds;
    setup.testPurchases = options.testPurchases;
    setup.soundFile = options.soundOut;
    return setup;
}

void installHouseAdverts(Game& game) {
    // Fixture content folders for scenarios may have no card; their adverts close at once.
    const std::string file = std::string(HouseAdvertCard::kTemplate) + ".json";
    // A card in either folder is enough to go on.
    const std::filesystem::path templates = game.contentFolder() / "templates";
    if (!std::filesystem::exists(templates / file) &&
        !std::filesystem::exists(templates / "generated" / file))
        return;
    installHouseAdvertCard(game.world(), game.adverts(), game.scenes().templates());
}

}  // namespace longshot
