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


def person_part(part, collider_tag=None, clothes=None, colliders=True, cap=None):
    """One part of the person model as an object. Parts with a collider in the model get it,
    tagged as the model says or with `collider_tag`. The head gets a face (and `cap`)."""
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
    children = [person_part(child, collider_tag, clothes, colliders, cap)
                for child in part.get("children", [])]
    if part["name"] == "Head":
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
    """A star of flame at a muzzle, `size` across: a white-hot core in a soft glow, a tongue
    forward along the barrel and six points around it. Hidden until a shot shows it."""
    def flame(part, primitive, extent, colour, transparent=False, **placed):
        return obj(part, [component("MeshRenderer", primitive=primitive, size=extent,
                                    color=colour, unlit=True, transparent=transparent,
                                    castShadows=False, center=placed.pop("center", None))],
                   **placed)
    s = size
    points = [flame(f"Point{i}", "box", [0.12 * s, 1.1 * s, 0.04 * s], "#FFC44A",
                    center=[0, 0.55 * s, 0], rotation=(0, 0, i * 60 + 30)) for i in range(6)]
    return obj(name, position=position, shown=False, children=[
        flame("Glow", "sphere", [1.7 * s] * 3, "#FFB03058", transparent=True),
        flame("Core", "sphere", [0.5 * s, 0.5 * s, 0.8 * s], "#FFF6D0"),
        flame("Tongue", "cone", [0.4 * s, 1.7 * s, 0.4 * s], "#FFD770",
              position=(0, 0, 0.85 * s), rotation=(90, 0, 0)),
        *points])


def carried_rifle():
    flash = muzzle_flash("MuzzleFlash", 0.3, (0, 0, 0.55))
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
    # The tinted body with a pointed metal nose, both along the flight (the cone's apex ahead).
    nose = obj("Nose", [component("MeshRenderer", primitive="cone", size=[0.026, 0.036, 0.026],
                                  color="#D8CFB8")], position=(0, 0.045, 0))
    mesh = obj("Mesh", [component("MeshRenderer", primitive="cylinder", size=[0.026, 0.054, 0.026])],
               rotation=(90, 0, 0), children=[nose])
    # A thin streak that tapers to nothing behind the bullet (the cone's apex turned back),
    # ending ahead of the chase camera so that it never sweeps past the lens.
    trail = obj("Trail", [component("MeshRenderer", primitive="cone", size=[0.01, 0.75, 0.01],
                                    transparent=True, unlit=True, castShadows=False)],
                position=(0, 0, -0.375), rotation=(-90, 0, 0))
    flight_camera = obj("FlightCamera", [component("Camera", fieldOfView=40, depth=1, nearClip=0.05),
                                         component("BulletChaseCamera")],
                        position=(0.18, 0.07, -0.9))
    flying = obj("Bullet", [
        component("BoxCollider", trigger=True, size=[0.1, 0.1, 0.3]),
        component("RigidBody", kinematic=True, useGravity=False),
        component("AudioSource", clip="bullet_flight", playOnShow=True, loop=True),
        component("Action_Bullet", bulletMesh="@./Bullet/Mesh", effectCam="@./ImpactCamera:Camera",
                  impactEffect="impact", bloodeffect="blood", bulletBack="@./Bullet/Mesh:MeshRenderer",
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


def all_templates(content_dir):
    """Template file name -> description."""
    with open(os.path.join(content_dir, "models", "person.json")) as f:
        model = json.load(f)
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
        "explosion": obj("Explosion", [component("ParticleEmitter", preset="explosion"),
                                       component("AudioSource", clip="explosion", playOnShow=True)]),
    }
