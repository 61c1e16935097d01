"""The game's UI skin and the builders for the canvas widgets every screen uses.

How a screen uses it: build its widgets from these functions instead of bare images and labels,
and its look follows the skin. `card` is the rounded, bordered, shadowed panel to group things
on; `panel` is a full-screen veil for a pop-up screen (pass `card_size=(w, h)` for a card in
the middle beneath its children); `text_button` and `icon_button` are skinned buttons (a `style` of
"primary", "secondary", "good" or "danger"; they sink while pressed and fade when not
interactable); `icon` draws one of the vector icons (cash, gold, energy, xp, cog, pause, close,
lock, fire, zoom and the others of the renderer's list); `text` writes in the type scale
(TITLE, HEADING, BODY, CAPTION); `bar` is a framed fill bar; `slider` a skinned slider;
`pop_up` a pop-up panel (a veil that takes every touch, with a card in the middle); `notice` a
short message that a screen says for a few seconds; `advert_button` a button that pays through
an advert, off while none is ready. Text never leaves its rectangle: labels
shrink until they fit, and buttons keep their text inside a padding. A button's taps are a list
of calls made with `call`.
"""
from scene_json import component, obj

# Palette.
INK = "#FFFFFF"
INK_DIM = "#B8C4D0"
ACCENT = "#F5B83D"
PANEL_FILL = "#18222DF2"
PANEL_BORDER = "#4A6B8A"
VEIL = "#05090DB8"
STYLES = {
    # fill, border, text
    "primary": ("#2F80D0", "#1B4F85", INK),
    "secondary": ("#3A4858", "#232D38", INK),
    "good": ("#3AA657", "#22683A", INK),
    "danger": ("#C8452F", "#7E2A1C", INK),
    "accent": ("#F5B83D", "#A8741A", "#1C1C1C"),
}
BUTTON_COLOUR = STYLES["primary"][0]
PANEL_COLOUR = VEIL

# Type scale, in canvas units.
TITLE = 54
HEADING = 38
BODY = 28
CAPTION = 20

# Room kept free between a button's edge and its text.
BUTTON_PADDING = 14


def rect(anchor_min, anchor_max=None, size=(100, 100), position=(0, 0)):
    return component("WidgetRect", anchorMin=list(anchor_min),
                     anchorMax=list(anchor_max or anchor_min), size=list(size),
                     position=list(position))


def full_rect():
    return rect((0, 0), (1, 1), (0, 0))


def inset_rect(padding):
    """The parent's whole rectangle less `padding` on every side."""
    return rect((0, 0), (1, 1), (-2 * padding, -2 * padding))


def image(**fields):
    return {"class": "Image", "fields": fields}


def label(text="", **fields):
    return component("Label", text=text, **fields)


def widget(name, components, shown=True, children=()):
    return obj(name, components, children=children, shown=shown)


def call(target, operation, argument=None):
    """One call a button or a control makes: `operation` of the component `target` refers to,
    with `argument` for an operation that takes one."""
    binding = {"target": target, "call": operation}
    if argument is not None:
        binding["argument"] = argument
    return binding


def button(on_tap):
    return component("Button", onTap=list(on_tap), pressedTint="#C8C8C8",
                     disabledTint="#8A8A8A90")


def skin_image(fill, border=PANEL_BORDER, radius=18, border_width=3, shadow=10, **fields):
    """The "panel" sprite: a rounded box with a border and a soft shadow."""
    return image(sprite="panel", color=fill, borderColor=border, cornerRadius=radius,
                 borderWidth=border_width, shadowSize=shadow, **fields)


def text(name, words, anchor, size, font_size=BODY, colour=INK, alignment=None, **rect_fields):
    return widget(name, [rect(anchor, size=size, **rect_fields),
                         label(words, fontSize=font_size, color=colour, alignment=alignment)])


def icon(name, sprite, anchor=(0.5, 0.5), size=(48, 48), colour=INK, position=(0, 0)):
    return widget(name, [rect(anchor, size=size, position=position),
                         image(sprite=sprite, color=colour, blocksTouches=False)])


def card(name, anchor, size, children=(), shown=True, fill=PANEL_FILL, border=PANEL_BORDER,
         radius=22, shadow=18, position=(0, 0), blocks_touches=True):
    """A rounded, bordered panel with a soft shadow; children lie on it."""
    return widget(name, [rect(anchor, size=size, position=position),
                         skin_image(fill, border, radius, 3, shadow,
                                    blocksTouches=blocks_touches)],
                  shown=shown, children=children)


def icon_button(name, anchor, size, sprite, on_tap, style="secondary", position=(0, 0)):
    """A square button with an icon on a rounded, bordered face."""
    fill, border, ink = STYLES[style]
    side = min(size)
    return widget(name, [rect(anchor, size=size, position=position), skin_image(fill + "E0", border, side * 0.28, 3, 6),
                         button(on_tap)],
                  children=[icon("Icon", sprite, size=(side * 0.6, side * 0.6), colour=ink)])


def text_button(name, anchor, size, on_tap, text=None, drawn=None, font_size=BODY,
                style="primary", sprite=None, position=(0, 0)):
    """A button with `text` (else its name in capitals) written on it, inside a padding;
    `drawn` replaces its skinned face, `sprite` puts an icon before the text."""
    fill, border, ink = STYLES[style]
    words = text or name.upper()
    children = []
    if sprite:
        side = size[1] - 2 * BUTTON_PADDING
        children.append(icon("Icon", sprite, (0, 0.5), (side, side), ink,
                             position=(BUTTON_PADDING + side / 2, 0)))
        written = widget("Text", [rect((0, 0), (1, 1), (-3 * BUTTON_PADDING - side,
                                                        -2 * BUTTON_PADDING),
                                       ((side + BUTTON_PADDING) / 2, 0)),
                                  label(words, fontSize=font_size, color=ink)])
    else:
        written = widget("Text", [inset_rect(BUTTON_PADDING),
                                  label(words, fontSize=font_size, color=ink)])
    children.append(written)
    face = drawn or skin_image(fill, border, min(size) * 0.3, 3, 8)
    return widget(name, [rect(anchor, size=size, position=position), face, button(on_tap)],
                  children=children)


def title(words, anchor, size=(640, 76), position=(0, 0), colour=INK):
    return text("Title", words, anchor, size, TITLE, colour, position=position)


def panel(name, children, card_size=None, fill=VEIL):
    """A full-screen veil for a pop-up screen, hidden until something shows it. With
    `card_size` a card in the middle is drawn beneath its children, which keep their places
    on the screen (and their paths in the scene): place them from the middle with `position`
    so that they stay on the card at every screen shape."""
    if card_size:
        children = [card("Card", (0.5, 0.5), card_size)] + list(children)
    return widget(name, [full_rect(), image(color=fill)], shown=False, children=children)


def pop_up(name, size, children, fill="#17222EF4"):
    """A pop-up panel, hidden until its PopUp is shown: a veil over the screen that takes every
    touch, and a card of `size` in the middle that holds `children`."""
    return widget(name, [full_rect(), image(color=VEIL), component("PopUp")], shown=False,
                  children=[card("Card", (0.5, 0.5), size, children, fill=fill)])


def notice(path, anchor=(0.5, 0), position=(0, 150), size=(760, 60)):
    """The Notice at `path`: a short message on an accent card, hidden until a screen says
    something (a purchase made, a level reached, what opens a locked card)."""
    name = path.rsplit("/", 1)[-1]
    return widget(name, [rect(anchor, size=size, position=position),
                         skin_image("#F5B83DF0", "#A8741A", 20, 3, 12, blocksTouches=False),
                         component("Notice", text=f"@{path}/Text:Label")], shown=False,
                  children=[widget("Text", [inset_rect(BUTTON_PADDING),
                                            label("", fontSize=BODY, color="#1C1C1C")])])


def advert_button(path, name, anchor, size, words, pays, position=(0, 0), wait=None, once=False,
                  sprite=None, style="secondary", font_size=24):
    """A button at `path` + "/" + `name` that pays through a rewarded advert (`pays`, the calls),
    with the AdvertButton that keeps it off while no advert is ready and writes the wait on the
    label at `wait`."""
    at = f"{path}/{name}"
    taps = list(pays) + ([call(f"@{at}:AdvertButton", "Watched")] if once else [])
    button = text_button(name, anchor, size, taps, text=words, style=style, sprite=sprite,
                         font_size=font_size, position=position)
    fields = dict(button=f"@{at}:Button", once=True if once else None,
                  waitText=f"@{wait}:Label" if wait else None)
    button["components"].append(component("AdvertButton", **fields))
    return button


def bar(name, anchor, size, fill_colour, fraction=1.0, frame=PANEL_BORDER, vertical=False,
        fill_name="Fill"):
    """A framed bar whose inner image `fill_name` fills from the left (or the bottom)."""
    inner = widget(fill_name, [inset_rect(4),
                               image(sprite="panel", color=fill_colour, cornerRadius=size[1] / 2,
                                     fillMethod="vertical" if vertical else "horizontal",
                                     fillAmount=fraction, blocksTouches=False)])
    return widget(name, [rect(anchor, size=size),
                         skin_image("#0E141BC0", frame, min(size) / 2, 2, 6, blocksTouches=False)],
                  children=[inner])


def slider(name, anchor, size, low, high, value, path=None, fill_colour=ACCENT, position=(0, 0),
           **fields):
    """A slider; given its object `path` in the scene, it is skinned: a dark track, a fill
    kept inside it and a round handle."""
    if not path:
        return widget(name, [rect(anchor, size=size, position=position),
                             component("Slider", minValue=low, maxValue=high, value=value,
                                       **fields)])
    vertical = fields.get("vertical", False)
    thickness = min(size)
    handle = thickness * 1.5
    parts = [
        widget("Fill", [rect((0, 0), (1, 1), (-8, -8)),
                        image(sprite="panel", color=fill_colour, cornerRadius=thickness / 2,
                              blocksTouches=False)]),
        widget("Handle", [rect((0.5, 0.5), size=(handle, handle)),
                          image(sprite="panel", color="#FFFFFF", borderColor="#2A3542",
                                borderWidth=3, cornerRadius=handle / 2, shadowSize=6,
                                blocksTouches=False)]),
    ]
    return widget(name, [rect(anchor, size=size, position=position),
                         skin_image("#0E141BD0", PANEL_BORDER, thickness / 2, 2, 4),
                         component("Slider", minValue=low, maxValue=high, value=value,
                                   fillRect=f"@{path}/Fill:WidgetRect",
                                   handleRect=f"@{path}/Handle:WidgetRect",
                                   vertical=vertical, **{k: v for k, v in fields.items()
                                                         if k != "vertical"})],
                  children=parts)
