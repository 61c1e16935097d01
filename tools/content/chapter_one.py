"""The chapter-one mission scene: the town and its ambience, the player's rig, the level
controller, the 21 missions under Levels and the mission canvas."""
import ambient
import missions
import mission_canvas
import town
from scene_json import obj


def chapter_one_scene(sources, wanderers):
    levels = [missions.mission_root(number, wanderers) for number in range(1, 22)]
    return {"objects": [
        town.environment(),
        town.game_controller(missions.completion_fields()),
        town.player_rig(sources),
        *town.fixed_markers(),
        town.town(),
        ambient.town_ambience(),
        obj("Levels", children=levels),
        mission_canvas.marks_canvas(),
        mission_canvas.canvas()]}
