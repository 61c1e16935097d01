// The frames the killed writer stores, and the check of what must be in the store after frame N.
// Shared by the writer process and the durability test, so both agree on every value.
#pragma once

#include <string>

#include "platform/store/progress_store.h"

namespace longshot::writer_frames {

constexpr int kWipeEvery = 25;  // frames that start with a wipe of the whole store
constexpr int kSlots = 20;      // "slot0".."slot19": the latest frame with that remainder
constexpr int kBigTexts = 5;    // "big0".."big4": long texts that make the journal grow

inline std::string slotKey(int slot) {
    return "slot" + std::to_string(slot);
}
inline std::string bigKey(int index) {
    return "big" + std::to_string(index);
}
inline std::string bigText(int frame) {
    return std::string(3000, static_cast<char>('a' + frame % 26));
}

inline void writeFrame(ProgressStore& store, int frame) {
    if (frame % kWipeEvery == 0) store.deleteAll();
    store.writeInt("frame", frame);
    store.writeInt(slotKey(frame % kSlots), frame);
    store.writeFloat("ratio", static_cast<float>(frame) * 0.25f);
    store.writeText("stamp", "frame " + std::to_string(frame));
    store.writeText(bigKey(frame % kBigTexts), bigText(frame));
}

// The first difference between the store and the state after `frame` finished, or empty.
inline std::string differenceAfterFrame(const ProgressStore& store, int frame) {
    if (store.readInt("frame") != frame)
        return "frame is " + std::to_string(store.readInt("frame"));
    if (store.readFloat("ratio") != static_cast<float>(frame) * 0.25f) return "ratio differs";
    const std::string stamp = frame > 0 ? "frame " + std::to_string(frame) : std::string();
    if (store.readText("stamp") != stamp) return "stamp differs";
    const int firstSinceWipe = frame - frame % kWipeEvery;
    // The latest frame in [firstSinceWipe, frame] with this remainder, or none.
    auto latestWith = [&](int remainder, int period) {
        const int latest = frame - ((frame - remainder) % period + period) % period;
        return latest >= firstSinceWipe && latest >= 1 ? latest : 0;
    };
    for (int slot = 0; slot < kSlots; ++slot) {
        const int latest = latestWith(slot, kSlots);
        const std::string key = slotKey(slot);
        if (store.hasKey(key) != (latest != 0) || store.readInt(key) != latest) {
            return key + " is " + std::to_string(store.readInt(key)) + ", expected " +
                   std::to_string(latest);
        }
    }
    for (int index = 0; index < kBigTexts; ++index) {
        const int latest = latestWith(index, kBigTexts);
        const std::string key = bigKey(index);
        if (store.readText(key) != (latest != 0 ? bigText(latest) : std::string())) {
            return key + " differs";
        }
    }
    return {};
}

}  // namespace longshot::writer_frames
