// Scenes: one screen of the game; owns its objects, their routines and delayed calls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/delayed_calls.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace longshot {

class World;

// Something a scene can make copies of (a bullet, a ragdoll, an effect).
class Template {
public:
    virtual ~Template() = default;
    virtual const std::string& name() const = 0;
    // Builds the copy under `parent` (a root when null); the scene runs its hooks afterwards.
    virtual Object& instantiate(Scene& scene, Object* parent) const = 0;
};

class Scene {
public:
    Scene(World& world, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // A new object, last among its siblings. Before `begin` and while a template is being
    // copied it stays silent; afterwards its behaviours are created as they are added.
    Object& createObject(std::string name, Object* parent = nullptr);

    // Runs onCreate and onShow of every shown object in file order.
    void begin();
    bool begun() const { return begun_; }

    // A copy of `source` placed at a world position and rotation, created at once; it starts
    // before its first frame.
    Object& spawn(const Template& source, glm::vec3 position, glm::quat rotation,
                  Object* parent = nullptr);

    // Destroys the object and its children at the end of the frame (or after a delay).
    void destroy(Object& object);
    void destroy(Object& object, double delaySeconds);

    // Look-ups. Tags find shown objects only; paths find hidden ones too. Tags are given as
    // objects are made: the first shown object with a tag is remembered until the scene notes a
    // change (or it loses the tag), so that asking every frame costs no walk over the scene.
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    Object* find(std::string_view path) const;
    std::size_t rootCount() const { return roots_.size(); }
    Object* root(std::size_t index) const { return roots_[index].get(); }

    // Grows with every change to what the scene holds and shows: an object created,
    // destroyed, put under another parent, shown or hidden, a component added, removed or
    // switched, and whatever else a component notes (a widget moved or resized). Equal counts
    // mean none of that happened in between; transforms are heard through Component::onMoved.
    std::uint64_t changeCount() const { return changeCount_; }
    void noteChange() { ++changeCount_; }

    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }

    // State that the game keeps for this scene alone, beside its objects: made on first use and
    // destroyed with the scene, after its objects.
    template <class T>
    T& state() {
        std::shared_ptr<void>& slot = states_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // The world's frame steps over this scene's behaviours, in scene order.
    void startPending();
    void runFixedStep();
    void runFrame();
    void runLateFrame();
    void destroyPending();

private:
    friend class Object;
    friend class Behaviour;

    void registerComponent(Component& component);
    void unregisterComponent(Component& component);
    void activate(Behaviour& behaviour);
    void deactivate(Behaviour& behaviour);
    void activateSubtree(Object& object);
    void attachSubtree(Object& object);
    bool hooksRunning() const { return begun_ && silentDepth_ == 0; }
    template <class Step>
    void forEachActive(Step step);

    World* world_;
    std::string name_;
    int buildIndex_;
    // Before the objects, so that it outlives them.
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Behaviour*> behaviours_;  // scene order; null where one was removed
    // Those of them that have started, in the same order: the ones the steps run. A scene
    // holds many that never start (hidden levels, closed panels).
    std::vector<Behaviour*> startedBehaviours_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    RoutineScheduler routines_;
    DelayedCalls delayedCalls_;
    bool begun_ = false;
    bool tearingDown_ = false;
    int silentDepth_ = 0;
    std::uint64_t changeCount_ = 0;
    struct TagFound {
        std::string tag;
        Ref<Object> object;  // null: no shown object had the tag
        std::uint64_t atChange = 0;
    };
    mutable std::vector<TagFound> tagsFound_;
    bool behavioursRemoved_ = false;
    std::vector<std::unique_ptr<Component>> removedComponents_;
};

}  // namespace longshot
