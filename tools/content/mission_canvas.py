"""The chapter-one scene's canvas: the scope, the touch controls, the health and zoom bars, the
warnings before a loss, the pause, settings, failed and completed panels, and the first
mission's tutorial hints; and beneath it, on a canvas of their own, the marks over the targets.
It is drawn for the right hand; its HandedControls mirrors the places of the widgets in
`MIRRORED` for a left hand."""
import mission_warnings
from scene_json import component, obj, ref
from settings_rows import comfort_rows
from ui import (ACCENT, CAPTION, HEADING, INK, INK_DIM, advert_button, bar, button, call, card,
                full_rect, icon, icon_button, image, label, panel, rect, skin_image, slider, text,
                text_button, title, widget)

GENERAL = ref("GameController", "General")
PLAYER = ref("Player", "Player_Controller")

# The first mission's tutorial behaviour, which the controls tell when the player has dragged,
# zoomed or fired; it lives in mission 1's root, so no other mission shows the hints.
TUTORIAL = ref("Levels/Mission1/Tutorial", "TutorialScript")


def general(operation):
    """The taps of a button that calls `operation` of the level controller."""
    return [call(GENERAL, operation)]


# The panels shown over the HUD; the tutorial hints step aside for them.
PANELS = ("PausePanel", "SettingsPanel", "FailedPanel", "CompletePanel")


def panel_refs():
    return [ref(f"Canvas/{panel}") for panel in PANELS]

# The zoom slider's track on the right of the screen, and the zoom bar inside it. It hangs from
# the top, below the row of buttons and the zoom label, so that on a short wide screen its foot
# stays above the fire button's top; the fire button stands to the left of its tick labels.
ZOOM_ANCHOR = (1, 0)
ZOOM_AT = (-83, 330)
ZOOM_SIZE = (56, 340)
ZOOM_LABEL_ABOVE = 54  # from the track's top to the middle of the zoom label


def zoom_rect(size, offset=(0, 0)):
    return rect(ZOOM_ANCHOR, size=size, position=(ZOOM_AT[0] + offset[0], ZOOM_AT[1] + offset[1]))


def reward_row(y, sprite, caption, cash_name, gold_name):
    """One labelled row of the completed panel: an icon, what it pays for, cash and gold."""
    return [icon(f"{cash_name}Icon", sprite, (0.5, 0.5), (40, 40), ACCENT, position=(-300, y)),
            text(f"{cash_name}Caption", caption, (0.5, 0.5), (280, 44), 28, INK_DIM,
                 "middleLeft", position=(-125, y)),
            icon(f"{cash_name}CashIcon", "cash", (0.5, 0.5), (40, 40), "#7BD17B",
                 position=(40, y)),
            widget(cash_name, [rect((0.5, 0.5), size=(110, 44), position=(115, y)),
                               label("0", fontSize=30, alignment="middleLeft"),
                               component("CountUp")]),
            icon(f"{gold_name}GoldIcon", "gold", (0.5, 0.5), (40, 40), ACCENT,
                 position=(190, y)),
            widget(gold_name, [rect((0.5, 0.5), size=(90, 44), position=(255, y)),
                               label("0", fontSize=30, alignment="middleLeft"),
                               component("CountUp")])]


def tutorial_hints():
    """The four hints, one after another: drag, zoom, aim, shoot. None of them stops a touch.
    They sit in a band above the controls, below the crosshair, one over the other."""
    def hint(name, words, y, shown=False):
        return widget(name, [rect((0.5, 0.78), size=(520, 58), position=(-80, y)),
                             skin_image("#0B1118D0", ACCENT, 18, 2, 8, blocksTouches=False)],
                      shown=shown, children=[widget("Text", [rect((0, 0), (1, 1), (-28, -12)),
                                                             label(words, fontSize=28)])])
    # The warning banner takes the hints' band while it shows.
    return widget("Tutorial", [full_rect(), component("CoveredBy", covers=panel_refs() +
                                                      [ref(mission_warnings.BANNER)])],
                  shown=False,
                  children=[
        hint("DragHint", "DRAG TO LOOK AROUND", 0, shown=True),
        hint("ZoomHint", "SLIDE UP AND DOWN TO ZOOM", -66),
        hint("AimHint", "PUT THE <color=orange>CROSSHAIR</color> ON THE TARGET", 0),
        hint("ShootHint", "TAP THE BUTTON TO FIRE", 0)])


def zoom_ticks():
    """Ticks beside the zoom track from 1 X (near the top) to 10 X (the bottom), 1 X apart,
    the long ones labelled."""
    ticks = []
    for x in TICKS:
        long_tick = x in LONG_TICKS
        y = (x / 10 - 0.5) * (ZOOM_SIZE[1] - 16)
        ticks.append(widget(f"Tick{x}", [
            zoom_rect((16 if long_tick else 9, 3), (-44, y)),
            image(color="#FFFFFFC0", blocksTouches=False)]))
        if long_tick:
            # On a dark chip of its own: the sky and the pale walls beside the track would
            # swallow bare text, on either side of the screen.
            ticks.append(widget(f"TickLabel{x}", [
                zoom_rect((46, 24), (-79, y)),
                skin_image("#0B1118B8", "#0B111800", 8, 0, 0, blocksTouches=False)],
                children=[widget("Text", [full_rect(),
                                          label(f"{x}X", fontSize=CAPTION, color=INK)])]))
    return widget("ZoomTicks", [full_rect()], children=ticks)


TICKS = range(1, 11)
LONG_TICKS = (1, 5, 10)
HINTS = ("DragHint", "ZoomHint", "AimHint", "ShootHint")

# The widgets whose places a left hand mirrors (paths under the canvas): the controls and the
# pad beside them, the zoom slider's frame, bar, ticks and label, the health bar and its heart
# (at the bar's outer end, clear of the "UNDER FIRE" tag beside its inner one), the objective
# chip and its rows (its texts then read from the screen's edge, and the getting-away row that
# steps aside for the contract card stays on the side towards it), the warnings' tag and banner
# and the hints in the band above the controls. What lies on them moves with them as it is;
# everything else stands in the middle.
MIRRORED = (
    *[f"Controls/{name}" for name in
      ("Pad", "Fire", "Zoom", "ScopeIn", "ScopeOut", "Settings", "Pause")],
    "HealthFrame", "HealthFrame/Heart", "ZoomTrack", "ZoomBar", "ZoomLabel", "Health",
    "Objective", "Objective/Text", "Objective/Left", "Objective/Getaway",
    *[f"ZoomTicks/Tick{x}" for x in TICKS], *[f"ZoomTicks/TickLabel{x}" for x in LONG_TICKS],
    "Warnings/UnderFire", "Warnings/Banner", *[f"Tutorial/{hint}" for hint in HINTS])


def controls():
    zoom_handle = 64
    return widget("Controls", [full_rect()], children=[
        # A drag moves the scene as far across the screen at every zoom as in the unscoped
        # 57-degree view.
        widget("Pad", [rect((0, 0), (0.7, 1), (0, 0)),
                       component("DragControl", controlName="cam", axisPerUnit=0.05,
                                 referenceFieldOfView=57,
                                 onDragEnd=[call(TUTORIAL, "DraggingStop"),
                                            call(BRIEFING, "Hide")])]),
        widget("Fire", [rect((1, 1), size=(150, 150), position=(-260, -100)),
                        skin_image("#D6402BE8", "#FFFFFF", 75, 4, 12),
                        button([call(GENERAL, "Shoot"), call(TUTORIAL, "ShootingStop"),
                                call(BRIEFING, "Hide")])],
               children=[icon("Icon", "fire", size=(74, 74))]),
        widget("Zoom", [zoom_rect(ZOOM_SIZE),
                        component("Slider", minValue=5, maxValue=30, vertical=True, value=30,
                                  wholeNumbers=True,
                                  onRelease=[call(TUTORIAL, "ZoomingStop"),
                                             call(GENERAL, "ZoomSoundPlay")],
                                  handleRect=ref("Canvas/Controls/Zoom/Handle", "WidgetRect"))],
               children=[widget("Handle", [
                   rect((0.5, 0.5), size=(zoom_handle, zoom_handle)),
                   image(sprite="panel", color="#FFFFFF", borderColor="#2A3542", borderWidth=3,
                         cornerRadius=zoom_handle / 2, shadowSize=8, blocksTouches=False)],
                   children=[icon("Icon", "zoom", size=(36, 36), colour="#2A3542")])]),
        icon_button("ScopeIn", (1, 0), (64, 64), "target", [call(PLAYER, "ScopeInFunction")],
                    position=(-290, 48)),
        icon_button("ScopeOut", (1, 0), (64, 64), "close", [call(PLAYER, "CloseScopeAuto")],
                    position=(-212, 48)),
        icon_button("Settings", (1, 0), (72, 72), "cog", general("SettingsFunction"),
                    position=(-136, 48)),
        icon_button("Pause", (1, 0), (72, 72), "pause", general("PauseFunction"),
                    position=(-52, 48))])


def hud_frames():
    """What the bars and labels sit on: drawn beneath them, so their paths stay as they are."""
    return [
        widget("HealthFrame", [rect((0, 0), size=(320, 34), position=(230, 44)),
                               skin_image("#0E141BC0", "#DDE6EE", 17, 2, 6, blocksTouches=False)],
               children=[icon("Heart", "heart", (0, 0.5), (30, 30), "#FF5A5A",
                              position=(-26, 0))]),
        widget("ZoomTrack", [zoom_rect(ZOOM_SIZE),
                             skin_image("#0E141BC8", "#DDE6EE", 28, 2, 6, blocksTouches=False)]),
        # The zoom bar fills from the top down to the handle (turned over, it fills from
        # its bottom).
        obj("ZoomBar", [zoom_rect((ZOOM_SIZE[0] - 18, ZOOM_SIZE[1] - 18)),
                        image(sprite="panel", cornerRadius=19, fillMethod="vertical",
                              blocksTouches=False, color="#F5B83DD0")], rotation=(0, 0, 180)),
        zoom_ticks(),
        widget("ZoomLabel", [zoom_rect((110, 40), (0, -ZOOM_SIZE[1] / 2 - ZOOM_LABEL_ABOVE)),
                             label(fontSize=30, color=ACCENT)])]


BRIEFING = ref("Canvas/Briefing", "PopUp")


def briefing_card():
    """Who the target is, when the mission starts; gone after a few seconds or at the first
    drag or shot. It lets every touch through to the controls beneath it."""
    return widget("Briefing", [rect((0.5, 0.33), size=(600, 190)),
                               skin_image("#18222DE8", ACCENT, 22, 3, 18, blocksTouches=False),
                               component("PopUp", duration=0.25, hiddenScale=0.85),
                               component("CoveredBy", covers=panel_refs()),
                               component("OnEnableScript", DelayTime=4.5,
                                         InvokeFunc=[call(BRIEFING, "Hide")])], children=[
        text("Heading", "CONTRACT", (0.5, 0.2), (540, 40), CAPTION, ACCENT),
        text("Target", "THE TARGET WEARS A <color=#FF5040>RED CAP</color>", (0.5, 0.5),
             (540, 50), HEADING),
        text("Rule", "TAKE HIM OUT. HARM NO ONE ELSE.", (0.5, 0.8), (540, 36), 24, INK_DIM)])


def objective_chip():
    """Under the health bar: the mission's objective and how many targets are left, and beside
    the count, while someone is on his way to lose the mission, how far he has left. The
    MissionObjective behaviour writes the first two, and the contract card's title and
    objective."""
    getaway, indicator = mission_warnings.getaway_row("Canvas/Objective", ref("Canvas/Briefing"))
    # Wide enough for the longest objective of a region board at a readable size.
    return widget("Objective", [rect((0, 0), size=(600, 66), position=(330, 104)),
                                skin_image("#0E141BC0", "#DDE6EE", 14, 2, 6, blocksTouches=False),
                                component("CoveredBy", covers=panel_refs()),
                                component("MissionObjective",
                                          nameText=ref("Canvas/Briefing/Heading", "Label"),
                                          objectiveText=ref("Canvas/Briefing/Rule", "Label"),
                                          chipObjective=ref("Canvas/Objective/Text", "Label"),
                                          chipTargetsLeft=ref("Canvas/Objective/Left", "Label")),
                                indicator],
                  children=[
        text("Text", "", (0, 0), (572, 30), 22, INK, "middleLeft", position=(300, 20)),
        text("Left", "", (0, 0), (230, 24), CAPTION, ACCENT, "middleLeft", position=(129, 48)),
        getaway])


def headshot_banner():
    """Stamped on: it lands from twice its size. Its bonus line is what the level pays for a
    headshot, written as it shows."""
    return widget("HeadShot", [rect((0.5, 0.3), size=(460, 120)),
                               skin_image("#B3261ED8", "#FFE08A", 18, 5, 16, blocksTouches=False),
                               component("PopUp", duration=0.18, hiddenScale=2.0)],
                  shown=False, children=[
                      text("Text", "HEADSHOT", (0.5, 0.4), (420, 70), 62, "#FFFFFF"),
                      text("Bonus", "", (0.5, 0.82), (420, 30), 24, "#FFE08A")])


# As many marks as a level has targets at most.
TARGET_MARKS = 12
MARK_SIZE = 40
MARK_ABOVE = 10  # from the top of his head to the mark's point


def marks_canvas():
    """The marks over the targets, on a canvas of their own drawn before the mission's, so that
    the crosshair, the scope's picture, the controls and the panels all lie over them. Each is a
    triangle pointing down at a living target's head, white with a dark edge so that it shows
    on the sky and on the streets alike, red within like his cap. The TargetMarks behaviour
    anchors each at the top of a head; its pivot at its foot, it stands above."""
    def mark(number):
        return widget(f"Mark{number}", [component(
            "WidgetRect", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], pivot=[0.5, 1.0],
            size=[MARK_SIZE, MARK_SIZE], position=[0, -MARK_ABOVE])], shown=False, children=[
            icon("Edge", "targetMark", size=(MARK_SIZE, MARK_SIZE), colour="#000000C0"),
            icon("Rim", "targetMark", size=(MARK_SIZE - 6, MARK_SIZE - 6), colour="#FFFFFF"),
            icon("Core", "targetMark", size=(MARK_SIZE - 20, MARK_SIZE - 20),
                 colour="#FF5040")])
    return obj("TargetMarks", [
        component("Canvas", sortOrder=-1), full_rect(),
        component("TargetMarks",
                  marks=[ref(f"TargetMarks/Mark{n}") for n in range(1, TARGET_MARKS + 1)],
                  completion=ref("GameController", "MissionCompletionScript"),
                  view=ref("Player/View/GPCamera", "Camera"), scopePanel=ref("Canvas/ScopePanel"))],
        children=[mark(n) for n in range(1, TARGET_MARKS + 1)])


def canvas():
    settings = "Canvas/SettingsPanel"
    handed = component("HandedControls",
                       mirrored=[ref(f"Canvas/{path}", "WidgetRect") for path in MIRRORED])
    return obj("Canvas", [component("Canvas"), full_rect(), handed], tag="canvas", children=[
        # Brackets close round it while the aim rests on a target: its colour told by shape.
        widget("Crosshair", [rect((0.5, 0.5), size=(64, 64)),
                             image(sprite="crosshair", blocksTouches=False, color="#FF3030")],
               children=[widget("Lock", [rect((0.5, 0.5), size=(104, 104)),
                                         image(sprite="crosshairLock", blocksTouches=False,
                                               color="#46FF6E")], shown=False)]),
        # The rifle in hand gives it its scope picture, drawn in the picture's own colours.
        widget("ScopePanel", [full_rect(),
                              image(sprite="scope.duplex.1", blocksTouches=False, color="#FFFFFF")],
               shown=False),
        widget("Overlays", [full_rect()], children=[
            widget("NoScopePanel", [full_rect(), image(sprite="gradient", blocksTouches=False,
                                                       color="#00000000")])]),
        # Damage reddens the edges of the view, not the interface; the panels cover it.
        widget("Blood", [full_rect(), image(sprite="vignette", blocksTouches=False,
                                            color="#C00000D0")], shown=False),
        *hud_frames(),
        controls(),
        widget("Health", [rect((0, 0), size=(312, 26), position=(230, 44)),
                          image(sprite="panel", cornerRadius=13, fillMethod="horizontal",
                                blocksTouches=False, color="#3CCB5A")]),
        objective_chip(),
        mission_warnings.warnings(panel_refs()),
        headshot_banner(),
        briefing_card(),
        # Beneath the panels, which cover it while they are shown.
        tutorial_hints(),
        panel("PausePanel", card_size=(520, 470), children=[
            title("PAUSED", (0.5, 0.5), position=(0, -160)),
            text_button("Resume", (0.5, 0.5), (340, 78), general("Resumefunction"),
                        style="good", sprite="play", position=(0, -60)),
            text_button("Restart", (0.5, 0.5), (340, 78), general("RestartButton"),
                        style="secondary", position=(0, 36)),
            text_button("MainMenu", (0.5, 0.5), (340, 78), general("MainMenuFunction"),
                        text="MAIN MENU", style="secondary", position=(0, 132))]),
        panel("SettingsPanel", card_size=(900, 600), children=[
            title("SETTINGS", (0.5, 0.5), position=(0, -230)),
            icon_button("Close", (0.5, 0.5), (64, 64), "close", general("SettingsClose"),
                        style="danger", position=(400, -240)),
            text("GraphicsCaption", "GRAPHICS", (0.5, 0.5), (600, 36), CAPTION, INK_DIM,
                 position=(0, -158)),
            *[card(f"{name}Back", (0.5, 0.5), (190, 66), radius=18, shadow=0,
                   fill="#3A4858", border="#232D38", position=(x, -106))
              for name, x in (("Low", -210), ("Medium", 0), ("High", 210))],
            *[text_button(name, (0.5, 0.5), (190, 66), general(call_name), style="good",
                          position=(x, -106))
              for name, call_name, x in (("Low", "LowQuality", -210),
                                         ("Medium", "MediumQuality", 0),
                                         ("High", "HighQuality", 210))],
            icon("VolumeIcon", "sound", (0.5, 0.5), (40, 40), INK_DIM, position=(-300, 0)),
            text("VolumeCaption", "VOLUME", (0.5, 0.5), (180, 40), 26, INK, "middleLeft",
                 position=(-180, 0)),
            # Step buttons a thumb can hit, inside the card; both sliders share one column.
            text_button("VolumeDown", (0.5, 0.5), (56, 56), general("DecreaseVolume"), text="-",
                        font_size=34, position=(-50, 0)),
            slider("Volume", (0.5, 0.5), (300, 26), 0, 1, 1, path=settings + "/Volume",
                   position=(140, 0)),
            text_button("VolumeUp", (0.5, 0.5), (56, 56), general("IncreaseVolume"), text="+",
                        font_size=34, position=(330, 0)),
            icon("SensitivityIcon", "target", (0.5, 0.5), (40, 40), INK_DIM,
                 position=(-300, 90)),
            text("SensitivityCaption", "AIM SPEED", (0.5, 0.5), (180, 40), 26, INK,
                 "middleLeft", position=(-180, 90)),
            slider("Sensitivity", (0.5, 0.5), (300, 26), 0.5, 4, 3,
                   path=settings + "/Sensitivity", position=(140, 90)),
            # Two rows side by side, and two more beneath them.
            *comfort_rows(settings, [(-222, 168), (222, 168), (-222, 236), (222, 236)],
                          size=(420, 56))]),
        panel("FailedPanel", card_size=(640, 420), children=[
            icon("FailedIcon", "close", (0.5, 0.5), (64, 64), "#FF6A55", position=(0, -140)),
            title("MISSION FAILED", (0.5, 0.5), position=(0, -70), colour="#FF6A55"),
            widget("Reason", [rect((0.5, 0.5), size=(560, 48), position=(0, 4)),
                              label("", fontSize=HEADING, color=INK)]),
            text_button("Restart", (0.5, 0.5), (250, 78), general("RestartFunction"),
                        text="TRY AGAIN", style="primary", position=(-140, 110)),
            text_button("MainMenu", (0.5, 0.5), (250, 78), general("MainMenuFunction"),
                        text="MAIN MENU", style="secondary", position=(140, 110))]),
        panel("CompletePanel", card_size=(760, 480), children=[
            icon("StarIcon", "star", (0.5, 0.5), (70, 70), ACCENT, position=(0, -196)),
            icon_button("MainMenu", (0.5, 0.5), (64, 64), "back", general("MainMenuFunction"),
                        position=(-330, -200)),
            title("MISSION COMPLETED", (0.5, 0.5), position=(0, -138), colour=ACCENT),
            widget("XpLevel", [rect((0.5, 0.5), size=(400, 40), position=(0, -90)),
                               label(fontSize=28, color=INK_DIM)]),
            *reward_row(-42, "target", "MISSION PAY", "BasicCash", "BasicGold"),
            *reward_row(10, "star", "HEADSHOT BONUS", "CashBonus", "GoldBonus"),
            widget("TotalLine", [rect((0.5, 0.5), size=(580, 3), position=(0, 38)),
                                 image(color="#4A6B8A", blocksTouches=False)]),
            *reward_row(66, "check", "TOTAL", "CombinedCash", "CombinedGold"),
            text_button("PlayAgain", (0.5, 0.5), (220, 78), general("StartNextMission"),
                        text="PLAY AGAIN", style="secondary", position=(-240, 140)),
            # Paid once: off after its advert, and while no advert is ready.
            advert_button("Canvas/CompletePanel", "Double", (0.5, 0.5), (220, 78),
                                  "2X REWARD", general("DoubleReward"), position=(0, 140),
                                  wait="Canvas/CompletePanel/DoubleWait", once=True,
                                  style="accent", font_size=28),
            widget("DoubleWait", [rect((0.5, 0.5), size=(240, 26), position=(0, 198)),
                                  label("", fontSize=CAPTION, color=INK_DIM)]),
            text_button("Next", (0.5, 0.5), (220, 78), general("NextFunction"),
                        style="good", sprite="arrowRight", position=(240, 140))])])
