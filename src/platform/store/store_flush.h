// Saves the progress store at the end of every frame, so a frame's writes survive a crash.
#pragma once

#include "platform/core/world.h"
#include "platform/store/progress_store.h"

namespace longshot {

class StoreFlush : public FrameSystem {
public:
    explicit StoreFlush(ProgressStore& store) : store_(store) {}
    void onEndOfFrame(World&) override { store_.flush(); }

private:
    ProgressStore& store_;
};

}  // namespace longshot
