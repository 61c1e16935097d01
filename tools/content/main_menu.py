"""The main menu (build index 0): the hub with the player's balances, the next contract, the
settings and the ways to the other screens, and the chapter-one board as a panel of the same
scene. Also the splash the window opens with and the developer's mission shortcuts.

Canvas structure, for screens that add panels of their own:
  Canvas/Main              the menu (MainMenu.mainObject); Canvas/Main/Rewards holds the
                           daily bonus and store buttons, their panels are Main's last children
  Canvas/Board             the chapter-one board (MainMenu.levelsPanel, RegionSelection)
  Canvas/...        welcome gift, reward notice, settings, energy shop, quit, offline
  Canvas/Loading           the menu's loading overlay (MainMenu, and the region picker)
  Canvas/MissionLoading    the board's (RegionSelection): each loader turns its own spinner
"""
import region_picker
import rewards_panels
import top_bar
from scene_json import component, obj, ref
from settings_rows import (CARD as SETTINGS_CARD, COLUMNS_TOP as SETTINGS_TOP, COMFORT_ROWS,
                           LEFT_COLUMN as SETTINGS_LEFT, RIGHT_PLACES, comfort_rows, save_row)
from ui import STYLES, button as taps, call, card as skin_card, full_rect, image, label, rect
from ui import advert_button, notice, pop_up, skin_image, widget

MENU = "Menu"
BOARD = "Board"
NOTICE = "Canvas/Notice"
ENERGY = "Energy"
SHORTCUTS = "Shortcuts"

BACKGROUND = "#0E1620"
CARD = "#17222ED8"
CARD_EDGE = "#F29F05"
BLUE = STYLES["primary"][0]
GREEN = STYLES["good"][0]
RED = STYLES["danger"][0]
GREY = STYLES["secondary"][0]
BORDERS = {fill: border for fill, border, _ in STYLES.values()}
PILL = ("#0E141BC8", "#4A6B8A")
TEXT_DIM = "#B8C4D0"
ORANGE = "#F29F05"

# Slot K holds mission SLOT_MISSIONS[K - 1]; the button in slot K calls that mission's handler.
SLOT_MISSIONS = [1, 7, 5, 4, 3, 6, 2, 12, 9, 10, 11, 8, 15, 14, 13, 16, 17, 18, 19, 20, 21]
REWARDS_AT = (0.36, 0.90)
# The strip is laid out in fractions of its own width, so that it keeps its proportions at every
# screen shape: the board's one-time scroll positions (0 for the first slots, 0.946 for slot 12,
# 1 for slots 13 to 21, ...) then bring the selected slot wholly into view on any screen from
# 4:3 to 21:9. A slot is 0.088 of the strip's width with 0.012 between slots, so ten slots a
# little over fill the strip, and slot 12 still lies inside at 0.946, slots 13 to 21 at 1.
SLOT_WIDTH = 0.088
SLOT_GAP = 0.012
STRIP_END = 0.03  # before the first slot and after the last
STRIP_LENGTH = 2 * STRIP_END + 21 * SLOT_WIDTH + 20 * SLOT_GAP
SLOT_HEIGHT = 170


def menu_call(operation):
    return call(ref(MENU, "MainMenu"), operation)


def board_call(operation):
    return call(ref(BOARD, "RegionSelection"), operation)


def popup_call(path, operation):
    return call(ref(path, "PopUp"), operation)


def text(name, anchor, size, words="", font=26, colour=None, alignment=None, **rect_fields):
    return widget(name, [rect(anchor, size=size, **rect_fields),
                         label(words, fontSize=font, color=colour, alignment=alignment)])


def button(name, anchor, size, words, calls, colour=BLUE, font=26, icon=None, position=(0, 0)):
    """A rounded button with its words on it, and an icon at its left when given."""
    # With an icon, the text keeps to the right of it and off the button's right edge.
    text_shift = size[1] * 0.35 if icon else 0
    children = [widget("Text", [rect((0, 0), (1, 1), (-2.6 * text_shift, 0),
                                     position=(text_shift, 0)),
                                label(words, fontSize=font)])]
    if icon:
        children.insert(0, widget("Icon", [rect((0, 0.5), size=(size[1] * 0.6, size[1] * 0.6),
                                                position=(size[1] * 0.45, 0)),
                                           image(sprite=icon, blocksTouches=False)]))
    return widget(name, [rect(anchor, size=size, position=position),
                         skin_image(colour, BORDERS.get(colour, "#232D38"), min(18, size[1] / 2),
                                    3, 6),
                         taps(calls)], children=children)


def card(name, anchor, size, children, shown=True, colour=CARD, position=(0, 0)):
    return skin_card(name, anchor, size, children, shown=shown, fill=colour, position=position)


def balance(name, x, sprite, value_name, on_tap=None, y=0.5):
    """An icon with a number beside it on a dark pill, `x` from the strip's middle and `y` down
    it; a tap on it makes `on_tap`'s calls."""
    pill = [rect((0.5, y), size=(190, 52), position=(x, 0)), skin_image(*PILL, 26, 2, 4)]
    if on_tap:
        pill.append(taps(on_tap))
    return widget(name, pill,
                  children=[
                      widget("Icon", [rect((0, 0.5), size=(40, 40), position=(30, 0)),
                                      image(sprite=sprite, blocksTouches=False)]),
                      widget(value_name, [rect((0, 0), (1, 1), (0, 0), position=(24, 0)),
                                          label("0", fontSize=28)])])


def level_block(anchor, level_name="Level", bar_name="XpBar", width=260, position=(0, 0)):
    """The level label over the experience bar."""
    return widget("Experience", [rect(anchor, size=(width, 64), position=position)], children=[
        widget(level_name, [rect((0.5, 0.3), size=(width, 34)), label("Level 1", fontSize=28)]),
        widget("XpBack", [rect((0.5, 0.82), size=(width - 20, 14)),
                          image(sprite="rounded", color="#00000090", blocksTouches=False)],
               children=[widget(bar_name, [full_rect(),
                                           image(sprite="rounded", color=ORANGE,
                                                 fillMethod="horizontal", blocksTouches=False)])])])


def energy_block(anchor, value_name, shop):
    children = [
        widget("Icon", [rect((0, 0.5), size=(40, 40), position=(30, 0)),
                        image(sprite="energy", blocksTouches=False)]),
        widget(value_name, [rect((0, 0), (1, 1), (0, 0), position=(8, -8)),
                            label("10 / 10", fontSize=26)]),
        widget("EnergyBack", [rect((0.5, 0.86), size=(120, 8)),
                              image(color="#00000090", blocksTouches=False)], children=[
            widget("EnergyBar", [full_rect(), image(color="#E8D040", fillMethod="horizontal",
                                                    blocksTouches=False)])])]
    if shop:
        children.append(button("GetEnergy", (1, 0.5), (48, 48), "+", [popup_call(shop, "Show")],
                               colour="#C8A020", font=34, position=(30, 0)))
    return widget("Energy", [rect(anchor, size=(230, 52)), skin_image(*PILL, 26, 2, 4)],
                  children=children)


def energy_status(anchor):
    """One line under the energy pill: what the energy does ("ENERGY REFILL IN") and, while it
    refills, the time to the next point, side by side about the pill's middle."""
    return widget("EnergyStatus", [rect(anchor, size=(360, 22))], children=[
        widget("Title", [rect((0.5, 0.5), size=(220, 22), position=(-70, 0)),
                         label("", fontSize=16, color=TEXT_DIM, alignment="middleRight")]),
        widget("Timer", [rect((0.5, 0.5), size=(80, 22), position=(88, 0)),
                         label("", fontSize=16, color=TEXT_DIM, alignment="middleLeft")])])


# --- The menu ---------------------------------------------------------------------------------

# The menu's height in canvas units runs from about 630 (a 21:9 screen) to 830 (4:3); the top
# strip, the logo over the contract card and the rewards row beneath it fit the shortest. The
# card's middle sits CARD_DROP below the screen's middle, the logo just above the card.
CARD_HEIGHT = 360
CARD_DROP = 22
LOGO_HEIGHT = 56


def top_strip():
    # The balances open the purchase shop, a panel of the menu. They sit a little above the
    # strip's middle, leaving a line under the energy pill for its refill time.
    open_shop = [popup_call("Canvas/Main/Shop/Panel", "Show")]
    y = 0.44
    return widget("TopStrip", [rect((0, 0), (1, 0), (0, 96), position=(0, 48)),
                               image(color="#0A1118C0")], children=[
        level_block((0.12, y)),
        balance("Cash", -150, "cash", "Value", open_shop, y),
        balance("Gold", 50, "gold", "Value", open_shop, y),
        energy_block((0.80, y), "Value", "Canvas/EnergyShop"),
        energy_status((0.80, 0.86))])


def mission_card():
    return card("MissionCard", (0.36, 0.5), (620, CARD_HEIGHT), [
        text("Header", (0.5, 0.09), (560, 40), "NEXT CONTRACT", font=24, colour=ORANGE),
        text("Number", (0.88, 0.09), (120, 40), "1/15", font=24, colour=TEXT_DIM),
        text("Title", (0.5, 0.24), (580, 60), "FINAL CALL", font=44),
        text("Objective", (0.5, 0.40), (560, 50), "", font=28),
        widget("Rewards", [rect((0.5, 0.56), size=(560, 50))], children=[
            text("Caption", (0.18, 0.5), (200, 40), "REWARD", font=22, colour=TEXT_DIM),
            widget("CashIcon", [rect((0.42, 0.5), size=(36, 36)),
                                image(sprite="cash", blocksTouches=False)]),
            text("Cash", (0.54, 0.5), (100, 40), "500", font=28),
            widget("GoldIcon", [rect((0.70, 0.5), size=(36, 36)),
                                image(sprite="gold", blocksTouches=False)]),
            text("Gold", (0.80, 0.5), (100, 40), "50", font=28)]),
        text("ProgressCaption", (0.5, 0.67), (560, 30), "CHAPTER ONE PROGRESS", font=18,
             colour=TEXT_DIM),
        widget("ProgressBack", [rect((0.5, 0.74), size=(540, 16)),
                                image(sprite="rounded", color="#00000090", blocksTouches=False)],
               children=[widget("Progress", [full_rect(),
                                             image(sprite="rounded", color=GREEN,
                                                   fillMethod="horizontal",
                                                   blocksTouches=False)])]),
        button("Play", (0.5, 0.88), (300, 72), "PLAY", [menu_call("PlayButtonSound"),
                                                       menu_call("PlayFunction")],
               colour=GREEN, font=34, icon="play"),
        region_picker.regions_button()], position=(0, CARD_DROP))


def side_buttons():
    def side(name, anchor, words, operation, icon):
        return button(name, anchor, (300, 80), words, [menu_call("PlayButtonSound"),
                                                       menu_call(operation)], icon=icon)
    return widget("Screens", [rect((0.80, 0.52), size=(320, 420))], children=[
        side("Armory", (0.5, 0.1), "ARMORY", "ArmoryFunction", "gun"),
        side("Barracks", (0.5, 0.32), "BARRACKS", "BarracksFunction", "star"),
        side("Shop", (0.5, 0.54), "GUN LIST", "ShopBttn", "target"),
        advert_buttons()])


def advert_buttons():
    """The advert-paid bonuses, off while no advert is ready, with the wait beneath them."""
    path = "Canvas/Main/Screens/Adverts"

    def bonus(name, x, operation, sprite):
        made = button(name, (x, 0.5), (150, 54), "+5", [menu_call(operation)], colour=GREY,
                      icon=sprite, position=(0, -8))
        made["components"].append(component("AdvertButton", button=ref(f"{path}/{name}", "Button"),
                                            waitText=ref(path + "/Wait", "Label")))
        return made
    return widget("Adverts", [rect((0.5, 0.86), size=(320, 76))], children=[
        bonus("CashBonus", 0.25, "AddCashEnergy", "cash"),
        bonus("GoldBonus", 0.75, "AddGoldEnergy", "gold"),
        text("Wait", (0.5, 1), (320, 20), "", font=16, colour=TEXT_DIM, position=(0, -8))])


def bottom_row():
    def small(name, anchor, sprite, calls, x):
        return widget(name, [rect(anchor, size=(76, 76), position=(x, 0)),
                             skin_image(*PILL, 38, 2, 6), taps(calls)], children=[
            widget("Icon", [rect((0.5, 0.5), size=(44, 44)),
                            image(sprite=sprite, blocksTouches=False)])])
    settings = popup_call("Canvas/Settings", "Show")
    return widget("BottomRow", [rect((0, 1), (1, 1), (0, 100), position=(0, -60))], children=[
        small("Rate", (1, 0.5), "star", [menu_call("RateUsFunction")], -322),
        small("More", (1, 0.5), "play", [menu_call("MoreFunction")], -236),
        small("Settings", (1, 0.5), "settings", [menu_call("PlayButtonSound"), settings], -150),
        small("Quit", (1, 0.5), "close", [menu_call("Backbutton")], -64)])


def dev_button():
    """To the developer's mission shortcuts; there only with the developer keys on. Under the
    top strip at the left, beside the logo."""
    return widget("Dev", [rect((0, 0), size=(100, 56), position=(70, 132)),
                          image(sprite="rounded", color=RED), component("DeveloperShortcuts"),
                          component("Button", onTap=[call(ref("Canvas/Main/Dev",
                                                              "DeveloperShortcuts"), "Open")])],
                  children=[widget("Text", [full_rect(), label("DEV", fontSize=26)])])


def main_panel():
    return widget("Main", [full_rect()], children=[
        widget("Title", [rect((0.36, 0.5), size=(620, LOGO_HEIGHT),
                              position=(0, CARD_DROP - CARD_HEIGHT / 2 - 6 - LOGO_HEIGHT / 2)),
                         label("LONG<color=orange>SHOT</color>", fontSize=60)]),
        top_strip(), mission_card(), side_buttons(),
        # The daily bonus, the wheel's badge and the store, and their panels over the menu.
        widget("Rewards", [rect(REWARDS_AT, size=(620, 90))],
               children=rewards_panels.main_menu_reward_buttons("Canvas/Main")),
        bottom_row(), dev_button(),
        *rewards_panels.main_menu_reward_panels(REWARDS_AT)])


# --- The board --------------------------------------------------------------------------------

def slot_button(slot):
    mission = SLOT_MISSIONS[slot - 1]
    start = (STRIP_END + (slot - 1) * (SLOT_WIDTH + SLOT_GAP)) / STRIP_LENGTH
    end = start + SLOT_WIDTH / STRIP_LENGTH
    children = [
        widget("Caption", [rect((0, 0.17), (1, 0.17), (-10, 30)),
                           label("MISSION", fontSize=16, color="#101820")]),
        widget("Number", [rect((0, 0.5), (1, 0.5), (-10, 70)),
                          label(str(mission), fontSize=54, color="#101820")])]
    if slot >= 2:
        children.append(widget("Lock", [full_rect(), image(sprite="rounded", color="#00000070",
                                                           blocksTouches=False)], children=[
            widget("Icon", [rect((0.5, 0.83), size=(34, 34)),
                            image(sprite="lock", blocksTouches=False)])]))
    return widget(f"Slot{slot}", [rect((start, 0.5), (end, 0.5), (0, SLOT_HEIGHT)),
                                  skin_image("#969696", "#2A3542", 20, 3, 6),
                                  taps([menu_call("PlayButtonSound"),
                                        board_call(f"Mission{mission:02d}"),
                                        call(ref(BOARD, "MissionLockHint"), "Explain")])],
                  children=children)


def strip():
    path = "Canvas/Board/Strip"
    # The content starts at the strip's left edge and is STRIP_LENGTH strips long.
    content = component("WidgetRect", anchorMin=[0, 0.5], anchorMax=[STRIP_LENGTH, 0.5],
                        pivot=[0, 0.5], size=[0, 200], position=[0, 0])
    return widget("Strip", [rect((0, 0.36), (1, 0.36), (-80, 200)),
                            image(sprite="rounded", color="#0A111880"),
                            component("ScrollStrip", content=ref(path + "/Content", "WidgetRect"),
                                      scrollBar=ref("Canvas/Board/ScrollBar", "ScrollBar"))],
                  children=[widget("Content", [content],
                                   children=[slot_button(k) for k in range(1, 22)])])


BOARD_TOP = "Canvas/Board/TopBar"


def board_top_bar():
    # Its settings are the menu's: on this scene the menu copies its sliders into the settings
    # on every frame, so the bar's own steps would not last a frame.
    bar_component = top_bar.top_bar_component(BOARD_TOP, notice=NOTICE, settings=False)
    return top_bar.bar(BOARD_TOP, [menu_call("PlayButtonSound"), board_call("Backbutton")],
                       [popup_call("Canvas/Board/EnergyShop", "Show")],
                       [menu_call("PlayButtonSound"), popup_call("Canvas/Settings", "Show")],
                       top_bar=bar_component)


# The briefing card: the mission's texts in a column from its left edge, which takes what the
# card's width leaves; the rewards, the rifle and the start button in a column at its right edge.
DETAILS_MARGIN = 28
DETAILS_GAP = 24
DETAILS_RIGHT = 440


def briefing_text(name, y, height, font, colour=None, alignment="middleLeft"):
    """A text of the briefing's left column, `y` down the card."""
    taken = 2 * DETAILS_MARGIN + DETAILS_GAP + DETAILS_RIGHT
    return widget(name, [rect((0, y), (1, y), (-taken, height),
                              position=(DETAILS_MARGIN - taken / 2, 0)),
                         label("", fontSize=font, color=colour, alignment=alignment)])


def details_card():
    right = (1, 0.5)
    at_right = -DETAILS_MARGIN - DETAILS_RIGHT / 2
    # A little below three quarters down: clear of the scroll bar on a short wide screen.
    return widget("Details", [rect((0, 0.74), (1, 0.74), (-80, 250), position=(0, 12)),
                              skin_image(CARD, "#4A6B8A", 22, 3, 18)], children=[
        briefing_text("Name", 0.14, 50, 36),
        briefing_text("Objective", 0.34, 40, 24),
        briefing_text("Details", 0.66, 110, 20, TEXT_DIM, "upperLeft"),
        widget("Rewards", [rect(right, size=(DETAILS_RIGHT, 50), position=(at_right, -70))],
               children=[
            widget("CashIcon", [rect((0.08, 0.5), size=(34, 34)),
                                image(sprite="cash", blocksTouches=False)]),
            text("Cash", (0.22, 0.5), (100, 40), "500", font=26),
            widget("GoldIcon", [rect((0.38, 0.5), size=(34, 34)),
                                image(sprite="gold", blocksTouches=False)]),
            text("Gold", (0.50, 0.5), (100, 40), "50", font=26),
            widget("EnergyIcon", [rect((0.68, 0.5), size=(34, 34)),
                                  image(sprite="energy", blocksTouches=False)]),
            text("Energy", (0.80, 0.5), (80, 40), "1", font=26)]),
        text("Weapon", right, (DETAILS_RIGHT, 36), "", font=20, colour=ORANGE,
             position=(at_right, -10)),
        button("Start", right, (320, 80), "START MISSION", [board_call("StartMissionButton")],
               colour=GREEN, font=30, icon="play", position=(at_right, 65))])


def board_panel():
    return widget("Board", [full_rect(), image(color="#0E1620F0")], shown=False, children=[
        board_top_bar(),
        # Between the top bar and the strip, in the room a short wide screen leaves there.
        text("Chapter", (0.5, 0.18), (800, 30), "CHAPTER ONE  <color=orange>·</color>  THE CITY",
             font=34, position=(0, -2)),
        strip(),
        widget("ScrollBar", [rect((0, 0.53), (1, 0.53), (-80, 14)),
                             image(sprite="rounded", color="#00000090"),
                             component("ScrollBar", handleSize=round(1 / STRIP_LENGTH, 3),
                                       handleRect=ref("Canvas/Board/ScrollBar/Handle",
                                                      "WidgetRect"))],
               children=[widget("Handle", [rect((0, 0), (0, 1), (0, 0)),
                                           image(sprite="rounded", color=ORANGE,
                                                 blocksTouches=False)])]),
        details_card(),
        no_energy_panel(),
        top_bar.energy_offers("Canvas/Board/EnergyShop", ref(BOARD_TOP, "TopBar"), 2,
                              ref(ENERGY, "EnergyManager"))])


def no_energy_panel():
    """Said when a start finds too little energy, with the ways to more: an advert, or the
    board's energy shop."""
    card_path = "Canvas/Board/NoEnergy/Card"
    return widget("NoEnergy", [full_rect(), image(color="#000000B0")], shown=False, children=[
        card("Card", (0.5, 0.5), (600, 420), [
            widget("Icon", [rect((0.5, 0), size=(64, 64), position=(0, 56)),
                            image(sprite="energy", blocksTouches=False)]),
            text("Text", (0.5, 0), (540, 56), "NOT ENOUGH ENERGY", font=34, position=(0, 124)),
            text("Hint", (0.5, 0), (540, 34), "Energy refills by one every 3 minutes", font=20,
                 colour=TEXT_DIM, position=(0, 168)),
            advert_button(card_path, "ForAdvert", (0.5, 0), (260, 64), "+1 FOR AN AD",
                                  [call(ref(ENERGY, "EnergyManager"), "AddRewardEnergy")],
                                  position=(-140, 236), wait=card_path + "/AdvertWait",
                                  sprite="play", style="good", font_size=22),
            button("Shop", (0.5, 0), (260, 64), "BUY ENERGY",
                   [board_call("EnergyBack"), popup_call("Canvas/Board/EnergyShop", "Show")],
                   font=22, position=(140, 236)),
            text("AdvertWait", (0.5, 0), (260, 28), "", font=18, colour=TEXT_DIM,
                 position=(-140, 284)),
            button("Ok", (0.5, 1), (200, 60), "OK", [board_call("EnergyBack")],
                   position=(0, -50))])])


# --- Pop-ups ----------------------------------------------------------------------------------

def welcome_popup():
    return pop_up("Welcome", (640, 420), [
        widget("Gift", [rect((0.5, 0.22), size=(110, 110)),
                        image(sprite="gift", blocksTouches=False)]),
        text("Title", (0.5, 0.44), (600, 60), "WELCOME, <color=orange>SNIPER</color>", font=40),
        text("Text", (0.5, 0.58), (580, 50), "A gift for your first contract: 500 CASH, 5 GOLD",
             font=22, colour=TEXT_DIM),
        button("Claim", (0.3, 0.82), (240, 72), "CLAIM", [menu_call("claimRewardFunction")],
               colour=GREEN, font=30),
        advert_button("Canvas/Welcome/Card", "AdvertClaim", (0.7, 0.82), (240, 72),
                              "CLAIM WITH AD", [menu_call("DoubleClaimRewardFunction")],
                              font_size=24)])


def reward_popup():
    return pop_up("Reward", (560, 380), [
        text("Title", (0.5, 0.14), (500, 50), "", font=36, colour=ORANGE),
        widget("Image", [rect((0.5, 0.42), size=(110, 110)), image(sprite="gift",
                                                                    blocksTouches=False)]),
        text("Text", (0.5, 0.66), (500, 50), "", font=30),
        button("Ok", (0.5, 0.86), (200, 64), "OK",
               [menu_call("CloseRewardPanel"), popup_call("Canvas/Reward", "Hide")])])


def settings_popup():
    """The settings: quality, sensitivity and volume on the left, the game's own settings and
    the progress file on the right (with room for two rows more), then the player's name,
    support and quitting."""
    path = "Canvas/Settings/Card"
    click = [menu_call("PlayButtonSound")]

    def quality(name, x, operation):
        return widget(name, [rect((0.5, 0.5), size=(140, 60), position=(x, SETTINGS_TOP + 55)),
                             image(sprite="rounded", color=GREY),
                             component("Button", onTap=click + [menu_call(operation)])], children=[
            # The chosen level's button turns green, as in the mission's settings.
            widget("Marker", [full_rect(), image(sprite="rounded", color=GREEN,
                                                 blocksTouches=False)]),
            widget("Text", [full_rect(), label(name.upper(), fontSize=24)])])

    def setting_row(name, y, low, high, down, up):
        return widget(name, [rect((0.5, 0.5), size=(420, 64), position=(SETTINGS_LEFT, y))],
                      children=[
            text("Caption", (0, 0.5), (150, 40), name.upper(), font=24, colour=TEXT_DIM,
                 position=(75, 0)),
            button("Down", (0, 0.5), (56, 56), "-", [menu_call(down)], font=34,
                   position=(180, 0)),
            widget("Slider", [rect((0, 0.5), size=(112, 30), position=(284, 0)),
                              image(sprite="rounded", color="#00000090"),
                              component("Slider", minValue=low, maxValue=high,
                                        fillRect=ref(f"{path}/{name}/Slider/Fill", "WidgetRect"),
                                        handleRect=ref(f"{path}/{name}/Slider/Handle",
                                                       "WidgetRect"))],
                   children=[
                       widget("Fill", [full_rect(), image(sprite="rounded", color=ORANGE,
                                                          blocksTouches=False)]),
                       widget("Handle", [rect((0, 0.5), size=(40, 40)),
                                         image(sprite="circle", blocksTouches=False)])]),
            button("Up", (1, 0.5), (56, 56), "+", [menu_call(up)], font=34, position=(-28, 0))])

    return pop_up("Settings", SETTINGS_CARD, [
        text("Title", (0.5, 0.5), (600, 50), "SETTINGS", font=38, position=(0, -250)),
        text("QualityCaption", (0.5, 0.5), (420, 30), "GRAPHICS QUALITY", font=20,
             colour=TEXT_DIM, position=(SETTINGS_LEFT, SETTINGS_TOP)),
        quality("Low", SETTINGS_LEFT - 150, "LowQuality"),
        quality("Medium", SETTINGS_LEFT, "MediumQuality"),
        quality("High", SETTINGS_LEFT + 150, "HighQuality"),
        setting_row("Sensitivity", -50, 0.5, 4, "SensitivityDown", "SensitivityUp"),
        setting_row("Volume", 30, 0, 1, "DecreaseVolume", "IncreaseVolume"),
        *comfort_rows(path, RIGHT_PLACES, taps=click),
        save_row(path, RIGHT_PLACES[len(COMFORT_ROWS)], NOTICE, taps=click),
        button("Name", (0.5, 0.5), (220, 64), "PLAYER NAME",
               click + [popup_call("Canvas/NameEntry", "Show")], font=22, position=(-290, 175)),
        # An advert that pays nothing, for a player who wants to support the game.
        advert_button(path, "Support", (0.5, 0.5), (220, 64), "SUPPORT US",
                      [menu_call("RewardedVideoAd")], wait=path + "/SupportWait",
                      sprite="heart", font_size=22, position=(0, 175)),
        text("SupportWait", (0.5, 0.5), (220, 20), "", font=16, colour=TEXT_DIM,
             position=(0, 214)),
        button("Quit", (0.5, 0.5), (220, 64), "QUIT GAME", click + [menu_call("Backbutton")],
               colour=RED, font=22, position=(290, 175)),
        button("Close", (0.5, 0.5), (220, 60), "DONE",
               click + [popup_call("Canvas/Settings", "Hide")], colour=GREEN,
               position=(0, 255))])


def quit_popup():
    return pop_up("Quit", (520, 300), [
        text("Title", (0.5, 0.3), (480, 60), "QUIT THE GAME?", font=38),
        button("Yes", (0.28, 0.75), (200, 70), "YES", [menu_call("QuitYesbutton")], colour=RED),
        button("No", (0.72, 0.75), (200, 70), "NO", [popup_call("Canvas/Quit", "Hide")],
               colour=GREEN)])


def offline_popup():
    return widget("NoInternet", [full_rect(), image(color="#000000B0")], shown=False, children=[
        card("Card", (0.5, 0.5), (560, 280), [
            text("Title", (0.5, 0.3), (500, 60), "NO INTERNET CONNECTION", font=32),
            text("Hint", (0.5, 0.52), (500, 40), "Connect and start the game again", font=20,
                 colour=TEXT_DIM),
            button("Ok", (0.5, 0.8), (200, 64), "OK", [menu_call("OkButton")])])])


def loading_overlay(name="Loading"):
    return widget(name, [full_rect(), image(color="#0E1620F8")], shown=False, children=[
        widget("Spinner", [rect((0.5, 0.45), size=(110, 110)),
                           image(sprite="ring", color=ORANGE, fillMethod="radial",
                                 fillAmount=0.75, blocksTouches=False)]),
        text("Text", (0.5, 0.62), (400, 50), "LOADING", font=30)])


# --- The scene --------------------------------------------------------------------------------

def main_menu_scene():
    main = "Canvas/Main"
    top = main + "/TopStrip"
    card_path = main + "/MissionCard"
    board = "Canvas/Board"
    board_top = board + "/TopBar"
    details = board + "/Details"
    pops = "Canvas"
    settings = pops + "/Settings/Card"
    lab = lambda path: ref(path, "Label")  # noqa: E731
    img = lambda path: ref(path, "Image")  # noqa: E731

    menu = component(
        "MainMenu",
        exitUi=ref(pops + "/Quit", "PopUp"),
        xpBar=img(top + "/Experience/XpBack/XpBar"),
        experienceText=lab(top + "/Experience/Level"),
        welcomePanel=ref(pops + "/Welcome", "PopUp"),
        rewardPanel=ref(pops + "/Reward", "PopUp"),
        rewardtext=lab(pops + "/Reward/Card/Text"),
        rewardTitle=lab(pops + "/Reward/Card/Title"),
        rewardImg=img(pops + "/Reward/Card/Image"),
        welcomeRewardImage="gift",
        gold=lab(top + "/Gold/Value"), cash=lab(top + "/Cash/Value"),
        volumeBar=ref(settings + "/Volume/Slider", "Slider"),
        sensitivitybar=ref(settings + "/Sensitivity/Slider", "Slider"),
        qualityLevel1=img(settings + "/Low/Marker"),
        qualityLevel2=img(settings + "/Medium/Marker"),
        qualityLevel3=img(settings + "/High/Marker"),
        loadingImge=ref("Canvas/Loading/Spinner"), loadingPanel=ref("Canvas/Loading"),
        buttonSound=ref(MENU, "AudioSource"),
        getEnergyButton=ref(top + "/Energy/GetEnergy", "Button"),
        missionBar=img(card_path + "/ProgressBack/Progress"),
        levelsPanel=ref(board), noInternetPanel=ref(pops + "/NoInternet"),
        primaryTitle=lab(card_path + "/Title"), missionNumber=lab(card_path + "/Number"),
        ObjectiveText=lab(card_path + "/Objective"),
        cashReward=lab(card_path + "/Rewards/Cash"), goldReward=lab(card_path + "/Rewards/Gold"),
        mainObject=ref(main), nameField=ref(pops + "/NameEntry/Card/Field", "TextField"),
        notice=ref(NOTICE, "Notice"))

    slots = {}
    for k in range(1, 22):
        slots[f"mission{k}"] = img(f"{board}/Strip/Content/Slot{k}")
        if k >= 2:
            slots[f"lock{k}"] = ref(f"{board}/Strip/Content/Slot{k}/Lock")
    region = component(
        "RegionSelection",
        loadingImge=ref("Canvas/MissionLoading/Spinner"), loadingPanel=ref("Canvas/MissionLoading"),
        levelsObject=ref(board), mainObject=ref(main),
        missionName=lab(details + "/Name"), missionDetails=lab(details + "/Details"),
        mainObjective=lab(details + "/Objective"),
        cashReward=lab(details + "/Rewards/Cash"), goldReward=lab(details + "/Rewards/Gold"),
        energyRequired=lab(details + "/Rewards/Energy"), weaponRequired=lab(details + "/Weapon"),
        startMissionButton=ref(details + "/Start", "Button"),
        chutiyapa=ref(board + "/ScrollBar", "ScrollBar"),
        noEnergyPanel=ref(board + "/NoEnergy"), **slots)
    energy = component(
        "EnergyManager",
        energyTitle=lab(top + "/EnergyStatus/Title"), energyTimer=lab(top + "/EnergyStatus/Timer"),
        energyBar=img(top + "/Energy/EnergyBack/EnergyBar"),
        currentEnergyTextBox=lab(top + "/Energy/Value"),
        regionEnergy=lab(board_top + "/Energy/Value"),
        regionEnergyBar=img(board_top + "/Energy/EnergyBack/EnergyBar"))

    return {"objects": [
        obj("Backdrop", [component("Camera", clearColor=BACKGROUND)]),
        obj(MENU, [menu, component("AudioSource", clip="button_click"),
                   # The back key closes the pop-up on top, leaves the board, or asks to quit.
                   component("BackKey", backButtons=[ref("Canvas/Board/TopBar/Back", "Button")],
                             onBack=[menu_call("Backbutton")])]),
        obj(BOARD, [region, component("MissionLockHint", notice=ref(NOTICE, "Notice"))]),
        obj(ENERGY, [energy]),
        region_picker.picker_object(),
        obj("Canvas", [component("Canvas"), full_rect()], tag="canvas", children=[
            widget("Backdrop", [full_rect(), image(sprite="gradient", color="#1E3448",
                                                   blocksTouches=False)]),
            main_panel(), board_panel(), region_picker.picker_panel(),
            welcome_popup(), reward_popup(), settings_popup(),
            top_bar.energy_offers("Canvas/EnergyShop", ref(MENU, "MainMenu"), 1,
                                  ref(ENERGY, "EnergyManager")),
            top_bar.name_entry("Canvas", menu_call("GetInput")), quit_popup(),
            offline_popup(), notice(NOTICE),
            loading_overlay(), loading_overlay("MissionLoading")])]}


# --- The splash and the developer's shortcuts -------------------------------------------------

def splash_scene():
    """The screen the window opens with: the title for 3 s, then the loading scene carries the
    player on to the main menu."""
    return {"objects": [
        obj("Backdrop", [component("Camera", clearColor=BACKGROUND)]),
        obj("Start", [component("LoadScene")]),
        obj("Canvas", [component("Canvas"), full_rect()], tag="canvas", children=[
            widget("Backdrop", [full_rect(), image(sprite="gradient", color="#1E3448",
                                                   blocksTouches=False)]),
            widget("Crosshair", [rect((0.5, 0.42), size=(150, 150)),
                                 image(sprite="crosshair", color=ORANGE, blocksTouches=False)]),
            widget("Title", [rect((0.5, 0.64), size=(900, 110)),
                             label("LONG<color=orange>SHOT</color>", fontSize=96)]),
            widget("Subtitle", [rect((0.5, 0.76), size=(900, 40)),
                                label("ONE SHOT. ONE CONTRACT.", fontSize=26,
                                      color=TEXT_DIM)])])]}


SHORTCUTS_COUNT = 15
COLUMNS = 5


def shortcut_button(number):
    row, column = divmod(number - 1, COLUMNS)
    return button(f"Mission{number}", (0.5, 0.5), (180, 80), f"MISSION {number}",
                  [call(ref(SHORTCUTS, "TemporaryLevelScript"), f"Level{number}")], font=24,
                  position=((column - 2) * 200, (row - 1) * 110 + 40))


def dev_shortcuts_scene():
    """The developer's mission shortcuts: missions 1 to 15 with no board and no energy."""
    return {"objects": [
        obj("Backdrop", [component("Camera", clearColor=BACKGROUND)]),
        # The back key goes back to the menu, as the MENU button does.
        obj(SHORTCUTS, [component("TemporaryLevelScript"), component("DeveloperShortcuts"),
                        component("BackKey", backButtons=[ref("Canvas/Back", "Button")])]),
        obj("Canvas", [component("Canvas"), full_rect()], tag="canvas", children=[
            widget("Title", [rect((0.5, 0.13), size=(900, 80)),
                             label("MISSION <color=orange>SHORTCUTS</color>", fontSize=56)]),
            widget("Subtitle", [rect((0.5, 0.24), size=(900, 40)),
                                label("developer keys: no board, no energy", fontSize=24,
                                      color=TEXT_DIM)]),
            button("Back", (0.08, 0.1), (140, 64), "MENU",
                   [call(ref(SHORTCUTS, "DeveloperShortcuts"), "BackToMenu")], colour=GREY),
            widget("Missions", [full_rect()],
                   children=[shortcut_button(n) for n in range(1, SHORTCUTS_COUNT + 1)])])]}
