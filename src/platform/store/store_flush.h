// Saves the progress store at the end of every frame, so a frame's writes survive a crash. In a
// browser the data folder lives in memory, so a flush that saved something also has it copied
// to the page's lasting storage.
#pragma once

#include "platform/core/world.h"
#include "platform/store/progress_store.h"
#ifdef __EMSCRIPTEN__
#include "platform/store/browser_storage.h"
#endif

namespace longshot {

class StoreFlush : public FrameSystem {
public:
    explicit StoreFlush(ProgressStore& store) : store_(store) {}
    void onEndOfFrame(World&) override {
#ifdef __EMSCRIPTEN__
        const bool saving = store_.hasUnsavedChanges();
        store_.flush();
        if (saving) keepDataFolderInBrowser();
#else
        store_.flush();
#endif
    }

private:
    ProgressStore& store_;
};

}  // namespace longshot
