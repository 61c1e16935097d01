// The web requests, link opener and vibration of the device the game runs on: libcurl,
// xdg-open and nothing to vibrate on the desktop; the Fetch API, window.open and the Vibration
// API in a browser, which also has the player's files (the desktop has none).
#pragma once

#ifdef __EMSCRIPTEN__
#include "platform/services/browser_services.h"
#else
#include "platform/services/link_opener.h"
#include "platform/services/vibration.h"
#include "platform/services/web_requests.h"
#endif

namespace longshot {

#ifdef __EMSCRIPTEN__
using DeviceWebRequests = FetchWebRequests;
using DeviceLinkOpener = BrowserLinkOpener;
using DeviceVibration = BrowserVibration;
#else
using DeviceWebRequests = CurlWebRequests;
using DeviceLinkOpener = XdgLinkOpener;
using DeviceVibration = NoVibration;
#endif

}  // namespace longshot
