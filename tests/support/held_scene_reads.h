// Background scene reads that wait until the test releases them, so a test decides when a
// file has been read instead of a worker thread's timing.
//
//     HeldSceneReads reads;
//     files.setBackgroundReader(reads.reader());
//     ... frames while the read waits ...
//     reads.releaseAll();
#pragma once

#include <future>
#include <list>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/scene/scene_files.h"

namespace longshot {

class HeldSceneReads {
public:
    HeldSceneReads() = default;
    HeldSceneReads(const HeldSceneReads&) = delete;
    HeldSceneReads& operator=(const HeldSceneReads&) = delete;
    // Reads still held when this goes are done then, so that no load waits on them forever.
    ~HeldSceneReads() { releaseAll(); }

    SceneFileReader reader() {
        return [this](SceneFileRead read) {
            auto& [held, parsed] =
                waiting_.emplace_back(std::move(read), std::promise<ParsedFile>());
            return parsed.get_future();
        };
    }
    int waiting() const { return static_cast<int>(waiting_.size()); }
    // Reads every held file now; a file that does not read fails its load.
    void releaseAll() {
        for (auto& [read, parsed] : waiting_) {
            try {
                parsed.set_value(read());
            } catch (...) {
                parsed.set_exception(std::current_exception());
            }
        }
        waiting_.clear();
    }

private:
    std::list<std::pair<SceneFileRead, std::promise<ParsedFile>>> waiting_;
};

}  // namespace longshot
