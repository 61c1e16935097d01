"""The start scene (build index 0) until the main menu is built: a title and the chapter-one
mission shortcuts, so that a player in a window can start missions 1 to 15."""
from scene_json import component, obj, ref
from ui import call, full_rect, label, rect, text_button, widget

SHORTCUTS = 15
COLUMNS = 5


def shortcut_button(number):
    """Placed from the middle of the screen, so the grid keeps its gaps on every screen shape."""
    row, column = divmod(number - 1, COLUMNS)
    start = call(ref("Shortcuts", "TemporaryLevelScript"), f"Level{number}")
    return text_button(f"Mission{number}", (0.5, 0.6), (170, 80), [start],
                       text=f"MISSION {number}", font_size=24,
                       position=((column - (COLUMNS - 1) / 2) * 190, (row - 1) * 100))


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
