"""The destroyed city's people: the zombies (a boss among them), whose look and clips are their
own, and the passengers who sit in a car. Both are built on the person model, so that the
ragdoll a zombie falls as wears its rags and its grey-green skin.

A zombie reads as one at any zoom: arms held out in front (its clips), a forward lurch, skin
of a dead grey-green, clothes torn into hanging strips and dark with blood, pale eyes that
catch the dusk. The boss wears a long black coat and has red eyes.
"""
from scene_json import component, obj
from templates import blob_shadow, person_part

SKIN = "#7F9470"
SKIN_DARK = "#5E6E52"  # bruising, the scalp under what hair is left
BLOOD = "#4A1210"
EYES = "#E8E488"
BOSS_EYES = "#FF3A20"
SHIRT = "#5E5A4A"
TROUSERS = "#34383E"

# The shirts and trousers a zombie may still wear, by the index the level builder gives it.
OUTFITS = [("#5E5A4A", "#34383E"), ("#6A4A44", "#2F3440"), ("#8A887C", "#3C3A36"),
           ("#44505C", "#2A2A2A"), ("#6B6A3E", "#3A3228")]
CLOTHED_PARTS = ("Torso", "UpperArm.L", "UpperArm.R")
LEGGED_PARTS = ("Pelvis", "UpperLeg.L", "UpperLeg.R", "LowerLeg.L", "LowerLeg.R")


def clothes(shirt, trousers, skin=SKIN):
    """Colour of each part of the person model: a shirt, trousers, bare forearms and head."""
    worn = {part: shirt for part in CLOTHED_PARTS}
    worn.update({part: trousers for part in LEGGED_PARTS})
    worn.update({"Head": skin, "LowerArm.L": skin, "LowerArm.R": skin})
    return worn


def patch(name, size, position, colour, rotation=None, unlit=False):
    """A small flat piece on a part: a rag, a stain, a tear, an eye. It dresses the part only
    (no collider, no shadow), so the ragdoll carries it."""
    return obj(name, [component("MeshRenderer", size=list(size), color=colour, unlit=unlit or None,
                                castShadows=False)], position=position, rotation=rotation)


def eyes(colour):
    """Sunken sockets with a glint in each: the eyes are drawn unlit, so they show at dusk."""
    return [obj(f"Socket{side}", [component("MeshRenderer", primitive="sphere",
                                            size=[0.05, 0.04, 0.02], color="#1E1A16",
                                            castShadows=False)],
                position=(x, 0.15, 0.114))
            for side, x in (("L", -0.05), ("R", 0.05))] + [
        obj(f"Eye{side}", [component("MeshRenderer", primitive="sphere", size=[0.026, 0.02, 0.012],
                                     color=colour, unlit=True, castShadows=False)],
            position=(x, 0.15, 0.121))
        for side, x in (("L", -0.05), ("R", 0.05))]


def zombie_head(eye_colour, hair=True):
    """Pale eyes, a torn mouth, a wound over one ear and what hair is left."""
    dressing = eyes(eye_colour) + [
        patch("Mouth", (0.085, 0.03, 0.01), (0.005, 0.07, 0.117), BLOOD, rotation=(0, 0, -8)),
        patch("Chin", (0.05, 0.04, 0.008), (0.02, 0.04, 0.11), BLOOD),
        patch("Wound", (0.01, 0.07, 0.06), (0.121, 0.17, 0.0), BLOOD)]
    if hair:
        tufts = [((0.1, 0.03, 0.12), (-0.05, 0.265, -0.02)),
                 ((0.07, 0.025, 0.08), (0.06, 0.258, 0.03)),
                 ((0.12, 0.05, 0.03), (0.0, 0.21, -0.12))]
        dressing += [patch(f"Hair{i}", size, position, "#2E2820")
                     for i, (size, position) in enumerate(tufts)]
    else:
        dressing += [patch("Scar", (0.1, 0.012, 0.012), (0.0, 0.262, 0.02), SKIN_DARK,
                           rotation=(0, 30, 0))]
    return dressing


def rags(shirt):
    """The shirt's torn hem hanging in strips, a rip showing the skin, a stain down the front."""
    hem = [patch(f"Rag{i}", (0.07, 0.15, 0.012), (x, -0.05, 0.105), shirt, rotation=(0, 0, tilt))
           for i, (x, tilt) in enumerate([(-0.13, 8), (-0.02, -5), (0.1, 12)])]
    return hem + [
        patch("RagBack", (0.1, 0.18, 0.012), (0.05, -0.06, -0.105), shirt, rotation=(0, 0, -10)),
        patch("Rip", (0.1, 0.08, 0.006), (-0.08, 0.2, 0.112), SKIN),
        patch("Stain", (0.13, 0.16, 0.006), (0.07, 0.33, 0.112), BLOOD),
        patch("Collar", (0.16, 0.05, 0.006), (0.0, 0.47, 0.112), BLOOD)]


def sleeve(shirt):
    """A sleeve torn to a flap."""
    return [patch("Flap", (0.06, 0.12, 0.01), (0.0, -0.33, 0.05), shirt, rotation=(12, 0, 0))]


def torn_trousers(trousers):
    """A trouser leg in shreds over a bare shin."""
    return [patch("Shin", (0.09, 0.18, 0.006), (0.0, -0.3, 0.068), SKIN_DARK),
            patch("Shred", (0.05, 0.14, 0.01), (0.03, -0.16, 0.07), trousers, rotation=(0, 0, 14))]


def coat(colour="#221E1C"):
    """The boss's long coat: it hangs from his shoulders to below the knees, open and torn."""
    return [patch("Coat", (0.46, 0.6, 0.28), (0.0, 0.22, -0.01), colour),
            patch("CoatTailL", (0.2, 0.42, 0.02), (-0.13, -0.25, -0.13), colour,
                  rotation=(-8, 0, 4)),
            patch("CoatTailR", (0.2, 0.46, 0.02), (0.13, -0.27, -0.13), colour,
                  rotation=(-6, 0, -6)),
            patch("Lapels", (0.2, 0.36, 0.01), (0.0, 0.3, 0.131), BLOOD),
            patch("Shoulders", (0.52, 0.08, 0.3), (0.0, 0.5, -0.01), colour)]


def zombie_dressing(shirt, trousers, boss=False):
    dressing = {"Head": zombie_head(BOSS_EYES if boss else EYES, hair=not boss),
                "Torso": coat() if boss else rags(shirt),
                "UpperArm.R": sleeve(shirt),
                "LowerLeg.L": torn_trousers(trousers)}
    return dressing


def zombie(model, boss=False):
    """A zombie: a target (a handler of no class, whose remains are the ragdoll) that walks on
    the walkable ground at a shamble, somewhat faster for the boss."""
    shirt, trousers = ("#221E1C", "#1E1E20") if boss else (SHIRT, TROUSERS)
    parts = [person_part(part, clothes=clothes(shirt, trousers),
                         dressing=zombie_dressing(shirt, trousers, boss))
             for part in model["parts"]] + [blob_shadow((0.75, 0.75))]
    return obj("ZombieBoss" if boss else "Zombie", [
        component("CharacterGenericHandler", characterClass=0, releventState="",
                  thisRagdoll="ragdoll"),
        component("Zombie"),
        component("NavAgent", speed=0.9 if boss else 0.75, angularSpeed=120),
        component("AnimationPlayer", clipSet="zombie", defaultClip="idle")], children=parts)


# Where each part of the person model lies under a placed copy, for colour overrides.
PART_PATHS = {"Pelvis": "Pelvis", "Torso": "Pelvis/Torso", "Head": "Pelvis/Torso/Head",
              "UpperArm.L": "Pelvis/Torso/UpperArm.L", "UpperArm.R": "Pelvis/Torso/UpperArm.R",
              "LowerArm.L": "Pelvis/Torso/UpperArm.L/LowerArm.L",
              "LowerArm.R": "Pelvis/Torso/UpperArm.R/LowerArm.R",
              "UpperLeg.L": "Pelvis/UpperLeg.L", "UpperLeg.R": "Pelvis/UpperLeg.R",
              "LowerLeg.L": "Pelvis/UpperLeg.L/LowerLeg.L",
              "LowerLeg.R": "Pelvis/UpperLeg.R/LowerLeg.R"}


def colour_overrides(worn):
    """Overrides that give a placed copy's parts the colours of `worn`."""
    return [{"path": PART_PATHS[part], "class": "MeshRenderer", "fields": {"color": colour}}
            for part, colour in worn.items()]


def outfit(index):
    """What the zombie a level numbers `index` wears."""
    shirt, trousers = OUTFITS[index % len(OUTFITS)]
    return colour_overrides({part: colour for part, colour in clothes(shirt, trousers).items()
                             if part in CLOTHED_PARTS + LEGGED_PARTS})


# What the three of a family wear, by seat.
FAMILY_CLOTHES = [("#3C5A82", "#2C3038", "#C89B7B"), ("#B0504A", "#3A3A44", "#D8AC8C"),
                  ("#D8B040", "#44506A", "#C8A080")]


def passenger(model):
    """A protected person who sits in a car, with no path to run along: when the shooting
    starts, his clip "run" is to duck in his seat with his arms over his head."""
    shirt, trousers, skin = FAMILY_CLOTHES[0]
    parts = [person_part(part, "pedestrian", clothes(shirt, trousers, skin))
             for part in model["parts"]]
    return obj("Passenger", [
        component("DoNotKillCafcs", currentState="idle", ralaventRagdoll="ragdoll"),
        component("AnimationPlayer", clipSet="passenger", defaultClip="idle")], children=parts)


def seat_clothes(seat):
    """What the one in `seat` of a family wears."""
    return colour_overrides(clothes(*FAMILY_CLOTHES[seat % len(FAMILY_CLOTHES)]))


def city_templates(model):
    """Template file name -> description."""
    return {"zombie": zombie(model), "zombie_boss": zombie(model, boss=True),
            "passenger": passenger(model)}
