// Spawning a dying person's ragdoll and laying its blood pool.
#include "characters/ragdoll.h"

#include "platform/runtime/behaviour.h"
#include "platform/runtime/physics.h"
#include "platform/runtime/render.h"

namespace longshot {

namespace {
const Object* findByName(const Object& tree, const std::string& name) {
    if (tree.name() == name) return &tree;
    for (std::size_t i = 0; i < tree.childCount(); ++i)
        if (const Object* found = findByName(*tree.child(i), name)) return found;
    return nullptr;
}

// A shape that only dresses its part (hair, a cap, the eyes): it has its mesh and nothing else.
bool isDressing(const Object& object) {
    return object.childCount() == 0 && object.components().size() == 1 &&
           object.get<MeshRenderer>() != nullptr;
}

// One ragdoll serves every kind of person: each part wears the colour of the person's part of
// the same name (a civilian's shirt, a target's jacket) and carries its dressing, so that the
// man in the red cap still wears it when he falls.
void wearLookOf(Object& part, const Object& person, const Object& ragdoll) {
    const std::size_t ownChildren = part.childCount();
    if (const Object* match = findByName(person, part.name())) {
        if (const MeshRenderer* worn = match->get<MeshRenderer>()) {
            if (auto* mesh = part.get<MeshRenderer>()) mesh->color = worn->color;
        }
        for (std::size_t i = 0; i < match->childCount(); ++i) {
            const Object& dressing = *match->child(i);
            if (!dressing.shownSelf() || !isDressing(dressing) ||
                findByName(ragdoll, dressing.name()))
                continue;
            Object& carried = part.scene().createObject(dressing.name(), &part);
            carried.setLocalPosition(dressing.localPosition());
            carried.setLocalRotation(dressing.localRotation());
            carried.setLocalScale(dressing.localScale());
            carried.add<MeshRenderer>(*dressing.get<MeshRenderer>());
        }
    }
    for (std::size_t i = 0; i < ownChildren; ++i) wearLookOf(*part.child(i), person, ragdoll);
}
}  // namespace

Object& spawnRagdoll(Scene& scene, const Template& ragdoll, const Object& person) {
    Object& copy = scene.spawn(ragdoll, person.position(), person.rotation());
    if (auto* rig = copy.get<RagdollRig>()) {
        for (std::size_t i = 0; i < copy.childCount(); ++i)
            wearLookOf(*copy.child(i), person, copy);
        rig->matchPose(person);
        // The template pushes in the person's own frame (a shot man falls backwards).
        rig->spawnImpulse = person.rotation() * rig->spawnImpulse;
    }
    return copy;
}

void Ragdoll::onSceneStart() {
    start(ShowBlood());
}

Routine Ragdoll::ShowBlood() {
    co_await seconds(kBloodSeconds);
    if (!blood) co_return;
    blood->setShown(true);
    if (!bloodPoint) co_return;
    const glm::vec3 point = bloodPoint->position();
    blood->setPosition({point.x, point.y - kPoolBelowPoint, object().position().z});
}

void Ragdoll::describe(ClassTable<Ragdoll>& t) {
    describeBloodPool(t);
}

void RagdollHandler::onSceneStart() {
    if (blood) {
        blood->setParent(nullptr);
        blood->setRotation(rotationFromEuler({90.0f, 0.0f, 0.0f}));
    }
    start(ShowBlood());
}

Routine RagdollHandler::ShowBlood() {
    co_await seconds(kBloodSeconds);
    if (!blood) co_return;
    if (bloodPoint) blood->setPosition(bloodPoint->position());
    blood->setShown(true);
}

void RagdollHandler::describe(ClassTable<RagdollHandler>& t) {
    describeBloodPool(t);
}

}  // namespace longshot
