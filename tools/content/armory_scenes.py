"""The armory's three scenes: the rifle shop ("armory"), the gun list ("Gunselection") and the
showroom with its upgrade screen ("barracks"). Each carries the top bar (top_bar.py) at
Canvas/TopBar, whose back button is the screen's own, with its pop-ups, its energy display and a
notice at Canvas/Notice that confirms purchases.

Each room is lit like a studio: a warm key light from the front left (the one that casts the
shadows), a cool fill from the front right and a rim light from behind that draws the rifles'
outlines out of the room. Every rifle rests on its stand, its lowest point on the stand's
top. The showroom's polished floor shows the shown rifle and its plinth mirrored under it,
through the floor's own slight transparency: geometry, not a second drawing of the room.
"""
import json
import os

import armory_rifles
import model_bounds
import top_bar
from scene_json import box, component, obj, ref
from ui import (BUTTON_COLOUR, PANEL_COLOUR, button, call, full_rect, icon_button, image, label,
                notice, rect, text_button, widget)

GOLD_COLOUR = "#E0B030"
LOCKED_COLOUR = "#C04030"
OWNED_COLOUR = "#40A050"
BAR_BACK = "#FFFFFF30"


def camera(position, rotation, clear="#20262E", **fields):
    return obj("Camera", [component("Camera", fieldOfView=fields.pop("fieldOfView", 40),
                                    nearClip=0.05, farClip=200, clearColor=clear, **fields)],
               position=position, rotation=rotation, tag="MainCamera")


def lights(key=(38, 32, 0), fill=(12, -48, 0), rim=(40, 170, 0), ambient="#38404C",
           key_intensity=1.2, fill_intensity=0.45, rim_intensity=1.0):
    """The key, fill and rim lights of a room (directional lights shine along their forward:
    the key and fill from the camera's side, the rim from behind the rifle)."""
    return [obj("KeyLight", [component("DirectionalLight", color="#FFE6C6",
                                       intensity=key_intensity, shadows=True),
                             component("RenderSettings", ambientColor=ambient, fog=False)],
                rotation=key),
            obj("FillLight", [component("DirectionalLight", color="#A6BCE6",
                                        intensity=fill_intensity, shadows=False)], rotation=fill),
            obj("RimLight", [component("DirectionalLight", color="#F4F6FF",
                                       intensity=rim_intensity, shadows=False)], rotation=rim)]


REFLECTION = "Reflection"  # the child that holds a model's mirror image in the floor


def seat(model, top, middle=(0, 0)):
    """Moves `model` so that it rests on a top at height `top`, the middle of its footprint over
    `middle` (x, z); both in the space of its holder, which is not turned."""
    model["position"] = [0, 0, 0]
    low, high = model_bounds.bounds(model, skip=(REFLECTION,))
    model["position"] = [round(middle[0] - (low[0] + high[0]) / 2, 5), round(top - low[1], 5),
                         round(middle[1] - (low[2] + high[2]) / 2, 5)]
    return model


def reflect(model, floor, holder=(0, 0, 0)):
    """Gives `model` (held at `holder`) its mirror image in the floor at height `floor`."""
    images = model_bounds.mirrored(model, floor, model_bounds.translation(holder))
    model.setdefault("children", []).append(obj(REFLECTION, children=images))
    return model


FLOOR_SEE_THROUGH = 0xDC  # the polished patch's opacity


def polished_floor(name, centre, size, patch, colour, under):
    """A floor `size` about `centre` with a polished patch (x, z, width, depth) that lets a
    little of the mirror images under it show through. Only the patch is drawn blended (the
    costly part for a software rasteriser); the rest is opaque in the colour the patch shows
    over the camera's clear colour `under`, so that the two meet unseen. A flat floor takes
    the same light everywhere, so it is drawn in its own colours, unlit, which keeps the two
    the same under any light."""
    (cx, y, cz), (sx, sy, sz) = centre, size
    px, pz, pw, pd = patch
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    r0, g0, b0 = (int(under[i:i + 2], 16) for i in (1, 3, 5))
    a = FLOOR_SEE_THROUGH / 255
    seen = "#" + "".join(f"{round(c * a + c0 * (1 - a)):02X}" for c, c0 in ((r, r0), (g, g0), (b, b0)))

    def part(part_name, x0, x1, z0, z1, transparent=False):
        return obj(part_name, [component(
            "MeshRenderer", primitive="box", size=[round(x1 - x0, 5), sy, round(z1 - z0, 5)],
            color=colour + f"{FLOOR_SEE_THROUGH:02X}" if transparent else seen,
            transparent=transparent or None, unlit=True, castShadows=False)],
            position=(round((x0 + x1) / 2, 5), y, round((z0 + z1) / 2, 5)))
    left, right, near, far = cx - sx / 2, cx + sx / 2, cz - sz / 2, cz + sz / 2
    x0, x1, z0, z1 = px - pw / 2, px + pw / 2, pz - pd / 2, pz + pd / 2
    return obj(name, children=[
        part("Polished", x0, x1, z0, z1, transparent=True),
        part("Left", left, x0, near, far), part("Right", x1, right, near, far),
        part("Near", x0, x1, near, z0), part("Far", x0, x1, z1, far)])


def contact_shadow(name, size, top):
    """The dark patch a rifle leaves on its stand, where the quality level draws no shadows."""
    return obj(name, [component("MeshRenderer", primitive="cylinder",
                                size=[size[0], 0.004, size[1]], color="#00000060",
                                transparent=True, unlit=True,
                                castShadows=False, shadowStandIn=True)],
               position=(0, top + 0.003, 0))


def canvas(children):
    # Laid out by the screen's height, so the armory's rows keep their spacing from 4:3 to 21:9.
    return obj("Canvas", [component("Canvas", matchWidthOrHeight=1.0), full_rect()], tag="canvas",
               children=children)


def text(name, anchor, size, words="", font_size=28, position=(0, 0), **fields):
    return widget(name, [rect(anchor, size=size, position=position),
                         label(words, fontSize=font_size, **fields)])


def stat_bar(name, caption, anchor, width=300, position=(0, 0)):
    """A caption over a bar; the bar's image (`name`/Fill) is what a screen fills."""
    return widget(name, [rect(anchor, size=(width, 44), position=position)], children=[
        widget("Caption", [rect((0, 0), (1, 0), (0, 20), (0, 8)),
                           label(caption, fontSize=18, alignment="upperLeft")]),
        widget("Back", [rect((0, 1), (1, 1), (0, 16), (0, -10)), image(color=BAR_BACK)]),
        widget("Fill", [rect((0, 1), (1, 1), (0, 16), (0, -10)),
                        image(color=GOLD_COLOUR, fillMethod="horizontal", blocksTouches=False)])])


def price_tag(name, anchor, sprite, width=220):
    """A cash or gold icon beside its amount (the label `name`/Text)."""
    return widget(name, [rect(anchor, size=(width, 50))], children=[
        widget("Icon", [rect((0.15, 0.5), size=(40, 40)), image(sprite=sprite)]),
        text("Text", (0.6, 0.5), (width - 70, 50), "", font_size=32)])


def standard_rifle(sources, name, **placement):
    """The standard issue rifle of the mission rig's model file, drawn as one object."""
    with open(os.path.join(sources, "models", "rifle.json")) as f:
        model = json.load(f)

    def piece(description):
        built = obj(description["name"], position=description.get("position", [0, 0, 0]),
                    rotation=description.get("rotation") or None)
        if description.get("shape") and description["shape"] != "none":
            built["components"] = [component(
                "MeshRenderer", primitive=description["shape"], size=description["size"],
                center=description.get("offset", [0, 0, 0]),
                color=description.get("colour", "#303030"))]
        if description.get("children"):
            built["children"] = [piece(child) for child in description["children"]]
        return built

    rifle = obj(name, children=[piece(p) for p in model["parts"]], **placement)
    return rifle


# --- The top bar ----------------------------------------------------------------------------

BAR = "Canvas/TopBar"
NOTICE = "Canvas/Notice"
# Where a screen's title stands: just under the bar.
TITLE_Y = 0.185


def screen_bar(back, path=BAR):
    """The top bar of an armory screen, its back button making the screen's `back` calls."""
    return top_bar.bar(path, back, [call(ref("Canvas/" + top_bar.ENERGY_OFFERS, "PopUp"), "Show")],
                       [call(ref("Canvas/" + top_bar.SETTINGS, "PopUp"), "Show")],
                       top_bar=top_bar.top_bar_component(path, notice=NOTICE))


def bar_pop_ups(path=BAR):
    """What opens over an armory screen: the bar's pop-ups and the notice."""
    return [*top_bar.bar_panels("Canvas", ref(path, "TopBar"), 2, ref("Energy", "EnergyManager")),
            notice(NOTICE)]


# --- The rifle shop -------------------------------------------------------------------------

SHOP = "Shop"
SHOP_SCRIPT = ref(SHOP, "WeaponSelection")
STRIP_CARD = 240      # canvas units per rifle in the strip
STRIP_VIEW = 720      # the strip shows three rifles
# Padding after the last card, so that the strip's scroll values of the rifle table (0, 0.107,
# 0.22, ...) put rifle n in the middle of the strip.
STRIP_TAIL = 1.1 * STRIP_CARD


def shop_tap(operation):
    return [call(SHOP_SCRIPT, operation)]


def strip_card(number):
    row = armory_rifles.RIFLES[number]
    on_sale = number <= 3
    x = (STRIP_VIEW - STRIP_CARD) / 2 + (number - 1) * STRIP_CARD
    caption = f"{number}  {row['name']}" if on_sale else f"{number}  COMING SOON"
    return widget(f"Card{number}", [
        component("WidgetRect", anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5],
                  position=[x + 10, 0], size=[STRIP_CARD - 20, 80]),
        image(sprite="rounded", color="#FFFFFF22" if on_sale else "#FFFFFF10")], children=[
        text("Caption", (0.45, 0.5), (170, 60), caption, font_size=22),
        widget(f"Lock{number}", [rect((0.9, 0.5), size=(36, 36)),
                                 image(sprite="lock", color=LOCKED_COLOUR)])])


def rifle_strip():
    content_length = (STRIP_VIEW - STRIP_CARD) + 9 * STRIP_CARD + STRIP_TAIL
    content = widget("Content", [component("WidgetRect", anchorMin=[0, 0], anchorMax=[0, 1],
                                           pivot=[0, 0.5], size=[content_length, 0])],
                     children=[strip_card(n) for n in range(1, 10)])
    path = "Canvas/WeaponPanel/Strip"
    return widget("Strip", [rect((0.5, 0.8), size=(STRIP_VIEW, 100)), image(color="#00000050"),
                            component("ScrollStrip", interactable=False,
                                      content=ref(path + "/Content", "WidgetRect"),
                                      scrollBar=ref("Canvas/WeaponPanel/GunScroll", "ScrollBar"))],
                  children=[content,
                            widget("Centre", [rect((0.5, 1), size=(STRIP_CARD - 10, 6)),
                                              image(color=GOLD_COLOUR, blocksTouches=False)])])


def marker(name, words, sprite, colour, shown=False):
    return widget(name, [rect((0.5, 0.27), size=(260, 56)), image(sprite="rounded", color=colour)],
                  shown=shown, children=[
                      widget("Icon", [rect((0.15, 0.5), size=(36, 36)), image(sprite=sprite)]),
                      text("Text", (0.6, 0.5), (180, 50), words, font_size=26)])


def strip_arrow(name, side, sprite, taps):
    """An arrow just beside the rifle strip, on its left (side -1) or right (side 1)."""
    return icon_button(name, (0.5, 0.8), (90, 90), sprite, taps,
                       position=(side * (STRIP_VIEW / 2 + 60), 0))


def shop_canvas():
    panel = "Canvas/WeaponPanel"
    # The rifle's name, tier and stats in a column a little in from the left edge.
    column = (190, 0)
    stats = [stat_bar(name, caption, (0, 0.41 + 0.093 * i), position=column)
             for i, (name, caption) in enumerate([("Damage", "DAMAGE"), ("Range", "RANGE"),
                                                  ("Stability", "STABILITY"),
                                                  ("ReloadTime", "RELOAD TIME")])]
    weapon_panel = widget("WeaponPanel", [full_rect()], children=[
        text("Title", (0.5, TITLE_Y), (500, 56), "ARMORY", font_size=42),
        text("Name", (0, 0.27), (300, 50), "", font_size=40, alignment="middleLeft",
             position=column),
        text("Tier", (0, 0.33), (300, 36), "", font_size=26, color=GOLD_COLOUR,
             alignment="middleLeft", position=column),
        *stats,
        marker("Locked", "LOCKED", "lock", LOCKED_COLOUR, shown=True),
        marker("Unlocked", "UNLOCKED", "check", "#3A6EA5"),
        marker("Equipped", "EQUIPPED", "check", OWNED_COLOUR),
        widget("ComingSoon", [rect((0.5, 0.5), size=(420, 90)), image(sprite="rounded",
                                                                    color="#000000A0")],
               shown=False, children=[text("Text", (0.5, 0.5), (400, 80), "COMING SOON",
                                           font_size=44, color=GOLD_COLOUR)]),
        strip_arrow("GunPrevious", -1, "arrowLeft", shop_tap("PreviousGunFunction")),
        strip_arrow("GunNext", 1, "arrowRight", shop_tap("NextGunFunction")),
        rifle_strip(),
        widget("GunScroll", [rect((0.5, 0.88), size=(STRIP_VIEW, 8)), image(color=BAR_BACK),
                             component("ScrollBar", interactable=False, handleSize=0.12)]),
        text_button("BuyButton", (0.87, 0.6), (220, 80), shop_tap("BuyGunGenericButton"),
                    text="BUY", drawn=image(sprite="rounded", color=GOLD_COLOUR)),
        text_button("EquipButton", (0.87, 0.6), (220, 80), shop_tap("NextButton"), text="EQUIP",
                    drawn=image(sprite="rounded", color=OWNED_COLOUR))])
    buy = "Canvas/BuyPanel"
    buy_panel = widget("BuyPanel", [full_rect(), image(color=PANEL_COLOUR)], shown=False, children=[
        widget("Card", [rect((0.5, 0.5), size=(640, 460)), image(sprite="rounded", color="#1E2834")],
               children=[
                   widget("GunImage", [rect((0.5, 0.2), size=(120, 90)), image(sprite="gun")]),
                   text("GunName", (0.5, 0.38), (500, 50), "", font_size=38),
                   text("LevelRequired", (0.5, 0.5), (500, 36), "", font_size=22, color="#B0B8C0"),
                   price_tag("CashPrice", (0.3, 0.66), "cash"),
                   price_tag("GoldPrice", (0.7, 0.66), "gold"),
                   text_button("BuyCash", (0.3, 0.86), (240, 70), shop_tap("BuyMainFunctionCash"),
                               text="BUY WITH CASH"),
                   text_button("BuyGold", (0.7, 0.86), (240, 70), shop_tap("BuyMainFunctionGold"),
                               text="BUY WITH GOLD",
                               drawn=image(sprite="rounded", color=GOLD_COLOUR)),
                   icon_button("Close", (0.95, 0.06), (60, 60), "close", shop_tap("BackFromBuy"))])])
    cant_buy = widget("CantBuyPanel", [rect((0.5, 0.3), size=(700, 90)),
                                       image(sprite="rounded", color="#A02020E0")],
                      shown=False, children=[text("Text", (0.5, 0.5), (680, 80), "", font_size=32)])
    loading = widget("LoadingPanel", [full_rect(), image(color="#000000C0")], shown=False, children=[
        widget("LoadingImage", [rect((0.5, 0.5), size=(120, 120)), image(sprite="ring")])])
    return canvas([weapon_panel, screen_bar(shop_tap("BackButton")), buy_panel, cant_buy,
                   *bar_pop_ups(), loading]), panel, buy


def shop_script(panel, buy):
    locks = {f"lock{n}": ref(f"{panel}/Strip/Content/Card{n}/Lock{n}") for n in range(1, 10)}
    pictures = {f"gun{n}": "gun" for n in range(1, 10)}
    return component(
        "WeaponSelection", name=ref(panel + "/Name", "Label"), tier=ref(panel + "/Tier", "Label"),
        guns=[ref(f"Display/Rifles/Rifle{n}") for n in range(1, 10)],
        gunsMainTransform=ref("Display/Rifles"), nextButton=ref(panel + "/EquipButton"),
        buyPanel=ref(buy), buyGunImage=ref(buy + "/Card/GunImage", "Image"),
        buyGunName=ref(buy + "/Card/GunName", "Label"),
        buyGunPriceCash=ref(buy + "/Card/CashPrice/Text", "Label"),
        buyGunPriceGold=ref(buy + "/Card/GoldPrice/Text", "Label"),
        levelRequired=ref(buy + "/Card/LevelRequired", "Label"),
        buyGunButton=ref(panel + "/BuyButton"), cantBuyPanel=ref("Canvas/CantBuyPanel"),
        cantBuyText=ref("Canvas/CantBuyPanel/Text", "Label"),
        damage=ref(panel + "/Damage/Fill", "Image"), range=ref(panel + "/Range/Fill", "Image"),
        stability=ref(panel + "/Stability/Fill", "Image"),
        reloadtime=ref(panel + "/ReloadTime/Fill", "Image"),
        loadingImage=ref("Canvas/LoadingPanel/LoadingImage"),
        loadingPanel=ref("Canvas/LoadingPanel"), gunScroll=ref(panel + "/GunScroll", "ScrollBar"),
        gunNextButton=ref(panel + "/GunNext"), gunPreviousButton=ref(panel + "/GunPrevious"),
        weaponPanel=ref(panel), lockedImage=ref(panel + "/Locked"),
        unlockedImage=ref(panel + "/Unlocked"), equippedImage=ref(panel + "/Equipped"),
        comingSoonImage=ref(panel + "/ComingSoon"), notice=ref(NOTICE, "Notice"), **locks,
        **pictures)


# The display stand of the shop and the gun list, and the floor it stands on.
FLOOR_TOP = -0.45
PEDESTAL_TOP = -0.25


def fit(model, longest):
    """Scales `model` down, if need be, so that it is no longer than `longest` along x."""
    low, high = model_bounds.bounds(model, skip=(REFLECTION,))
    scale = model.get("scale", [1, 1, 1])[0]
    if high[0] - low[0] > longest:
        scale *= longest / (high[0] - low[0])
        model["scale"] = [round(scale, 5)] * 3
    return model


def display_room(models, holder=(), pedestal=(0.0, 0.6), width=1.6):
    """A lit stand for the shown rifle: floor, back wall, a pedestal `width` long with its
    middle at `pedestal` (x, z), and a lamp. The rifles lie on the pedestal; `holder` are the
    components of the object that holds them, which stands over the pedestal's middle (a
    turntable turns them in place)."""
    at = (pedestal[0], 0, pedestal[1])
    for model in models:
        seat(model, PEDESTAL_TOP)
    pedestal_object = obj("Pedestal", position=at, children=[
        box("Base", (0, -0.4, 0), (width + 0.1, 0.1, 0.5), "#3E454E", solid=False),
        box("Top", (0, -0.3, 0), (width, 0.1, 0.42), "#59616C", solid=False),
        contact_shadow("Shadow", (width * 0.8, 0.14), PEDESTAL_TOP)])
    return obj("Display", children=[
        box("Floor", (0, FLOOR_TOP - 0.05, 2), (12, 0.1, 10), "#262B33", solid=False),
        box("BackWall", (0, 1.5, 5), (12, 6, 0.2), "#47505C", solid=False),
        pedestal_object,
        obj("Lamp", [component("MeshRenderer", primitive="box", size=[2.4, 0.05, 0.3],
                               color="#FFF4D0", emissive="#FFF0C0", unlit=True)],
            position=(at[0], 1.4, at[2])),
        obj("Rifles", holder, position=at, children=models)])


def rifle_shop_scene():
    rifles = [armory_rifles.rifle_model(n, shown=n == 1, rotation=(0, 90, 0), scale=1.05)
              for n in range(1, 10)]
    shop_ui, panel, buy = shop_canvas()
    return {"objects": [
        obj(SHOP, [shop_script(panel, buy),
                   # The back key closes the buy panel, or leaves the shop.
                   component("BackKey", backButtons=[ref(BAR + "/Back", "Button"),
                                                     ref(buy + "/Card/Close", "Button")])]),
        top_bar.energy_display(BAR),
        camera((0, 0.45, -2.3), (8, 0, 0)),
        *lights(),
        # The rifle on show turns under a finger dragged across the screen.
        display_room(rifles, [component("Torvale_RotateCorn")]),
        shop_ui]}


# --- The gun list ---------------------------------------------------------------------------

GUN_SCREEN = "Canvas/GunScreen"
GUN_LIST_LONGEST = 0.9


def gun_list_scene(sources):
    entries = armory_rifles.GUN_LIST
    # Each gun as large as the gap between the list and the stat bars takes on a 4:3 screen.
    placement = dict(rotation=(0, 90, 0))
    models = [standard_rifle(sources, "Gun0", shown=False, **placement)]
    models += [armory_rifles.gun_list_model(entry, shown=False, scale=0.9, **placement)
               for entry in range(1, len(entries))]
    models[0]["scale"] = [0.9, 0.9, 0.9]
    models = [fit(model, GUN_LIST_LONGEST) for model in models]
    stats = [{"GunName": name, "Damage": damage, "Stability": stability, "Magazine": magazine,
              "Range": reach, "GunModel": ref(f"Display/Rifles/Gun{entry}"), "GunPrice": price}
             for entry, (name, damage, stability, magazine, reach, _, price) in enumerate(entries)]
    script = ref(GUN_SCREEN, "GunSelection")

    def list_button(entry, name):
        # The owned mark at its right end, clear of the name.
        made = text_button(f"Entry{entry}", (0.5, 0.045 + 0.0875 * entry), (260, 46),
                           [{"target": script, "call": "SelectGun", "argument": entry}],
                           text=name, font_size=19)
        made["children"].append(widget("Owned", [rect((1, 0.5), size=(28, 28), position=(-22, 0)),
                                                 image(sprite="circle", color=OWNED_COLOUR,
                                                       blocksTouches=False)], shown=False,
                                        children=[widget("Check", [
                                            rect((0.5, 0.5), size=(18, 18)),
                                            image(sprite="check", blocksTouches=False)])]))
        return made
    list_buttons = [list_button(entry, name) for entry, (name, *_rest) in enumerate(entries)]
    bars = [stat_bar(name, name.upper(), (0.82, 0.36 + 0.09 * i), width=280)
            for i, name in enumerate(["Damage", "Stability", "Magazine", "Range"])]
    screen = widget("GunScreen", [full_rect(), component(
        "GunSelection", gunStats=stats,
        bars=[ref(f"{GUN_SCREEN}/{name}/Fill", "Image")
              for name in ["Damage", "Stability", "Magazine", "Range"]],
        Guns=ref("Display/Rifles"), BuyBtn=ref(GUN_SCREEN + "/BuyBtn"),
        NotEnoughCoins=ref("Canvas/NotEnoughCoins"), GunsParent=ref(GUN_SCREEN + "/List"),
        GunModelsParent=ref("Display/Rifles"), StartBtn=ref(GUN_SCREEN + "/StartBtn"),
        PriceText=ref(GUN_SCREEN + "/Price/Text", "Label"),
        GunNameText=ref(GUN_SCREEN + "/GunName", "Label"),
        ownedMarks=[ref(f"{GUN_SCREEN}/List/Entry{entry}/Owned") for entry in range(len(entries))],
        notice=ref(NOTICE, "Notice")),
        # The back key closes the short-money notice, or leaves the gun list.
        component("BackKey", backButtons=[ref(BAR + "/Back", "Button")])], children=[
        text("Title", (0.58, TITLE_Y), (500, 56), "GUN SHOP", font_size=42),
        # From under the top bar to the bottom.
        widget("List", [rect((0.15, 0.0), (0.15, 1.0), (280, -top_bar.BAR_HEIGHT),
                             (0, top_bar.BAR_HEIGHT / 2)),
                        image(color="#00000060")], children=list_buttons),
        text("GunName", (0.58, 0.27), (520, 50), "", font_size=40),
        *bars,
        price_tag("Price", (0.82, 0.72), "cash"),
        text_button("BuyBtn", (0.82, 0.835), (220, 76), [call(script, "BuyGun")], text="BUY",
                    drawn=image(sprite="rounded", color=GOLD_COLOUR)),
        text_button("StartBtn", (0.82, 0.835), (220, 76), [call(script, "StartMissionButton")],
                    text="TAKE IT", drawn=image(sprite="rounded", color=OWNED_COLOUR))])
    not_enough = widget("NotEnoughCoins", [rect((0.6, 0.945), size=(560, 70)),
                                           image(sprite="rounded", color="#A02020E0"),
                                           component("PopUp")], shown=False, children=[
        text("Text", (0.45, 0.5), (440, 60), "NOT ENOUGH CASH!", font_size=30),
        icon_button("Close", (0.93, 0.5), (50, 50), "close",
                    [call(ref("Canvas/NotEnoughCoins", "PopUp"), "Hide")])])
    return {"objects": [
        camera((0.3, 0.45, -2.3), (8, 0, 0)),
        *lights(),
        # Between the list on the left and the stat bars on the right.
        display_room(models, pedestal=(0.27, 0.6), width=1.0),
        top_bar.energy_display(BAR),
        canvas([screen, screen_bar([call(script, "BackSound"), call(script, "Backbttn")]),
                not_enough, *bar_pop_ups()])]}


# --- The showroom and its upgrade screen ----------------------------------------------------

SHOWROOM = "Showroom"
SHOWROOM_BAR = "Canvas/MainPanel/TopBar"
SHOWROOM_SCRIPT = ref(SHOWROOM, "WeaponSelectionSceneNew")
SHOWROOM_GUNS = [("Xm109_Unselected", 1), ("Tac330_Unselected", 2), ("Xm500_Unselected", 3),
                 ("Cheyatam200_Unselected", 4), ("Dmr25_Unselected", 5), ("Dsr50_Unselected", 6)]
PIVOT = "CameraPivot"
SHOWROOM_CLEAR = "#181A1C"
DISPLAY_SPOT = (0, 1.0, 0)  # what the inspection camera turns about
PLINTH_TOP = 1.08
# The holder of the shown guns on the plinth's top, where the picker volume touches them.
DISPLAY_MOUNT = (0, PLINTH_TOP, 0.2)
PICKER = ref("Picker", "WeaponColliderCheck")
BOARD = "GunsAndAmbiance/UpgradeBoard"
UPGRADE_PICKER = ref(BOARD + "/Picker", "UpgradeColliderCheck")
TRACKS = [("Damage", "DamageUpgradeUnselected", "DAMAGE"),
          ("Range", "rangeUpgradeUnselected", "RANGE"),
          ("Stability", "StabilityUpgradeUnselected", "STABILITY"),
          ("Zoom", "ZoomUpgradeUnselected", "ZOOM")]
# The upgrade board hangs on the back wall in the band between the title and the rack, left of
# the upgrade panel at every width from 4:3 to 21:9, so neither it nor the selection box goes
# under a control. Its tracks stand this far apart in world units: the selection box stops
# within one unit of a track, so they are more than two apart.
TRACK_SPACING = 2.2
FIRST_TRACK_X = -7.9
BOARD_HEIGHT = 3.1  # of the tracks' centres


def showroom_tap(*operations):
    return [call(SHOWROOM_SCRIPT, operation) for operation in operations]


def showroom_model(name, number):
    """Gun `number` lying on the plinth's top, with the piece the picker volume touches at the
    holder's origin, where the picker is, and its image in the floor."""
    model = seat(armory_rifles.rifle_model(number, name=f"Gun{number}", shown=False, scale=1.5,
                                           rotation=(0, 90, 0)), 0)
    frame = model_bounds.local_matrix(model)
    touch_at = model_bounds.place(model_bounds.inverse_rigid(frame), (0, 0, 0))
    model["children"].append(obj(name, [component("BoxCollider", size=[0.3, 0.3, 0.3])],
                                 position=[round(c, 5) for c in touch_at]))
    return reflect(model, 0.0, DISPLAY_MOUNT)


RACK_X = [-6.0, -4.2, -2.4, 2.4, 4.2, 6.0]  # clear of the display gun in the camera's view
RACK_Z = 8
STAND_TOP = 0.1


def rack(number):
    """Gun `number` standing on its stand in the rack, with the glow that marks the selected
    one behind it."""
    rifle = seat(armory_rifles.rifle_model(number, name="Rifle", rotation=(-90, 0, 0), scale=1.5),
                 STAND_TOP)
    return obj(f"Rack{number}", position=(RACK_X[number - 1], 0, RACK_Z), children=[
        rifle,
        obj(f"Highlight{number}", [component("MeshRenderer", primitive="box", size=[1.1, 2.3, 0.05],
                                             color="#FFD060", emissive="#FFC040", unlit=True)],
            position=(0, 1.2, 0.4), shown=number == 1),
        box("Stand", (0, STAND_TOP / 2, 0), (0.8, STAND_TOP, 0.6), "#5A5F66", solid=False)])


def room():
    lamps = [obj(f"Lamp{i}", [component("MeshRenderer", primitive="box", size=[3, 0.1, 0.8],
                                        color="#FFF4D0", emissive="#FFF0C0", unlit=True)],
                 position=(x, 9.9, z)) for i, (x, z) in enumerate([(-6, 2), (6, 2), (0, 8)])]
    plinth = obj("Plinth", position=(DISPLAY_MOUNT[0], 0, DISPLAY_MOUNT[2]), children=[
        box("Column", (0, 0.5, 0), (0.5, 1.0, 0.5), "#454B53", solid=False),
        box("Top", (0, PLINTH_TOP - 0.04, 0), (2.1, 0.08, 0.62), "#666E78", solid=False),
        contact_shadow("Shadow", (1.9, 0.22), PLINTH_TOP)])
    # Polished where the camera at rest sees the plinth's mirror image: under it and before it.
    floor = polished_floor("Floor", (0, -0.05, 4), (30, 0.1, 20),
                           (DISPLAY_MOUNT[0], DISPLAY_MOUNT[2] - 0.9, 2.8, 2.8), "#24272C",
                           SHOWROOM_CLEAR)
    return [floor,
            box("BackWall", (0, 5, 12.5), (30, 10, 0.2), "#4C525A", solid=False),
            box("LeftWall", (-15, 5, 4), (0.2, 10, 20), "#43484F", solid=False),
            box("RightWall", (15, 5, 4), (0.2, 10, 20), "#43484F", solid=False),
            box("Ceiling", (0, 10, 4), (30, 0.1, 20), "#2C2E31", solid=False),
            reflect(plinth, 0.0),
            *lamps]


def upgrade_board():
    """Rifle 1's upgrade tracks on the back wall, side by side: a plate per track with its five
    steps, a marker, the point the selection box glides to, and the picker volume on the first
    track."""
    columns = []
    for i, (track, trigger_name, caption) in enumerate(TRACKS):
        x = FIRST_TRACK_X + TRACK_SPACING * i
        steps = [obj(f"Step{s}", [component("MeshRenderer", primitive="box",
                                             size=[1.5, 0.36, 0.1], color=GOLD_COLOUR,
                                             emissive="#604010")],
                     position=(0, -1.0 + 0.5 * s, -0.1)) for s in range(5)]
        # Dim slots behind the steps, so that the five places show before any step is taken.
        slots = [obj(f"Slot{s}", [component("MeshRenderer", primitive="box", size=[1.5, 0.36, 0.06],
                                             color="#151A20")],
                     position=(0, -1.0 + 0.5 * s, -0.07)) for s in range(5)]
        columns.append(obj(track, position=(x, BOARD_HEIGHT, 0), children=[
            obj(trigger_name, [component("MeshRenderer", primitive="box", size=[2.0, 2.9, 0.1],
                                         color="#2A3440"),
                               component("BoxCollider", size=[2.0, 2.9, 0.1])]),
            obj("Marker", [component("MeshRenderer", primitive="box", size=[2.0, 0.2, 0.12],
                                     color="#40C060", emissive="#206030", unlit=True)],
                position=(0, -1.4, -0.05), shown=i == 0),
            obj("Point", position=(0, 0, -0.3)),
            obj("Slots", children=slots),
            obj("Steps", children=steps)]))
    frame = [("Top", [2.3, 0.08, 0.08], (0, 1.6, 0)), ("Bottom", [2.3, 0.08, 0.08], (0, -1.6, 0)),
             ("Left", [0.08, 3.28, 0.08], (-1.15, 0, 0)), ("Right", [0.08, 3.28, 0.08], (1.15, 0, 0))]
    box_frame = obj("SelectionBox", position=(FIRST_TRACK_X, BOARD_HEIGHT, -0.3), children=[
        obj(side, [component("MeshRenderer", primitive="box", size=size, color="#FFFFFF",
                             emissive="#FFFFFF", unlit=True)], position=offset)
        for side, size, offset in frame])
    picker = obj("Picker", [component("BoxCollider", size=[0.4, 0.4, 0.4], trigger=True),
                            component("UpgradeColliderCheck",
                                      upgradeScript=ref(BOARD, "WeaponsUpgrasHandler"),
                                      thisCollider=ref(BOARD + "/Picker", "BoxCollider"))],
                 position=(FIRST_TRACK_X, BOARD_HEIGHT, 0))
    board = BOARD
    handler = component(
        "WeaponsUpgrasHandler",
        **{f"{t.lower()}Selected": ref(f"{board}/{t}/Marker") for t, _, _ in TRACKS},
        **{point: ref(f"{board}/{t}/Point") for point, (t, _, _) in
           zip(["firstPoint", "secondPoint", "thirdPoint", "fourthPoint"], TRACKS)},
        selectionBox=ref(board + "/SelectionBox"),
        **{f"current{t}": ref(f"Canvas/UpgradePanel/{t}/Current", "Label") for t, _, _ in TRACKS},
        **{f"increased{t}": ref(f"Canvas/UpgradePanel/{t}/Increase", "Label") for t, _, _ in TRACKS},
        **{f"{t.lower()}Images": [ref(f"{board}/{t}/Steps/Step{s}") for s in range(5)]
           for t, _, _ in TRACKS},
        speed=40)
    # Its collider starts off: the upgrade panel's buttons switch it on and off.
    picker["components"][0]["enabled"] = False
    return obj("UpgradeBoard", [handler], position=(0, 0, 12.3),
               children=columns + [box_frame, picker])


# The gun strip lists gun 6 first: its scroll value is 0, gun 1's is 0.85. The padding before
# the first button and after the last put the button of each strip position in the middle.
STRIP_BUTTON = 230
STRIP_WIDTH = 700
STRIP_HEAD = (STRIP_WIDTH - STRIP_BUTTON) / 2
STRIP_OVERFLOW = STRIP_BUTTON / 0.17


def gun_strip():
    buttons = []
    for i, (_, number) in enumerate(reversed(SHOWROOM_GUNS)):
        row = armory_rifles.RIFLES[number]
        children = [text("Caption", (0.5, 0.5), (200, 50), row["name"], font_size=22)]
        if number > 1:
            children.append(widget(f"Lock{number}", [rect((0.88, 0.3), size=(30, 30)),
                                                     image(sprite="lock", color=LOCKED_COLOUR)]))
        buttons.append(widget(f"Gun{number}Button", [
            component("WidgetRect", anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5],
                      position=[STRIP_HEAD + 5 + STRIP_BUTTON * i, 0], size=[STRIP_BUTTON - 10, 70]),
            image(sprite="rounded", color=BUTTON_COLOUR),
            button(showroom_tap(f"Gun{number}Button"))], children=children))
    strip = "Canvas/MainPanel/WeaponsPanel/Strip"
    return widget("Strip", [rect((0.5, 0.9), size=(STRIP_WIDTH, 90)), image(color="#00000060"),
                            component("ScrollStrip",
                                      content=ref(strip + "/Content", "WidgetRect"),
                                      scrollBar=ref("Canvas/MainPanel/WeaponsPanel/Scroll",
                                                    "ScrollBar"))], children=[
        widget("Content", [component("WidgetRect", anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5],
                                     size=[STRIP_WIDTH + STRIP_OVERFLOW, 0])], children=buttons),
        widget("Centre", [rect((0.5, 1), size=(STRIP_BUTTON - 10, 6)),
                          image(color=GOLD_COLOUR, blocksTouches=False)])])


def showroom_canvas():
    main = "Canvas/MainPanel"
    weapons = widget("WeaponsPanel", [full_rect()], children=[
        gun_strip(),
        widget("Scroll", [rect((0.5, 0.97), size=(700, 8)), image(color=BAR_BACK),
                          component("ScrollBar", handleSize=0.2, value=0.85)]),
        text_button("EquipButton", (0.88, 0.55), (220, 70), showroom_tap("EquipButton"),
                    text="EQUIP", drawn=image(sprite="rounded", color=OWNED_COLOUR)),
        text_button("UpgradeButton", (0.88, 0.66), (220, 70),
                    showroom_tap("UpgradesButton") + [call(UPGRADE_PICKER, "EnablingCollider")],
                    text="UPGRADES"),
        text_button("BuyButton", (0.88, 0.55), (220, 70), showroom_tap("BuyButtonFunction"),
                    text="BUY", drawn=image(sprite="rounded", color=GOLD_COLOUR))])
    main_panel = widget("MainPanel", [full_rect(), component("PopUp")], children=[
        text("Title", (0.5, TITLE_Y), (500, 56), "BARRACKS", font_size=42),
        # On the main panel, so that it steps aside for the inspection with the rest.
        screen_bar(showroom_tap("BackToMain"), SHOWROOM_BAR),
        weapons])
    upgrade = "Canvas/UpgradePanel"
    # The upgrades stand in a column a little in from the right edge at every screen width.
    column = -230
    track_rows = []
    for i, (track, _, caption) in enumerate(TRACKS):
        track_rows.append(widget(track, [rect((1, 0.36 + 0.12 * i), size=(420, 80),
                                              position=(column, 0)),
                                         image(sprite="rounded", color="#1E2834D0")], children=[
            text("Caption", (0.3, 0.3), (240, 36), caption, font_size=24),
            text("Current", (0.3, 0.72), (240, 30), "LEVEL 1", font_size=20, color="#B0B8C0"),
            text("Increase", (0.8, 0.5), (140, 40), "+10%", font_size=26, color=OWNED_COLOUR),
            widget("Pick", [rect((0.5, 0.5), (0.5, 0.5), (420, 80)), image(color="#00000000"),
                            button([call(ref(BOARD, "WeaponsUpgrasHandler"),
                                         f"{track}Button")])])]))
    upgrade_panel = widget("UpgradePanel", [full_rect(), component("PopUp")], shown=False,
                           children=[
        # Kept to the column's right, clear of the screen's title at every text size.
        text("Title", (1, 0.19), (420, 60), "UPGRADES", font_size=40, position=(column, 0),
             alignment="middleRight"),
        text("Rifle", (1, 0.25), (420, 40), "XM-109", font_size=26, color=GOLD_COLOUR,
             position=(column, 0), alignment="middleRight"),
        *track_rows,
        text_button("Back", (1, 0.88), (220, 70),
                    showroom_tap("BackFromUpgrade") + [call(UPGRADE_PICKER, "DisablingCollider")],
                    text="BACK", position=(column, 0))])
    buy = widget("BuyPanel", [full_rect(), image(color=PANEL_COLOUR), component("PopUp")],
                 shown=False, children=[
        widget("Card", [rect((0.5, 0.5), size=(560, 380)), image(sprite="rounded", color="#1E2834")],
               children=[
                   text("Title", (0.5, 0.15), (500, 50), "", font_size=38),
                   widget("GunImage", [rect((0.5, 0.38), size=(120, 90)), image(sprite="gun")]),
                   price_tag("CashPrice", (0.3, 0.62), "cash", width=200),
                   price_tag("GoldPrice", (0.7, 0.62), "gold", width=200),
                   text("Where", (0.5, 0.84), (520, 40), "BUY IT IN THE ARMORY", font_size=22,
                        color="#B0B8C0"),
                   icon_button("Close", (0.95, 0.07), (56, 56), "close",
                               [call(ref("Canvas/BuyPanel", "PopUp"), "Hide")])])])
    inspect = text_button("AnimationButton", (0.12, 0.66), (180, 70),
                          showroom_tap("AnimationButton") + [call(PICKER, "DisablingCollider")],
                          text="INSPECT")
    close = text_button("AnimationCloseButton", (0.12, 0.78), (180, 70),
                        showroom_tap("AnimationCloseFunction") + [call(PICKER, "EnablingCollider")],
                        text="DONE")
    close["shown"] = False
    turn = widget("TurnPad", [full_rect(), component("DragControl", controlName="rot",
                                                     axisPerUnit=0.3)])
    return canvas([turn, main_panel, upgrade_panel, buy, inspect, close,
                   *bar_pop_ups(SHOWROOM_BAR)]), main, upgrade


def showroom_script(main, upgrade):
    weapons = main + "/WeaponsPanel"
    buy = "Canvas/BuyPanel/Card"
    return component(
        "WeaponSelectionSceneNew", cash=ref(SHOWROOM_BAR + "/Cash/Value", "Label"),
        gold=ref(SHOWROOM_BAR + "/Gold/Value", "Label"),
        guns=[ref(f"GunsAndAmbiance/Display/Gun{n}") for n in range(1, 7)],
        selectedGunsImages=[ref(f"GunsAndAmbiance/Rack/Rack{n}/Highlight{n}") for n in range(1, 7)],
        weaponsPanel=ref(weapons), upgradesPanel=ref(upgrade),
        weaponScroll=ref(weapons + "/Scroll", "ScrollBar"),
        upgradePanel=ref(upgrade, "PopUp"), mainPanel=ref(main, "PopUp"),
        animationCloseButton=ref("Canvas/AnimationCloseButton"),
        animationButton=ref("Canvas/AnimationButton"),
        cameraInitailPoint=ref("RoomRest"), cameraFocusedPoint=ref("RoomFocused"),
        gunsAndAmbiance=ref("GunsAndAmbiance"), initialCamera=ref(PIVOT + "/Camera"),
        focusedCamera=ref(PIVOT + "/FocusedCamera"), initcameraPoint=ref(PIVOT + "/RestPoint"),
        **{f"lock{n}": ref(f"{weapons}/Strip/Content/Gun{n}Button/Lock{n}") for n in range(2, 7)},
        equipButton=ref(weapons + "/EquipButton"), upgradeButton=ref(weapons + "/UpgradeButton"),
        BuyButton=ref(weapons + "/BuyButton"),
        **{f"gun{n}Img": "gun" for n in range(2, 7)},
        buyImage=ref(buy + "/GunImage", "Image"), cashPrice=ref(buy + "/CashPrice/Text", "Label"),
        goldPrice=ref(buy + "/GoldPrice/Text", "Label"), BuyTitleText=ref(buy + "/Title", "Label"),
        buyPanel=ref("Canvas/BuyPanel", "PopUp"), cameraRotatePoint=ref(PIVOT))


def showroom_scene():
    models = [showroom_model(name, number) for name, number in SHOWROOM_GUNS]
    ui, main, upgrade = showroom_canvas()
    rest = (0, 0.5, -4.2)  # the camera at rest, from the display spot
    pivot = obj(PIVOT, [component("WeaponSelectionCameraRotate")], position=DISPLAY_SPOT, children=[
        obj("Camera", [component("Camera", fieldOfView=50, nearClip=0.05, farClip=100,
                                 clearColor=SHOWROOM_CLEAR)], position=rest, rotation=(3, 0, 0),
            tag="MainCamera"),
        obj("RestPoint", position=rest),
        obj("FocusedCamera", position=(0, 0.2, -1.7), shown=False)])
    picker = obj("Picker", [component("BoxCollider", size=[0.4, 0.4, 0.4], trigger=True),
                            component("WeaponColliderCheck", weaponScript=SHOWROOM_SCRIPT,
                                      thisCollider=ref("Picker", "BoxCollider"))],
                 position=DISPLAY_MOUNT)
    return {"objects": [
        obj(SHOWROOM, [showroom_script(main, upgrade),
                       # The showroom's panels are pop-ups of their own: the back key answers
                       # with the back button of the one on top. The inspection's DONE button
                       # stays shown after it, but the main panel hides while inspecting.
                       component("BackKey", closesPopUps=False, backButtons=[
                           ref("Canvas/AnimationCloseButton", "Button"),
                           ref(SHOWROOM_BAR + "/Back", "Button"),
                           ref(upgrade + "/Back", "Button"), ref("Canvas/BuyPanel/Card/Close", "Button")])]),
        *lights(key=(34, 28, 0), fill=(10, -52, 0), rim=(40, 176, 0), key_intensity=1.3,
                fill_intensity=0.5, rim_intensity=1.1, ambient="#3A414E"),
        obj("GunsAndAmbiance", children=[
            *room(),
            obj("Display", position=DISPLAY_MOUNT, children=models),
            obj("Rack", children=[rack(n) for _, n in SHOWROOM_GUNS]),
            upgrade_board()]),
        obj("RoomRest"),
        obj("RoomFocused", position=(0, -0.25, 0)),
        pivot,
        picker,
        top_bar.energy_display(SHOWROOM_BAR),
        ui]}
