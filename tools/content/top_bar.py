"""The top bar (the class TopBar) that the armory's three screens and the two boards carry, and
the pop-ups it opens: the energy offers (energy for cash, for gold, for an advert), the settings
(quality, sensitivity and volume steps, the game's own settings and the progress file, the
player's name, quitting with a confirmation), and the name entry with its on-screen keyboard.

A screen puts `bar(...)` on its canvas, the pop-ups it opens as the canvas's last children (so
that they open over everything), an EnergyManager from `energy_display(...)` unless the scene has
one already, and a notice (ui.notice) for the bar to say purchases and levels on. The pop-ups
take their paths from the canvas ("Canvas/EnergyOffers", "Canvas/BarSettings", ...)."""
from scene_json import component, obj, ref
from settings_rows import (CARD as SETTINGS_CARD, COLUMNS_TOP, COMFORT_ROWS, LEFT_COLUMN,
                           RIGHT_PLACES, comfort_rows, save_row)
from ui import (ACCENT, CAPTION, INK, INK_DIM, STYLES, advert_button, call, icon, icon_button,
                image, label, pop_up, rect, skin_image, text, text_button, widget)

BAR_HEIGHT = 96
PILL = ("#0E141BC8", "#4A6B8A")
XP_COLOUR = "#F29F05"
ENERGY_COLOUR = "#E8D040"
GREEN = STYLES["good"][0]

ENERGY_OFFERS = "EnergyOffers"
SETTINGS = "BarSettings"
QUIT = "BarQuit"
NAME = "NameEntry"

# The on-screen keyboard: three rows of letters; the last also has the erase key.
KEY_ROWS = ["QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"]
KEY = 62
KEY_STEP = 70
KEYS_TOP = 220  # the first row's middle, down the card
NAME_LIMIT = 16


def popup_call(path, operation):
    return call(ref(path, "PopUp"), operation)


def pill(name, anchor, size, position, children, on_tap=None):
    components = [rect(anchor, size=size, position=position), skin_image(*PILL, size[1] / 2, 2, 4)]
    if on_tap:
        components.append(component("Button", onTap=list(on_tap), pressedTint="#C8C8C8",
                                    disabledTint="#8A8A8A90"))
    return widget(name, components, children=children)


def balance(name, sprite, x, on_tap):
    return pill(name, (0.5, 0.5), (150, 52), (x, 0), [
        icon("Icon", sprite, (0, 0.5), (38, 38), position=(28, 0)),
        widget("Value", [rect((0, 0), (1, 1), (-60, 0), position=(24, 0)),
                         label("0", fontSize=26)])], on_tap)


def experience(width=180):
    """The level over the experience bar."""
    return widget("Experience", [rect((0, 0.5), size=(width, 64), position=(100 + width / 2, 0))],
                  children=[
        widget("Level", [rect((0.5, 0.3), size=(width, 34)), label("Level 1", fontSize=26)]),
        widget("XpBack", [rect((0.5, 0.82), size=(width - 16, 12)),
                          image(sprite="rounded", color="#00000090", blocksTouches=False)],
               children=[widget("XpBar", [rect((0, 0), (1, 1), (0, 0)),
                                          image(sprite="rounded", color=XP_COLOUR,
                                                fillMethod="horizontal", blocksTouches=False)])])])


def energy(open_offers):
    """The energy with its bar, and the + that opens the energy offers."""
    return pill("Energy", (1, 0.5), (210, 52), (-80 - 12 - 105, 0), [
        icon("Icon", "energy", (0, 0.5), (36, 36), position=(26, 0)),
        widget("Value", [rect((0, 0), (1, 1), (-104, -14), position=(-4, -6)),
                         label("10 / 10", fontSize=22)]),
        widget("EnergyBack", [rect((0.5, 0.84), size=(100, 7), position=(-4, 0)),
                              image(color="#00000090", blocksTouches=False)], children=[
            widget("EnergyBar", [rect((0, 0), (1, 1), (0, 0)),
                                 image(color=ENERGY_COLOUR, fillMethod="horizontal",
                                       blocksTouches=False)])]),
        icon_button("GetEnergy", (1, 0.5), (44, 44), "energy", open_offers, style="accent",
                    position=(-28, 0))])


def bar(path, back, open_offers, open_settings, open_shop=None, top_bar=None):
    """The bar at `path` (its parent's top edge, the whole width): back, level and experience,
    cash and gold (which open the shop when `open_shop` is given), energy and its offers, and the
    settings. `top_bar` is the TopBar component that runs it, placed on the bar so that it runs
    while the bar is shown."""
    components = [rect((0, 0), (1, 0), (0, BAR_HEIGHT), position=(0, BAR_HEIGHT / 2)),
                  image(color="#0A1118C0")]
    if top_bar:
        components.append(top_bar)
    name = path.rsplit("/", 1)[-1]
    return widget(name, components, children=[
        icon_button("Back", (0, 0.5), (64, 64), "back", back, position=(48, 0)),
        experience(),
        balance("Cash", "cash", -81, open_shop),
        balance("Gold", "gold", 81, open_shop),
        energy(open_offers),
        icon_button("Settings", (1, 0.5), (64, 64), "settings", open_settings, position=(-48, 0))])


def top_bar_component(path, canvas="Canvas", notice=None, settings=True):
    """The TopBar on the bar at `path`, with the settings pop-up's markers, values and name
    field when the bar opens its own settings (`settings`)."""
    fields = dict(xpBar=ref(path + "/Experience/XpBack/XpBar", "Image"),
                  experienceText=ref(path + "/Experience/Level", "Label"),
                  gold=ref(path + "/Gold/Value", "Label"), cash=ref(path + "/Cash/Value", "Label"))
    if settings:
        card = f"{canvas}/{SETTINGS}/Card"
        fields.update(
            qualityLevel1=ref(card + "/Low/Marker", "Image"),
            qualityLevel2=ref(card + "/Medium/Marker", "Image"),
            qualityLevel3=ref(card + "/High/Marker", "Image"),
            sensitivityText=ref(card + "/Sensitivity/Value", "Label"),
            volumeText=ref(card + "/Volume/Value", "Label"),
            nameField=ref(f"{canvas}/{NAME}/Card/Field", "TextField"))
    if notice:
        fields["notice"] = ref(notice, "Notice")
    return component("TopBar", **fields)


def energy_display(bar_path, offers=f"Canvas/{ENERGY_OFFERS}"):
    """The EnergyManager of a screen whose energy is shown on the bar: the value and the bar on
    it, the refill's title and countdown on the energy offers at `offers`."""
    offers += "/Card"
    return obj("Energy", [component(
        "EnergyManager", currentEnergyTextBox=ref(bar_path + "/Energy/Value", "Label"),
        energyBar=ref(bar_path + "/Energy/EnergyBack/EnergyBar", "Image"),
        energyTitle=ref(offers + "/Refill", "Label"), energyTimer=ref(offers + "/Timer", "Label"))])


def energy_offers(path, seller, units, energy_manager, close=None):
    """The pop-up at `path`: energy for cash, for gold (the `seller`'s EnergyOnCash and
    EnergyOnGold, `units` a purchase) and for an advert (the `energy_manager`'s
    AddRewardEnergy), with the refill's countdown and the advert's wait. Its close button
    makes the `close` calls, or hides it."""
    card = path + "/Card"
    return pop_up(path.rsplit("/", 1)[-1], (620, 470), [
        text("Title", "ENERGY", (0.5, 0), (540, 50), 38, position=(0, 40)),
        text("Refill", "", (0.5, 0), (300, 30), CAPTION, INK_DIM, "middleRight",
             position=(-80, 84)),
        text("Timer", "", (0.5, 0), (140, 30), CAPTION, INK_DIM, "middleLeft",
             position=(150, 84)),
        text_button("ForCash", (0.5, 0), (270, 72), [call(seller, "EnergyOnCash")],
                    text=f"+{units} FOR 1500", sprite="cash", font_size=24, position=(-145, 150)),
        text_button("ForGold", (0.5, 0), (270, 72), [call(seller, "EnergyOnGold")],
                    text=f"+{units} FOR 200", sprite="gold", font_size=24, position=(145, 150)),
        advert_button(card, "ForAdvert", (0.5, 0), (400, 72), "+1 FOR AN AD",
                      [call(energy_manager, "AddRewardEnergy")], position=(0, 250),
                      wait=card + "/AdvertWait", sprite="play", style="good"),
        text("AdvertWait", "", (0.5, 0), (400, 30), CAPTION, INK_DIM, position=(0, 304)),
        text_button("Close", (0.5, 1), (200, 60), close or [popup_call(path, "Hide")],
                    text="CLOSE", style="secondary", position=(0, -50))])


def settings_panel(canvas, bar_component, notice):
    """The bar's own settings: the quality choices with the chosen one marked, the sensitivity
    and volume steps with their values on the left; the game's own settings and the progress
    file on the right, with room for two rows more (the progress file's says on `notice`); the
    player's name and quitting."""
    path = f"{canvas}/{SETTINGS}"
    card = path + "/Card"

    def quality(name, x, operation):
        return widget(name, [rect((0.5, 0.5), size=(140, 60), position=(x, COLUMNS_TOP + 55)),
                             image(sprite="rounded", color=STYLES["secondary"][0]),
                             component("Button", onTap=[call(bar_component, operation)])],
                      children=[
            widget("Marker", [rect((0, 0), (1, 1), (0, 0)),
                              image(sprite="rounded", color=GREEN, blocksTouches=False)]),
            widget("Text", [rect((0, 0), (1, 1), (0, 0)), label(name.upper(), fontSize=24)])])

    def steps(name, caption, y, down, up):
        return widget(name, [rect((0.5, 0.5), size=(420, 64), position=(LEFT_COLUMN, y))],
                      children=[
            text("Caption", caption, (0, 0.5), (170, 40), 24, INK_DIM, "middleLeft",
                 position=(85, 0)),
            text_button("Down", (1, 0.5), (60, 56), [call(bar_component, down)], text="-",
                        font_size=34, position=(-210, 0)),
            text("Value", "", (1, 0.5), (90, 44), 28, position=(-125, 0)),
            text_button("Up", (1, 0.5), (60, 56), [call(bar_component, up)], text="+",
                        font_size=34, position=(-40, 0))])

    return pop_up(SETTINGS, SETTINGS_CARD, [
        text("Title", "SETTINGS", (0.5, 0.5), (600, 50), 38, position=(0, -250)),
        text("QualityCaption", "GRAPHICS QUALITY", (0.5, 0.5), (420, 30), CAPTION, INK_DIM,
             position=(LEFT_COLUMN, COLUMNS_TOP)),
        quality("Low", LEFT_COLUMN - 150, "LowQuality"),
        quality("Medium", LEFT_COLUMN, "MediumQuality"),
        quality("High", LEFT_COLUMN + 150, "HighQuality"),
        steps("Sensitivity", "AIM SPEED", -50, "SensitivityDown", "SensitivityUp"),
        steps("Volume", "VOLUME", 30, "DecreaseVolume", "IncreaseVolume"),
        *comfort_rows(card, RIGHT_PLACES),
        save_row(card, RIGHT_PLACES[len(COMFORT_ROWS)], notice),
        text_button("Name", (0.5, 0.5), (270, 64), [popup_call(f"{canvas}/{NAME}", "Show")],
                    text="PLAYER NAME", style="primary", font_size=24, position=(-145, 175)),
        text_button("Quit", (0.5, 0.5), (270, 64), [popup_call(f"{canvas}/{QUIT}", "Show")],
                    text="QUIT GAME", style="danger", font_size=24, position=(145, 175)),
        text_button("Close", (0.5, 0.5), (220, 60), [popup_call(path, "Hide")], text="DONE",
                    style="good", position=(0, 255))])


def quit_panel(canvas, quit_call):
    path = f"{canvas}/{QUIT}"
    return pop_up(QUIT, (520, 300), [
        text("Title", "QUIT THE GAME?", (0.5, 0.3), (480, 60), 38),
        text_button("Yes", (0.28, 0.75), (200, 70), [quit_call], text="YES", style="danger"),
        text_button("No", (0.72, 0.75), (200, 70), [popup_call(path, "Hide")], text="NO",
                    style="good")])


def name_entry(canvas, save):
    """The player's name: a field that a keyboard types into once tapped, and an on-screen
    keyboard that types into it by touch. Ending the edit (DONE, Enter, a touch elsewhere)
    gives the name to `save` (a GetInput) and closes the pop-up."""
    path = f"{canvas}/{NAME}"
    card = path + "/Card"
    field = ref(card + "/Field", "TextField")

    def key(name, words, x, y, action="type", typed=None, width=KEY, style="secondary"):
        fill, border, ink = STYLES[style]
        fields = dict(field=field, action=action, typed=typed)
        return widget(name, [rect((0.5, 0), size=(width, KEY), position=(x, y)),
                             skin_image(fill, border, 14, 2, 4),
                             component("TextKey", **{k: v for k, v in fields.items() if v})],
                      children=[widget("Text", [rect((0, 0), (1, 1), (-8, -8)),
                                                label(words, fontSize=26, color=ink)])])

    keys = []
    for row, letters in enumerate(KEY_ROWS):
        y = KEYS_TOP + row * KEY_STEP
        left = -(len(letters) - 1) * KEY_STEP / 2 - (KEY_STEP / 2 if row == 2 else 0)
        keys += [key(f"Key{letter}", letter, left + i * KEY_STEP, y, typed=letter)
                 for i, letter in enumerate(letters)]
    bottom = KEYS_TOP + 3 * KEY_STEP
    keys += [key("Erase", "DEL", left + len(KEY_ROWS[2]) * KEY_STEP + KEY_STEP / 2,
                 KEYS_TOP + 2 * KEY_STEP, "erase", width=KEY * 2),
             key("Space", "SPACE", -90, bottom, typed=" ", width=320),
             key("Done", "DONE", 200, bottom, "enter", width=160, style="good")]
    text_field = widget("Field", [rect((0.5, 0), size=(520, 64), position=(0, 112)),
                                  skin_image("#0E141BE0", ACCENT, 16, 3, 4),
                                  component("TextField", characterLimit=NAME_LIMIT,
                                            textLabel=ref(card + "/Field/Text", "Label"),
                                            onEdit=[save, popup_call(path, "Hide")])],
                        children=[widget("Text", [rect((0, 0), (1, 1), (-24, -8)),
                                                  label("", fontSize=30, color=INK)])])
    return pop_up(NAME, (780, 490), [
        text("Title", "YOUR NAME", (0.5, 0), (600, 50), 36, position=(0, 40)),
        text_field,
        text("Hint", "TAP THE NAME TO TYPE ON A KEYBOARD", (0.5, 0), (600, 26), CAPTION,
             INK_DIM, position=(0, 166)),
        *keys])


def bar_panels(canvas, bar_component, seller_units, energy_manager, notice="Canvas/Notice"):
    """The pop-ups of a bar that opens its own settings: energy offers, settings, quit, name.
    The settings' progress file says on `notice` what came of it."""
    return [energy_offers(f"{canvas}/{ENERGY_OFFERS}", bar_component, seller_units,
                          energy_manager),
            settings_panel(canvas, bar_component, notice),
            quit_panel(canvas, call(bar_component, "QuitYesbutton")),
            name_entry(canvas, call(bar_component, "GetInput"))]
