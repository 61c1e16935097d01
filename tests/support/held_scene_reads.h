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

#include "platform/scene/json_file.h"
#include "platform/scene/scene_files.h"

namespace longshot {

class HeldSceneReads {
public:
    HeldSceneReads() = default;
    HeldSceneReads(const HeldSceneReads&) = delete;
    HeldSceneReads& operator=(const HeldSceneReads&) = delete;
    // A read still held when this goes fails its load rather than leave it waiting forever.
    ~HeldSceneReads() = default;

    SceneFileReader reader() {
        return [this](const std::string& file) {
            auto& [path, read] = waiting_.emplace_back(file, std::promise<nlohmann::json>());
            return read.get_future();
        };
    }
    int waiting() const { return static_cast<int>(waiting_.size()); }
    // Reads every held file now; a file that does not read fails its load.
    void releaseAll() {
        for (auto& [file, read] : waiting_) {
            try {
                read.set_value(readJsonFile(file));
            } catch (...) {
                read.set_exception(std::current_exception());
            }
        }
        waiting_.clear();
    }

private:
    std::list<std::pair<std::string, std::promise<nlohmann::json>>> waiting_;
};

}  // namespace longshot
