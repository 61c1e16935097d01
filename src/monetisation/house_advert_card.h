// The house card: what a rewarded advert of the local advertising stand-in shows. A full-screen
// card of the game's own art counts a few seconds of real time (the game may stand frozen behind
// it), then offers its close button. However it goes, closed or swept away with its scene, it
// tells the stand-in, which then paces the next rewarded advert.
#pragma once

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class LocalAdvertising;
class TemplateLibrary;
class World;

class HouseAdvertCard : public Behaviour {
public:
    static constexpr const char* kTemplate = "house_advert";

    Ref<Object> closeButton;
    Ref<Label> countdown;
    float showSeconds = 5.0f;  // real seconds before the card may be closed

    void onCreate() override;
    void onFrame() override;
    void onDetach() override;

    void Close();

    static void describe(ClassTable<HouseAdvertCard>& t);

private:
    void showCountdown();

    double shownSeconds_ = 0.0;
};

// Makes the stand-in's rewarded adverts put a copy of the house card template on the screen of
// whatever scene is running. Throws SceneError when the template is missing or broken.
void installHouseAdvertCard(World& world, LocalAdvertising& adverts, TemplateLibrary& templates);

}  // namespace longshot
