"""The rows of the game's own settings, which every settings panel shows beside quality,
sensitivity and volume: the main menu's, the top bar's and the mission's.

A setting of its own is one row of COMFORT_ROWS, and the setting's rules are a row of the table
in src/progress/comfort_settings.cpp; a panel lays the rows out with `comfort_rows` at places
of its own, so that a row added to the table shows in every panel (each says where it has room
for more). A row is a caption and a button for each choice, the chosen one marked; the
ComfortChoice on the row keeps a tap in the store and marks what the store holds.

`save_row` is the row that carries the player's progress off the device and back (a
CarriedSave): shown only where the device hands files over, a browser.
"""
from scene_json import component, ref
from ui import INK_DIM, STYLES, button, call, image, label, rect, text, text_button, widget

# (the row's object name, its caption, the setting's name in scene files, the words of its
# choices in the order of their values)
COMFORT_ROWS = (
    ("Vibration", "VIBRATION", "vibration", ("OFF", "ON")),
    ("TextSize", "TEXT SIZE", "textSize", ("NORMAL", "LARGE")),
    ("LeftHanded", "LEFT-HANDED", "leftHanded", ("OFF", "ON")),
    ("TargetMarks", "TARGET MARKS", "targetMarks", ("OFF", "ON")),
)

ROW_SIZE = (420, 60)
CAPTION_SHARE = 0.42  # of the row's width, on its left: room for "TARGET MARKS" at FONT
GAP = 10
FONT = 22
MARKED = STYLES["good"][0]
UNMARKED = STYLES["secondary"][0]


# The card of the two settings panels around the missions (the main menu's, the top bar's):
# the three settings of every panel in its left column, these rows down its right one, from
# the top of the columns; narrow enough for a 4:3 screen of a canvas that keeps its height.
CARD = (920, 600)
LEFT_COLUMN = -230
RIGHT_COLUMN = 230
COLUMNS_TOP = -190
ROW_STEP = 74
RIGHT_PLACES = [(RIGHT_COLUMN, COLUMNS_TOP + ROW_STEP * row) for row in range(5)]


def _choice_places(width, count, caption_share=CAPTION_SHARE):
    """The middle (from the row's left) and width of each of `count` buttons right of the
    caption."""
    left = width * caption_share + GAP
    each = (width - left - GAP * (count - 1)) / count
    return [(left + i * (each + GAP) + each / 2, each) for i in range(count)]


def _caption(words, size, caption_share=CAPTION_SHARE):
    width, height = size
    caption = width * caption_share
    return text("Caption", words, (0, 0.5), (caption, height - 16), FONT, INK_DIM, "middleLeft",
                position=(caption / 2, 0))


def choice_row(path, name, caption, setting, choices, position, size=ROW_SIZE, taps=()):
    """The row `name` of the panel at `path`, placed at `position` from the panel's middle:
    `caption`, and a button for each of the setting's `choices`, the chosen one marked. Each
    tap makes the `taps` calls first (a click's sound)."""
    at = f"{path}/{name}"
    chooser = ref(at, "ComfortChoice")
    width, height = size
    buttons = []
    for value, (words, (x, each)) in enumerate(zip(choices, _choice_places(width, len(choices)))):
        buttons.append(widget(words.title(), [
            rect((0, 0.5), size=(each, height), position=(x, 0)),
            image(sprite="rounded", color=UNMARKED),
            button(list(taps) + [call(chooser, "Choose", value)])], children=[
            widget("Marker", [rect((0, 0), (1, 1), (0, 0)),
                              image(sprite="rounded", color=MARKED, blocksTouches=False)]),
            widget("Text", [rect((0, 0), (1, 1), (-8, 0)), label(words, fontSize=FONT)])]))
    markers = [ref(f"{at}/{words.title()}/Marker", "Image") for words in choices]
    return widget(name, [rect((0.5, 0.5), size=size, position=position),
                         component("ComfortChoice", setting=setting, markers=markers)],
                  children=[_caption(caption, size)] + buttons)


def comfort_rows(path, places, size=ROW_SIZE, taps=()):
    """Every row of COMFORT_ROWS on the panel at `path`, at the first of `places` (positions
    from the panel's middle); a panel gives at least as many places as there are rows."""
    places = list(places)
    if len(places) < len(COMFORT_ROWS):
        raise ValueError(f"{path} has room for {len(places)} settings rows, not "
                         f"{len(COMFORT_ROWS)}: give it more places")
    return [choice_row(path, name, caption, setting, choices, place, size, taps)
            for (name, caption, setting, choices), place in zip(COMFORT_ROWS, places)]


def save_row(path, position, notice, size=ROW_SIZE, taps=(), name="ProgressFile"):
    """The row `name` of the panel at `path` that hands the player their progress as a file
    (DOWNLOAD) and loads one they choose (UPLOAD); the CarriedSave on it says on `notice` what
    came of it, and hides the row where the device hands no files over."""
    carrier = ref(f"{path}/{name}", "CarriedSave")
    width, height = size
    # A short caption and a smaller size, so that both words lie whole inside the buttons.
    font, share = FONT - 2, 0.28
    (download_x, each), (upload_x, _) = _choice_places(width, 2, share)
    return widget(name, [rect((0.5, 0.5), size=size, position=position),
                         component("CarriedSave", notice=ref(notice, "Notice"))], children=[
        _caption("PROGRESS", size, share),
        text_button("Download", (0, 0.5), (each, height), list(taps) + [call(carrier, "Download")],
                    text="DOWNLOAD", font_size=font, style="primary", position=(download_x, 0)),
        text_button("Upload", (0, 0.5), (each, height), list(taps) + [call(carrier, "Upload")],
                    text="UPLOAD", font_size=font, style="primary", position=(upload_x, 0))])
