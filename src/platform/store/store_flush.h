// Saves the progress store at the end of every frame, so a frame's writes survive a crash. In a
// browser the data folder lives in memory, so once the store has saved something (a frame's
// writes, a progress file loaded) the folder is copied to the page's lasting storage.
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
        store_.flush();
#ifdef __EMSCRIPTEN__
        if (store_.savesMade() != copiedSaves_) {
            copiedSaves_ = store_.savesMade();
            keepDataFolderInBrowser();
        }
#endif
    }

private:
    ProgressStore& store_;
#ifdef __EMSCRIPTEN__
    std::uint64_t copiedSaves_ = 0;
#endif
};

}  // namespace longshot
