// The device's parts a test plays the player's device with, where the machine running the
// tests has none: a vibration that keeps every pulse asked for, and player files that keep
// every file offered and hand over the file the test chooses for the player.
//
//     RecordedVibration vibration;
//     harness.world().provide<Vibration>(vibration);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/player_files.h"
#include "platform/services/vibration.h"

namespace longshot {

class RecordedVibration : public Vibration {
public:
    void pulse(int milliseconds) override { pulses.push_back(milliseconds); }
    std::vector<int> pulses;
};

class HandedFiles : public PlayerFiles {
public:
    struct Offered {
        std::string name, contents, type;
    };

    void offer(const std::string& name, std::string_view contents,
               const std::string& type) override {
        offered.push_back({name, std::string(contents), type});
    }
    std::shared_ptr<const ChosenFile> choose(std::size_t maxBytes) override {
        asked = std::make_shared<ChosenFile>();
        askedBytes = maxBytes;
        return asked;
    }
    // The player chooses a file with these contents for the question last asked, as the page
    // reads it: at most the bytes asked for and one more.
    void hand(const std::string& contents) {
        if (!asked) return;
        asked->contents = contents.substr(0, askedBytes + 1);
        asked->size = contents.size();
        asked->readable = true;
        asked->arrived = true;
        asked.reset();
    }

    std::vector<Offered> offered;
    std::shared_ptr<ChosenFile> asked;  // the question waiting for a file
    std::size_t askedBytes = 0;
};

}  // namespace longshot
