// The per-mission completion check: the level is won on the first frame on which its targets
// are dead, as its campaign's rules say: every target listed for it among the fields below
// (chapter one's missions), or every target under its content; where the crate target runs,
// with the crate intact.
#pragma once

#include <span>
#include <vector>

#include "platform/runtime/behaviour.h"

namespace longshot {

class CharacterGenericHandler;

class MissionCompletionScript : public Behaviour {
public:
    using TargetField = Ref<CharacterGenericHandler> MissionCompletionScript::*;

    Ref<CharacterGenericHandler> mission1Char;
    Ref<CharacterGenericHandler> mission2Char;
    Ref<CharacterGenericHandler> mission3Char1;
    Ref<CharacterGenericHandler> mission3Char2;
    Ref<CharacterGenericHandler> mission3Char3;
    Ref<CharacterGenericHandler> mission4Char;
    Ref<CharacterGenericHandler> mission5Char;
    Ref<CharacterGenericHandler> mission6Char1;
    Ref<CharacterGenericHandler> mission6Char2;
    Ref<CharacterGenericHandler> mission6Char3;
    Ref<CharacterGenericHandler> mission7Char1;
    Ref<CharacterGenericHandler> mission7Char2;
    Ref<CharacterGenericHandler> mission8Char1;
    Ref<CharacterGenericHandler> mission8Char2;
    Ref<CharacterGenericHandler> mission8Char3;
    Ref<CharacterGenericHandler> mission9Char;
    Ref<CharacterGenericHandler> mission10Char1;
    Ref<CharacterGenericHandler> mission10Char2;
    Ref<CharacterGenericHandler> mission10Char3;
    Ref<CharacterGenericHandler> mission11Char;
    Ref<CharacterGenericHandler> mission12Char1;
    Ref<CharacterGenericHandler> mission12Char2;
    Ref<CharacterGenericHandler> mission13Char1;
    Ref<CharacterGenericHandler> mission13Char2;
    Ref<CharacterGenericHandler> mission13Char3;
    Ref<CharacterGenericHandler> mission14Char1;
    Ref<CharacterGenericHandler> mission14Char2;
    Ref<CharacterGenericHandler> mission15Char1;
    Ref<CharacterGenericHandler> mission15Char2;
    Ref<CharacterGenericHandler> mission16Char1;
    Ref<CharacterGenericHandler> mission16Char2;
    Ref<CharacterGenericHandler> mission17Char1;
    Ref<CharacterGenericHandler> mission17Char2;
    Ref<CharacterGenericHandler> mission17Char3;
    Ref<CharacterGenericHandler> mission17Char4;
    Ref<CharacterGenericHandler> mission18Char1;
    Ref<CharacterGenericHandler> mission18Char2;
    Ref<CharacterGenericHandler> mission18Char3;
    Ref<CharacterGenericHandler> mission18Char4;
    Ref<CharacterGenericHandler> mission18Char5;
    Ref<CharacterGenericHandler> mission19Char1;
    Ref<CharacterGenericHandler> mission19Char2;
    Ref<CharacterGenericHandler> mission19Char3;
    Ref<CharacterGenericHandler> mission20Char1;
    Ref<CharacterGenericHandler> mission20Char2;
    Ref<CharacterGenericHandler> mission20Char3;
    Ref<CharacterGenericHandler> mission21Char1;
    Ref<CharacterGenericHandler> mission21Char2;
    // The levels' content: element i belongs to level i + 1.
    std::vector<Ref<Object>> levels;

    void onFrame() override;

    // The fields of the targets that must be dead in the mission; empty outside 1..21.
    static std::span<const TargetField> targetsOf(int mission);
    // The targets whose deaths win the level being played, as its campaign's rules count them,
    // living or dead; those the scene leaves unwired are not among them.
    std::vector<CharacterGenericHandler*> targets() const;

    static void describe(ClassTable<MissionCompletionScript>& t);

private:
    bool contentTargetsDead(int level) const;
    bool listedTargetsDead(int level) const;
};

}  // namespace longshot
