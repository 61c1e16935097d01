"""The card every screen shows while the device stands upright (the game plays on its side): a
template the runtime puts over whatever scene runs, drawn above everything, its veil taking every
touch. Its canvas is laid out by the screen's width against an upright reference, so that the
card fits the narrowest phone standing up and a window barely taller than wide alike. The icon
"turnDevice" is the game's own (src/frontend/turn_device_card.cpp)."""
from scene_json import component, obj
from ui import ACCENT, CAPTION, HEADING, INK_DIM, card, full_rect, icon, image, text

# Above every other canvas, the house advert's (1000) included.
SORT_ORDER = 2000


def turn_device_card():
    return obj("TurnDevice", [component("Canvas", referenceResolution=[720, 1280],
                                        matchWidthOrHeight=0, sortOrder=SORT_ORDER),
                              full_rect(), image(color="#070B10")], children=[
        card("Card", (0.5, 0.5), (560, 420), children=[
            icon("Icon", "turnDevice", (0.5, 0.33), (170, 170), ACCENT),
            text("Title", "TURN YOUR DEVICE", (0.5, 0.68), (500, 60), HEADING),
            text("Hint", "THE SCOPE NEEDS THE WIDE VIEW", (0.5, 0.85), (500, 36), CAPTION,
                 INK_DIM)])])
