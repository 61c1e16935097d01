// Notices: a short message over the screen, such as a purchase's confirmation or a level
// reached, shown for a few real seconds and then hidden. A new message takes the place of the
// one showing and starts the time again. Real time, so it counts while the game stands frozen.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/scene/class_table.h"
#include "platform/ui/label.h"

namespace longshot {

class Notice : public Behaviour {
public:
    Ref<Label> text;       // where the message is written
    float seconds = 2.5f;  // real seconds it stays

    // Shows the notice, its object included, with these words.
    void Say(const std::string& words);
    void onFrame() override;

    static void describe(ClassTable<Notice>& t);

private:
    double left_ = 0.0;
};

// Says `words` on the notice; a notice the scene does not have is left alone.
inline void say(const Ref<Notice>& notice, std::string_view words) {
    if (notice) notice->Say(std::string(words));
}

}  // namespace longshot
