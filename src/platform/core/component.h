// Components: the parts attached to an object. Behaviours are components with game hooks;
// runtime parts (colliders, widgets, sound sources) are components too.
#pragma once

#include <string>

#include "platform/core/ref.h"

namespace longshot {

class Object;
class Scene;
class World;

class Component : public Trackable {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    // Whether the component has been added to an object yet.
    bool hasObject() const { return object_ != nullptr; }
    Scene& scene() const;
    World& world() const;

    // A component that is switched off takes no part in the game; its object stays.
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool on);

    // Runtime hooks for the systems behind a component: called when it joins a scene that has
    // begun (or when its scene begins), when it leaves, and when its object is shown or hidden.
    virtual void onAttach() {}
    virtual void onDetach() {}
    virtual void onShownChanged() {}
    // Called when its object's world transform changes, for components that said so with
    // `hearsMoves` before they were added: at every move of the object itself, and at the
    // first move of a parent after the object's transform was last read. A system that
    // mirrors where objects are learns which moved instead of looking at them all.
    virtual void onMoved() {}
    virtual bool hearsMoves() const { return false; }

    // The registered class name, set by whoever made the component (scene files).
    const std::string& className() const { return className_; }
    void setClassName(std::string name) { className_ = std::move(name); }

protected:
    // Something its scene shows changed (Scene::changeCount); nothing before it is added.
    void noteChange();

private:
    friend class Object;
    Object* object_ = nullptr;
    friend class Scene;
    bool enabled_ = true;
    bool attached_ = false;
    std::string className_;
};

}  // namespace longshot
