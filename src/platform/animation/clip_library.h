// Clip files and the clip library. A clip file, content/clips/NAME.json, holds the clips of
// one kind of model, all on the same bones:
//
//     {"clips": {
//         "walk": {
//             "loop": true,                 // optional, false: played once
//             "interpolation": "slerp",     // optional, "slerp" or "linear" (Euler numbers)
//             "length": 1.0,                // optional, seconds; the last key's time if left out
//             "bones": {
//                 "UpperLeg.L": {"rotation": [[0, 25, 0, 0], [0.5, -25, 0, 0], [1, 25, 0, 0]]},
//                 "Pelvis": {"position": [[0, 0, 0.95, 0], [0.25, 0, 0.92, 0]]}
//             }
//         }
//     }}
//
// A key is [time, x, y, z]: a bone's local rotation as Euler degrees (applied Z, X, then Y)
// or its local position. Keys are listed in time order, from 0 up to the clip's length.
// Bones are matched by object name on the model the clip plays on.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/clip.h"

namespace longshot {

struct ClipSet {
    std::string name;
    std::vector<std::string> boneNames;  // every bone some clip keys; tracks index into it
    std::vector<Clip> clips;

    const Clip* find(const std::string& clipName) const;
};

// Reads and checks a clip file; throws SceneError naming the file and JSON path when bad.
std::shared_ptr<const ClipSet> loadClipSet(const std::string& file);

// Clip sets by name from one folder, each read once and shared by every player.
class ClipLibrary {
public:
    explicit ClipLibrary(std::string folder = {}) : folder_(std::move(folder)) {}

    // Points the library at another folder and forgets what it had read.
    void setFolder(std::string folder);
    const std::string& folder() const { return folder_; }

    // The named set, or null (logged once) when its file is missing or bad.
    std::shared_ptr<const ClipSet> find(const std::string& name);

private:
    std::string folder_;
    std::map<std::string, std::shared_ptr<const ClipSet>, std::less<>> loaded_;
};

// The game's clip library; start-up points it at the content's clip folder.
ClipLibrary& sharedClipLibrary();

}  // namespace longshot
