#include "monetisation/house_advert_card.h"

#include <cmath>
#include <string>

#include "platform/runtime/runtime.h"

namespace longshot {

void HouseAdvertCard::describe(ClassTable<HouseAdvertCard>& t) {
    t.field("closeButton", &HouseAdvertCard::closeButton);
    t.field("countdown", &HouseAdvertCard::countdown);
    t.field("showSeconds", &HouseAdvertCard::showSeconds);
    t.operation("Close", &HouseAdvertCard::Close);
}

void HouseAdvertCard::onCreate() {
    showCountdown();
}

void HouseAdvertCard::onFrame() {
    shownSeconds_ += world().realFrameTime();
    showCountdown();
}

void HouseAdvertCard::showCountdown() {
    // Rounded up, so 0.8 seconds left still reads 1, and zero comes only when the full time has
    // passed.
    const int left = static_cast<int>(std::ceil(showSeconds - shownSeconds_));
    setShown(closeButton, left <= 0);
    setText(countdown, left > 0 ? "REWARD IN " + std::to_string(left) : "REWARD EARNED");
}

void HouseAdvertCard::Close() {
    // The button's visibility is the gate, so a call during the countdown does nothing.
    if (isShown(closeButton)) scene().destroy(object());
}

void HouseAdvertCard::onDetach() {
    if (LocalAdvertising* adverts = advertisingStandInOf(world())) adverts->cardClosed();
}

void installHouseAdvertCard(World& world, LocalAdvertising& adverts, TemplateLibrary& templates) {
    // Read now, so that a broken card is refused at start-up rather than when an advert shows.
    std::shared_ptr<const Template> card = templates.find(HouseAdvertCard::kTemplate);
    // The hook shares ownership of the template but only refers to the world, which must outlive
    // it.
    adverts.presentCard = [&world, card] {
        world.scene().spawn(*card, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    };
}

}  // namespace longshot
