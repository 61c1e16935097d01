/*
 * Moves, shows and re-parents the nodes of a scene's tree and works out their world transforms.
 * Setters of the local transform end in moved(), which marks the object and its descendants stale;
 * the next world getter calls refreshWorld(), which climbs to the nearest up-to-date ancestor and
 * multiplies back down. Shown flags are pushed instead: refreshShown() walks down at once and has
 * the scene activate or deactivate behaviours. Changes to the tree, the shown state or the
 * components are reported to the scene through noteChange().
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/space.h"

namespace longshot {

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

// Children go first, while this object's components still exist. Its own components are then all
// unregistered, last added first, before any is freed, so an onDetach() hook can still reach its
// siblings.
Object::~Object() {
    children_.clear();
    for (auto it = components_.rbegin(); it != components_.rend(); ++it)
        scene_->unregisterComponent(**it);
    components_.clear();
}

std::string Object::path() const {
    return parent_ ? parent_->path() + '/' + name_ : name_;
}

void Object::setShown(bool shown) {
    shownSelf_ = shown;
    refreshShown(parent_ ? parent_->shownInHierarchy_ : true);
}

void Object::refreshShown(bool parentShown) {
    const bool now = shownSelf_ && parentShown;
    // An unchanged result cannot alter anything below, so the walk stops. Showing a parent, for
    // example, leaves a child whose shownSelf_ is false, and its whole subtree, untouched.
    if (now == shownInHierarchy_) return;
    shownInHierarchy_ = now;
    scene_->noteChange();
    // Index loops: a hook may add components or children while this runs.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        component.onShownChanged();
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
            if (now)
                scene_->activate(*behaviour);
            else
                scene_->deactivate(*behaviour);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshShown(now);
}

glm::vec3 Object::localEulerAngles() const {
    return eulerFromRotation(localRotation_);
}
void Object::setLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = rotationFromEuler(degrees);
    moved();
}

void Object::moved() {
    // Comes before the stale check, so this object's own components hear each change even if
    // nobody has read the world transform since the last one.
    if (movesHeard_ > 0)
        for (const auto& c : components_) c->onMoved();
    if (worldStale_) return;
    worldStale_ = true;
    for (const auto& c : children_) c->moved();
}

void Object::refreshWorld() const {
    if (!worldStale_) return;
    glm::mat4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = glm::vec4(localPosition_, 1.0f);
    if (parent_) {
        // The parent is brought up to date first, so no object becomes fresh under a stale parent;
        // moved() relies on that when it stops at a stale object.
        parent_->refreshWorld();
        worldMatrix_ = parent_->worldMatrix_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // Multiplied axis by axis, ignoring rotation: under a parent scaled (2, 1, 1), an unscaled
        // child turned 90 degrees about z still reports (2, 1, 1), though the matrix stretches its
        // local y.
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        worldMatrix_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldStale_ = false;
}

glm::quat Object::parentRotation() const {
    return parent_ ? parent_->rotation() : glm::quat(1, 0, 0, 0);
}

glm::mat4 Object::worldMatrix() const {
    refreshWorld();
    return worldMatrix_;
}

glm::vec3 Object::worldScale() const {
    refreshWorld();
    return worldScale_;
}

glm::vec3 Object::position() const {
    refreshWorld();
    return glm::vec3(worldMatrix_[3]);
}
glm::quat Object::rotation() const {
    refreshWorld();
    return worldRotation_;
}
glm::vec3 Object::eulerAngles() const {
    return eulerFromRotation(rotation());
}

void Object::setPosition(glm::vec3 position) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}
void Object::setRotation(glm::quat rotation) {
    // Solves parentRotation * local = rotation for the local part.
    localRotation_ = glm::normalize(glm::inverse(parentRotation()) * rotation);
    moved();
}
void Object::setEulerAngles(glm::vec3 degrees) {
    setRotation(rotationFromEuler(degrees));
}

glm::vec3 Object::forward() const {
    return rotation() * kForward;
}
glm::vec3 Object::right() const {
    return rotation() * kRight;
}
glm::vec3 Object::up() const {
    return rotation() * kUp;
}

glm::vec3 Object::transformPoint(glm::vec3 local) const {
    return glm::vec3(worldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Object::inverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(glm::inverse(worldMatrix()) * glm::vec4(world, 1.0f));
}

void Object::lookAt(glm::vec3 target, glm::vec3 worldUp) {
    setRotation(lookRotation(target - position(), worldUp));
}

void Object::rotate(glm::vec3 degrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's. Normalizing keeps rounding from piling up over many small turns.
    localRotation_ = glm::normalize(localRotation_ * rotationFromEuler(degrees));
    moved();
}

void Object::setParent(Object* newParent, bool keepWorldTransform) {
    if (newParent == parent_) return;
    // A cycle would detach the subtree from the roots and make the walks up the parents endless.
    if (newParent && (newParent == this || newParent->isDescendantOf(this))) {
        logError("cannot put " + path() + " under its own descendant " + newParent->path());
        return;
    }
    // Read before the tree changes, since afterwards these getters would answer for the new
    // parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 scale = worldScale();

    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it =
        std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is taken out of the slot first; erasing it while it still held the pointer would
    // delete this object.
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    (newParent ? newParent->children_ : scene_->roots_).push_back(std::move(self));
    parent_ = newParent;
    scene_->noteChange();
    moved();

    if (keepWorldTransform) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3. The floor keeps a
        // parent scale of 0 from causing a division by zero.
        const glm::vec3 parentScale = parent_ ? parent_->worldScale() : glm::vec3(1.0f);
        setLocalScale(scale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
    // Left until last so that the hooks it sets off see the new parent and the final transform.
    refreshShown(parent_ ? parent_->shownInHierarchy_ : true);
}

Object* Object::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        // For "Panel/Button" the first pass looks for "Panel" and leaves "Button"; the second
        // finds no slash, takes the whole rest and empties the path. An empty path returns the
        // object itself.
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name_ == name) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

bool Object::isDescendantOf(const Object* ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

Component& Object::addComponent(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& added = *component;
    if (added.hearsMoves()) ++movesHeard_;
    components_.push_back(std::move(component));
    // A remembered "none" for some kind may no longer hold, so get<T>() has to search again.
    found_.clear();
    scene_->noteChange();
    // Registering may run hooks at once, so the owner, the component list and the lookup cache
    // must already be in order.
    scene_->registerComponent(added);
    return added;
}

void Object::removeComponent(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) return;
    if (component.hearsMoves()) --movesHeard_;
    scene_->unregisterComponent(component);
    // Freed at the end of the frame, like destroyed objects, so callers up the stack are safe.
    scene_->removedComponents_.push_back(std::move(*it));
    components_.erase(it);
    found_.clear();
    scene_->noteChange();
}

Component* Object::componentByClassName(std::string_view className) const {
    for (const auto& c : components_)
        if (c->className() == className) return c.get();
    return nullptr;
}

}  // namespace longshot
