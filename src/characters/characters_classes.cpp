// The characters' and mission scripts' classes under their scene-file names.
#include "characters/characters_classes.h"

#include "characters/ai_way_points.h"
#include "characters/arrival_failure.h"
#include "characters/bezier_mover.h"
#include "characters/boss_car_script.h"
#include "characters/chapter1_completion_handler.h"
#include "characters/character_generic_handler.h"
#include "characters/characters_ai.h"
#include "characters/do_not_kill_cafcs.h"
#include "characters/drone.h"
#include "characters/explosive_barrel.h"
#include "characters/hanging_load.h"
#include "characters/mission4.h"
#include "characters/mission_completion_script.h"
#include "characters/on_enable_script.h"
#include "characters/prisoner_guard.h"
#include "characters/ragdoll.h"
#include "characters/tough_target.h"
#include "characters/tutorial_script.h"
#include "characters/zombie.h"
#include "platform/runtime/classes.h"

namespace longshot {

// Ties each scene-file name to the C++ class made for it. The name is plain text that the compiler
// cannot check against the type, so a wrong pairing still builds. When a C++ class is renamed, its
// text must stay as it is, or scenes that use the old name no longer match.
void registerCharactersClasses(ClassRegistry& registry) {
    registry.add<CharacterGenericHandler>("CharacterGenericHandler");
    registry.add<BezierMover>("BezierMover");
    // BezierMover finds its waypoints by looking for this class on its container object, so a
    // scene with a path needs both names registered.
    registry.add<AIWayPoints>("AIWayPoints");
    registry.add<MissionCompletionScript>("MissionCompletionScript");
    registry.add<Chapter1CompletionHandler>("Chapter1CompletionHandler");
    registry.add<Mission4>("Mission4");
    registry.add<BossCarScript>("BossCarScript");
    registry.add<DoNotKillCafcs>("DoNotKillCafcs");
    registry.add<OnEnableScript>("OnEnableScript");
    registry.add<Characters_AI>("Characters_AI");
    registry.add<Ragdoll>("Ragdoll");
    registry.add<RagdollHandler>("RagdollHandler");
    registry.add<TutorialScript>("TutorialScript");
    registry.add<ExplosiveBarrel>("ExplosiveBarrel");
    // Refers to a CharacterGenericHandler as its stopper, so scenes that set one depend on that
    // entry as well.
    registry.add<ArrivalFailure>("ArrivalFailure");
    registry.add<ToughTarget>("ToughTarget");
    registry.add<Drone>("Drone");
    registry.add<HangingLoad>("HangingLoad");
    registry.add<PrisonerGuard>("PrisonerGuard");
    registry.add<Zombie>("Zombie");
}

}  // namespace longshot
