"""The region level board (the scene named "Station"): the top bar (top_bar.py) with the
player's energy and balances, the region's backdrop and title, fifteen level icons with their
selected, unlocked and locked marks, the selected level's texts and requirements, the start
button, and the error, loading, purchase (the shop's products) and energy (the energy offers)
panels. The board is driven by the scene's LevelsHandler; a tap on a level that cannot start says
why on the notice (LevelLockHint)."""
import top_bar
from scene_json import component, obj, ref
from ui import (ACCENT, INK, INK_DIM, PANEL_FILL, VEIL, button, call, full_rect, image, label,
                notice, panel, rect, skin_image, text_button, widget)

BOARD = "Board"
BAR = "Canvas/TopBar"
NOTICE = "Canvas/Notice"
ENERGY_PANEL = "Canvas/GetEnergyPanel"
SHOP_PANEL = "Canvas/Shop/Panel"
LEVELS = 15
COLUMNS = 5
ICON_SIZE = 70
ICON_STEP = 78
ICON_LEFT = 45 + ICON_SIZE / 2
CARD_WIDTH = 520
# The height down the screen of the start button, its height, and the room kept between the
# card and the bar above it and the button below it.
START_ROW = 0.93
START_BUTTON = 74
CARD_GAP = 10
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


def plain(name, anchor, size, words="", font_size=24, colour=INK, position=(0, 0), **fields):
    return widget(name, [rect(anchor, size=size, position=position),
                         label(words, fontSize=font_size, color=colour, **fields)])


def backdrop(name, sky, ground, skyline):
    blocks = [widget(f"Block{i}", [rect((x - w / 2, GROUND_LINE - h), (x + w / 2, GROUND_LINE),
                                        (0, 0)), image(color="#20262ECC")])
              for i, (x, w, h) in enumerate(skyline)]
    return widget(name, [full_rect(), image(color=sky)], shown=False, children=[
        widget("Ground", [rect((0, GROUND_LINE), (1, 1), (0, 0)), image(color=ground)]),
        *blocks])


def level_icon(number):
    row, column = divmod(number - 1, COLUMNS)
    # From the left edge, so that the grid keeps clear of the card on a narrow screen too.
    position = (ICON_LEFT + ICON_STEP * column, 0)
    anchor = (0, 0.34 + 0.15 * row)

    def mark(name, colour, shown=False, children=()):
        return widget(name, [full_rect(), skin_image(colour, radius=18, shadow=4)], shown=shown,
                      children=children)

    return widget(f"Level{number}", [rect(anchor, size=(ICON_SIZE, ICON_SIZE), position=position),
                                     image(color="#00000000"),
                                     button([board_call(f"Level{number}Func"),
                                             call(ref(BOARD, "LevelLockHint"), "Explain")])],
                  children=[
        mark("Unlocked", UNLOCKED, shown=True),
        mark("Selected", SELECTED),
        # A badge on the corner, clear of a two-figure number.
        mark("Locked", LOCKED, children=[
            widget("Lock", [rect((1, 0), size=(26, 26), position=(-6, 6)),
                            image(sprite="lock", color=INK)])]),
        widget("Number", [full_rect(), label(str(number), fontSize=28)])])


def info_card():
    # The title from the card's top, the rewards and requirements from its bottom, and the
    # description between them in whatever height the screen leaves the card.
    def value(name, caption, position):
        return widget(f"{name}Row", [rect((0.5, 1), size=(220, 60), position=position)],
                      children=[plain("Caption", (0.5, 0.2), (220, 24), caption, 16, INK_DIM),
                                plain(name, (0.5, 0.7), (220, 34), "", 26)])
    top, bottom = 108, 246  # what the title above and the rows below the description take

    # As tall as the room between the bar above and the start button below: on a short wide
    # screen too.
    above = top_bar.BAR_HEIGHT + CARD_GAP
    below = START_BUTTON / 2 + CARD_GAP
    card_rect = rect((1, 0), (1, START_ROW), (CARD_WIDTH, -above - below),
                     position=(-20 - CARD_WIDTH / 2, (above - below) / 2))
    return widget("Info", [card_rect, skin_image(PANEL_FILL)], children=[
        plain("NumberOfLevels", (0.5, 0), (480, 32), "", 22, INK_DIM, position=(0, 28)),
        plain("MissionText", (0.5, 0), (480, 52), "", 38, position=(0, 76)),
        widget("DescriptionText", [rect((0.5, 0), (0.5, 1), (470, -top - bottom),
                                        position=(0, (top - bottom) / 2)),
                                   label("", fontSize=20, color=INK, alignment="upperLeft")]),
        plain("MainObjective", (0.5, 1), (480, 32), "", 22, ACCENT, position=(0, -222)),
        value("CashReward", "CASH", (-120, -168)),
        value("GoldReward", "GOLD", (120, -168)),
        value("EnergyRequired", "ENERGY", (-120, -100)),
        value("XpRequired", "LEVEL", (120, -100)),
        plain("WeaponRequired", (0.5, 1), (480, 36), "", 24, position=(0, -34)),
        # A locked level's lock stands in the card's top corner, beside the level count.
        widget("Locked", [rect((1, 0), size=(40, 40), position=(-36, 28)),
                          image(sprite="lock", color=ACCENT, blocksTouches=False)], shown=False)])


def message_panel(name, words, close):
    return panel(name, card_size=(680, 320), children=[
        plain("Text", (0.5, 0.5), (600, 170), words, 28, position=(0, -50)),
        text_button("Close", (0.5, 0.5), (220, 64), [board_call(close)], text="OK",
                    position=(0, 100))])


def canvas():
    def on_board(name, anchor, size, position, operation, words, font_size=26, style="primary"):
        return text_button(name, anchor, size, [board_call(operation)], text=words,
                           font_size=font_size, style=style, position=position)

    buttons = [on_board("Previous", (0, 0.9), (160, 66), (110, 0), "LevelPreviousButton",
                        "< PREV", style="secondary"),
               on_board("NextLevel", (0, 0.9), (160, 66), (290, 0), "LevelNextButton", "NEXT >",
                        style="secondary"),
               on_board("Start", (1, START_ROW), (300, START_BUTTON), (-20 - CARD_WIDTH / 2, 0),
                        "NextButton", "START", 34, "good")]
    bar_component = top_bar.top_bar_component(BAR, notice=NOTICE)
    bar = top_bar.bar(BAR, [board_call("backbutton")], [board_call("GetEnergyButton")],
                      [call(ref("Canvas/" + top_bar.SETTINGS, "PopUp"), "Show")],
                      open_shop=[board_call("InAppButton")], top_bar=bar_component)
    loading = widget("Loading", [full_rect(), image(color=VEIL)], shown=False, children=[
        plain("Text", (0.5, 0.4), (600, 80), "LOADING", 48),
        widget("Spinner", [rect((0.5, 0.6), size=(90, 90)), image(sprite="ring", color=ACCENT)],
               shown=False)])
    return obj("Canvas", [component("Canvas"), full_rect()], tag="canvas", children=[
        widget("Backdrops", [full_rect()],
               children=[backdrop(name, sky, ground, skyline)
                         for _, name, sky, ground, skyline in BACKDROPS]),
        # Over the level icons, from the same left edge.
        plain("RegionTitle", (0, 0), (380, 56), "", 38, position=(ICON_LEFT - ICON_SIZE / 2 + 190,
                                                                 top_bar.BAR_HEIGHT + 44),
              alignment="middleLeft"),
        widget("Levels", [full_rect()], children=[level_icon(n) for n in range(1, LEVELS + 1)]),
        info_card(),
        *buttons,
        bar,
        message_panel("ErrorPanel", "", "CloseError"),
        obj("Shop", template="shop_panel"),
        top_bar.energy_offers(ENERGY_PANEL, ref(BAR, "TopBar"), 2, ref("Energy", "EnergyManager"),
                              close=[board_call("CloseGetEnergyButton")]),
        *[panel for panel in top_bar.bar_panels("Canvas", ref(BAR, "TopBar"), 2,
                                                ref("Energy", "EnergyManager"))
          if panel["name"] != top_bar.ENERGY_OFFERS],
        # In the left column, between the level icons and the previous and next buttons.
        notice(NOTICE, anchor=(0, 0.77), position=(ICON_LEFT - ICON_SIZE / 2 + 200, 0),
               size=(400, 84)),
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
        errorText=ref("Canvas/ErrorPanel/Text", "Label"),
        loadingPanel=ref("Canvas/Loading"),
        nextButton=ref("Canvas/Start", "Button"),
        lockedImage=ref(f"{info}/Locked"),
        region1Selected=icons("Selected"),
        region1Unlocked=icons("Unlocked"),
        region1Locked=icons("Locked"),
        inAppPanel=ref(SHOP_PANEL), getEnergyPanel=ref(ENERGY_PANEL)),
        component("LevelLockHint", board=ref(BOARD, "LevelsHandler"),
                  notice=ref(NOTICE, "Notice")),
        # The back key closes the pop-up on top, answers the message with its OK, or leaves.
        component("BackKey", backButtons=[ref(BAR + "/Back", "Button"),
                                          ref("Canvas/ErrorPanel/Close", "Button")])])


def station_scene():
    return {"objects": [
        obj("Camera", [component("Camera", clearColor="#1C2A3A")]),
        handler(),
        top_bar.energy_display(BAR, offers=ENERGY_PANEL),
        canvas()]}
