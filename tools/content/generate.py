#!/usr/bin/env python3
"""Writes the generated content: the scenes in content/scenes/generated and the templates in
content/templates/generated.

Run from the repository root:
    python3 tools/content/generate.py [--out DIR] [--wanderers on|off] [--check-fields LONGSHOT]
The files come from the tables of the modules beside this one, and the same tables always give
the same files. With --check-fields the classes, fields and operations they name are checked
against what the built game declares (`LONGSHOT --describe-classes`), and nothing is written
when one is not. A JSON file in a generated folder that no module writes any more is removed;
the hand-kept scenes and templates beside the generated folders are never touched. After a
change of the town, bake its walkable mesh again: build/release/longshot --bake-navigation.
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the tool's folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import armory_scenes  # noqa: E402
import ambient  # noqa: E402
import chapter_one  # noqa: E402
import destroyed_city  # noqa: E402
import field_check  # noqa: E402
import missions  # noqa: E402
import main_menu  # noqa: E402
import portrait_card  # noqa: E402
import region_loading  # noqa: E402
import rewards_panels  # noqa: E402
import ship  # noqa: E402
import station_board  # noqa: E402
import templates  # noqa: E402
import train_yard  # noqa: E402
import zombies  # noqa: E402

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(REPOSITORY, "content")
GENERATED_FOLDERS = ("scenes/generated", "templates/generated")


def generated_files(sources, wanderers):
    """Path under the content folder -> JSON value, for every generated file. `sources` is the
    content folder the models are read from. A new generator module adds its files here."""
    made = {**templates.all_templates(sources), **ambient.puff_templates(),
            **zombies.city_templates(templates.person_model(sources))}
    files = {f"templates/generated/{name}.json": description for name, description in made.items()}
    files["templates/generated/turn_device.json"] = portrait_card.turn_device_card()
    files["scenes/generated/chapter_one.json"] = chapter_one.chapter_one_scene(sources, wanderers)
    files["scenes/generated/main_menu.json"] = main_menu.main_menu_scene()
    files["scenes/generated/splash.json"] = main_menu.splash_scene()
    files["scenes/generated/dev_shortcuts.json"] = main_menu.dev_shortcuts_scene()
    files["scenes/generated/armory.json"] = armory_scenes.rifle_shop_scene()
    files["scenes/generated/gun_selection.json"] = armory_scenes.gun_list_scene(sources)
    files["scenes/generated/barracks.json"] = armory_scenes.showroom_scene()
    files.update(rewards_panels.all_files(sources))
    files["scenes/generated/station.json"] = station_board.station_scene()
    files["scenes/generated/trainyard.json"] = train_yard.train_yard_scene(sources)
    files["scenes/generated/destroyedcity.json"] = destroyed_city.destroyed_city_scene(sources)
    files["scenes/generated/ship.json"] = ship.ship_scene(sources)
    for name, scene in region_loading.all_scenes().items():
        files[f"scenes/generated/{name}.json"] = scene
    return files


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def remove_stale(out, written):
    for folder in GENERATED_FOLDERS:
        folder_path = os.path.join(out, folder)
        if not os.path.isdir(folder_path):
            continue
        for name in os.listdir(folder_path):
            # Only JSON is ours: the baked walkable meshes beside the scenes are the game's own.
            if name.endswith(".json") and f"{folder}/{name}" not in written:
                os.remove(os.path.join(folder_path, name))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=CONTENT,
                        help="the content folder to write into (default: the repository's)")
    parser.add_argument("--wanderers", choices=["on", "off"],
                        default="on" if missions.WANDERERS else "off",
                        help="place the background people who stroll the busy streets")
    parser.add_argument("--check-fields", metavar="LONGSHOT",
                        help="the built game, whose declared classes the files must match")
    args = parser.parse_args()

    files = generated_files(CONTENT, args.wanderers == "on")
    if args.check_fields:
        classes = field_check.declared_classes(args.check_fields)
        problems = field_check.undeclared_names(files, classes)
        if problems:
            print("The generator names what no class declares; nothing was written:",
                  file=sys.stderr)
            for problem in problems:
                print("  " + problem, file=sys.stderr)
            return 1
    for path, value in files.items():
        write_json(os.path.join(args.out, path), value)
    remove_stale(args.out, files)
    return 0


if __name__ == "__main__":
    sys.exit(main())
