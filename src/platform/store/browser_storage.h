// The data folder in a browser: the page mounts it on the browser's IndexedDB storage and loads
// it before the game starts (platform/window/browser_page.js); what the game writes lands in
// memory until it is copied back. Built for the browser only.
#pragma once

namespace longshot {

// Copies the data folder's changed files to the browser's storage, in the background; a copy
// asked for while one runs follows it.
void keepDataFolderInBrowser();

}  // namespace longshot
