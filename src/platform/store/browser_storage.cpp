/*
 * Hands the copying over to the page, through the keepDataFolder function on its Module object.
 */
#include "platform/store/browser_storage.h"

#include <emscripten.h>

namespace longshot {

EM_JS(void, copyDataFolderToStorage, (), { Module["keepDataFolder"](); });

void keepDataFolderInBrowser() {
    copyDataFolderToStorage();
}

}  // namespace longshot
