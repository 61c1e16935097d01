// ComfortChoice: a row of a settings panel that shows and sets one of the game's own settings
// (comfort_settings.h): a button for each choice, each with a marker that is on for the choice
// the store holds. A tap on a choice keeps it; the markers follow the store on every frame, so a
// choice made on another screen, or loaded with progress, shows as soon as the row does.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"
#include "progress/comfort_settings.h"

namespace longshot {

template <>
struct FieldCodec<ComfortSetting> : NamedValueCodec<ComfortSetting> {};

class ComfortChoice : public Behaviour {
public:
    ComfortSetting setting = ComfortSetting::Vibration;
    std::vector<Ref<Image>> markers;  // one for each choice, in the order of their values

    // Marked as the row comes on the screen, before it is first drawn, and on every frame.
    void onShow() override;
    void onFrame() override;
    // The choice's value, as the setting numbers its choices.
    void Choose(int choice);

    static void describe(ClassTable<ComfortChoice>& t);

private:
    void showChoice();
};

}  // namespace longshot
