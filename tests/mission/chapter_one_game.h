// The game's own chapter-one scene on the headless harness, entered as the shortcuts enter it
// and played through the controls, aiming by dragging the touch pad the way a player would.
#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "campaign/campaign_classes.h"
#include "characters/ambient/ambient_classes.h"
#include "mission_fixture.h"
#include "monetisation/monetisation_classes.h"
#include "platform/render/camera.h"
#include "platform/ui/drag_control.h"
#include "process_fields/main_menu_fields.h"
#include "progress/progress_classes.h"

namespace longshot::testing {

class ChapterOne {
public:
    ChapterOne() : harness_(options()) {}

    // Starts the mission as the shortcuts do: the number stored, the loading scene loaded.
    void enter(int mission) {
        harness_.store().writeInt(keys::kCurrentMission, mission);
        MainMenuFields::leveltoload = 2;
        ASSERT_TRUE(harness_.loadScene(SceneId::byName("loading")));
        for (int i = 0; i < 3000 && harness_.scene().buildIndex() != 2; ++i) harness_.frames(1);
        ASSERT_EQ(harness_.scene().buildIndex(), 2);
        harness_.frames(2);
    }

    // Drags the pad until the line of sight leads the target's body by the trigger's delay,
    // then fires.
    bool shoot(const std::string& targetPath) {
        Object* torso = harness_.scene().find(targetPath + "/Pelvis/Torso");
        Object* caster = harness_.scene().find("Player/Raycaster");
        Object& player = *harness_.scene().find("Player");
        if (!torso || !caster) return false;
        auto wrap = [](float degrees) { return std::remainder(degrees, 360.0f); };
        // The press lands on the second frame of the tap and the shot 0.2 s after it.
        constexpr float kLead = 0.2f + 2.0f / 60.0f;
        for (int attempt = 0; attempt < 40; ++attempt) {
            const glm::vec3 before = torso->position();
            harness_.frames(1);
            const glm::vec3 velocity = (torso->position() - before) * 60.0f;
            const glm::vec3 aimed = torso->position() + velocity * kLead + glm::vec3(0, 0.1f, 0);
            const glm::vec3 to = aimed - caster->position();
            const float yaw = glm::degrees(std::atan2(to.x, to.z));
            const float pitch = glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z)));
            const glm::vec3 now = player.localEulerAngles();
            const glm::vec2 turn(wrap(yaw - now.y), wrap(pitch - now.x));
            if (glm::length(turn) < 0.05f) {
                EXPECT_EQ(harness_.gestures().tap("Canvas/Controls/Fire"), "");
                return true;
            }
            const DragControl* pad = TouchControls::find(harness_.world(), "cam");
            const Player_Controller* rifle = player.get<Player_Controller>();
            if (!pad || !rifle || !rifle->Camera) return false;
            // A drag to the right turns right; a drag down (positive screen y) looks down.
            const float degreesPerPixel = pad->axisPerUnitAt(rifle->Camera->fieldOfView);
            EXPECT_EQ(harness_.gestures().drag("cam", turn / degreesPerPixel, 1), "");
        }
        return false;
    }

    // Frames until the completed or the failed panel shows.
    std::string outcome(int frameLimit = 6000) {
        for (int i = 0; i < frameLimit; ++i) {
            if (harness_.scene().find("Canvas/CompletePanel")->shown()) return "won";
            if (harness_.scene().find("Canvas/FailedPanel")->shown()) return "lost";
            harness_.frames(1);
        }
        return "undecided";
    }

    Harness& harness() { return harness_; }

private:
    static HarnessOptions options() {
        static ClassRegistry& registry = []() -> ClassRegistry& {
            ClassRegistry& r = missionRegistry();
            registerCampaignClasses(r);
            registerAmbientClasses(r);       // the town's turning props, glows and puffs
            registerMonetisationClasses(r);  // the completed panel's advert button
            registerProgressClasses(r);      // the mission scenes' campaign markers
            return r;
        }();
        HarnessOptions options;
        options.registry = &registry;
        return options;
    }

    Harness harness_;
};

}  // namespace longshot::testing
