// Outside services, each null without it: advertising and its local stand-in, which shows the
// game's house card; purchases; web requests and the link opener; the online settings (empty
// without them); vibration; the files the player keeps or chooses; and ending the application.
#pragma once

#include "platform/core/world.h"
#include "platform/services/advertising.h"
#include "platform/services/link_opener.h"
#include "platform/services/online_settings.h"
#include "platform/services/player_files.h"
#include "platform/services/purchases.h"
#include "platform/services/vibration.h"
#include "platform/services/web_requests.h"

namespace longshot {

AdvertisingService* advertisingOf(const World& world);
inline LocalAdvertising* advertisingStandInOf(const World& world) {
    return world.service<LocalAdvertising>();
}
PurchaseService* purchasesOf(const World& world);
WebRequests* webRequestsOf(const World& world);
LinkOpener* linkOpenerOf(const World& world);
const OnlineSettings& onlineSettingsOf(const World& world);
Vibration* vibrationOf(const World& world);
PlayerFiles* playerFilesOf(const World& world);
void quitApplication(World& world);

}  // namespace longshot
