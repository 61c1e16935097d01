"""The regions' loading scenes: what the player sees between a region board's START and the
region's mission scene. Each is the loading bar of the game's own loading scene under the
region's title, on the region's sea or ground colour; the Loading behaviour goes on to the
scene `MainMenu.leveltoload` names (the board sets it to the region's mission scene)."""
import station_board
from scene_json import component, obj
from ui import ACCENT, INK_DIM, full_rect, image, label, rect, widget

# Scene name -> the region's backdrop (as the region board names it) and title.
REGIONS = {
    "loading_trainyard": ("TrainYard", "TRAIN YARD"),
    "loading_ship": ("Ship", "VODIV UVOZUDU"),
    "loading_city": ("DestroyedCity", "PATGONIAN CAMP"),
}


def loading_scene(backdrop, title):
    ground = next(b[3] for b in station_board.BACKDROPS if b[1] == backdrop)
    return {"objects": [
        obj("Loader", [component("Loading", loadingBar="@Canvas/Bar/Fill:Image")]),
        obj("Camera", [component("Camera", clearColor="#101418")]),
        obj("Canvas", [component("Canvas"), full_rect()], tag="canvas", children=[
            # The region's colour along the foot of the screen.
            widget("Ground", [rect((0, 0.82), (1, 1), (0, 0)), image(color=ground)]),
            widget("Region", [rect((0.5, 0.28), size=(700, 60)),
                              label(title, fontSize=34, color=INK_DIM)]),
            widget("Title", [rect((0.5, 0.4), size=(600, 80)), label("LOADING", fontSize=48)]),
            widget("Bar", [rect((0.5, 0.6), size=(600, 24)), image(color="#303840")],
                   children=[widget("Fill", [full_rect(), image(
                       color=ACCENT, fillMethod="horizontal", fillAmount=0)])])])]}


def all_scenes():
    """Generated scene file name -> description."""
    return {name: loading_scene(*region) for name, region in REGIONS.items()}
