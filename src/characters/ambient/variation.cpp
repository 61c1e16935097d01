/*
 * Makes one-off changes at scene start: a random speed for the default clip, a random turn, and a
 * sorting layer for particles. Nothing here runs per frame, so the values are drawn once per scene
 * start. An object without the animation player or emitter is left alone.
 */
#include "characters/ambient/variation.h"

#include "platform/runtime/animation.h"
#include "platform/runtime/behaviour.h"
#include "platform/runtime/render.h"

namespace longshot {

void Red_animSpeedRandomizer::describe(ClassTable<Red_animSpeedRandomizer>& t) {
    t.field("minSpeed", &Red_animSpeedRandomizer::minSpeed);
    t.field("maxSpeed", &Red_animSpeedRandomizer::maxSpeed);
}

void Red_animSpeedRandomizer::onSceneStart() {
    if (auto* player = object().get<AnimationPlayer>())
        player->setSpeed(player->defaultClip, randomRange(minSpeed, maxSpeed));
}

void Red_randomRotation::describe(ClassTable<Red_randomRotation>& t) {
    t.field("rotationMaxX", &Red_randomRotation::rotationMaxX);
    t.field("rotationMaxY", &Red_randomRotation::rotationMaxY);
    t.field("rotationMaxZ", &Red_randomRotation::rotationMaxZ);
}

void Red_randomRotation::onSceneStart() {
    // A relative turn, so the placed rotation still counts. With the default limits x and z draw
    // from a zero-width range and only y changes.
    object().rotate({randomRange(-rotationMaxX, rotationMaxX),
                     randomRange(-rotationMaxY, rotationMaxY),
                     randomRange(-rotationMaxZ, rotationMaxZ)});
}

void ParticleFix::onSceneStart() {
    if (auto* emitter = object().get<ParticleEmitter>()) emitter->sortingLayer = "ParticleLayer";
}

}  // namespace longshot
