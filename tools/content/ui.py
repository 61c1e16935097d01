"""Builders for the canvas widgets every screen uses: anchored rects, images, labels, buttons,
panels and sliders. A button's taps are a list of calls made with `call`."""
from scene_json import component, obj

BUTTON_COLOUR = "#3A6EA5"
PANEL_COLOUR = "#101820D0"


def rect(anchor_min, anchor_max=None, size=(100, 100), position=(0, 0)):
    return component("WidgetRect", anchorMin=list(anchor_min),
                     anchorMax=list(anchor_max or anchor_min), size=list(size),
                     position=list(position))


def full_rect():
    return rect((0, 0), (1, 1), (0, 0))


def image(**fields):
    return {"class": "Image", "fields": fields}


def label(text="", **fields):
    return component("Label", text=text, **fields)


def widget(name, components, shown=True, children=()):
    return obj(name, components, children=children, shown=shown)


def call(target, operation):
    """One call a button or a control makes: `operation` of the component `target` refers to."""
    return {"target": target, "call": operation}


def button(on_tap):
    return component("Button", onTap=list(on_tap))


def icon_button(name, anchor, size, sprite, on_tap):
    return widget(name, [rect(anchor, size=size), image(sprite=sprite), button(on_tap)])


def text_button(name, anchor, size, on_tap, text=None, drawn=None, font_size=26):
    """A button with `text` (else its name in capitals) written on it; `drawn` replaces its
    plain coloured image."""
    written = widget("Text", [full_rect(), label(text or name.upper(), fontSize=font_size)])
    return widget(name, [rect(anchor, size=size), drawn or image(color=BUTTON_COLOUR),
                         button(on_tap)], children=[written])


def title(text, anchor):
    return widget("Title", [rect(anchor, size=(500, 70)), label(text, fontSize=44)])


def panel(name, children):
    """A full-screen panel over a dark veil, hidden until something shows it."""
    return widget(name, [full_rect(), image(color=PANEL_COLOUR)], shown=False, children=children)


def slider(name, anchor, size, low, high, value, **fields):
    return widget(name, [rect(anchor, size=size),
                         component("Slider", minValue=low, maxValue=high, value=value, **fields)])
