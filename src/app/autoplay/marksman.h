// The autoplay's player: sits at the rifle and acts only through the controls a person has,
// the "cam" touch pad, the zoom slider and the fire button, as gestures of 1/40 s frames;
// slowed time goes by in longer frames of a normal frame's game time. It
// reads the scene as a player sees it (where the people are, what stands in the line of sight)
// to decide where to look, and leads a moving target by the trigger's delay.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/autoplay/mission_watch.h"
#include "platform/core/ref.h"
#include "platform/scripted/scripted_gestures.h"

namespace longshot {

class CharacterGenericHandler;
class Collider;
class DoNotKillCafcs;
class ScriptedGame;
class Object;
class Slider;

class Marksman {
public:
    // Game time of one frame, as the mission scenes ask for 40 frames a second.

    // At the rifle of the mission scene that is in the game's world now.
    Marksman(ScriptedGame& game, const MissionWatch& watch, int mission);

    // Whether the scene has the rifle, the pad, the zoom slider and the fire button.
    bool seated() const { return seatProblem_.empty(); }
    const std::string& seatProblem() const { return seatProblem_; }
    bool hasProtectedPerson() const { return !protectedPersons_.empty(); }
    // What the last gesture that went wrong reported (a covered slider, a missing button).
    const std::string& gestureProblem() const { return gestureProblem_; }

    // Each plays until the mission's end panel shows or the game time limit is reached.
    void playToWin();
    // One shot into the sky, then waiting for the mission to be lost.
    void playIdle();
    // Shoots a protected person.
    void playCivilian();

private:
    // A person the bot may aim at and the parts of him a shot can hit.
    struct Person {
        Ref<Object> object;
        Ref<CharacterGenericHandler> target;  // null for a protected person
        Ref<DoNotKillCafcs> protectedPerson;  // null for a target
        std::vector<Ref<Collider>> parts;
        bool headFirst = false;  // shot in the head even on the move: a zombie
    };
    // Where a person stood when last seen, to tell how he moves.
    struct Sighting {
        const Object* person = nullptr;
        glm::vec3 position{0.0f};
        double gameTime = 0.0;
    };

    void frames(int count);
    bool outOfTime() const;
    // The controls take touches: no bullet flight, no frozen scene, no end flag.
    bool controlsUp() const;
    void playShooting(const std::vector<Person>& people, bool chooseByUrgency);

    // The part of the person to shoot at that the line of sight reaches, head first on a
    // person standing still or a zombie; none while he is out of sight.
    const Collider* partInSight(const Person& person, glm::vec3 velocity) const;
    bool inSight(const Person& person, glm::vec3 point) const;
    static bool alive(const Person& person);
    // How fast the person moves, from where he was last seen; none on a first sighting.
    std::optional<glm::vec3> velocityOf(const Person& person);
    const Person* chooseTarget(const std::vector<Person>& people, bool byUrgency) const;
    // Brings the predicted point under the crosshair and fires; false when the person went
    // out of sight first.
    bool aimAndFire(const Person& person);

    void zoomFor(const Person& person);
    bool scoped() const;
    // Turns the view by dragging the pad; (yaw, pitch) in degrees, pitch down positive.
    void turnBy(glm::vec2 degrees);
    glm::vec2 turnTowards(glm::vec3 point) const;
    void fire();
    void noteGesture(std::string problem);

    ScriptedGame& game_;
    const MissionWatch& watch_;
    ScriptedGestures gestures_;
    std::string seatProblem_;
    std::string gestureProblem_;
    Ref<Object> lineOfSight_;
    Ref<Object> canvas_;
    Ref<Object> scopePanel_;
    Ref<Slider> zoomSlider_;
    std::string zoomPath_;
    std::string firePath_;
    std::vector<Person> targets_;
    std::vector<Person> protectedPersons_;
    std::optional<Sighting> lastSighting_;
    double startTime_ = 0.0;
    std::uint64_t startFrame_ = 0;
    double lastShotTime_ = -1e9;
};

}  // namespace longshot
