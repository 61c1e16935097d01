#!/usr/bin/env python3
"""Writes the chapter-one mission scene, the templates it uses and the front-end scenes.

Run from the repository root:  python3 tools/content/generate.py [--wanderers on|off]
It rewrites content/scenes/chapter_one.json, main_menu.json, splash.json, dev_shortcuts.json and
content/templates/*.json (all but the hand-kept ragdoll and blood) from the tables in town.py,
missions.py, templates.py and main_menu.py; the same tables always give the same files.
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the tool's folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import missions  # noqa: E402
import main_menu  # noqa: E402
import templates  # noqa: E402
import town  # noqa: E402
from scene_json import obj  # noqa: E402

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def chapter_one_scene(content_dir, wanderers):
    levels = [missions.mission_root(number, wanderers) for number in range(1, 22)]
    return {"objects": [
        town.environment(),
        town.game_controller(missions.completion_fields()),
        town.player_rig(content_dir),
        *town.fixed_markers(),
        town.town(),
        obj("Levels", children=levels),
        town.canvas()]}


def write_json(path, value):
    with open(path, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(REPOSITORY, "content"),
                        help="the content folder to write into")
    parser.add_argument("--wanderers", choices=["on", "off"],
                        default="on" if missions.WANDERERS else "off",
                        help="place the background people who stroll the busy streets")
    args = parser.parse_args()
    wanderers = args.wanderers == "on"

    for name, description in templates.all_templates(args.content).items():
        if name == "wanderer" and not wanderers:
            continue
        write_json(os.path.join(args.content, "templates", name + ".json"), description)
    write_json(os.path.join(args.content, "scenes", "chapter_one.json"),
               chapter_one_scene(args.content, wanderers))
    scenes = os.path.join(args.content, "scenes")
    write_json(os.path.join(scenes, "main_menu.json"), main_menu.main_menu_scene())
    write_json(os.path.join(scenes, "splash.json"), main_menu.splash_scene())
    write_json(os.path.join(scenes, "dev_shortcuts.json"), main_menu.dev_shortcuts_scene())


if __name__ == "__main__":
    main()
