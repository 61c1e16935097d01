"""The nine rifles of the rifle table and the guns of the gun list, built from primitives.

A rifle lies along +z with its grip at the origin, about a metre long at scale 1. The rifles
differ in barrel length, stock, scope, magazine and muzzle brake, so that the shop, the
showroom and the mission show which one is equipped. The mission leaves the scope off the
rifle: its scope models come from the scope controller, on the same rail height.
"""
from scene_json import component, obj

RAIL_HEIGHT = 0.11  # where every scope sits above the bore line


def part(name, shape, size, position, colour, rotation=None, offset=None):
    """One drawn piece; cylinders along z are turned from the primitive's own y axis."""
    renderer = component("MeshRenderer", primitive=shape, size=list(size),
                         center=list(offset) if offset else None, color=colour,
                         castShadows=False)
    return obj(name, [renderer], position=position, rotation=rotation)


def along_z(name, length, radius, start_z, y, colour, x=0.0, shape="cylinder"):
    """A round piece lying along z from `start_z` for `length`."""
    return part(name, shape, (radius * 2, length, radius * 2), (x, y, start_z), colour,
                rotation=(90, 0, 0), offset=(0, length / 2, 0))


# Each rifle: barrel length and radius, stock kind, scope (length, radius, objective radius),
# magazine (height, depth, forward position, tilt), muzzle brake kind, bipod, colours, and the
# reticle its scope shows in the mission (the mission's scope pictures name them).
RIFLES = {
    1: dict(name="XM-109", barrel=0.62, radius=0.018, stock="skeleton", scope=(0.32, 0.024, 0.034),
            magazine=(0.1, 0.09, 0.13, 0), brake="box", bipod=True,
            body="#3B4032", furniture="#2A2D24", reticle="duplex"),
    2: dict(name="TAC-330", barrel=0.55, radius=0.013, stock="thumbhole", scope=(0.36, 0.02, 0.03),
            magazine=(0.07, 0.06, 0.12, 0), brake="cylinder", bipod=False,
            body="#2A2A2A", furniture="#B8A070", reticle="mildot"),
    3: dict(name="XM-200", barrel=0.7, radius=0.016, stock="solid", scope=(0.4, 0.024, 0.042),
            magazine=(0.09, 0.07, 0.14, 0), brake="slotted", bipod=True,
            body="#1C1C1E", furniture="#1C1C1E", reticle="chevron"),
    4: dict(name="AMR-2", barrel=0.82, radius=0.022, stock="skeleton", scope=(0.3, 0.026, 0.036),
            magazine=(0.12, 0.1, 0.16, 0), brake="box", bipod=True,
            body="#6A6E72", furniture="#3A3C3E", reticle="german"),
    5: dict(name="DMR-25", barrel=0.46, radius=0.012, stock="solid", scope=(0.22, 0.018, 0.026),
            magazine=(0.16, 0.06, 0.12, 18), brake="slotted", bipod=False,
            body="#2E3A2A", furniture="#4A5A3A", reticle="circledot"),
    6: dict(name="M-25", barrel=0.52, radius=0.012, stock="wood", scope=(0.26, 0.018, 0.024),
            magazine=(0.08, 0.06, 0.1, 0), brake="none", bipod=False,
            body="#2A2A2A", furniture="#7A4A24", reticle="ladder"),
    7: dict(name="DSR-50", barrel=0.58, radius=0.017, stock="bullpup", scope=(0.3, 0.022, 0.032),
            magazine=(0.1, 0.08, -0.12, 0), brake="box", bipod=True,
            body="#202428", furniture="#202428", reticle="tree"),
    8: dict(name="SAKO-TRG", barrel=0.64, radius=0.014, stock="skeleton", scope=(0.38, 0.022, 0.03),
            magazine=(0.08, 0.07, 0.12, 0), brake="cylinder", bipod=False,
            body="#3C4A30", furniture="#1E1E1E", reticle="milhash"),
    9: dict(name="DRAGONOV", barrel=0.68, radius=0.011, stock="thumbhole", scope=(0.2, 0.018, 0.022),
            magazine=(0.14, 0.06, 0.12, 14), brake="slotted", bipod=False,
            body="#303030", furniture="#8A4A20", reticle="pso"),
}


def stock(kind, colour):
    if kind == "skeleton":
        return [part("StockTop", "box", (0.03, 0.025, 0.3), (0, 0.03, -0.2), colour),
                part("StockBottom", "box", (0.03, 0.025, 0.26), (0, -0.07, -0.22), colour),
                part("ButtPlate", "box", (0.05, 0.14, 0.03), (0, -0.02, -0.36), colour)]
    if kind == "thumbhole":
        return [part("StockTop", "box", (0.05, 0.04, 0.3), (0, 0.02, -0.2), colour),
                part("StockBody", "box", (0.05, 0.09, 0.16), (0, -0.04, -0.28), colour),
                part("Grip", "box", (0.04, 0.1, 0.04), (0, -0.06, -0.08), colour, rotation=(-15, 0, 0))]
    if kind == "wood":
        return [part("Stock", "box", (0.055, 0.12, 0.34), (0, -0.02, -0.2), colour),
                part("Forend", "box", (0.05, 0.06, 0.42), (0, -0.01, 0.3), colour)]
    if kind == "bullpup":
        return [part("Stock", "box", (0.06, 0.13, 0.2), (0, -0.01, -0.14), colour),
                part("Grip", "box", (0.04, 0.11, 0.04), (0, -0.08, 0.08), colour, rotation=(-15, 0, 0))]
    return [part("Stock", "box", (0.06, 0.12, 0.32), (0, -0.02, -0.2), colour)]


def brake(kind, barrel_end, radius, colour):
    if kind == "box":
        return [part("MuzzleBrake", "box", (radius * 4, radius * 3, 0.09),
                     (0, 0.03, barrel_end + 0.045), colour)]
    if kind == "cylinder":
        return [along_z("MuzzleBrake", 0.14, radius * 1.8, barrel_end, 0.03, colour)]
    if kind == "slotted":
        return [along_z("FlashHider", 0.07, radius * 1.5, barrel_end, 0.03, colour),
                part("Slot", "box", (radius * 3.4, radius * 0.8, 0.04), (0, 0.03, barrel_end + 0.035),
                     "#0A0A0A")]
    return []


def scope(length, radius, objective, colour="#141414"):
    """A scope on the rail: tube, objective bell and eyepiece."""
    start = -0.08
    return [along_z("ScopeTube", length, radius, start, RAIL_HEIGHT, colour),
            along_z("Objective", 0.07, objective, start + length - 0.07, RAIL_HEIGHT, colour),
            along_z("Eyepiece", 0.05, radius * 1.3, start, RAIL_HEIGHT, colour),
            part("Mount", "box", (0.02, 0.05, 0.05), (0, 0.075, start + length / 2), colour)]


def rifle_parts(number, with_scope=True, body=None):
    """The pieces of rifle `number` (1..9), the scope left off when the mission mounts its own;
    `body` repaints the metal."""
    r = dict(RIFLES[number], **({"body": body} if body else {}))
    barrel_start = 0.25 if r["stock"] != "bullpup" else 0.1
    barrel_end = barrel_start + r["barrel"]
    height, depth, forward, tilt = r["magazine"]
    pieces = [part("Receiver", "box", (0.07, 0.09, 0.32), (0, 0.02, 0.09), r["body"]),
              along_z("Barrel", r["barrel"], r["radius"], barrel_start, 0.03, r["body"]),
              part("Magazine", "box", (0.05, height, depth), (0, -0.03 - height / 2, forward),
                   r["body"], rotation=(tilt, 0, 0) if tilt else None),
              part("Trigger", "box", (0.012, 0.03, 0.012), (0, -0.04, 0.0), "#101010")]
    pieces += stock(r["stock"], r["furniture"])
    pieces += brake(r["brake"], barrel_end, r["radius"], r["body"])
    if r["bipod"]:
        leg_z = barrel_start + 0.15
        pieces += [part("BipodLeft", "box", (0.012, 0.16, 0.012), (-0.03, -0.06, leg_z), "#202020",
                        rotation=(25, 0, 12)),
                   part("BipodRight", "box", (0.012, 0.16, 0.012), (0.03, -0.06, leg_z), "#202020",
                        rotation=(25, 0, -12))]
    if with_scope:
        pieces += scope(*r["scope"])
    return pieces


def rifle_model(number, name=None, with_scope=True, shown=True, position=None, rotation=None,
                scale=None, components=(), extra=(), body=None):
    """Rifle `number` as one object, its pieces as children."""
    model = obj(name or f"Rifle{number}", list(components),
                children=rifle_parts(number, with_scope, body) + list(extra),
                position=position, rotation=rotation, shown=shown)
    if scale is not None:
        model["scale"] = [scale, scale, scale]
    return model


# The eight scope models of the mission, from short and slim to long with a wide bell.
SCOPES = [(0.2, 0.016, 0.022), (0.3, 0.02, 0.03), (0.36, 0.02, 0.034), (0.4, 0.024, 0.042),
          (0.24, 0.022, 0.026), (0.34, 0.026, 0.038), (0.28, 0.018, 0.03), (0.42, 0.026, 0.046)]


def scope_model(index):
    return obj(f"Scope{index}", children=scope(*SCOPES[index]), shown=False)


# The gun list: entry 0 takes no gun of the list, so the mission draws the rifle equipped in the
# armory; each further entry has a model of its own built like a rifle of the table, in its own
# colours. Stats are on the
# 0..100 scale; entries 0..6 are owned by everyone, the later ones are bought with cash.
GUN_LIST = [
    ("ARMORY RIFLE", 35, 40, 30, 45, None, 0),
    ("HUNTER", 40, 45, 35, 50, 6, 0),
    ("RANGER", 45, 50, 30, 55, 2, 0),
    ("SCOUT", 40, 60, 40, 45, 5, 0),
    ("MARKSMAN", 50, 55, 45, 60, 8, 0),
    ("WARDEN", 55, 45, 50, 55, 9, 0),
    ("SENTINEL", 60, 50, 40, 65, 3, 0),
    ("HAWKEYE", 65, 60, 50, 70, 1, 5000),
    ("NIGHT OWL", 70, 65, 55, 75, 7, 8000),
    ("THUNDER", 80, 55, 60, 80, 4, 12000),
    ("LONGBOW", 90, 70, 65, 95, 3, 20000),
]

# Colours of the gun-list entries, so that an entry never looks like the table rifle it is
# built on.
GUN_COLOURS = ["#5A4A3A", "#4A5A6A", "#6A5A3A", "#3A5A4A", "#5A3A3A", "#6A6A4A",
               "#3A3A5A", "#7A6A4A", "#4A4A4A", "#2A4A6A"]


def gun_list_model(entry, with_scope=True, shown=False, **placement):
    """The model of gun-list entry `entry` (1 and on), a table rifle in the entry's colours."""
    colour = GUN_COLOURS[(entry - 1) % len(GUN_COLOURS)]
    return rifle_model(GUN_LIST[entry][5], name=f"Gun{entry}", with_scope=with_scope, shown=shown,
                       body=colour, **placement)
