/*
 * Copies the command line's service choices into a harness setup and gives a built harness its
 * house advert card. The two steps come at different times: the choices go in before the Harness
 * is made from the setup, the card after, as it needs the game's world, adverts and templates.
 */
#include "app/game_services.h"

#include <filesystem>
#include <string>

#include "monetisation/house_advert_card.h"

namespace longshot {

void chooseServices(const Options& options, HarnessOptions& setup) {
    setup.adverts = options.adverts;
    // Without the option the setup keeps its own cooldown.
    if (options.advertCooldownSeconds) setup.advertCooldownSeconds = *options.advertCooldownSeconds;
    setup.testPurchases = options.testPurchases;
}

void installHouseAdverts(Harness& game, const Options& options) {
    const std::filesystem::path content =
        options.contentFolder.empty() ? defaultContentFolder() : options.contentFolder;
    // Fixture content folders for scenarios may have no card; their adverts close at once.
    const std::string file = std::string(HouseAdvertCard::kTemplate) + ".json";
    if (!std::filesystem::exists(content / "templates" / file) &&
        !std::filesystem::exists(content / "templates" / "generated" / file))
        return;
    installHouseAdvertCard(game.world(), game.adverts(), game.scenes().templates());
}

}  // namespace longshot
