"""The timed-reward and shop panels of the main menu as templates: the daily bonus ladder, the
wheel of fortune, the shop with its cash and gold products (read from content/shop/products.json),
and the house card that the local advertising stand-in shows for a rewarded advert. Also a small
scene that holds the three panels on their own, for trying them out and for screenshots.

Each panel template has a shown root that carries the panel's behaviours and a hidden "Panel"
child, a pop-up that the menu's buttons open with `PopUp.Show`."""
import json
import math
import os

from scene_json import component, obj, ref
from ui import (ACCENT, BUTTON_PADDING, INK, INK_DIM, PANEL_BORDER, PANEL_FILL, STYLES, VEIL,
                button, call, icon_button, image, inset_rect, label, notice, rect, full_rect,
                skin_image, widget)

TILE = "#22344A"
GLOW = ACCENT
GOLD = "#F2B632"
CASH = "#4CAF50"
ENERGY = "#3D8BFF"
NOTHING = "#6B2E2E"
GAP = "#0B0F14"
WHITE = INK
MUTED = INK_DIM
STRIP_FILL = "#0A1118D0"

BONUS_STEPS = [  # amount, currency: the ladder the daily bonus pays
    (1000, "cash"), (2000, "cash"), (3000, "cash"), (100, "gold"), (200, "gold")]

# The wheel's sectors by its resting angle (degrees clockwise from the pointer as the wheel
# turns under it): from, to, kind, amount, title. Every boundary is the one the wheel decides by.
WHEEL_SECTORS = [
    (24.032, 68.227, "cash", 500, "SMALL CASH REWARD"),
    (69.957, 113.516, "nothing", 0, "NO LUCK"),
    (115.0, 157.73, "energy", 2, "TWO ENERGY REWARD"),
    (159.35, 201.92, "gold", 15, "BIG GOLD REWARD"),
    (203.62, 245.72, "cash", 1500, "BIG CASH REWARD"),
    (247.85, 290.327, "nothing", 0, "NO LUCK"),
    (292.87, 336.11, "gold", 45, "SMALL GOLD REWARD"),
    (338.66, 360.0, "energy", 1, "ONE ENERGY REWARD"),
]
SECTOR_COLOURS = {"cash": CASH, "gold": GOLD, "energy": ENERGY, "nothing": NOTHING}
SECTOR_ICONS = {"cash": "cash", "gold": "gold", "energy": "energy", "nothing": "close"}
WHEEL_DIAMETER = 460
SECTOR_DIAMETER = 430
RIM_DIAMETER = 530  # its band lies just outside the sectors
WHEEL_DROP = 44  # below the middle of the panel, clear of its title


def sized(anchor, size, position=(0, 0)):
    return rect(anchor, size=size, position=position)


def text(name, anchor, size, words, font_size=24, colour=WHITE, position=(0, 0), **fields):
    return widget(name, [sized(anchor, size, position),
                         label(words, fontSize=font_size, color=colour, **fields)])


def picture(name, anchor, size, sprite, colour=WHITE, position=(0, 0), shown=True, **fields):
    return widget(name, [sized(anchor, size, position), image(sprite=sprite, color=colour, **fields)],
                  shown=shown)


def labelled_button(name, anchor, size, on_tap, words, style="primary", font_size=26,
                    position=(0, 0), shown=True, children=()):
    """A skinned button (a style of the skin's STYLES) with its words inside the padding."""
    fill, border, ink = STYLES[style]
    written = widget("Text", [inset_rect(BUTTON_PADDING),
                              label(words, fontSize=font_size, color=ink)])
    return widget(name, [sized(anchor, size, position), skin_image(fill, border, min(size) * 0.3, 3, 8),
                         button(on_tap)], shown=shown, children=[*children, written])


def close_button(popup_path):
    return icon_button("Close", (1, 0), (56, 56), "close", [call(popup_path, "Hide")],
                       position=(-24, 24))


def tile(fill=TILE, border=PANEL_BORDER, radius=16):
    """The face of a step tile, a product row or a menu strip button."""
    return skin_image(fill, border, radius, 2, 6)


def pop_up_panel(box_size, children, name="Panel"):
    """A hidden full-screen veil with a box in the middle: what the menu opens."""
    box = widget("Box", [sized((0.5, 0.5), box_size), skin_image(PANEL_FILL, PANEL_BORDER, 22, 3, 18)],
                 children=children)
    return widget(name, [full_rect(), image(color=VEIL), component("PopUp")], shown=False,
                  children=[box])


# The daily bonus

def bonus_tile(step):
    amount, currency = BONUS_STEPS[step]
    x = (step - 2) * 165
    return widget(f"Step{step}", [sized((0.5, 0.45), (150, 200), (x, 0))], children=[
        widget("Glow", [sized((0.5, 0.5), (168, 218)), skin_image(GLOW + "50", GLOW, 22, 5, 14)],
               shown=False),
        widget("Body", [sized((0.5, 0.5), (150, 200)), tile()]),
        text("Day", (0.5, 0), (150, 40), f"DAY {step + 1}", 22, MUTED, (0, 26)),
        picture("Icon", (0.5, 0.5), (76, 76), currency, GOLD if currency == "gold" else CASH),
        text("Amount", (0.5, 1), (150, 40), f"{amount}", 28, WHITE, (0, -30)),
        picture("Check", (1, 0), (48, 48), "check", STYLES["good"][0], (-8, 8), shown=False),
    ])


def daily_bonus_panel():
    here = "@./"
    tiles = [bonus_tile(step) for step in range(5)]
    reward = pop_up_panel((520, 380), name="Reward", children=[
        text("Title", (0.5, 0), (480, 60), "", 36, GLOW, (0, 50)),
        picture("Icon", (0.5, 0.45), (120, 120), "cash"),
        text("Text", (0.5, 0.64), (480, 50), "", 34),
        labelled_button("Ok", (0.5, 1), (200, 64), [call(ref("./Reward", "PopUp"), "Hide")], "OK",
                        "good", position=(0, -60)),
    ])
    panel = pop_up_panel((920, 540), [
        text("Title", (0.5, 0), (700, 60), "DAILY BONUS", 44, GLOW, (0, 46)),
        text("Subtitle", (0.5, 0), (800, 40), "Come back every day: each day pays more than the last",
             22, MUTED, (0, 94)),
        *tiles,
        text("Later", (0.5, 1), (800, 40), "Missed a day? Your next step waits for you.", 22, MUTED,
             (0, -150)),
        labelled_button("Claim", (0.5, 1), (260, 72), [call(ref("./", "DailyBonus"), "ClaimButton")],
                        "CLAIM", "good", 30, position=(0, -66), shown=False),
        close_button(ref("./Panel", "PopUp")),
    ])
    bonus = component(
        "DailyBonus",
        claimButton=here + "Panel/Box/Claim",
        checkmarks=[here + f"Panel/Box/Step{k}/Check" for k in range(5)],
        glow=[here + f"Panel/Box/Step{k}/Glow" for k in range(5)],
        rewardPanel=ref("./Reward", "PopUp"),
        rewardImg=ref("./Reward/Box/Icon", "Image"),
        rewardText=ref("./Reward/Box/Text", "Label"),
        rewardTitle=ref("./Reward/Box/Title", "Label"),
        cashimg="cash", goldimg="gold")
    return widget("DailyBonus", [full_rect(), bonus], children=[panel, reward])


# The wheel of fortune

def polar(angle, radius):
    """Where a point `radius` units from the wheel's centre at `angle` degrees clockwise from the
    top sits, as a widget position (y grows downwards)."""
    turn = math.radians(angle)
    return (round(radius * math.sin(turn), 2), round(-radius * math.cos(turn), 2))


def wheel_sector(number, sector):
    start, end, kind, amount, title = sector
    middle = (start + end) / 2
    # A disc filled clockwise from twelve o'clock, turned back so that its fill starts at `start`.
    paint = widget(f"Sector{number}", [sized((0.5, 0.5), (SECTOR_DIAMETER,) * 2),
                                       image(sprite="circle", color=SECTOR_COLOURS[kind],
                                             fillMethod="radial",
                                             fillAmount=round((end - start) / 360, 6))])
    paint["rotation"] = [0, 0, round(-start, 3)]
    radius = SECTOR_DIAMETER / 2
    marks = []
    # Icon and amount stand upright when the sector is at the pointer; the title runs along the
    # sector's middle towards the hub, so that it fits the narrow sectors too.
    for name, spot, size, part, turn in (
            ("Icon", 0.78, (40, 40), image(sprite=SECTOR_ICONS[kind], color=WHITE), 0),
            ("Amount", 0.6, (90, 34), label(str(amount) if amount else "", fontSize=26), 0),
            ("Title", 0.33, (84, 30), label(title, fontSize=11), 90)):
        mark = widget(f"Sector{number}{name}", [sized((0.5, 0.5), size, polar(middle, spot * radius)),
                                                part])
        mark["rotation"] = [0, 0, round(turn - middle, 3)]
        marks.append(mark)
    return [paint, *marks]


def wheel_of_fortune_panel():
    sectors = [part for number, sector in enumerate(WHEEL_SECTORS, 1)
               for part in wheel_sector(number, sector)]
    spinner = component(
        "SpinningRewardSystem",
        CashReward_Panel="@./Panel/Prize",
        cashRewardImage="cash", goldRewardImage="gold", energyRewardImage="energy",
        rewardImage=ref("./Panel/Prize/Box/Icon", "Image"),
        rewardText=ref("./Panel/Prize/Box/Text", "Label"))
    wheel = widget("Wheel", [sized((0.3, 0.5), (WHEEL_DIAMETER,) * 2, (0, WHEEL_DROP)),
                             image(sprite="circle", color=GAP), spinner], children=[
        *sectors,
        picture("Rim", (0.5, 0.5), (RIM_DIAMETER,) * 2, "ring", GLOW),
        picture("Hub", (0.5, 0.5), (70, 70), "circle", GLOW),
    ])
    pointer = picture("Pointer", (0.3, 0.5), (56, 56), "arrowRight", WHITE,
                      (0, WHEEL_DROP - RIM_DIAMETER / 2 + 14))
    pointer["rotation"] = [0, 0, -90]  # points down at the wheel's top
    prize = pop_up_panel((480, 360), name="Prize", children=[
        text("Won", (0.5, 0), (440, 50), "YOU WON", 34, GLOW, (0, 44)),
        picture("Icon", (0.5, 0.45), (110, 110), "cash"),
        text("Text", (0.5, 0.64), (440, 50), "", 32),
        labelled_button("Collect", (0.5, 1), (220, 64), [call(ref("./Panel/Prize", "PopUp"), "Hide")],
                        "COLLECT", "good", position=(0, -56)),
    ])
    spin = ref("./Panel/Box/Wheel", "SpinningRewardSystem")
    box_children = [
        text("Title", (0.5, 0), (700, 60), "WHEEL OF FORTUNE", 44, GLOW, (0, 44)),
        wheel,
        pointer,
        text("NextFree", (0.75, 0.3), (380, 36), "FREE SPIN", 24, MUTED),
        text("Countdown", (0.75, 0.38), (380, 50), "", 34),
        free_spin_button(spin),
        labelled_button("PaidSpin", (0.75, 0.72), (300, 72), [call(spin, "VipSpin")],
                        "SPIN FOR 10", "accent", 28,
                        children=[picture("Gold", (1, 0.5), (40, 40), "gold", "#1C1C1C", (-30, 0))]),
        close_button(ref("./Panel", "PopUp")),
    ]
    panel = pop_up_panel((1100, 640), box_children)
    panel["children"].append(prize)
    badge = widget("Badge", [sized((0.5, 1), (300, 60), (0, -50)), tile(STRIP_FILL, radius=20),
                             button([call(ref("./Panel", "PopUp"), "Show")])], children=[
        picture("Icon", (0, 0.5), (44, 44), "wheel", GLOW, (30, 0)),
        text("Countdown", (0.5, 0.5), (190, 50), "", 24, WHITE, (24, 0)),
    ])
    timer = component("WheelOfFortune", hrstime=ref("./Badge/Countdown", "Label"),
                      inPanelTime=ref("./Panel/Box/Countdown", "Label"))
    return widget("WheelOfFortune", [full_rect(), timer], children=[badge, panel])


def free_spin_button(spin):
    """The free spin, shown off while it waits for its eleven hours or the wheel turns."""
    made = labelled_button("FreeSpin", (0.75, 0.55), (300, 72), [call(spin, "SpinFunction")],
                           "SPIN", "good", 30)
    made["components"].append(component("FreeSpinButton",
                                        button=ref("./Panel/Box/FreeSpin", "Button"), wheel=spin))
    return made


# The shop

def read_products(content):
    with open(os.path.join(content, "shop", "products.json")) as f:
        return json.load(f)["products"]


def product_row(row, product, list_path):
    gold = product["currency"] == "gold"
    name = f"Product{row}"
    path = f"./{list_path}/{name}"
    return widget(name, [sized((0.5, 0), (820, 76), (0, 38 + row * 84)),
                         tile(),
                         component("ShopProduct", productId=product["id"], amount=product["amount"],
                                   gold=gold, price=product["price"], iap=ref("./", "IAP"),
                                   amountLabel=ref(path + "/Amount", "Label"),
                                   priceLabel=ref(path + "/Price", "Label"))], children=[
        picture("Icon", (0, 0.5), (56, 56), "gold" if gold else "cash", GOLD if gold else CASH,
                (50, 0)),
        text("Amount", (0, 0.5), (360, 50), "", 30, WHITE, (280, 0), alignment="middleLeft"),
        text("Price", (1, 0.5), (160, 50), "", 28, MUTED, (-280, 0)),
        labelled_button("Buy", (1, 0.5), (150, 56), [call(ref(path, "ShopProduct"), "Buy")], "BUY",
                        "good", position=(-90, 0)),
    ])


def shop_tab(name, x, on_tap, words, colour, selected):
    return widget(f"{name}Tab", [sized((0.5, 0), (260, 64), (x, 110)), button(on_tap)], children=[
        widget("Selected", [sized((0.5, 0.5), (260, 64)), tile(colour, colour, 20)], shown=selected),
        widget("Unselected", [sized((0.5, 0.5), (260, 64)), tile(radius=20)], shown=not selected),
        text("Text", (0.5, 0.5), (260, 64), words, 28),
    ])


def shop_panel(content):
    products = read_products(content)
    lists = {}
    for currency in ("cash", "gold"):
        list_name = f"{currency.capitalize()}List"
        offered = [p for p in products if p["currency"] == currency]
        list_path = f"Panel/Box/{list_name}"
        rows = [product_row(row, p, list_path) for row, p in enumerate(offered)]
        # From under the tabs, four rows deep.
        lists[currency] = widget(list_name, [sized((0.5, 0), (820, 340), (0, 150 + 170))],
                                 shown=currency == "cash", children=rows)
    cash_tab = shop_tab("Cash", -140, [call(ref("./", "Inapphandler"), "BuyCashButton")], "CASH",
                        CASH, True)
    gold_tab = shop_tab("Gold", 140, [call(ref("./", "Inapphandler"), "BuyGoldButton")], "GOLD",
                        GOLD, False)
    balances = widget("Balances", [sized((0, 0), (400, 50), (230, 50))], children=[
        picture("CashIcon", (0, 0.5), (36, 36), "cash", CASH, (20, 0)),
        text("Cash", (0, 0.5), (150, 40), "", 26, WHITE, (120, 0), alignment="middleLeft"),
        picture("GoldIcon", (0, 0.5), (36, 36), "gold", GOLD, (220, 0)),
        text("Gold", (0, 0.5), (150, 40), "", 26, WHITE, (320, 0), alignment="middleLeft"),
    ])
    # No taller than the shortest screen's canvas leaves (a 20:9 one).
    panel = pop_up_panel((960, 600), [
        text("Title", (0.5, 0), (500, 60), "SHOP", 44, GLOW, (0, 46)),
        balances,
        cash_tab, gold_tab,
        lists["cash"], lists["gold"],
        text("Notice", (0.5, 1), (900, 40), "", 22, "#FF9A7A", (0, -30)),
        close_button(ref("./Panel", "PopUp")),
        notice("./Panel/Box/Paid", anchor=(0.5, 1), position=(0, -84), size=(500, 56)),
    ])
    box = "./Panel/Box"
    iap = component("IAP", cash=ref(box + "/Balances/Cash", "Label"),
                    gold=ref(box + "/Balances/Gold", "Label"), notice=ref(box + "/Notice", "Label"),
                    paid=ref(box + "/Paid", "Notice"))
    tabs = component("Inapphandler",
                     cashSelectedImg="@" + box + "/CashTab/Selected",
                     goldSelectedImg="@" + box + "/GoldTab/Selected",
                     cashUnselectedImg="@" + box + "/CashTab/Unselected",
                     goldUnselectedImg="@" + box + "/GoldTab/Unselected",
                     cashRect="@" + box + "/CashList", goldRect="@" + box + "/GoldList")
    return widget("Shop", [full_rect(), iap, tabs], children=[panel])


# The house card of the advertising stand-in

def house_advert():
    card = component("HouseAdvertCard", closeButton="@./Close",
                     countdown=ref("./Countdown", "Label"), showSeconds=5)
    return obj("HouseAdvert", [component("Canvas", sortOrder=1000), full_rect(),
                               image(color="#0A1420"), card], children=[
        picture("Scope", (0.5, 0.45), (420, 420), "crosshair", "#FF5A4A"),
        picture("Ring", (0.5, 0.45), (440, 440), "ring", "#FF5A4A60"),
        text("Title", (0.5, 0.45), (1000, 120), "LONGSHOT", 110, WHITE, (0, -10)),
        text("Tagline", (0.5, 0.8), (1000, 50), "ONE SHOT. ONE TARGET. <color=orange>TWENTY-ONE CONTRACTS.</color>",
             30, MUTED),
        text("Sponsor", (0.5, 0.9), (1000, 40), "A WORD FROM THE GAME ITSELF", 20, "#5C7088"),
        picture("Rifle", (0, 1), (160, 160), "gun", "#FFFFFF30", (120, -120)),
        picture("Target", (1, 1), (140, 140), "target", "#FFFFFF30", (-120, -120)),
        text("Countdown", (1, 0), (300, 50), "", 26, WHITE, (-240, 40), alignment="middleRight"),
        widget("Close", [sized((1, 0), (64, 64), (-44, 40)), image(sprite="close"),
                         button([call(ref(".", "HouseAdvertCard"), "Close")])], shown=False),
    ])


# A scene of the panels on their own

def timed_rewards_scene():
    """The panels as the main menu holds them (main_menu_reward_buttons and _panels), with a
    rewarded-advert button to show the house card."""
    main = "Canvas/Main"
    return {"objects": [
        obj("Backdrop", [component("Camera", clearColor="#1C2A3A")]),
        # The back key closes the panel on top, as on the menu.
        obj("Energy", [component("EnergyManager",
                                 currentEnergyTextBox=ref(main + "/EnergyValue", "Label")),
                       component("BackKey")]),
        obj("Canvas", [component("Canvas"), full_rect()], tag="canvas", children=[
            widget("Main", [full_rect()], children=[
                text("Title", (0.5, 0.15), (900, 80), "TIMED REWARDS AND SHOP", 56),
                labelled_button("WatchAdvert", (0.5, 0.45), (300, 80),
                                [call(ref("Energy", "EnergyManager"), "AddRewardEnergy")],
                                "+1 ENERGY (AD)"),
                text("EnergyValue", (0.5, 0.58), (260, 40), "", 24, MUTED),
                widget("Rewards", [sized((0.5, 0.88), (620, 90))],
                       children=main_menu_reward_buttons(main)),
                *main_menu_reward_panels((0.5, 0.88)),
            ])])]}


# The panels in the main menu

def main_menu_reward_buttons(main="Canvas/Main"):
    """The daily bonus and store buttons for the main menu's rewards strip (a 620 x 90 rect);
    the wheel's own countdown badge joins them there (main_menu_reward_panels)."""
    def opener(name, x, sprite, words, panel):
        show = call(ref(f"{main}/{panel}/Panel", "PopUp"), "Show")
        return widget(name, [sized((0.5, 0.5), (180, 70), (x, 0)), tile(STRIP_FILL, radius=20),
                             button([show])], children=[
            picture("Icon", (0, 0.5), (40, 40), sprite, GLOW, (30, 0)),
            text("Text", (0.5, 0.5), (130, 60), words, 22, WHITE, (22, 0))])
    return [opener("DailyBonus", -225, "gift", "BONUS", "DailyBonus"),
            opener("Store", 225, "gold", "STORE", "Shop")]


def main_menu_reward_panels(strip_anchor):
    """The three panels, placed as the last children of the main menu's Canvas/Main so that they
    open over the menu and go with it when the board takes the screen. The wheel's countdown
    badge (its "SPIN NOW !!!" button) moves to the middle of the rewards strip at `strip_anchor`."""
    badge = {"path": "Badge", "class": "WidgetRect",
             "fields": {"anchorMin": list(strip_anchor), "anchorMax": list(strip_anchor),
                        "size": [250, 70], "position": [0, 0]}}
    return [obj("WheelOfFortune", template="wheel_of_fortune_panel") | {"components": [badge]},
            obj("DailyBonus", template="daily_bonus_panel"),
            obj("Shop", template="shop_panel")]


def all_files(content):
    """Path under the content folder -> JSON value."""
    return {
        "templates/generated/daily_bonus_panel.json": daily_bonus_panel(),
        "templates/generated/wheel_of_fortune_panel.json": wheel_of_fortune_panel(),
        "templates/generated/shop_panel.json": shop_panel(content),
        "templates/generated/house_advert.json": house_advert(),
        "scenes/generated/timed_rewards.json": timed_rewards_scene(),
    }
