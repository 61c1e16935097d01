"""The town the missions play in, the player's rooftop rig and the level controller.

The player stands on a rooftop at the south end of the main street (x = 0, running north
along +z) and looks north. The street is 10 wide; blocks of houses line it on both sides,
broken by the cross street at z = 55, the factory yard on the west side (z 64 to 100) and
the square on the east side (z 68 to 100).
"""
import json
import os

import armory_rig
import templates
from scene_json import box, component, obj, ref

STREET_HALF_WIDTH = 5.0
PAVEMENT = 2.0

# (side, z of the block's centre, width across, height, colour); side -1 west, +1 east.
# Blocks are 12 deep along the street. The shops at z 26 and 42 are kept low so that the
# rooftop looks over them into the factory yard and the square.
HOUSE_BLOCKS = [
    (-1, 10, 10, 10, "#6E6A66"),
    (-1, 26, 10, 4, "#9A8C7C"),
    (-1, 42, 14, 4, "#9A8C7C"),
    (-1, 106, 10, 6, "#9A8C7C"),
    (-1, 122, 12, 18, "#9A8C7C"),
    (1, 10, 10, 18, "#7C8A96"),
    (1, 26, 10, 18, "#6E6A66"),
    (1, 42, 10, 3, "#9A8C7C"),
    (1, 106, 12, 18, "#7C8A96"),
    (1, 122, 14, 6, "#7C8A96"),
]
BLOCK_DEPTH = 12
ROAD_COLOUR = "#3A3A3C"


def obstacle(name, center, size, colour, primitive="box"):
    """Scenery that stops rays and that walkers go round."""
    return box(name, center, size, colour, primitive=primitive, navObstacle=True)


def patterned(described, pattern):
    """`described` with its mesh drawn in a surface pattern: "facade" or "road"."""
    described["components"][0]["fields"]["pattern"] = pattern
    return described


def house_block(side, z, width, height, colour):
    x = side * (STREET_HALF_WIDTH + PAVEMENT + width / 2)
    name = f"{'West' if side < 0 else 'East'}Block{z}"
    block = patterned(obstacle(name, (x, height / 2, z), (width, height, BLOCK_DEPTH), colour),
                      "facade")
    roof = box("Roof", (0, height / 2 + 0.2, 0), (width + 0.4, 0.4, BLOCK_DEPTH + 0.4),
               "#4A4440", solid=False)
    block["children"] = [roof, *parapets(width + 0.4, BLOCK_DEPTH + 0.4, height / 2 + 0.4)]
    return block


def parapets(width, depth, top, high=0.5, thick=0.25, colour="#6E6258"):
    """A low wall round the edge of a flat roof whose surface lies at `top`: looks only, so it
    neither stops a shot nor hides what the rifle can hit."""
    y = top + high / 2
    return [box("ParapetNorth", (0, y, (depth - thick) / 2), (width, high, thick), colour,
                solid=False),
            box("ParapetSouth", (0, y, -(depth - thick) / 2), (width, high, thick), colour,
                solid=False),
            box("ParapetEast", ((width - thick) / 2, y, 0), (thick, high, depth), colour,
                solid=False),
            box("ParapetWest", (-(width - thick) / 2, y, 0), (thick, high, depth), colour,
                solid=False)]


def pavements():
    """The raised pavements either side of the main street, a kerb's height above the road,
    broken where the cross street meets it (z 50 to 60)."""
    x = STREET_HALF_WIDTH + PAVEMENT / 2
    stretches = (("South", -40.0, 50.0), ("North", 60.0, 160.0))
    return [box(f"Pavement{side}{part}", (sign * x, 0.04, (start + end) / 2),
                (PAVEMENT, 0.08, end - start), "#8E8A84", solid=False)
            for side, sign in (("West", -1), ("East", 1)) for part, start, end in stretches]


def streets():
    ground = box("Ground", (0, -0.5, 60), (200, 1, 220), "#5A5E52", walkable=True)
    return [ground,
            patterned(box("MainStreet", (0, 0.01, 60), (10, 0.02, 200), ROAD_COLOUR, solid=False),
                      "road"),
            patterned(box("CrossStreet", (0, 0.03, 55), (160, 0.02, 10), ROAD_COLOUR,
                          solid=False), "road"),
            *pavements(),
            box("PlayerBuilding", (0, 5.5, -4), (12, 11, 10), "#8C7B6A"),
            box("RoofParapet", (0, 11.5, 0.8), (12, 1, 0.4), "#7A6A5A")]


def factory_yard():
    """West of the street between z 64 and 100: boilers, chemical containers, the hall."""
    return [box("YardFloor", (-22, 0.015, 82), (28, 0.03, 36), "#55524C", solid=False),
            obstacle("FactoryHall", (-44, 6, 82), (20, 12, 36), "#6A6E72"),
            obstacle("HallDoor", (-33.9, 2.5, 82), (0.2, 5, 6), "#3A3E42"),
            obstacle("Boiler1", (-26, 3.5, 90), (3, 7, 3), "#9AA0A6", "cylinder"),
            obstacle("Boiler2", (-26, 3.5, 95), (3, 7, 3), "#9AA0A6", "cylinder"),
            obstacle("Boiler3", (-21, 3.5, 97), (3, 7, 3), "#9AA0A6", "cylinder"),
            obstacle("BoilerPlatform", (-24, 4, 78), (8, 0.4, 5), "#707070"),
            obstacle("Chimney", (-50, 16, 96), (2, 20, 2), "#7A5040", "cylinder"),
            obstacle("ChemicalContainer1", (-18, 1.2, 70), (2.4, 2.4, 2.4), "#C8B020",
                     "cylinder"),
            obstacle("ChemicalContainer2", (-15, 1.2, 70), (2.4, 2.4, 2.4), "#C8B020",
                     "cylinder"),
            obstacle("ChemicalContainer3", (-21, 1.2, 71), (2.4, 2.4, 2.4), "#C8B020",
                     "cylinder"),
            obstacle("YardWall", (-8.5, 0.6, 88), (0.4, 1.2, 20), "#8A8478")]


def square():
    """East of the street between z 68 and 100: an open square with a fountain."""
    return [box("SquareFloor", (14, 0.015, 84), (16, 0.03, 30), "#8A867A", solid=False),
            obstacle("Fountain", (15, 0.5, 92), (3, 1, 3), "#A0A8B0", "cylinder"),
            obstacle("Kiosk", (20, 1.5, 76), (2.5, 3, 2.5), "#B05030")]


def street_furniture():
    return [obstacle("RoadBlock1", (-3, 0.5, 40), (2, 1, 0.6), "#C0C0B8"),
            obstacle("RoadBlock2", (3, 0.5, 42), (2, 1, 0.6), "#C0C0B8"),
            # A boom over the west half of the street; the east half stays open to walkers.
            obstacle("Barrier", (-2.5, 0.6, 75), (4, 0.15, 0.15), "#D03020"),
            obstacle("BarrierPost", (-4.5, 0.5, 75), (0.3, 1, 0.3), "#D0D0D0"),
            obstacle("Car1", (3.2, 0.7, 30), (1.8, 1.4, 4.2), "#2050A0"),
            obstacle("Car2", (-3.2, 0.7, 64), (1.8, 1.4, 4.2), "#A02020"),
            obstacle("Car3", (12, 0.7, 55), (4.2, 1.4, 1.8), "#E0E0E0")]


def town():
    blocks = [house_block(*block) for block in HOUSE_BLOCKS]
    return obj("Town", children=streets() + blocks + factory_yard() + square() +
               street_furniture())


# --- The player's rig -----------------------------------------------------------------------

PLAYER_POSITION = (0, 12.6, 1.2)


def rifle_part(part):
    """One part of the rifle model as an object, drawn without shadows."""
    described = obj(part["name"], position=part.get("position", [0, 0, 0]),
                    rotation=part.get("rotation") or None)
    shape = part.get("shape")
    if shape and shape != "none":
        described["components"] = [component(
            "MeshRenderer", primitive=shape, size=part["size"],
            center=part.get("offset", [0, 0, 0]), color=part.get("colour", "#303030"),
            castShadows=False)]
    if part.get("children"):
        described["children"] = [rifle_part(child) for child in part["children"]]
    return described


def player_rig(content_dir):
    with open(os.path.join(content_dir, "models", "rifle.json")) as f:
        rifle_model = json.load(f)
    # Small, so that through the scope it is a flicker at the edge of the field, not a wall.
    muzzle_at = (0, 0.03, 0.92)
    muzzle = templates.muzzle_flash("Muzzle", 0.07, muzzle_at)
    smoke = templates.muzzle_smoke("MuzzleSmoke", ref("Player/View/Rifle/Muzzle"), muzzle_at)
    rifle = obj("Rifle", [component("AnimationPlayer", clipSet="rifle", playOnShow=False),
                          component("AudioSource")],
                children=[armory_rig.rifle_frame(rifle_model, rifle_part, "Player/View/Rifle"),
                          muzzle, smoke],
                position=(0.18, -0.16, 0.35))
    camera = obj("GPCamera", [component("Camera", fieldOfView=57, nearClip=0.05, farClip=600)],
                 tag="GPCamera")
    controller = component(
        "Player_Controller", Camera=ref("Player/View/GPCamera", "Camera"),
        defaultPoint=ref("Player/DefaultPoint"), scopingSpeed=1.5,
        zoomSlide=ref("Canvas/Controls/Zoom", "Slider"), zoomFiller=ref("Canvas/ZoomBar", "Image"),
        zoomedOutCulling=-1, zoomedInCulling=-1, scopePanel=ref("Canvas/ScopePanel"),
        noScopePanel=ref("Canvas/Overlays/NoScopePanel"),
        sniperAnim=ref("Player/View/Rifle", "AnimationPlayer"), muzzle=ref("Player/View/Rifle/Muzzle"),
        gunSounds=ref("Player/View/Rifle", "AudioSource"), sniperShoot="rifle_shot",
        sniperReload="rifle_reload", Guns=armory_rig.gun_refs("Player/View/Rifle"))
    zoom_sound = component("ZoomSoundHandler", zoomSound=ref("Player/View/Rifle", "AudioSource"),
                           zoomIn="zoom_in", zoomOut="zoom_out")
    return obj("Player", [controller, zoom_sound], tag="Player", position=PLAYER_POSITION, children=[
        obj("View", tag="MainCamera", children=[camera, rifle]),
        obj("DefaultPoint"),
        obj("ScopePoint", tag="scopepoint", position=(0, 0, 0.3)),
        obj("Raycaster", [component("Raycasting", bullet="bullet", missEffect="miss_mark")]),
        obj("BulletPoint", tag="bp", position=(0, 0, 0.5))])


# --- The level controller ---------------------------------------------------------------------

def sound_source(name, clip, loop=False):
    return obj(name, [component("AudioSource", clip=clip, loop=loop)])


def game_controller(completion_fields):
    """`General` with its panels and sounds, and the completion check wired to the targets."""
    canvas = "Canvas"
    panel = canvas + "/CompletePanel"
    general = component(
        "General", levels=[ref(f"Levels/Mission{m}") for m in range(1, 22)],
        crosshairPanel=ref(canvas + "/Crosshair"), crosshairLock=ref(canvas + "/Crosshair/Lock"),
        scopePanel=ref(canvas + "/ScopePanel"),
        pauseUi=ref(canvas + "/PausePanel"), settingsUi=ref(canvas + "/SettingsPanel"),
        failedUi=ref(canvas + "/FailedPanel"), completePanel=ref(panel),
        failedReason=ref(canvas + "/FailedPanel/Reason", "Label"),
        headShot=ref(canvas + "/HeadShot"),
        headShotBonus=ref(canvas + "/HeadShot/Bonus", "Label"), bloodUi=ref(canvas + "/Blood"),
        heathFg=ref(canvas + "/Health", "Image"), zoomer=ref(canvas + "/Controls/Zoom", "Slider"),
        zoomX=ref(canvas + "/ZoomLabel", "Label"),
        volumeBar=ref(canvas + "/SettingsPanel/Volume", "Slider"),
        sensitivitybar=ref(canvas + "/SettingsPanel/Sensitivity", "Slider"),
        qualityLevel1=ref(canvas + "/SettingsPanel/Low", "Image"),
        qualityLevel2=ref(canvas + "/SettingsPanel/Medium", "Image"),
        qualityLevel3=ref(canvas + "/SettingsPanel/High", "Image"),
        cameraMover=ref(canvas + "/Controls/Pad", "DragControl"),
        endAudio=ref("GameController/EndAudio", "AudioSource"), attackClip="chaos_alarm",
        damageClip="damage", completedClip="mission_completed", failedClip="mission_failed",
        shootingSound=ref("GameController/EnemyFire", "AudioSource"),
        bgSoundCalm=ref("GameController/Calm", "AudioSource"),
        bgSoundChaos=ref("GameController/Chaos", "AudioSource"),
        zoomSound=ref("GameController/EndAudio", "AudioSource"), zoomIn="zoom_in",
        basicCash=ref(panel + "/BasicCash", "Label"), basicGold=ref(panel + "/BasicGold", "Label"),
        cashBonus=ref(panel + "/CashBonus", "Label"), goldBonus=ref(panel + "/GoldBonus", "Label"),
        combinedCash=ref(panel + "/CombinedCash", "Label"),
        combinedGold=ref(panel + "/CombinedGold", "Label"),
        xpLevel=ref(panel + "/XpLevel", "Label"))
    completion = component("MissionCompletionScript", **completion_fields)
    return obj("GameController", [general, completion], children=[
        sound_source("EndAudio", ""), sound_source("EnemyFire", "enemy_gunfire"),
        sound_source("Calm", "music_calm", True), sound_source("Chaos", "music_chaos", True)])


# The sky's colour at the horizon, which the distance fog fades into.
SKY_HORIZON = "#C9D8E6"


def environment():
    return obj("Environment", [component("DirectionalLight", intensity=1.1, shadows=True),
                               component("RenderSettings", fog=True, fogStart=70, fogEnd=420,
                                         fogColor=SKY_HORIZON, sky=True,
                                         skyHorizon=SKY_HORIZON, skyZenith="#3F7BC8",
                                         sunColor="#FFF4D8", sunSize=3.0)],
               rotation=(50, -30, 0))


def fixed_markers():
    """The bullet's aiming marker and the headshot sound, found by their tags."""
    return [obj("Marker", tag="target"),
            obj("HeadshotSound", [component("AudioSource", clip="headshot")], tag="headshot")]
