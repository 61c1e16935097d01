"""Checks the generated content against the classes the game declares: every component's class,
every field it sets and every operation a binding calls must be one that `longshot
--describe-classes` lists, spelt the same. The game would refuse the scene at load; this names
the generator's mistake without loading anything."""
import json
import subprocess


def declared_classes(longshot):
    """Class name -> {"fields": {...}, "staticFields": {...}, "operations": {...}}, as the
    executable at `longshot` lists them."""
    run = subprocess.run([longshot, "--describe-classes"], capture_output=True, text=True,
                         check=True)
    return json.loads(run.stdout)


def _bindings(value, where):
    """Yields (where, binding) for every {"target": ..., "call": ...} inside a field's value."""
    if isinstance(value, dict):
        if "target" in value and "call" in value:
            yield where, value
        for key, inner in value.items():
            yield from _bindings(inner, f"{where}/{key}")
    elif isinstance(value, list):
        for index, inner in enumerate(value):
            yield from _bindings(inner, f"{where}/{index}")


def _binding_problems(binding, where, classes):
    target = binding["target"]
    class_name = target.rsplit(":", 1)[1] if isinstance(target, str) and ":" in target else None
    if class_name not in classes:
        return [f"{where}: the binding's target {target!r} names no declared class"]
    if binding["call"] not in classes[class_name]["operations"]:
        return [f"{where}: class {class_name} has no operation {binding['call']!r}"]
    return []


def _component_problems(component, where, classes):
    class_name = component.get("class")
    if class_name not in classes:
        return [f"{where}/class: no class {class_name!r} is declared"]
    problems = []
    declared = classes[class_name]["fields"]
    for field, value in component.get("fields", {}).items():
        if field not in declared:
            problems.append(f"{where}/fields/{field}: class {class_name} has no field {field!r}")
        for inner, binding in _bindings(value, f"{where}/fields/{field}"):
            problems += _binding_problems(binding, inner, classes)
    return problems


def _object_problems(description, where, classes):
    problems = []
    for index, component in enumerate(description.get("components", [])):
        problems += _component_problems(component, f"{where}/components/{index}", classes)
    for index, child in enumerate(description.get("children", [])):
        problems += _object_problems(child, f"{where}/children/{index}", classes)
    return problems


def undeclared_names(files, classes):
    """One line per class, field or operation in `files` (path -> JSON value: a scene's
    {"objects": [...]} or a template's one object) that `classes` does not declare."""
    problems = []
    for path, value in sorted(files.items()):
        if "objects" in value:
            for index, description in enumerate(value["objects"]):
                problems += _object_problems(description, f"{path}: /objects/{index}", classes)
        else:
            problems += _object_problems(value, f"{path}: ", classes)
    return problems
