// The web requests and link opener of the device the game runs on: libcurl and xdg-open on
// the desktop, the Fetch API and window.open in a browser.
#pragma once

#ifdef __EMSCRIPTEN__
#include "platform/services/browser_services.h"
#else
#include "platform/services/link_opener.h"
#include "platform/services/web_requests.h"
#endif

namespace longshot {

#ifdef __EMSCRIPTEN__
using DeviceWebRequests = FetchWebRequests;
using DeviceLinkOpener = BrowserLinkOpener;
#else
using DeviceWebRequests = CurlWebRequests;
using DeviceLinkOpener = XdgLinkOpener;
#endif

}  // namespace longshot
