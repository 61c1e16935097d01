"""The start scene (build index 0) until the main menu is built: a title and the chapter-one
mission shortcuts, so that a player in a window can start missions 1 to 15."""
from scene_json import component, obj, ref
from ui import BUTTON_COLOUR, button, call, full_rect, image, label, rect, widget

SHORTCUTS = 15
COLUMNS = 5


def shortcut_button(number):
    row, column = divmod(number - 1, COLUMNS)
    anchor = (0.2 + 0.15 * column, 0.45 + 0.15 * row)
    start = call(ref("Shortcuts", "TemporaryLevelScript"), f"Level{number}")
    return widget(f"Mission{number}", [rect(anchor, size=(170, 80)),
                                       image(sprite="rounded", color=BUTTON_COLOUR),
                                       button([start])],
                  children=[widget("Text", [full_rect(), label(f"MISSION {number}", fontSize=24)])])


def start_menu_scene():
    return {"objects": [
        obj("Backdrop", [component("Camera", clearColor="#1C2A3A")]),
        obj("Shortcuts", [component("TemporaryLevelScript")]),
        obj("Canvas", [component("Canvas"), full_rect()], tag="canvas", children=[
            widget("Title", [rect((0.5, 0.15), size=(800, 90)), label("LONGSHOT", fontSize=72)]),
            widget("Subtitle", [rect((0.5, 0.27), size=(800, 50)),
                                label("CHAPTER ONE: <color=orange>PICK A CONTRACT</color>",
                                      fontSize=32)]),
            widget("Missions", [full_rect()],
                   children=[shortcut_button(n) for n in range(1, SHORTCUTS + 1)])])]}
