"""The chapter-one scene's canvas: the scope, the touch controls, the health and zoom bars, the
pause, settings, failed and completed panels, and the first mission's tutorial hints."""
from scene_json import component, obj, ref
from ui import (button, call, full_rect, icon_button, image, label, panel, rect, slider, text_button,
                title, widget)

GENERAL = ref("GameController", "General")

# The first mission's tutorial behaviour, which the controls tell when the player has dragged,
# zoomed or fired; it lives in mission 1's root, so no other mission shows the hints.
TUTORIAL = ref("Levels/Mission1/Tutorial", "TutorialScript")


def general(operation):
    """The taps of a button that calls `operation` of the level controller."""
    return [call(GENERAL, operation)]


def reward_label(name, anchor):
    return widget(name, [rect(anchor), label()])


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


def scope_button(name, anchor, sprite, operation):
    """A control of the player's scope: in or out at once."""
    return icon_button(name, anchor, (64, 64), sprite,
                       [call(ref("Player", "Player_Controller"), operation)])


def controls():
    return widget("Controls", [full_rect()], children=[
        widget("Pad", [rect((0, 0), (0.7, 1), (0, 0)),
                       component("DragControl", controlName="cam", axisPerUnit=0.05,
                                 onDragEnd=[call(TUTORIAL, "DraggingStop")])]),
        widget("Fire", [rect((0.85, 0.8), size=(150, 150)), image(sprite="circle"),
                        button([call(GENERAL, "Shoot"), call(TUTORIAL, "ShootingStop")])]),
        widget("Zoom", [rect((0.93, 0.45), size=(60, 360)), image(),
                        component("Slider", minValue=5, maxValue=30, vertical=True, value=30,
                                  wholeNumbers=True,
                                  onRelease=[call(TUTORIAL, "ZoomingStop"),
                                             call(GENERAL, "ZoomSoundPlay")])]),
        scope_button("ScopeIn", (0.965, 0.8), "target", "ScopeInFunction"),
        scope_button("ScopeOut", (0.965, 0.9), "close", "CloseScopeAuto"),
        icon_button("Pause", (0.95, 0.07), (80, 80), "pause", general("PauseFunction")),
        icon_button("Settings", (0.85, 0.07), (80, 80), "settings", general("SettingsFunction"))])


def canvas():
    return obj("Canvas", [component("Canvas"), full_rect()], tag="canvas", children=[
        widget("Crosshair", [rect((0.5, 0.5), size=(64, 64)),
                             image(sprite="crosshair", blocksTouches=False, color="#FF3030")]),
        widget("ScopePanel", [full_rect(),
                              image(sprite="scopemask", blocksTouches=False, color="#000000")],
               shown=False),
        widget("Overlays", [full_rect()], children=[
            widget("NoScopePanel", [full_rect(), image(sprite="gradient", blocksTouches=False,
                                                       color="#00000000")])]),
        controls(),
        widget("Health", [rect((0.15, 0.05), size=(300, 30)),
                          image(fillMethod="horizontal", blocksTouches=False, color="#30C040")]),
        widget("Blood", [full_rect(), image(blocksTouches=False, color="#A0000060")], shown=False),
        widget("HeadShot", [rect((0.5, 0.3), size=(300, 80)), label("HEADSHOT")], shown=False),
        widget("ZoomBar", [rect((0.85, 0.4), size=(20, 400)),
                           image(fillMethod="vertical", blocksTouches=False, color="#F0C040")]),
        widget("ZoomLabel", [rect((0.85, 0.15), size=(100, 40)), label()]),
        panel("PausePanel", [
            text_button("Resume", (0.5, 0.4), (200, 80), general("Resumefunction")),
            text_button("Restart", (0.5, 0.55), (200, 80), general("RestartButton")),
            text_button("MainMenu", (0.5, 0.7), (200, 80), general("MainMenuFunction"),
                        text="MAIN MENU"),
            title("PAUSED", (0.5, 0.2))]),
        panel("SettingsPanel", [
            text_button("Close", (0.9, 0.1), (80, 80), general("SettingsClose")),
            text_button("Low", (0.3, 0.3), (120, 60), general("LowQuality"), drawn=image()),
            text_button("Medium", (0.5, 0.3), (120, 60), general("MediumQuality"), drawn=image()),
            text_button("High", (0.7, 0.3), (120, 60), general("HighQuality"), drawn=image()),
            slider("Volume", (0.5, 0.5), (400, 40), 0, 1, 1),
            text_button("VolumeDown", (0.25, 0.5), (70, 60), general("DecreaseVolume"), text="-"),
            text_button("VolumeUp", (0.75, 0.5), (70, 60), general("IncreaseVolume"), text="+"),
            slider("Sensitivity", (0.5, 0.65), (400, 40), 0.5, 4, 3),
            title("SETTINGS", (0.5, 0.12))]),
        panel("FailedPanel", [
            text_button("Restart", (0.4, 0.6), (200, 80), general("RestartFunction")),
            text_button("MainMenu", (0.6, 0.6), (200, 80), general("MainMenuFunction"),
                        text="MAIN MENU"),
            title("MISSION FAILED", (0.5, 0.3))]),
        panel("CompletePanel", [
            reward_label("BasicCash", (0.4, 0.3)), reward_label("BasicGold", (0.6, 0.3)),
            reward_label("CashBonus", (0.4, 0.4)), reward_label("GoldBonus", (0.6, 0.4)),
            reward_label("CombinedCash", (0.4, 0.5)), reward_label("CombinedGold", (0.6, 0.5)),
            widget("XpLevel", [rect((0.5, 0.2), size=(300, 50)), label()]),
            text_button("Next", (0.7, 0.75), (200, 80), general("NextFunction")),
            text_button("Double", (0.5, 0.75), (200, 80), general("DoubleReward"),
                        text="DOUBLE REWARD"),
            text_button("PlayAgain", (0.3, 0.75), (200, 80), general("StartNextMission"),
                        text="PLAY AGAIN"),
            text_button("MainMenu", (0.5, 0.9), (200, 70), general("MainMenuFunction"),
                        text="MAIN MENU"),
            title("MISSION COMPLETED", (0.5, 0.1))]),
        tutorial_hints()])
