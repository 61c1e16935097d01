"""The mission's warnings before a loss, on the mission canvas: the short banner (the shot was
heard, a loss near), the objective chip's "getting away" row, the "UNDER FIRE" tag by the health
bar and the markers of where the return fire comes from; and the mark a miss leaves."""
from scene_json import component, obj, ref
from ui import CAPTION, INK, full_rect, icon, image, label, rect, skin_image, text, widget

WARNINGS = "Canvas/Warnings"
BANNER = WARNINGS + "/Banner"
WARNING_RED = "#FF4838"
# As many markers as a mission has shooters at most.
RETURN_FIRE_MARKERS = 6


def banner():
    """In the tutorial's band above the controls, which steps aside for it; it lets every touch
    through. Stamped on like the headshot banner, a little less."""
    return widget("Banner", [rect((0.5, 0.78), size=(520, 62), position=(-80, 0)),
                             skin_image("#5A0F0AE8", WARNING_RED, 18, 3, 10, blocksTouches=False),
                             component("PopUp", duration=0.16, hiddenScale=1.4)],
                  shown=False, children=[widget("Text", [rect((0, 0), (1, 1), (-32, -14)),
                                                         label("", fontSize=30, color=INK)])])


def return_fire_marker(number):
    """A burst where a shooter's rifle flashes in view, or an arrowhead on the crosshair's ring
    pointing his way; drawn dark-edged so that it shows on the sky and on walls alike."""
    return widget(f"Marker{number}", [rect((0.5, 0.5), size=(60, 60))], shown=False, children=[
        widget("Flash", [full_rect()], children=[
            icon("Shade", "circle", size=(30, 30), colour="#00000066"),
            icon("Burst", "muzzleBurst", size=(42, 42), colour="#FFD24A")]),
        widget("Arrow", [full_rect()], children=[
            icon("Edge", "edgeArrow", size=(56, 56), colour="#000000B0"),
            icon("Head", "edgeArrow", size=(44, 44), colour=WARNING_RED)])])


def under_fire_tag():
    """Beside the health bar, which the fire wears down."""
    return widget("UnderFire", [rect((0, 0), size=(176, 34), position=(486, 44)),
                                skin_image("#B3261EE0", "#FFD0C8", 17, 2, 6, blocksTouches=False)],
                  shown=False, children=[
                      text("Text", "UNDER FIRE", (0.5, 0.5), (156, 26), CAPTION, INK)])


def warnings(covers):
    """The warnings' layer, which steps aside for the panels in `covers`."""
    markers = [return_fire_marker(n) for n in range(1, RETURN_FIRE_MARKERS + 1)]
    return widget("Warnings", [
        full_rect(), component("CoveredBy", covers=covers),
        component("WarningBanner", banner=ref(BANNER, "PopUp"), text=ref(BANNER + "/Text", "Label")),
        component("ReturnFireMarkers", underFire=ref(WARNINGS + "/UnderFire"),
                  markers=[ref(f"{WARNINGS}/ReturnFire/Marker{n}")
                           for n in range(1, RETURN_FIRE_MARKERS + 1)],
                  view=ref("Player/View/GPCamera", "Camera"), scopePanel=ref("Canvas/ScopePanel"))],
        children=[widget("ReturnFire", [full_rect()], children=markers), under_fire_tag(),
                  banner()])


def getaway_row(chip, briefing):
    """The right half of the objective chip's second row: "GETTING AWAY", a bar that empties on
    his way and the metres he has left. Shown while someone is on his way; it steps aside for
    the `briefing` card, which reaches up to it on a short wide screen."""
    row = chip + "/Getaway"
    return widget("Getaway", [rect((0, 0), size=(346, 24), position=(413, 48)),
                              component("CoveredBy", covers=[briefing])], shown=False,
                  children=[
        text("Caption", "GETTING AWAY", (0, 0.5), (172, 24), CAPTION, alignment="middleLeft",
             position=(86, 0)),
        widget("Track", [rect((0, 0.5), size=(90, 12), position=(225, 0)),
                         image(sprite="panel", color="#0E141BE0", cornerRadius=6,
                               borderColor="#DDE6EE80", borderWidth=1, blocksTouches=False)],
               children=[widget("Fill", [rect((0, 0), (1, 1), (-4, -4)),
                                         image(sprite="panel", cornerRadius=4,
                                               fillMethod="horizontal", blocksTouches=False)])]),
        text("Distance", "", (1, 0.5), (68, 24), CAPTION, alignment="middleRight",
             position=(-34, 0))]), component(
        "GetawayIndicator", row=ref(row), caption=ref(row + "/Caption", "Label"),
        distanceText=ref(row + "/Distance", "Label"), bar=ref(row + "/Track/Fill", "Image"),
        banner=ref(WARNINGS, "WarningBanner"))


def miss_mark():
    """Where a miss lands: a puff of dust round a dark dot ringed in light, in units of the
    copy's size on the screen (its MissMark keeps one unit at a share of the screen's height),
    facing the view: the dot and ring are flat discs along the copy's forward."""
    def disc(name, across, colour, ahead):
        return obj(name, [component("MeshRenderer", primitive="cylinder",
                                    size=[across, 0.02, across], color=colour, unlit=True,
                                    transparent=True, castShadows=False)],
                   position=(0, 0, -ahead), rotation=(90, 0, 0))

    def cloud(name, across, at, colour):
        return obj(name, [component("MeshRenderer", primitive="sphere", size=[across] * 3,
                                    color=colour, unlit=True, transparent=True,
                                    castShadows=False)], position=at)
    puff = obj("Puff", children=[
        cloud("Cloud1", 3.0, (0, 0.4, 0), "#8E7858F0"),
        cloud("Cloud2", 2.2, (-1.3, -0.2, 0), "#7C6848E8"),
        cloud("Cloud3", 2.1, (1.3, -0.1, 0), "#A48E68E8"),
        cloud("Cloud4", 1.8, (0.3, 1.7, 0), "#B8A47EE0")])
    dot = obj("Dot", children=[disc("Edge", 1.25, "#000000C0", 0.0),
                               disc("Ring", 1.0, "#FFD24AF8", 0.02),
                               disc("Hole", 0.55, "#1A1410FF", 0.04)])
    return obj("MissMark", [component("MissMark", puff="@./Puff", dot="@./Dot")],
               children=[puff, dot])


def templates():
    """Template file name -> description."""
    return {"miss_mark": miss_mark()}
