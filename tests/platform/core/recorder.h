// A behaviour that writes each of its hooks into a shared journal, for order tests.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace longshot {

// Counts frames and fixed steps and, when given a journal, appends an entry for each hook as it
// runs. Several recorders can share one journal, so its order shows how hooks of different objects
// interleave. Without a journal only the counters work.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::vector<std::string>* journal = nullptr) : journal_(journal) {}

    void onCreate() override { note("create"); }
    void onShow() override { note("show"); }
    void onHide() override { note("hide"); }
    void onSceneStart() override { note("start"); }
    void onFrame() override {
        ++frames;
        note("frame");
    }
    void onFixedStep() override {
        ++fixedSteps;
        note("fixed");
    }
    void onLateFrame() override { note("late"); }

    // Entries read "object.hook", for example "a.create". Derived probes call this to add entries
    // of their own.
    void note(const std::string& what) {
        if (journal_) journal_->push_back(object().name() + "." + what);
    }

    int frames = 0;
    int fixedSteps = 0;

private:
    // Not owned; the test that passes it in keeps it alive while hooks can still run.
    std::vector<std::string>* journal_;
};

}  // namespace longshot
