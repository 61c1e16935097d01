// What the player feels of a shot, through the fire button: a short pulse as it leaves the
// rifle, a firmer one when it strikes a character, by the instant kill or the bullet; none at
// all with vibration turned off.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "mission/shot_pulses.h"
#include "mission_fixture.h"
#include "progress/comfort_settings.h"
#include "support/device_stand_ins.h"

namespace longshot::testing {
namespace {

struct ShotCase {
    const char* what;
    int mission;
    std::vector<int> felt;  // with vibration on
};

void PrintTo(const ShotCase& shot, std::ostream* out) {
    *out << shot.what;
}

class ShotPulses : public ::testing::TestWithParam<ShotCase> {};

// Fires once and lets the shot play out: the bullet's flight, where there is one, freezes the
// game's time, so this counts frames.
std::vector<int> fireAndFeel(MissionWorld& mission, RecordedVibration& vibration) {
    mission.fire();
    for (int frame = 0; frame < 600 && !General::complete && !General::fail &&
                        (frame < 60 || mission.countNamed("BulletRig") > 0);
         ++frame)
        mission.frames(1);
    return vibration.pulses;
}

TEST_P(ShotPulses, AreFeltOnTheShotAndTheHitUnlessVibrationIsOff) {
    for (const bool on : {true, false}) {
        MissionWorld mission;
        RecordedVibration vibration;
        mission.world().provide<Vibration>(vibration);
        if (!on) storeChoice(mission.store(), ComfortSetting::Vibration, kVibrationOff);
        mission.play(GetParam().mission);
        mission.frames(2);
        EXPECT_EQ(fireAndFeel(mission, vibration), on ? GetParam().felt : std::vector<int>{})
            << (on ? "vibration on" : "vibration off");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mission, ShotPulses,
    ::testing::Values(
        ShotCase{"an instant kill", 3, {kShotPulseMilliseconds, kHitPulseMilliseconds}},
        ShotCase{
            "the bullet at the last target", 1, {kShotPulseMilliseconds, kHitPulseMilliseconds}},
        ShotCase{"a shot into the sky", 7, {kShotPulseMilliseconds}}),
    [](const ::testing::TestParamInfo<ShotCase>& info) {
        return std::string(info.param.mission == 3   ? "InstantKill"
                           : info.param.mission == 1 ? "Bullet"
                                                     : "IntoTheSky");
    });

}  // namespace
}  // namespace longshot::testing
