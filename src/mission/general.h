// The level controller of a mission scene: prepares the stored mission, runs the mission's
// panels, health and return fire, and turns the end flags into the completed or failed panel.
#pragma once

#include <string>
#include <vector>

#include "mission_events/mission_events.h"
#include "platform/runtime/behaviour.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/widgets.h"
#include "process_fields/general_fields.h"

namespace longshot {

class Player_Controller;
class ProgressStore;
struct LevelPay;

// What a headshot adds to the level's pay, as the headshot banner says it ("+100 CASH  +10
// GOLD"); empty where the level pays no headshot bonus.
std::string headshotBonusText(const LevelPay& pay);

class General : public Behaviour, public GeneralFields {
public:
    // Mission content: element i belongs to mission (level) i + 1.
    std::vector<Ref<Object>> levels;
    Ref<Object> crosshairPanel;
    Ref<Object> scopePanel;
    Ref<Object> pauseUi;
    Ref<Object> settingsUi;
    Ref<Object> failedUi;
    Ref<Label> failedReason;  // on the failed panel: why the mission was lost
    Color crosshairColor{255, 48, 48, 255};
    Color crosshairOnTargetColor{70, 255, 110, 255};  // while the aim rests on a target
    // Shown round the crosshair while the aim rests on a target, so that a player who cannot
    // tell its two colours apart sees the change by its shape.
    Ref<Object> crosshairLock;
    Ref<Object> completePanel;
    Ref<Object> headShot;
    Ref<Label> headShotBonus;  // the banner's line of what the headshot pays
    Ref<Object> bloodUi;
    Ref<Image> heathFg;
    Ref<Slider> zoomer;
    Ref<Label> zoomX;
    Ref<Slider> volumeBar;
    Ref<Slider> sensitivitybar;
    Ref<Image> qualityLevel1;
    Ref<Image> qualityLevel2;
    Ref<Image> qualityLevel3;
    Ref<DragControl> cameraMover;
    Ref<Player_Controller> player;

    Ref<AudioSource> endAudio;
    std::string attackClip;
    std::string damageClip;
    std::string completedClip;
    std::string failedClip;
    Ref<AudioSource> shootingSound;
    Ref<AudioSource> bgSoundCalm;
    Ref<AudioSource> bgSoundChaos;
    Ref<AudioSource> zoomSound;
    std::string zoomIn;

    float health = 100.0f;
    float damageDelay = 4.0f;
    bool damage = false;
    bool bg = false;
    bool bonus = false;
    float uiDelay = 3.0f;
    bool audio = false;
    bool once = false;
    // The doubled reward has been paid for this mission (it pays once).
    bool doubleRewardPaid = false;

    // Rewards of the completed mission and the completed panel's labels.
    int completionCash = 0;
    int completionGold = 0;
    int overallXp = 0;
    int bonusCash = 0;
    int bonusGold = 0;
    int totalCash = 0;
    int totalGold = 0;
    Ref<Label> basicCash;
    Ref<Label> basicGold;
    Ref<Label> cashBonus;
    Ref<Label> goldBonus;
    Ref<Label> combinedCash;
    Ref<Label> combinedGold;
    Ref<Label> xpLevel;

    void onCreate() override;
    void onSceneStart() override;
    void onFrame() override;

    // Buttons and controls of the mission.
    void PauseFunction();
    // The window's own pauses: losing the focus, or Escape (the phone's back button), which
    // also closes the settings or the pause panel when one is up. They count no pause advert.
    void windowPause();
    void Resumefunction();
    void RestartButton();
    void RestartFunction();
    void MainMenuFunction();
    void SettingsFunction();
    void SettingsClose();
    void LowQuality();
    void MediumQuality();
    void HighQuality();
    void IncreaseVolume();
    void DecreaseVolume();
    void Shoot();
    void ZoomSoundPlay();
    void ShowAds();
    // An advert hook that shows no advert and pays nothing; a scene may bind it.
    void AdFunction() {}
    void FailedFunction();

    // The completed panel (general_rewards.cpp).
    void CompleteFunction();
    void DoubleReward();
    void NextFunction();
    void StartNextMission();

    static void describe(ClassTable<General>& t);

private:
    void UseFirstRunSettingsWhereMissing();
    void showPause();
    bool pauseAsked_ = false;  // by the window; shown once the player's view is back
    void LevelStarter();
    void ZoomXValue();
    void SetQualityLevel();
    void SensitivitySettings();
    void CompletionPrefs();
    void LevelCompletionRewards();
    void ShowRewardLabels();
    // The one place where the controller hears the mission's facts.
    void onMissionEvent(const MissionEvent& event);

    Routine StoppingBlood();
    Routine DamagePlayer();
    Routine ShootingDealy();
    Routine ShootingSound();
    Routine FailingFourteen();
    Routine showHeadShotImage();
    Routine EndAudioDelay();

    void reloadActiveScene();
    void setVolume(float volume);
    void playOnEndAudio(const std::string& clip);

    RoutineHandle damageRoutine_;
};

}  // namespace longshot
