// A mark over the head of each living target in view, for players who cannot tell the target's
// red cap from the grey streets: a shape, not a colour, drawn at the same size on the screen at
// every zoom. Shown only while the "targetmarks" setting is on. The targets are those whose
// deaths win the level (the completion check's), whatever kind they are: men, drones, zombies,
// barrels. A mark stands over the highest of the target's hit parts (those tagged "head" or
// "body") while the view sees one of those parts: not behind a wall, off the screen, outside
// the scope's window, nor once he is dead or hidden; and none while the player's view is not
// the one shown. The marks' canvas is drawn before the mission's: the crosshair, the scope's
// picture, the controls and the panels all lie over them.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/render.h"

namespace longshot {

class CharacterGenericHandler;
class MissionCompletionScript;

class TargetMarks : public Behaviour {
public:
    // The marks, anchored by the behaviour at the point over a head; each one's own rectangle
    // says how far above the point it stands.
    std::vector<Ref<Object>> marks;
    Ref<MissionCompletionScript> completion;
    Ref<Camera> view;          // the player's
    Ref<Object> scopePanel;    // while it shows, only the scope's window is seen
    float scopeShare = 0.88f;  // the window's radius, of half the screen's height

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<TargetMarks>& t);

private:
    // The point over the target's head where his mark stands, while the view sees him.
    std::optional<glm::vec3> markedPoint(const CharacterGenericHandler& target) const;
    void hideFrom(std::size_t first);
};

}  // namespace longshot
