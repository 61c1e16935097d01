"""The region level board (the scene named "Station"): the region's backdrop and title, fifteen
level icons with their selected, unlocked and locked marks, the selected level's texts and
requirements, the start and back buttons, and the error, loading, purchase and energy panels.
Everything on it is driven by the scene's LevelsHandler."""
from scene_json import component, obj, ref
from ui import BUTTON_COLOUR, button, call, full_rect, image, label, panel, rect, text_button, widget

BOARD = "Board"
LEVELS = 15
COLUMNS = 5
WHITE = "#FFFFFF"
MUTED = "#9FB3C8"
CARD = "#101820C8"
SELECTED = "#F2A541"
UNLOCKED = "#3A6EA5"
LOCKED = "#3B3F46"

# The four regions' backdrops: field name, object name, sky and ground colours, and a skyline of
# (x, width, height) blocks on the ground line that gives each its shape.
BACKDROPS = [
    ("area69", "TrainYard", "#5B7B99", "#4A4236",
     [(0.08, 0.1, 0.18), (0.2, 0.06, 0.3), (0.55, 0.3, 0.08), (0.88, 0.12, 0.22)]),
    ("city", "Ship", "#4F87B8", "#1F4E79",
     [(0.3, 0.4, 0.1), (0.42, 0.06, 0.28), (0.6, 0.03, 0.4)]),
    ("desert", "DestroyedCity", "#B8865B", "#6E5038",
     [(0.1, 0.08, 0.26), (0.25, 0.1, 0.14), (0.7, 0.07, 0.32), (0.85, 0.1, 0.1)]),
    ("zombified", "AbandonedCity", "#4B5A4B", "#2C332C",
     [(0.15, 0.12, 0.36), (0.4, 0.08, 0.22), (0.62, 0.14, 0.4), (0.9, 0.08, 0.2)]),
]
GROUND_LINE = 0.62  # anchor height of the ground in the backdrops


def board_call(operation):
    return call(ref(BOARD, "LevelsHandler"), operation)


def text(name, anchor, size, words="", font_size=24, colour=WHITE, **fields):
    return widget(name, [rect(anchor, size=size), label(words, fontSize=font_size, color=colour,
                                                        **fields)])


def backdrop(name, sky, ground, skyline):
    blocks = [widget(f"Block{i}", [rect((x - w / 2, GROUND_LINE - h), (x + w / 2, GROUND_LINE),
                                        (0, 0)), image(color="#20262ECC")])
              for i, (x, w, h) in enumerate(skyline)]
    return widget(name, [full_rect(), image(color=sky)], shown=False, children=[
        widget("Ground", [rect((0, GROUND_LINE), (1, 1), (0, 0)), image(color=ground)]),
        *blocks])


def level_icon(number):
    row, column = divmod(number - 1, COLUMNS)
    anchor = (0.07 + 0.085 * column, 0.3 + 0.16 * row)

    def mark(name, colour, shown=False, children=()):
        return widget(name, [full_rect(), image(sprite="rounded", color=colour)], shown=shown,
                      children=children)

    return widget(f"Level{number}", [rect(anchor, size=(96, 96)), image(color="#00000000"),
                                     button([board_call(f"Level{number}Func")])], children=[
        mark("Unlocked", UNLOCKED, shown=True),
        mark("Selected", SELECTED),
        mark("Locked", LOCKED, children=[
            widget("Lock", [rect((0.78, 0.22), size=(34, 34)), image(sprite="lock", color=WHITE)])]),
        widget("Number", [full_rect(), label(str(number), fontSize=34)])])


def info_card():
    def row(name, caption, anchor, font_size=24):
        return widget(f"{name}Row", [rect(anchor, size=(250, 60))], children=[
            text("Caption", (0.5, 0.2), (250, 24), caption, 16, MUTED),
            text(name, (0.5, 0.7), (250, 34), "", font_size)])

    return widget("Info", [rect((0.73, 0.52), size=(620, 560)), image(color=CARD)], children=[
        text("NumberOfLevels", (0.5, 0.06), (560, 36), "", 24, MUTED),
        text("MissionText", (0.5, 0.15), (560, 56), "", 40),
        text("DescriptionText", (0.5, 0.33), (560, 150), "", 20, alignment="upperLeft"),
        text("MainObjective", (0.5, 0.52), (560, 44), "", 24),
        row("CashReward", "CASH", (0.25, 0.64)),
        row("GoldReward", "GOLD", (0.75, 0.64)),
        row("EnergyRequired", "ENERGY", (0.25, 0.77)),
        row("XpRequired", "LEVEL", (0.75, 0.77)),
        text("WeaponRequired", (0.5, 0.9), (560, 40), "", 26),
        widget("Locked", [rect((0.5, 0.33), size=(120, 120)), image(sprite="lock",
                                                                    color=SELECTED)],
               shown=False)])


def message_panel(name, words, close, extra=()):
    return panel(name, [
        widget("Box", [rect((0.5, 0.5), size=(720, 340)), image(color="#16212E")],
               children=[text("Text", (0.5, 0.38), (640, 180), words, 28),
                         *extra,
                         text_button("Close", (0.5, 0.84), (220, 64), [board_call(close)],
                                     text="OK")])])


def canvas():
    bar = [text_button("Previous", (0.08, 0.9), (160, 70), [board_call("LevelPreviousButton")],
                       text="< PREV"),
           text_button("NextLevel", (0.24, 0.9), (160, 70), [board_call("LevelNextButton")],
                       text="NEXT >"),
           text_button("Start", (0.73, 0.92), (300, 80), [board_call("NextButton")], text="START",
                       font_size=34),
           text_button("Back", (0.06, 0.07), (130, 60), [board_call("backbutton")], text="BACK"),
           text_button("Energy", (0.82, 0.07), (170, 60), [board_call("GetEnergyButton")],
                       text="+ ENERGY"),
           text_button("Shop", (0.94, 0.07), (120, 60), [board_call("InAppButton")], text="SHOP")]
    loading = widget("Loading", [full_rect(), image(color="#05080CE0")], shown=False, children=[
        text("Text", (0.5, 0.4), (600, 80), "LOADING", 48),
        widget("Spinner", [rect((0.5, 0.6), size=(90, 90)), image(sprite="ring",
                                                                  color=SELECTED)],
               shown=False)])
    return obj("Canvas", [component("Canvas"), full_rect()], tag="canvas", children=[
        widget("Backdrops", [full_rect()],
               children=[backdrop(name, sky, ground, skyline)
                         for _, name, sky, ground, skyline in BACKDROPS]),
        text("RegionTitle", (0.5, 0.08), (700, 70), "", 48),
        widget("Levels", [full_rect()], children=[level_icon(n) for n in range(1, LEVELS + 1)]),
        info_card(),
        *bar,
        message_panel("ErrorPanel", "", "CloseError"),
        message_panel("InAppPanel", "CASH AND GOLD ARE SOLD IN THE MAIN MENU'S SHOP",
                      "CloseInappButton"),
        message_panel("GetEnergyPanel",
                      "ENERGY REFILLS WITH TIME: ONE POINT EVERY FEW MINUTES",
                      "CloseGetEnergyButton"),
        loading])


def handler():
    def icons(mark):
        return [ref(f"Canvas/Levels/Level{n}/{mark}") for n in range(1, LEVELS + 1)]

    info = "Canvas/Info"
    backdrops = {field: ref(f"Canvas/Backdrops/{name}") for field, name, *_ in BACKDROPS}
    return obj(BOARD, [component(
        "LevelsHandler", **backdrops,
        numberOfLevels=ref(f"{info}/NumberOfLevels", "Label"),
        missionText=ref(f"{info}/MissionText", "Label"),
        descriptionText=ref(f"{info}/DescriptionText", "Label"),
        mainObjective=ref(f"{info}/MainObjective", "Label"),
        cashReward=ref(f"{info}/CashRewardRow/CashReward", "Label"),
        goldReward=ref(f"{info}/GoldRewardRow/GoldReward", "Label"),
        energyRequired=ref(f"{info}/EnergyRequiredRow/EnergyRequired", "Label"),
        xpRequired=ref(f"{info}/XpRequiredRow/XpRequired", "Label"),
        weaponRequired=ref(f"{info}/WeaponRequired", "Label"),
        regionTitleText=ref("Canvas/RegionTitle", "Label"),
        loadingImage=ref("Canvas/Loading/Spinner"),
        errorPanel=ref("Canvas/ErrorPanel"),
        errorText=ref("Canvas/ErrorPanel/Box/Text", "Label"),
        loadingPanel=ref("Canvas/Loading"),
        nextButton=ref("Canvas/Start", "Button"),
        lockedImage=ref(f"{info}/Locked"),
        region1Selected=icons("Selected"),
        region1Unlocked=icons("Unlocked"),
        region1Locked=icons("Locked"),
        inAppPanel=ref("Canvas/InAppPanel"),
        getEnergyPanel=ref("Canvas/GetEnergyPanel"))])


def station_scene():
    return {"objects": [
        obj("Camera", [component("Camera", clearColor="#1C2A3A")]),
        handler(),
        canvas()]}
