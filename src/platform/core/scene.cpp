/*
 * Owns a tree of objects and drives the life cycle of its behaviours. begin() attaches the
 * components and activates what is shown; from then on activate() and deactivate() send the
 * create, show and hide hooks, and startPending() sends the start hook and admits behaviours to
 * the frame steps. Destroyed objects are queued and leave in destroyPending(), while removed
 * behaviours turn to null in the lists so that running loops keep their indices. Tag lookups are
 * remembered for as long as the change count stands still.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/world.h"

namespace longshot {

Scene::Scene(World& world, std::string name, int buildIndex)
    : world_(&world),
      name_(std::move(name)),
      buildIndex_(buildIndex),
      routines_(world.clock()),
      delayedCalls_(world.clock()) {}

Scene::~Scene() {
    // Everything ends silently: routines first, since they may point at behaviours.
    tearingDown_ = true;
    routines_.stopAll();
    delayedCalls_.cancelAll();
    // Cleared here in the body because each object's destructor calls back into
    // unregisterComponent(), which needs the scene's members alive.
    roots_.clear();
}

Object& Scene::createObject(std::string name, Object* parent) {
    noteChange();
    auto object = std::make_unique<Object>(*this, std::move(name));
    Object& created = *object;
    if (parent) {
        created.parent_ = parent;
        // Set directly rather than through refreshShown(), since a new object has no components or
        // children to tell.
        created.shownInHierarchy_ = parent->shown();
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return created;
}

void Scene::attachSubtree(Object& object) {
    for (const auto& component : object.components()) {
        component->attached_ = true;
        component->onAttach();
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) attachSubtree(*object.child(i));
}

void Scene::begin() {
    // Systems learn of the components only now, so a scene loading in the background stays
    // out of the running scene's physics and drawing.
    for (std::size_t i = 0; i < roots_.size(); ++i) attachSubtree(*roots_[i]);
    // Set between two full passes: the tree is attached before the first behaviour is created, and
    // components that hooks add from here on are attached as they register.
    begun_ = true;
    for (std::size_t i = 0; i < roots_.size(); ++i) activateSubtree(*roots_[i]);
}

void Scene::activateSubtree(Object& object) {
    // Everything under a hidden object is hidden too, so the subtree is left alone; refreshShown()
    // activates its behaviours when it is shown.
    if (!object.shown()) return;
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        if (auto* behaviour = dynamic_cast<Behaviour*>(object.components_[i].get()))
            activate(*behaviour);
    for (std::size_t i = 0; i < object.children_.size(); ++i) activateSubtree(*object.children_[i]);
}

void Scene::activate(Behaviour& behaviour) {
    if (!hooksRunning() || !behaviour.object().shown()) return;
    if (!behaviour.created_) {
        // Flags are set before their hooks, so a hook that leads back here does not run twice.
        behaviour.created_ = true;
        behaviour.onCreate();
    }
    // Asked only after onCreate(), which may itself have changed the state. A behaviour that is
    // inactive on a shown object is therefore created but not shown.
    if (behaviour.activeNotified_ || !behaviour.isActive()) return;
    behaviour.activeNotified_ = true;
    behaviour.onShow();
    // One that is hidden and shown again before its start is queued twice; startPending() skips
    // the second entry by started_.
    if (!behaviour.started_) pendingStart_.push_back(&behaviour);
}

void Scene::deactivate(Behaviour& behaviour) {
    if (!hooksRunning()) return;
    if (behaviour.activeNotified_) {
        behaviour.activeNotified_ = false;
        behaviour.onHide();
    }
    // Routines stop only when the object is hidden; they run on when just the behaviour became
    // inactive. Delayed calls are left alone in both cases.
    if (!behaviour.object().shown()) {
        routines_.stopOwnedBy(&behaviour);
    }
}

void Scene::registerComponent(Component& component) {
    // Before begin() nothing is attached here, as begin() does it for the whole tree.
    if (begun_) {
        component.attached_ = true;
        component.onAttach();
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        behaviours_.push_back(behaviour);
        activate(*behaviour);
    }
}

void Scene::unregisterComponent(Component& component) {
    // Pairs each onDetach() with an earlier onAttach(), so components of a scene that has not
    // begun get neither.
    if (component.attached_) {
        component.attached_ = false;
        component.onDetach();
    }
    // A scene going away forgets nothing one by one.
    if (tearingDown_) return;
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) return;
    routines_.stopOwnedBy(behaviour);
    delayedCalls_.cancelOwnedBy(behaviour);
    // Replaced by null rather than erased, because startPending() may be going over this list by
    // index.
    std::replace(pendingStart_.begin(), pendingStart_.end(), behaviour,
                 static_cast<Behaviour*>(nullptr));
    // Spawned copies sit at the end, and they are the ones destroyed most.
    const auto forget = [&](std::vector<Behaviour*>& list) {
        auto it = std::find(list.rbegin(), list.rend(), behaviour);
        if (it == list.rend()) return;
        *it = nullptr;
        // Tells destroyPending() that there are null slots to close.
        behavioursRemoved_ = true;
    };
    forget(behaviours_);
    if (behaviour->started_) forget(startedBehaviours_);
}

Object& Scene::spawn(const Template& source, glm::vec3 position, glm::quat rotation,
                     Object* parent) {
    // Hooks wait until the copy is complete and placed, so onCreate() and onShow() already see its
    // final position. A counter rather than a flag lets spawns nest.
    ++silentDepth_;
    Object& copy = source.instantiate(*this, parent);
    copy.setPosition(position);
    copy.setRotation(rotation);
    --silentDepth_;
    if (hooksRunning()) activateSubtree(copy);
    return copy;
}

void Scene::destroy(Object& object) {
    if (object.destroyPending_) return;
    // Keeps the object from being queued twice. It stays in the tree and usable until
    // destroyPending().
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(&object);
}

void Scene::destroy(Object& object, double delaySeconds) {
    // The reference reads as missing if the object has gone by then. With a null owner, removing a
    // behaviour does not cancel the call.
    delayedCalls_.add(nullptr, delaySeconds, [this, target = Ref<Object>(&object)] {
        if (target) destroy(*target);
    });
}

void Scene::destroyPending() {
    std::vector<Ref<Object>> queue;
    // Objects that hooks destroy during the loop land in the emptied member queue and wait for the
    // next call, leaving the list being walked unchanged.
    queue.swap(destroyQueue_);
    for (const Ref<Object>& ref : queue) {
        Object* object = ref.get();
        if (!object) continue;  // went with a parent destroyed earlier in this list
        auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [object](const auto& p) { return p.get() == object; });
        // Taken out of the tree before it dies, so hooks run by its destructor no longer find it
        // among its siblings.
        std::unique_ptr<Object> doomed = std::move(*it);
        siblings.erase(it);
        noteChange();
    }
    removedComponents_.clear();
    if (behavioursRemoved_) {
        // Closing the gaps shifts indices, so this must not run from inside forEachActive() or its
        // steps.
        std::erase(behaviours_, nullptr);
        std::erase(startedBehaviours_, nullptr);
        behavioursRemoved_ = false;
    }
}

namespace {
void collectTagged(const Object& object, std::string_view tag, std::vector<Object*>& out,
                   bool firstOnly) {
    // A hidden object ends the search of its whole subtree. The walk is depth first, parents
    // before children, so the first hit is the first in tree order.
    if (!object.shown() || (firstOnly && !out.empty())) return;
    if (object.tag == tag) out.push_back(const_cast<Object*>(&object));
    for (std::size_t i = 0; i < object.childCount(); ++i)
        collectTagged(*object.child(i), tag, out, firstOnly);
}
}  // namespace

Object* Scene::findWithTag(std::string_view tag) const {
    auto known = std::find_if(tagsFound_.begin(), tagsFound_.end(),
                              [&](const TagFound& found) { return found.tag == tag; });
    if (known != tagsFound_.end() && known->atChange == changeCount_) {
        Object* object = known->object.get();
        // The tag is a public field that can change without being counted, so a remembered object
        // is checked again before it is returned.
        if (!object || (object->tag == tag && object->shown())) return object;
    }
    std::vector<Object*> found;
    for (const auto& root : roots_) {
        collectTagged(*root, tag, found, true);
        if (!found.empty()) break;
    }
    Object* first = found.empty() ? nullptr : found.front();
    // Each tag has one entry that is reused, so the list grows with the number of different tags,
    // not of lookups.
    if (known == tagsFound_.end())
        known = tagsFound_.insert(tagsFound_.end(), TagFound{std::string(tag), nullptr, 0});
    known->object = first;
    known->atChange = changeCount_;
    return first;
}

std::vector<Object*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    for (const auto& root : roots_) collectTagged(*root, tag, found, false);
    return found;
}

Object* Scene::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        // A root that lacks the rest of the path does not end the search, as a later root may have
        // the same name. For "Level/Door", each root called "Level" is asked for "Door".
        if (Object* found = root->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

template <class Step>
void Scene::forEachActive(Step step) {
    // Behaviours started meanwhile wait for the next step; removed ones read null.
    const std::size_t count = startedBehaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Asked at each turn, so a behaviour hidden or removed by an earlier one's step is passed
        // over in the same round.
        Behaviour* behaviour = startedBehaviours_[i];
        if (behaviour && behaviour->isActive()) step(*behaviour);
    }
}

void Scene::startPending() {
    bool anyStarted = false;
    // The size is read anew each time because onSceneStart() may spawn behaviours; those queued
    // meanwhile start in this same call.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* behaviour = pendingStart_[i];
        // One that is inactive now drops out of the queue with started_ still false, so activate()
        // queues it again when it is next shown.
        if (!behaviour || behaviour->started_ || !behaviour->isActive()) continue;
        behaviour->started_ = true;
        anyStarted = true;
        behaviour->onSceneStart();
    }
    pendingStart_.clear();
    // The steps go over the started ones in scene order; behaviours started in any order take
    // their places in it.
    if (!anyStarted) return;
    // Rebuilt from behaviours_, which is in order of registration: with A and C started and B
    // following later, the result is A, B, C rather than A, C, B.
    startedBehaviours_.clear();
    for (Behaviour* behaviour : behaviours_)
        if (behaviour && behaviour->started_) startedBehaviours_.push_back(behaviour);
}

void Scene::runFixedStep() {
    forEachActive([](Behaviour& b) { b.onFixedStep(); });
}
void Scene::runFrame() {
    forEachActive([](Behaviour& b) { b.onFrame(); });
}
void Scene::runLateFrame() {
    forEachActive([](Behaviour& b) { b.onLateFrame(); });
}

}  // namespace longshot
