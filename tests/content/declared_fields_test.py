#!/usr/bin/env python3
"""What the content generator writes names only classes, fields and operations the game
declares, as `longshot --describe-classes` lists them; and the check names a misspelt one.

Run as: declared_fields_test.py LONGSHOT REPOSITORY"""
import copy
import os
import sys
import unittest

LONGSHOT, REPOSITORY = sys.argv.pop(1), sys.argv.pop(1)
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(REPOSITORY, "tools", "content"))

import field_check  # noqa: E402
import generate  # noqa: E402

CLASSES = field_check.declared_classes(LONGSHOT)


def scene(*components, children=()):
    return {"objects": [{"name": "Thing", "components": list(components),
                         "children": list(children)}]}


PAUSE = {"target": "@Controller:General", "call": "PauseFunction"}

# (what, files, the lines the check prints)
CASES = [
    ("declared names", {"s.json": scene(
        {"class": "Slider", "fields": {"maxValue": 3, "onChange": [PAUSE]}})}, []),
    ("a misspelt field", {"s.json": scene({"class": "Slider", "fields": {"maxValu": 3}})},
     ["s.json: /objects/0/components/0/fields/maxValu: class Slider has no field 'maxValu'"]),
    ("an unknown class", {"s.json": scene({"class": "Slidr"})},
     ["s.json: /objects/0/components/0/class: no class 'Slidr' is declared"]),
    ("a misspelt operation in a binding", {"s.json": scene(
        {"class": "Button", "fields": {"onTap": [dict(PAUSE, call="PauseFunctio")]}})},
     ["s.json: /objects/0/components/0/fields/onTap/0: class General has no operation "
      "'PauseFunctio'"]),
    ("a binding without its class", {"s.json": scene(
        {"class": "Button", "fields": {"onTap": [dict(PAUSE, target="@Controller")]}})},
     ["s.json: /objects/0/components/0/fields/onTap/0: the binding's target '@Controller' "
      "names no declared class"]),
    ("a child's override in a template", {"t.json": {"name": "T", "children": [
        {"name": "C", "components": [{"class": "Label", "path": "C", "fields": {"txt": ""}}]}]}},
     ["t.json: /children/0/components/0/fields/txt: class Label has no field 'txt'"]),
]


class DeclaredFields(unittest.TestCase):
    def test_the_generator_writes_only_declared_names(self):
        for wanderers in (True, False):
            files = generate.generated_files(generate.CONTENT, wanderers)
            self.assertEqual(field_check.undeclared_names(files, CLASSES), [])

    def test_a_misspelt_field_of_the_generator_is_named(self):
        files = copy.deepcopy(generate.generated_files(generate.CONTENT, True))
        menu = files["scenes/generated/main_menu.json"]["objects"][1]["components"][0]
        self.assertEqual(menu["class"], "MainMenu")
        menu["fields"]["xpBarr"] = menu["fields"].pop("xpBar")
        self.assertEqual(field_check.undeclared_names(files, CLASSES),
                         ["scenes/generated/main_menu.json: /objects/1/components/0/fields/xpBarr: "
                          "class MainMenu has no field 'xpBarr'"])

    def test_cases(self):
        for what, files, problems in CASES:
            with self.subTest(what):
                self.assertEqual(field_check.undeclared_names(files, CLASSES), problems)


if __name__ == "__main__":
    unittest.main()
