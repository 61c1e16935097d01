// Objects: the nodes of a scene's tree, with a name, tag, shown flag, transform and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace longshot {

class Behaviour;
class Scene;

class Object : public Trackable {
public:
    Object(Scene& scene, std::string name);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The names from the scene root down to this object, joined by '/'.
    std::string path() const;

    std::string tag;
    int layer = 0;

    // Shown flags: its own, and in the hierarchy (itself and every parent shown).
    bool shownSelf() const { return shownSelf_; }
    bool shown() const { return shownInHierarchy_; }
    void setShown(bool shown);

    // Local transform, relative to the parent.
    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;
    void setLocalPosition(glm::vec3 position) {
        localPosition_ = position;
        moved();
    }
    void setLocalRotation(glm::quat rotation) {
        localRotation_ = glm::normalize(rotation);
        moved();
    }
    void setLocalScale(glm::vec3 scale) {
        localScale_ = scale;
        moved();
    }
    void setLocalEulerAngles(glm::vec3 degrees);

    // World transform.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    void setPosition(glm::vec3 position);
    void setRotation(glm::quat rotation);
    void setEulerAngles(glm::vec3 degrees);
    glm::mat4 worldMatrix() const;
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;
    // The product of the local scales from the root down to this object.
    glm::vec3 worldScale() const;

    // Turns so that forward points at `target`.
    void lookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
    // Turns by Euler degrees about the object's own axes.
    void rotate(glm::vec3 degrees);
    void translate(glm::vec3 offset) { setLocalPosition(localPosition_ + offset); }

    // Tree. Changing the parent keeps the world position and rotation unless told otherwise.
    Object* parent() const { return parent_; }
    void setParent(Object* newParent, bool keepWorldTransform = true);
    std::size_t childCount() const { return children_.size(); }
    Object* child(std::size_t index) const;
    // A descendant by a relative path of names ("Panel/Button"); hidden ones too.
    Object* find(std::string_view path) const;
    bool isDescendantOf(const Object* ancestor) const;

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        addComponent(std::move(component));
        return added;
    }
    Component& addComponent(std::unique_ptr<Component> component);
    void removeComponent(Component& component);

    // The first component of kind T. Looked up once per kind until components come or go:
    // the frame asks the same objects for the same kinds over and over.
    template <class T>
    T* get() const {
        const std::type_info* kind = &typeid(T);
        for (const FoundComponent& found : found_)
            if (found.kind == kind) return static_cast<T*>(found.component);
        T* first = nullptr;
        for (const auto& c : components_)
            if ((first = dynamic_cast<T*>(c.get()))) break;
        found_.push_back({kind, const_cast<void*>(static_cast<const void*>(first))});
        return first;
    }
    template <class T>
    T* getInChildren() const {
        if (T* found = get<T>()) return found;
        for (const auto& c : children_)
            if (T* found = c->getInChildren<T>()) return found;
        return nullptr;
    }
    template <class T>
    void collectInChildren(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
        for (const auto& c : children_) c->collectInChildren(out);
    }
    Component* componentByClassName(std::string_view className) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;

    void refreshShown(bool parentShown);
    // The local transform changed: the world transforms of this object and its descendants
    // are worked out again when next read, and components that hear moves are told. A stale
    // object's descendants are all stale, and were told when they became so.
    void moved();
    void refreshWorld() const;
    glm::quat parentRotation() const;

    Scene* scene_;
    std::string name_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // What get<T> found for each kind asked for (null: none), until components change. The
    // pointer is to the component as a T, kept as void so that any kind fits.
    struct FoundComponent {
        const std::type_info* kind;
        void* component;
    };
    mutable std::vector<FoundComponent> found_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 worldMatrix_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable bool worldStale_ = true;
    int movesHeard_ = 0;  // components on it that hear moves
    bool shownSelf_ = true;
    bool shownInHierarchy_ = true;
    bool destroyPending_ = false;
};

// The game's steps show and hide what the scene wired to them; a reference to nothing is left
// alone.
inline void setShown(const Ref<Object>& object, bool shown) {
    if (object) object->setShown(shown);
}
inline bool isShown(const Ref<Object>& object) {
    return object && object->shown();
}

}  // namespace longshot
