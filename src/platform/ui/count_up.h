// Numbers that count up: a label whose text is a whole number is drawn running up to it, over
// `duration` real seconds from when it is shown, and from the number drawn to the new one when
// the text changes. The label's text itself always holds the number; only the drawing runs.
// Real time, so it counts while the game is frozen under an end panel.
#pragma once

#include <optional>

#include "platform/core/behaviour.h"
#include "platform/scene/class_table.h"

namespace longshot {

class CountUp : public Behaviour {
public:
    float duration = 0.8f;

    void onShow() override;
    void onFrame() override;

    static void describe(ClassTable<CountUp>& t);

private:
    std::optional<long long> target_;
    long long from_ = 0;
    double start_ = 0.0;
    double drawn_ = 0.0;
};

}  // namespace longshot
