// The upgrade screen's start, box glide, step display and Space test key.
#include "armory/weapons_upgras_handler.h"

#include <glm/glm.hpp>

#include "armory/upgrade_tracks.h"
#include "platform/runtime/runtime.h"
#include "progress/keys.h"

namespace longshot {

// Moves a selection box between four upgrade tracks and shows how far each track has come. A
// button sets selectedUpgrade and move through pick(); SelectionBoxMovement then glides the box on
// each frame, and only on arrival does ButtonsActivationDelay switch the marker and the increase
// label. The step pictures are independent of the box and follow the ProgressStore. The lookup
// methods turn a track number from 1 to kTrackCount into its widgets and give null outside that
// range, so kTrackCount must not exceed their four entries.
Ref<Object>* WeaponsUpgrasHandler::marker(int number) {
    Ref<Object>* markers[] = {&damageSelected, &rangeSelected, &stabilitySelected, &zoomSelected};
    return number >= 1 && number <= kTrackCount ? markers[number - 1] : nullptr;
}

Ref<Object>* WeaponsUpgrasHandler::targetPoint(int number) {
    Ref<Object>* points[] = {&firstPoint, &secondPoint, &thirdPoint, &fourthPoint};
    return number >= 1 && number <= kTrackCount ? points[number - 1] : nullptr;
}

Ref<Label>* WeaponsUpgrasHandler::increaseLabel(int number) {
    Ref<Label>* labels[] = {&increasedDamage, &increasedRange, &increasedStability, &increasedZoom};
    return number >= 1 && number <= kTrackCount ? labels[number - 1] : nullptr;
}

std::vector<Ref<Object>>* WeaponsUpgrasHandler::stepImages(int number) {
    std::vector<Ref<Object>>* images[] = {&damageImages, &rangeImages, &stabilityImages,
                                          &zoomImages};
    return number >= 1 && number <= kTrackCount ? images[number - 1] : nullptr;
}

void WeaponsUpgrasHandler::onSceneStart() {
    if (ProgressStore* store = progressStoreOf(world())) {
        // UpgradationImagesHandler works only while this key is 1, so the write here is what lets
        // the step pictures be refreshed.
        store->writeInt(keys::kUpgradeSelectedGun, 1);
        store->writeInt(keys::kGun1Damage, 0);
    }
    move = false;
    selectedUpgrade = 1;
}

void WeaponsUpgrasHandler::onFrame() {
    SelectionBoxMovement();
    UpgradationImagesHandler();
    ProgressStore* store = progressStoreOf(world());
    // Comes after the pictures were refreshed, so a raised value is first read on the next frame.
    if (store && developerKeysOn(world()) && inputOf(world()).keyPressed(Key::Space))
        store->writeInt(keys::kGun1Damage, store->readInt(keys::kGun1Damage) + 1);
}

void WeaponsUpgrasHandler::SelectionBoxMovement() {
    Ref<Object>* point = targetPoint(selectedUpgrade);
    // With no point or no box the glide waits: move stays up and the box sets off once both are
    // there.
    if (!point || !*point || !selectionBox) return;
    const glm::vec3 target = (*point)->position();
    // Measured in x and y only, so a difference in depth does not hold up the arrival. It is taken
    // before the step below, so the arrival is usually noticed one frame after the step that
    // brought the box close.
    distance = glm::distance(glm::vec2(selectionBox->position()), glm::vec2(target));
    if (move)
        selectionBox->setPosition(
            moveTowards(selectionBox->position(), target, speed * static_cast<float>(frameTime())));
    // Tested whether or not the box is moving, so a resting box renews its marker and label on
    // each frame.
    if (distance <= kArrivalDistance) {
        ButtonsActivationDelay();
        move = false;
    }
}

void WeaponsUpgrasHandler::ButtonsActivationDelay() {
    if (!marker(selectedUpgrade)) return;
    showMarker(selectedUpgrade);
    // The label pointer needs no null check because n stays within the table; the test of *label
    // is for a widget that was not assigned.
    for (int n = 1; n <= kTrackCount; ++n)
        if (Ref<Label>* label = increaseLabel(n); *label)
            (*label)->setEnabled(n == selectedUpgrade);
}

void WeaponsUpgrasHandler::UpgradationImagesHandler() {
    const ProgressStore* store = progressStoreOf(world());
    if (!store || store->readInt(keys::kUpgradeSelectedGun) != 1) return;
    for (const armory::UpgradeTrack& track : armory::kUpgradeTracks) {
        const int steps = store->readInt(track.stepKey);
        // Valid steps run from 0 to kStepsPerTrack - 1. At kStepsPerTrack the track is full and
        // there is nothing to hide.
        if (steps < 0 || steps >= kStepsPerTrack) continue;
        std::vector<Ref<Object>>& images = *stepImages(track.number);
        // Hides the pictures from the reached step on: at step 2, elements 0 and 1 keep their
        // state and element 2 and up go off. The size check covers a list shorter than
        // kStepsPerTrack.
        for (int i = steps; i < kStepsPerTrack && i < static_cast<int>(images.size()); ++i)
            longshot::setShown(images[i], false);
    }
}

// The marker stays on the old track until the box arrives. A pick during a glide redirects the box
// from where it is.
void WeaponsUpgrasHandler::pick(int number) {
    move = true;
    selectedUpgrade = number;
}

void WeaponsUpgrasHandler::showMarker(int number) {
    for (int n = 1; n <= kTrackCount; ++n) longshot::setShown(*marker(n), n == number);
}

// Besides the four buttons, three of the frame steps are registered as operations, so they can
// also run outside onFrame and must not rely on its order.
void WeaponsUpgrasHandler::describe(ClassTable<WeaponsUpgrasHandler>& t) {
    using W = WeaponsUpgrasHandler;
    t.field("selectedUpgrade", &W::selectedUpgrade);
    t.field("damageSelected", &W::damageSelected);
    t.field("rangeSelected", &W::rangeSelected);
    t.field("stabilitySelected", &W::stabilitySelected);
    t.field("zoomSelected", &W::zoomSelected);
    t.field("firstPoint", &W::firstPoint);
    t.field("secondPoint", &W::secondPoint);
    t.field("thirdPoint", &W::thirdPoint);
    t.field("fourthPoint", &W::fourthPoint);
    t.field("selectionBox", &W::selectionBox);
    t.field("currentDamage", &W::currentDamage);
    t.field("currentRange", &W::currentRange);
    t.field("currentStability", &W::currentStability);
    t.field("currentZoom", &W::currentZoom);
    t.field("increasedDamage", &W::increasedDamage);
    t.field("increasedRange", &W::increasedRange);
    t.field("increasedStability", &W::increasedStability);
    t.field("increasedZoom", &W::increasedZoom);
    t.field("damageImages", &W::damageImages);
    t.field("rangeImages", &W::rangeImages);
    t.field("stabilityImages", &W::stabilityImages);
    t.field("zoomImages", &W::zoomImages);
    t.field("move", &W::move);
    t.field("speed", &W::speed);
    t.field("distance", &W::distance);
    t.operation("DamageButton", &W::DamageButton);
    t.operation("RangeButton", &W::RangeButton);
    t.operation("StabilityButton", &W::StabilityButton);
    t.operation("ZoomButton", &W::ZoomButton);
    t.operation("SelectionBoxMovement", &W::SelectionBoxMovement);
    t.operation("UpgradationImagesHandler", &W::UpgradationImagesHandler);
    t.operation("ButtonsActivationDelay", &W::ButtonsActivationDelay);
}

}  // namespace longshot
