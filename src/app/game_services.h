// The outside services a game runs with: which ones the command line asks for, and the house
// card that the local advertising stand-in shows for a rewarded advert.
#pragma once

#include "app/options.h"
#include "platform/harness/harness.h"

namespace longshot {

// Adverts present unless `--adverts none`, their cooldown, purchases only with `--purchases test`.
void chooseServices(const Options& options, HarnessOptions& setup);

// Rewarded adverts of the stand-in show the house card of the content folder, if it has one;
// throws SceneError when the card is broken.
void installHouseAdverts(Harness& game, const Options& options);

}  // namespace longshot
