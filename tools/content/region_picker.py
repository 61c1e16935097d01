"""The region picker of the main menu: a REGIONS button beside chapter one's PLAY, and a panel
with the four regions after chapter one, each with its title and backdrop. Each region but the
last shows a lock and what opens it until the campaign before it is won, and then how many
levels it has; the abandoned city says it is coming soon."""
import station_board
from scene_json import component, obj, ref
from ui import (ACCENT, INK, PANEL_FILL, VEIL, call, full_rect, image, label, rect,
                skin_image, text_button, widget)

PICKER = "Regions"
PANEL = "Canvas/RegionPicker"
CARD_SIZE = (270, 170)
# Operation, card name, title (as the region board shows it), place from the panel's middle,
# and for a region that opens with a win: what opens it and what it offers once open.
REGIONS = [
    ("TrainYard", "TrainYard", "TRAIN YARD", (-145, -85),
     ("WIN CHAPTER ONE'S MISSION 15", "15 LEVELS")),
    ("Ship", "Ship", "VODIV UVOZUDU", (145, -85),
     ("WIN LEVEL 15 OF THE TRAIN YARD", "10 LEVELS")),
    ("DestroyedCity", "DestroyedCity", "PATGONIAN CAMP", (-145, 95),
     ("WIN LEVEL 10 OF VODIV UVOZUDU", "9 LEVELS")),
    ("AbandonedCity", "AbandonedCity", "ABANDONED CITY", (145, 95), None),
]


def picker_call(operation):
    return call(ref(PICKER, "RegionPicker"), operation)


def caption(name, words, anchor, size, font_size, colour=INK):
    return widget(name, [rect(anchor, size=size), label(words, fontSize=font_size, color=colour)])


def picture(name):
    """The region's backdrop in small: its sky, ground and skyline from the region board."""
    _, _, sky, ground, skyline = next(b for b in station_board.BACKDROPS if b[1] == name)
    line = station_board.GROUND_LINE
    blocks = [widget(f"Block{i}", [rect((x - w / 2, line - h), (x + w / 2, line), (0, 0)),
                                   image(color="#20262ECC", blocksTouches=False)])
              for i, (x, w, h) in enumerate(skyline)]
    return widget("Picture", [rect((0, 0), (1, 1), (-14, -52), (0, -19)),
                              image(color=sky, blocksTouches=False)], children=[
        widget("Ground", [rect((0, line), (1, 1), (0, 0)),
                          image(color=ground, blocksTouches=False)]), *blocks])


def region_card(operation, name, title, position, opening):
    status = [caption("ComingSoon", "COMING SOON", (0.5, 0.42), (240, 36), 22, ACCENT)]
    if opening:
        why, offer = opening
        status = [
            widget("Locked", [rect((0.5, 0.36), size=(56, 56)),
                              image(sprite="lock", color=INK, blocksTouches=False)],
                   shown=False, children=[
                       caption("Why", why, (0.5, 1.3), (240, 24), 15, INK)]),
            caption("Open", offer, (0.5, 0.42), (240, 36), 22, ACCENT)]
    return widget(name, [rect((0.5, 0.5), size=CARD_SIZE, position=position),
                         skin_image(PANEL_FILL), component("Button", onTap=[picker_call(operation)])],
                  children=[picture(name),
                            caption("Title", title, (0.5, 0.88), (250, 32), 22), *status])


def regions_button():
    """The button beside chapter one's PLAY on the mission card."""
    return text_button("Regions", (0.88, 0.88), (130, 60), [picker_call("Open")], text="REGIONS",
                       font_size=20, style="secondary")


def picker_panel():
    return widget("RegionPicker", [full_rect(), image(color=VEIL)], shown=False, children=[
        widget("Title", [rect((0.5, 0.5), size=(500, 50), position=(0, -215)),
                         label("REGIONS", fontSize=38)]),
        *[region_card(*region) for region in REGIONS],
        text_button("Close", (0.5, 0.5), (180, 50), [picker_call("Close")], text="CLOSE",
                    font_size=22, style="secondary", position=(0, 225))])


def picker_object():
    # The marks of the regions that open with a win, in region order: they come first.
    opening = [name for _, name, _, _, opens in REGIONS if opens]
    return obj(PICKER, [component(
        "RegionPicker", panel=ref(PANEL),
        lockedMarks=[ref(f"{PANEL}/{name}/Locked") for name in opening],
        openMarks=[ref(f"{PANEL}/{name}/Open") for name in opening],
        loadingPanel=ref("Canvas/Loading"), notice=ref("Canvas/Notice", "Notice"))])
