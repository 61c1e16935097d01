// Numbers that count up: the run from the number drawn to the label's, eased out.
#include "platform/ui/count_up.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/number_text.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"

namespace longshot {

namespace {

// Gives nothing unless the entire text parses as a number, so "12 coins" or an empty text is not
// counted.
std::optional<long long> wholeNumber(const std::string& text) {
    long long value = 0;
    const auto [end, error] = numberFromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace

// With no target, the next frame sees the label's number as new and runs to it from 0, even if the
// text is unchanged.
void CountUp::onShow() {
    target_.reset();
    drawn_ = 0.0;
}

void CountUp::onFrame() {
    Label* label = object().get<Label>();
    if (!label) return;
    const std::optional<long long> number = wholeNumber(label->text);
    if (!number) {
        label->drawnText.reset();
        return;
    }
    const double now = world().clock().realTime;
    // A change in mid-run starts again from the rounded number on screen, so the count doesn't
    // jump.
    if (number != target_) {
        from_ = static_cast<long long>(std::llround(drawn_));
        target_ = number;
        start_ = now;
    }
    // A duration of zero or less finishes at once and avoids the division.
    const double share = duration > 0.0f ? std::min((now - start_) / duration, 1.0) : 1.0;
    // Fast first, then slowing: half the time gives 0.75, so a run from 0 to 100 draws 75.
    const double eased = 1.0 - (1.0 - share) * (1.0 - share);
    drawn_ = static_cast<double>(from_) + (static_cast<double>(*target_ - from_)) * eased;
    // Once the run is over, the label's own text is drawn again.
    if (share >= 1.0)
        label->drawnText.reset();
    else
        label->drawnText = std::to_string(std::llround(drawn_));
}

void CountUp::describe(ClassTable<CountUp>& t) {
    t.field("duration", &CountUp::duration);
}

}  // namespace longshot
