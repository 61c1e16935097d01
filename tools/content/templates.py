"""The templates the chapter-one scene places and spawns: the kinds of person, the car, the
bullet and the effects. The ragdoll and its blood pool are kept by hand in content/templates.
"""
import json
import os

from scene_json import component, obj

# Clothes of the people who are not targets, by body part of the person model.
CIVILIAN_CLOTHES = {"Torso": "#D8D4C8", "UpperArm.L": "#D8D4C8", "UpperArm.R": "#D8D4C8",
                    "Pelvis": "#3C4656", "UpperLeg.L": "#3C4656", "UpperLeg.R": "#3C4656"}


# Passers-by dress in blues and greys, never in the targets' red.
WANDERER_CLOTHES = {"Torso": "#56789C", "UpperArm.L": "#56789C", "UpperArm.R": "#56789C",
                    "Pelvis": "#4A4A52", "UpperLeg.L": "#4A4A52", "UpperLeg.R": "#4A4A52"}
# What marks a target: a red cap (the briefing and the hints call him "the man in the red cap").
TARGET_CAP = "#D0302A"


def face_detail(name, primitive, size, position, colour):
    return obj(name, [component("MeshRenderer", primitive=primitive, size=size, color=colour,
                                castShadows=False)], position=position)


def face(cap=None):
    """Hair or a cap, eyes, nose and mouth, placed on the head part (its pivot at the neck)."""
    top = ([face_detail("Cap", "cylinder", [0.27, 0.09, 0.27], (0, 0.245, 0), cap),
            face_detail("Brim", "box", [0.2, 0.025, 0.13], (0, 0.21, 0.12), cap)] if cap else
           [face_detail("Hair", "sphere", [0.255, 0.15, 0.265], (0, 0.215, -0.012), "#3A2A1E")])
    return top + [
        face_detail("EyeL", "sphere", [0.035, 0.035, 0.02], (-0.05, 0.15, 0.117), "#1A1A1A"),
        face_detail("EyeR", "sphere", [0.035, 0.035, 0.02], (0.05, 0.15, 0.117), "#1A1A1A"),
        face_detail("Nose", "box", [0.03, 0.05, 0.03], (0, 0.12, 0.125), "#B5866A"),
        face_detail("Mouth", "box", [0.07, 0.012, 0.01], (0, 0.075, 0.118), "#7A3A30")]


def person_part(part, collider_tag=None, clothes=None, colliders=True, cap=None, dressing=None):
    """One part of the person model as an object. Parts with a collider in the model get it,
    tagged as the model says or with `collider_tag`. `dressing` maps a part's name to what it
    wears besides its shape; without it the head gets a face (and `cap`)."""
    described = obj(part["name"], position=part.get("position", [0, 0, 0]),
                    rotation=part.get("rotation") or None)
    shape = part.get("shape") or "none"
    components = []
    if shape != "none":
        offset = part.get("offset", [0, 0, 0])
        colour = (clothes or {}).get(part["name"], part.get("colour", "#808080"))
        components.append(component("MeshRenderer", primitive=shape, size=part["size"],
                                    center=offset, color=colour))
        if colliders and part.get("collider"):
            described["tag"] = collider_tag or part["collider"]
            if shape == "sphere":
                components.append(component("SphereCollider", radius=max(part["size"]) / 2,
                                            center=offset))
            else:
                components.append(component("BoxCollider", size=part["size"], center=offset))
    if components:
        described["components"] = components
    children = [person_part(child, collider_tag, clothes, colliders, cap, dressing)
                for child in part.get("children", [])]
    if dressing is not None:
        children += dressing.get(part["name"], [])
    elif part["name"] == "Head":
        children += face(cap)
    if children:
        described["children"] = children
    return described


def blob_shadow(size):
    """A soft dark disc on the ground, for the quality levels that draw no shadows."""
    return obj("BlobShadow", [component("MeshRenderer", primitive="cylinder",
                                        size=[size[0], 0.01, size[1]], color="#0000006E",
                                        transparent=True, unlit=True, castShadows=False,
                                        shadowStandIn=True)], position=(0, 0.03, 0))


def muzzle_flash(name, size, position):
    """A flash at a muzzle, `size` across: a white-hot core in a faint glow, a short tongue
    forward along the barrel and four thin spikes round it. Hidden until a shot shows it."""
    def flame(part, primitive, extent, colour, transparent=False, **placed):
        return obj(part, [component("MeshRenderer", primitive=primitive, size=extent,
                                    color=colour, unlit=True, transparent=transparent,
                                    castShadows=False, center=placed.pop("center", None))],
                   **placed)
    s = size
    # Cones along their own y, apex out, turned to stand round the barrel (which runs along z).
    spikes = [flame(f"Spike{i}", "cone", [0.09 * s, 0.6 * s, 0.09 * s], "#FFC64E",
                    center=[0, 0.3 * s, 0], rotation=(0, 0, i * 90 + 45)) for i in range(4)]
    return obj(name, position=position, shown=False, children=[
        flame("Glow", "sphere", [1.0 * s] * 3, "#FFB84048", transparent=True),
        flame("Core", "sphere", [0.34 * s, 0.34 * s, 0.5 * s], "#FFF6D8"),
        flame("Tongue", "cone", [0.26 * s, 1.0 * s, 0.26 * s], "#FFD878",
              position=(0, 0, 0.5 * s), rotation=(90, 0, 0)),
        *spikes])


def muzzle_smoke(name, flash, position):
    """The puff a shot leaves at the muzzle: grey puffs drifting forward and up from it after
    the flash at `flash` (`MuzzleSmoke` hides them until then)."""
    puffs = [((0.0, 0.02, 0.16), 0.12), ((0.03, 0.05, 0.3), 0.17), ((-0.03, 0.08, 0.42), 0.21),
             ((0.02, 0.13, 0.24), 0.16), ((-0.02, 0.16, 0.5), 0.26)]
    return obj(name, [component("MuzzleSmoke", flash=flash)], position=position, children=[
        obj(f"Puff{i}", [component("MeshRenderer", primitive="sphere", size=[size] * 3,
                                   color="#C2C0BAA0", transparent=True, castShadows=False)],
            position=place, shown=False)
        for i, (place, size) in enumerate(puffs)])


def carried_rifle():
    # Large enough to be seen from the player's rooftop.
    flash = muzzle_flash("MuzzleFlash", 0.5, (0, 0, 0.55))
    return obj("Rifle", position=(0.25, 1.25, 0.25), children=[
        obj("Gun", [component("MeshRenderer", size=[0.06, 0.08, 0.9], color="#202020")]), flash])


def target_person(model, name, character_class, armed):
    """A target: the person model with "body" and "head" colliders and the target's behaviour."""
    handler = component("CharacterGenericHandler", characterClass=character_class,
                        releventState="idle", thisRagdoll="ragdoll", soldierType="stopper",
                        muzzleFlash="@./Rifle/MuzzleFlash" if armed else None)
    parts = [person_part(part, cap=TARGET_CAP) for part in model["parts"]] + [blob_shadow((0.75, 0.75))]
    if armed:
        parts.append(carried_rifle())
    return obj(name, [handler, component("BezierMover", speed=1),
                      component("AnimationPlayer", clipSet="person",
                                defaultClip="rifleidle" if armed else "idle")],
               children=parts)


def civilian(model):
    """A protected person: shooting him fails the mission."""
    protected = component("DoNotKillCafcs", currentState="idle", ralaventRagdoll="ragdoll")
    parts = [person_part(part, "pedestrian", CIVILIAN_CLOTHES) for part in model["parts"]]
    parts.append(blob_shadow((0.75, 0.75)))
    return obj("Civilian", [protected, component("BezierMover", speed=1),
                            component("AnimationPlayer", clipSet="person", defaultClip="idle")],
               children=parts)


def wanderer(model):
    """A background person who strolls about the walkable ground. He has no colliders, so he
    never stands between the rifle and a target."""
    parts = [person_part(part, clothes=WANDERER_CLOTHES, colliders=False)
             for part in model["parts"]] + [blob_shadow((0.75, 0.75))]
    return obj("Wanderer", [component("NavAgent", speed=1.2, angularSpeed=240),
                            component("Characters_AI", wanderRadius=12),
                            component("AnimationPlayer", clipSet="person", defaultClip="walk")],
               children=parts)


def car():
    """A saloon that drives on the walkable ground to its stop (its script is set per mission)."""
    body = component("MeshRenderer", size=[1.8, 0.8, 4.2], center=[0, 0.6, 0], color="#1A1A1E")
    cabin = obj("Cabin", [component("MeshRenderer", size=[1.6, 0.6, 2.2], color="#20242C")],
                position=(0, 1.3, -0.3))
    wheels = [obj(f"Wheel{i}", [component("MeshRenderer", primitive="cylinder", size=[0.6, 0.25, 0.6],
                                          color="#101010")],
                  position=(x, 0.3, z), rotation=(0, 0, 90))
              for i, (x, z) in enumerate([(-0.9, 1.3), (0.9, 1.3), (-0.9, -1.3), (0.9, -1.3)])]
    return obj("Car", [body, component("BoxCollider", size=[1.8, 1.6, 4.2], center=[0, 0.8, 0]),
                       component("NavAgent", speed=10, angularSpeed=180)],
               children=[cabin, blob_shadow((2.3, 4.7))] + wheels)


def bullet():
    # A cartridge along the flight (+z), seen large by the chase camera: a brass case with its
    # rim, shoulder and neck, a copper tip, and at its back the tracer's glow, which the colour
    # pairs tint. The holder "Mesh" is not turned, so the spin about its forward is a spin about
    # the flight, not a tumble; its pieces are turned from the primitives' own y.
    def piece(name, primitive, diameter, length, front, colour, **fields):
        return obj(name, [component("MeshRenderer", primitive=primitive,
                                    size=[diameter, length, diameter], color=colour,
                                    castShadows=False, **fields)],
                   position=(0, 0, front - length / 2), rotation=(90, 0, 0))
    brass, dark_brass, copper = "#BE9A42", "#86682C", "#B4643A"
    mesh = obj("Mesh", children=[
        piece("Tracer", "cylinder", 0.014, 0.004, -0.05, "#FF8C00", unlit=True),
        piece("Rim", "cylinder", 0.025, 0.005, -0.046, dark_brass),
        piece("Case", "cylinder", 0.024, 0.056, 0.01, brass, emissive="#1A1406"),
        piece("Shoulder", "cone", 0.024, 0.02, 0.03, brass, emissive="#1A1406"),
        piece("Neck", "cylinder", 0.016, 0.016, 0.026, brass, emissive="#1A1406"),
        piece("Tip", "cone", 0.016, 0.034, 0.06, copper, emissive="#1C0C04")])
    # A thin streak that tapers to nothing behind the bullet (the cone's apex turned back),
    # ending ahead of the chase camera so that it never sweeps past the lens.
    trail = obj("Trail", [component("MeshRenderer", primitive="cone", size=[0.005, 0.75, 0.005],
                                    transparent=True, unlit=True, castShadows=False)],
                position=(0, 0, -0.05 - 0.375), rotation=(-90, 0, 0))
    flight_camera = obj("FlightCamera", [component("Camera", fieldOfView=40, depth=1, nearClip=0.05),
                                         component("BulletChaseCamera")],
                        position=(0.18, 0.07, -0.9))
    flying = obj("Bullet", [
        component("BoxCollider", trigger=True, size=[0.1, 0.1, 0.3]),
        component("RigidBody", kinematic=True, useGravity=False),
        component("AudioSource", clip="bullet_flight", playOnShow=True, loop=True),
        component("Action_Bullet", bulletMesh="@./Bullet/Mesh", effectCam="@./ImpactCamera:Camera",
                  impactEffect="impact", bloodeffect="blood", bulletBack="@./Bullet/Mesh/Tracer:MeshRenderer",
                  trailColor="@./Bullet/Trail:MeshRenderer")],
        children=[mesh, trail, flight_camera])
    impact_camera = obj("ImpactCamera", [component("Camera", fieldOfView=40, depth=2, nearClip=0.05,
                                                     # The fall left of the crosshair, below the
                                                     # banner, clear of the controls.
                                                     lensShift=[-0.3, -0.1])],
                        position=(1.5, 1.2, -2.5), shown=False)
    return obj("BulletRig", children=[flying, impact_camera])


def particle_effect(name, preset):
    return obj(name, [component("ParticleEmitter", preset=preset)])


def person_model(content_dir):
    """The person model every kind of person is built on."""
    with open(os.path.join(content_dir, "models", "person.json")) as f:
        return json.load(f)


def all_templates(content_dir):
    """Template file name -> description."""
    model = person_model(content_dir)
    return {
        "person": target_person(model, "Person", 1, armed=False),
        "rifleman": target_person(model, "Rifleman", 2, armed=True),
        "civilian": civilian(model),
        "wanderer": wanderer(model),
        "car": car(),
        "bullet": bullet(),
        # Sparks from the point of contact, under a brief white flash; the thud of the hit and
        # the blast are heard as their copies appear.
        "impact": obj("Impact", [component("ParticleEmitter", preset="sparks"),
                                 component("AudioSource", clip="impact", playOnShow=True)],
                      children=[particle_effect("Flash", "flash")]),
        "dust": particle_effect("Dust", "dust"),
        "explosion": obj("Explosion", [component("ParticleEmitter", preset="explosion"),
                                       component("AudioSource", clip="explosion", playOnShow=True)]),
    }
