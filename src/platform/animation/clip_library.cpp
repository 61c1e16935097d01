/*
 * Turns clip files into read-only clip sets and caches them by name. ClipLibrary::find goes
 * through loadClipSet to ClipReader, whose methods descend the JSON from set to clip to track to
 * keys, building up the path that error messages quote. The first bad value throws SceneError and
 * abandons the whole file; the library catches it, logs it and stores null. All clips of a set
 * share one bone list, which grows as tracks are read.
 */
#include "platform/animation/clip_library.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/core/space.h"
#include "platform/scene/json_file.h"
#include "platform/scene/json_value.h"
#include "platform/scene/scene_error.h"

namespace longshot {

namespace {

using Json = nlohmann::json;

// Reads one file's JSON into a ClipSet, checking as it goes. It holds only the file name, for
// errors; the set being built is passed down because readTrack adds bone names to it.
class ClipReader {
public:
    explicit ClipReader(std::string file) : file_(std::move(file)) {}

    std::shared_ptr<const ClipSet> read(const Json& document, std::string setName) {
        auto set = std::make_shared<ClipSet>();
        set->name = std::move(setName);
        if (!document.is_object() || !document.contains("clips") ||
            !document["clips"].is_object() || document["clips"].empty())
            fail("", "expected {\"clips\": {NAME: clip, ...}}");
        for (const auto& [name, description] : document["clips"].items())
            set->clips.push_back(readClip(*set, name, description, "/clips/" + name));
        return set;
    }

private:
    // Being [[noreturn]], it lets checked() end its catch block without a value to return.
    [[noreturn]] void fail(const std::string& path, const std::string& message) const {
        throw SceneError(file_, path, message);
    }

    // The value `read` gives, or a refusal at `path` when it throws a FieldError.
    template <class Read>
    auto checked(const std::string& path, Read read) const {
        // A FieldError says only what is wrong with a value; rethrowing through fail adds the file
        // and the JSON path.
        try {
            return read();
        } catch (const FieldError& error) {
            fail(path, error.what());
        }
    }

    Clip readClip(ClipSet& set, const std::string& name, const Json& description,
                  const std::string& path) {
        if (!description.is_object() || !description.contains("bones") ||
            !description["bones"].is_object())
            fail(path, "expected a clip with \"bones\"");
        Clip clip;
        clip.name = name;
        for (const auto& [key, value] : description.items()) {
            const std::string at = path + "/" + key;
            if (key == "loop") {
                clip.loop = checked(at, [&value = value] { return readBool(value); });
            } else if (key == "interpolation") {
                if (value == "slerp")
                    clip.interpolation = Interpolation::Slerp;
                else if (value == "linear")
                    clip.interpolation = Interpolation::Linear;
                else
                    fail(at, "expected \"slerp\" or \"linear\"");
            } else if (key == "length") {
                clip.length = checked(at, [&value = value] { return readFloat(value); });
                if (clip.length < 0.0f) fail(at, "expected a length in seconds, 0 or more");
            } else if (key != "bones") {
                // Unknown settings are refused, so a misspelt "loop" is reported instead of
                // leaving the clip silently unlooped.
                fail(at, "unknown clip setting");
            }
        }
        // Collects the latest key time over all tracks of the clip: if one bone's keys end at 0.25
        // and another's at 1, a clip without "length" lasts 1 second.
        float lastKey = 0.0f;
        for (const auto& [bone, channels] : description["bones"].items())
            clip.tracks.push_back(readTrack(set, bone, channels, path + "/bones/" + bone, lastKey));
        if (!description.contains("length")) clip.length = lastKey;
        return clip;
    }

    BoneTrack readTrack(ClipSet& set, const std::string& bone, const Json& channels,
                        const std::string& path, float& lastKey) {
        if (!channels.is_object()) fail(path, "expected {\"rotation\": keys, \"position\": keys}");
        BoneTrack track;
        auto known = std::find(set.boneNames.begin(), set.boneNames.end(), bone);
        // For a new bone, `known` is the end iterator, so the difference is the old size, which is
        // the index push_back then fills: with three names stored, the fourth gets 3. The index is
        // taken first because push_back may invalidate `known`.
        track.bone = static_cast<int>(known - set.boneNames.begin());
        if (known == set.boneNames.end()) set.boneNames.push_back(bone);
        for (const auto& [channel, keys] : channels.items()) {
            const std::string at = path + "/" + channel;
            if (channel == "rotation") {
                // Both forms are stored, since linear interpolation blends the Euler numbers and
                // slerp the rotation.
                for (const auto& [time, value] : readKeys(keys, at, lastKey))
                    track.rotations.push_back({time, value, rotationFromEuler(value)});
            } else if (channel == "position") {
                for (const auto& [time, value] : readKeys(keys, at, lastKey))
                    track.positions.push_back({time, value});
            } else {
                fail(at, "expected \"rotation\" or \"position\"");
            }
        }
        return track;
    }

    // Returns the keys as (time, vector) pairs for either channel and raises lastKey, which it
    // never lowers or resets, as the clip's other tracks share it.
    std::vector<std::pair<float, glm::vec3>> readKeys(const Json& keys, const std::string& path,
                                                      float& lastKey) {
        if (!keys.is_array() || keys.empty()) fail(path, "expected a list of keys");
        std::vector<std::pair<float, glm::vec3>> read;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const Json& key = keys[i];
            const std::string at = path + "/" + std::to_string(i);
            if (!key.is_array() || key.size() != 4) fail(at, "expected a key [time, x, y, z]");
            float numbers[4];
            for (std::size_t n = 0; n < 4; ++n)
                numbers[n] = checked(at, [&] { return readFloat(key[n]); });
            const float time = numbers[0];
            // Equal times pass: 0, 0.5, 0.5 is accepted, while 0.5, 0.25 is refused at key 1.
            if (time < 0.0f || (!read.empty() && time < read.back().first))
                fail(at, "keys must be in time order from 0");
            read.push_back({time, {numbers[1], numbers[2], numbers[3]}});
            lastKey = std::max(lastKey, time);
        }
        return read;
    }

    std::string file_;
};

}  // namespace

// The pointer leads into this set's own vector, so it is good only while the set lives and `clips`
// is unchanged.
const Clip* ClipSet::find(const std::string& clipName) const {
    for (const Clip& clip : clips)
        if (clip.name == clipName) return &clip;
    return nullptr;
}

std::shared_ptr<const ClipSet> loadClipSet(const std::string& file) {
    // The set is named after its file, without folder and extension.
    return ClipReader(file).read(readJsonFile(file), std::filesystem::path(file).stem().string());
}

void ClipLibrary::setFolder(std::string folder) {
    folder_ = std::move(folder);
    // Sets already handed out live on through their holders' shared pointers; later lookups read
    // from the new folder.
    loaded_.clear();
}

std::shared_ptr<const ClipSet> ClipLibrary::find(const std::string& name) {
    // A stored null counts as found, so a file that failed is not tried again until setFolder
    // clears the map.
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    std::shared_ptr<const ClipSet> set;
    try {
        // A clip set is named by its file in the clip folder, never by a path elsewhere.
        if (!isPlainContentName(name))
            throw SceneError(folder_, "", "bad clip set name \"" + name + "\"");
        set = loadClipSet(folder_ + "/" + name + ".json");
    } catch (const SceneError& error) {
        logError(std::string("clips: ") + error.what());
    }
    loaded_[name] = set;  // a bad file is reported once, not on every play
    return set;
}

ClipLibrary& sharedClipLibrary() {
    // Created on the first call, with an empty folder until setFolder is called.
    static ClipLibrary library;
    return library;
}

}  // namespace longshot
