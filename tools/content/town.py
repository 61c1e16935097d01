"""The town the missions play in, the player's rooftop rig, the level controller and the canvas.

The player stands on a rooftop at the south end of the main street (x = 0, running north
along +z) and looks north. The street is 10 wide; blocks of houses line it on both sides,
broken by the cross street at z = 55, the factory yard on the west side (z 64 to 100) and
the square on the east side (z 68 to 100).
"""
import json
import os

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


def house_block(side, z, width, height, colour):
    x = side * (STREET_HALF_WIDTH + PAVEMENT + width / 2)
    name = f"{'West' if side < 0 else 'East'}Block{z}"
    block = obstacle(name, (x, height / 2, z), (width, height, BLOCK_DEPTH), colour)
    roof = box("Roof", (0, height / 2 + 0.2, 0), (width + 0.4, 0.4, BLOCK_DEPTH + 0.4),
               "#4A4440", solid=False)
    block["children"] = [roof]
    return block


def streets():
    ground = box("Ground", (0, -0.5, 60), (200, 1, 220), "#5A5E52", walkable=True)
    return [ground,
            box("MainStreet", (0, 0.01, 60), (10, 0.02, 200), ROAD_COLOUR, solid=False),
            box("CrossStreet", (0, 0.01, 55), (160, 0.02, 10), ROAD_COLOUR, solid=False),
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
            obstacle("Barrier", (0, 0.6, 75), (8, 0.15, 0.15), "#D03020"),
            obstacle("BarrierPost", (-4, 0.5, 75), (0.3, 1, 0.3), "#D0D0D0"),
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
    muzzle = obj("Muzzle", [component("MeshRenderer", primitive="sphere", size=[0.08, 0.08, 0.16],
                                      color="#FFC850", unlit=True)],
                 position=(0, 0.03, 0.9), shown=False)
    rifle = obj("Rifle", [component("AnimationPlayer", clipSet="rifle", playOnShow=False),
                          component("AudioSource")],
                children=[rifle_part(part) for part in rifle_model["parts"]] + [muzzle],
                position=(0.18, -0.16, 0.35), shown=False)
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
        sniperReload="rifle_reload", Guns=[ref("Player/View/Rifle")])
    zoom_sound = component("ZoomSoundHandler", zoomSound=ref("Player/View/Rifle", "AudioSource"),
                           zoomIn="zoom_in", zoomOut="zoom_out")
    return obj("Player", [controller, zoom_sound], tag="Player", position=PLAYER_POSITION, children=[
        obj("View", tag="MainCamera", children=[camera, rifle]),
        obj("DefaultPoint"),
        obj("ScopePoint", tag="scopepoint", position=(0, 0, 0.3)),
        obj("Raycaster", [component("Raycasting", bullet="bullet")]),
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
        crosshairPanel=ref(canvas + "/Crosshair"), scopePanel=ref(canvas + "/ScopePanel"),
        pauseUi=ref(canvas + "/PausePanel"), settingsUi=ref(canvas + "/SettingsPanel"),
        failedUi=ref(canvas + "/FailedPanel"), completePanel=ref(panel),
        headShot=ref(canvas + "/HeadShot"), bloodUi=ref(canvas + "/Blood"),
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


# --- The canvas -----------------------------------------------------------------------------

BUTTON_COLOUR = "#3A6EA5"
PANEL_COLOUR = "#101820D0"
BUTTON_TEXTS = {"PlayAgain": "PLAY AGAIN", "MainMenu": "MAIN MENU", "Double": "DOUBLE REWARD",
                "VolumeDown": "-", "VolumeUp": "+"}


def rect(anchor_min, anchor_max=None, size=(100, 100), position=(0, 0)):
    return component("WidgetRect", anchorMin=list(anchor_min),
                     anchorMax=list(anchor_max or anchor_min), size=list(size),
                     position=list(position))


def full_rect():
    return rect((0, 0), (1, 1), (0, 0))


def image(**fields):
    return {"class": "Image", "fields": fields}


def label(text="", **fields):
    return component("Label", text=text, **fields)


def widget(name, components, shown=True, children=()):
    return obj(name, components, children=children, shown=shown)


def tap(call):
    return component("Button", onTap=[{"target": ref("GameController", "General"), "call": call}])


def icon_button(name, anchor, size, sprite, call):
    return widget(name, [rect(anchor, size=size), image(sprite=sprite), tap(call)])


def scope_button(name, anchor, sprite, call):
    """A control of the player's scope: in or out at once."""
    return widget(name, [rect(anchor, size=(64, 64)), image(sprite=sprite),
                         component("Button", onTap=[{"target": ref("Player", "Player_Controller"),
                                                     "call": call}])])


def text_button(name, anchor, size, call, drawn=None):
    """A button with its name written on it; `drawn` replaces its plain coloured image."""
    text = widget("Text", [full_rect(), label(BUTTON_TEXTS.get(name, name.upper()), fontSize=26)])
    return widget(name, [rect(anchor, size=size), drawn or image(color=BUTTON_COLOUR), tap(call)],
                  children=[text])


def title(text, anchor):
    return widget("Title", [rect(anchor, size=(500, 70)), label(text, fontSize=44)])


def panel(name, children):
    return widget(name, [full_rect(), image(color=PANEL_COLOUR)], shown=False, children=children)


def slider(name, anchor, size, low, high, value, **fields):
    return widget(name, [rect(anchor, size=size),
                         component("Slider", minValue=low, maxValue=high, value=value, **fields)])


def reward_label(name, anchor):
    return widget(name, [rect(anchor), label()])


# The first mission's tutorial behaviour, which the controls tell when the player has dragged,
# zoomed or fired; it lives in mission 1's root, so no other mission shows the hints.
TUTORIAL = "Levels/Mission1/Tutorial"


def tutorial_call(call):
    return {"target": ref(TUTORIAL, "TutorialScript"), "call": call}


def tutorial_hints():
    """The four hints, one after another: drag, zoom, aim, shoot. None of them stops a touch."""
    def hint(name, text, anchor, shown=False):
        return widget(name, [rect(anchor, size=(520, 70)),
                             image(sprite="rounded", blocksTouches=False, color="#000000A0")],
                      shown=shown, children=[widget("Text", [full_rect(), label(text, fontSize=30)])])
    return widget("Tutorial", [full_rect()], shown=False, children=[
        hint("DragHint", "DRAG TO LOOK AROUND", (0.35, 0.7), shown=True),
        hint("ZoomHint", "SLIDE UP AND DOWN TO ZOOM", (0.6, 0.55)),
        hint("AimHint", "PUT THE <color=orange>CROSSHAIR</color> ON THE TARGET", (0.5, 0.65)),
        hint("ShootHint", "TAP THE BUTTON TO FIRE", (0.6, 0.9))])


def canvas():
    controls = widget("Controls", [full_rect()], children=[
        widget("Pad", [rect((0, 0), (0.7, 1), (0, 0)),
                       component("DragControl", controlName="cam", axisPerUnit=0.05,
                                 onDragEnd=[tutorial_call("DraggingStop")])]),
        widget("Fire", [rect((0.85, 0.8), size=(150, 150)), image(sprite="circle"),
                        component("Button", onTap=[
                            {"target": ref("GameController", "General"), "call": "Shoot"},
                            tutorial_call("ShootingStop")])]),
        widget("Zoom", [rect((0.93, 0.45), size=(60, 360)), image(),
                        component("Slider", minValue=5, maxValue=30, vertical=True, value=30,
                                  wholeNumbers=True,
                                  onRelease=[tutorial_call("ZoomingStop"),
                                             {"target": ref("GameController", "General"),
                                              "call": "ZoomSoundPlay"}])]),
        scope_button("ScopeIn", (0.965, 0.8), "target", "ScopeInFunction"),
        scope_button("ScopeOut", (0.965, 0.9), "close", "CloseScopeAuto"),
        icon_button("Pause", (0.95, 0.07), (80, 80), "pause", "PauseFunction"),
        icon_button("Settings", (0.85, 0.07), (80, 80), "settings", "SettingsFunction")])
    return obj("Canvas", [component("Canvas"), full_rect()], tag="canvas", children=[
        widget("Crosshair", [rect((0.5, 0.5), size=(64, 64)),
                             image(sprite="crosshair", blocksTouches=False, color="#FF3030")]),
        widget("ScopePanel", [full_rect(),
                              image(sprite="scopemask", blocksTouches=False, color="#000000")],
               shown=False),
        widget("Overlays", [full_rect()], children=[
            widget("NoScopePanel", [full_rect(), image(sprite="gradient", blocksTouches=False,
                                                       color="#00000000")])]),
        controls,
        widget("Health", [rect((0.15, 0.05), size=(300, 30)),
                          image(fillMethod="horizontal", blocksTouches=False, color="#30C040")]),
        widget("Blood", [full_rect(), image(blocksTouches=False, color="#A0000060")], shown=False),
        widget("HeadShot", [rect((0.5, 0.3), size=(300, 80)), label("HEADSHOT")], shown=False),
        widget("ZoomBar", [rect((0.85, 0.4), size=(20, 400)),
                           image(fillMethod="vertical", blocksTouches=False, color="#F0C040")]),
        widget("ZoomLabel", [rect((0.85, 0.15), size=(100, 40)), label()]),
        panel("PausePanel", [
            text_button("Resume", (0.5, 0.4), (200, 80), "Resumefunction"),
            text_button("Restart", (0.5, 0.55), (200, 80), "RestartButton"),
            text_button("MainMenu", (0.5, 0.7), (200, 80), "MainMenuFunction"),
            title("PAUSED", (0.5, 0.2))]),
        panel("SettingsPanel", [
            text_button("Close", (0.9, 0.1), (80, 80), "SettingsClose"),
            text_button("Low", (0.3, 0.3), (120, 60), "LowQuality", drawn=image()),
            text_button("Medium", (0.5, 0.3), (120, 60), "MediumQuality", drawn=image()),
            text_button("High", (0.7, 0.3), (120, 60), "HighQuality", drawn=image()),
            slider("Volume", (0.5, 0.5), (400, 40), 0, 1, 1),
            text_button("VolumeDown", (0.25, 0.5), (70, 60), "DecreaseVolume"),
            text_button("VolumeUp", (0.75, 0.5), (70, 60), "IncreaseVolume"),
            slider("Sensitivity", (0.5, 0.65), (400, 40), 0.5, 4, 3),
            title("SETTINGS", (0.5, 0.12))]),
        panel("FailedPanel", [
            text_button("Restart", (0.4, 0.6), (200, 80), "RestartFunction"),
            text_button("MainMenu", (0.6, 0.6), (200, 80), "MainMenuFunction"),
            title("MISSION FAILED", (0.5, 0.3))]),
        panel("CompletePanel", [
            reward_label("BasicCash", (0.4, 0.3)), reward_label("BasicGold", (0.6, 0.3)),
            reward_label("CashBonus", (0.4, 0.4)), reward_label("GoldBonus", (0.6, 0.4)),
            reward_label("CombinedCash", (0.4, 0.5)), reward_label("CombinedGold", (0.6, 0.5)),
            widget("XpLevel", [rect((0.5, 0.2), size=(300, 50)), label()]),
            text_button("Next", (0.7, 0.75), (200, 80), "NextFunction"),
            text_button("Double", (0.5, 0.75), (200, 80), "DoubleReward"),
            text_button("PlayAgain", (0.3, 0.75), (200, 80), "StartNextMission"),
            title("MISSION COMPLETED", (0.5, 0.1))]),
        tutorial_hints()])


def environment():
    return obj("Environment", [component("DirectionalLight", intensity=1.1, shadows=True),
                               component("RenderSettings", fog=True, fogStart=80, fogEnd=400)],
               rotation=(50, -30, 0))


def fixed_markers():
    """The bullet's aiming marker and the headshot sound, found by their tags."""
    return [obj("Marker", tag="target"),
            obj("HeadshotSound", [component("AudioSource", clip="headshot")], tag="headshot")]
