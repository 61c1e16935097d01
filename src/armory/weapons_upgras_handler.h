// The upgrade screen of rifle 1: four tracks (damage, range, stability, zoom) shown as rows of
// five step images, and a selection box that glides to the track the player picks.
#pragma once

#include <vector>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class WeaponsUpgrasHandler : public Behaviour {
public:
    static constexpr int kTrackCount = 4;
    static constexpr int kStepsPerTrack = 5;
    static constexpr float kArrivalDistance = 1.0f;

    int selectedUpgrade = 1;
    Ref<Object> damageSelected, rangeSelected, stabilitySelected, zoomSelected;
    Ref<Object> firstPoint, secondPoint, thirdPoint, fourthPoint;
    Ref<Object> selectionBox;
    Ref<Label> currentDamage, currentRange, currentStability, currentZoom;
    Ref<Label> increasedDamage, increasedRange, increasedStability, increasedZoom;
    std::vector<Ref<Object>> damageImages, rangeImages, stabilityImages, zoomImages;
    bool move = false;
    float speed = 0.0f;  // world units per second
    float distance = 0.0f;

    void onSceneStart() override;
    void onFrame() override;

    void DamageButton() { pick(1); }
    void RangeButton() { pick(2); }
    void StabilityButton() { pick(3); }
    void ZoomButton() { pick(4); }
    void SelectionBoxMovement();
    void UpgradationImagesHandler();
    void ButtonsActivationDelay();

    // Track `number` (1..4) is picked: the box glides to it.
    void pick(int number);
    // Shows the marker of track `number` and hides the other three.
    void showMarker(int number);

    static void describe(ClassTable<WeaponsUpgrasHandler>& t);

private:
    Ref<Object>* marker(int number);
    Ref<Object>* targetPoint(int number);
    Ref<Label>* increaseLabel(int number);
    std::vector<Ref<Object>>* stepImages(int number);
};

}  // namespace longshot
