// The mission-play classes under their scene-file names.
#include "mission/mission_classes.h"

#include "mission/action_bullet.h"
#include "mission/bullet_chase_camera.h"
#include "mission/general.h"
#include "mission/getaway_indicator.h"
#include "mission/handed_controls.h"
#include "mission/miss_mark.h"
#include "mission/mission_objective.h"
#include "mission/muzzle_smoke.h"
#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "mission/return_fire_markers.h"
#include "mission/scope_controller.h"
#include "mission/scope_pictures.h"
#include "mission/smooth_follow.h"
#include "mission/target_cue_icons.h"
#include "mission/target_marks.h"
#include "mission/warning_banner.h"
#include "mission/warning_icons.h"
#include "mission/weapons_controller.h"
#include "mission/zoom_sound_handler.h"
#include "platform/runtime/classes.h"

namespace longshot {

// Ties each class to the name that scene files use for it. The string is separate from the C++
// name: a class can be renamed freely while its string stays, but a changed string no longer
// matches the scenes that hold the old one. A new mission component needs its header included
// above and a line here.
void registerMissionClasses(ClassRegistry& registry) {
    // This call takes no registry, so what it sets up does not pass through the argument the
    // classes below are added to.
    registerScopePictures();
    registry.add<General>("General");
    registry.add<Player_Controller>("Player_Controller");
    registry.add<ScopeController>("ScopeController");
    registry.add<WeaponsController>("WeaponsController");
    registry.add<ZoomSoundHandler>("ZoomSoundHandler");
    registry.add<Raycasting>("Raycasting");
    registry.add<Action_Bullet>("Action_Bullet");
    registry.add<SmoothFollow>("SmoothFollow");
    registry.add<BulletChaseCamera>("BulletChaseCamera");
    registry.add<MissionObjective>("MissionObjective");
    registry.add<MuzzleSmoke>("MuzzleSmoke");
    registry.add<WarningBanner>("WarningBanner");
    registry.add<GetawayIndicator>("GetawayIndicator");
    registry.add<ReturnFireMarkers>("ReturnFireMarkers");
    registry.add<MissMark>("MissMark");
    registry.add<HandedControls>("HandedControls");
    registry.add<TargetMarks>("TargetMarks");
    // Like the scope pictures, these two helpers are called without the registry, so a change to
    // how classes are added here does not reach them.
    registerWarningIcons();
    registerTargetCueIcons();
}

}  // namespace longshot
