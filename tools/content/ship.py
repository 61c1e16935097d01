"""The ship's mission scene (build index 13): a cargo ship at anchor off the harbour, seen from
the watchtower at the end of the breakwater; the player's rig, the level controller marked as
playing the ship, the 10 levels under Levels (Level1 .. Level10, shown by "levelnumber") and
the mission canvas.

The player stands on the watchtower at (0, 18.6, 1.2) looking north (+z) across the water. The
ship lies broadside to him with her bow to the east, her deck at height 5 from x -48 to 48
between z 61 (the near side) and 79. From the stern: the captain's cabin (x -44 to -30, its roof
at 13) with the funnel behind it, open deck, the west stacks of containers (x -22 to -3.6), the
crane tower in the middle (its mast at x 0, z 72, its jib reaching over the near side, where a
container hangs from wires over the deck at z 64.6), the east stacks (x 3.6 to 22), open deck
and the helicopter pad at the bow (x 30 to 44). A walkway runs along the near side between the
railing and the containers (z 61.3 to 64.2); the accommodation ladder goes down the near side
from x 31 to a launch moored beside her.

Each level's root holds a Targets object with the targets the level is won by, the barrels and
the point where the crane's wires meet among them where the objective is to shoot them; the
captain's guard, who may be shot but does not count, and the reservoirs below the fuel barrels,
which only a blast sets off, stand beside it.
"""
import math
from dataclasses import dataclass, field

import ambient
import region_levels
from missions import Crowd, Marker, Person, civilian, hostage, rifleman, target
from region_levels import Arrival, Barrel
from scene_json import box, component, obj, ref

LEVELS = 10
PLAYER = (0, 18.6, 1.2)
DECK = 5.0
NEAR, FAR = 61.0, 79.0          # the hull's sides
STERN, BOW = -48.0, 48.0
WALKWAY = 62.5                  # the line along the near side's walkway
CABIN = (-44.0, -30.0, 63.6, 77.0)  # x from, x to, z from, z to
CABIN_ROOF = 13.0
CABIN_DOOR = (-33.0, DECK, 63.0)
FUNNEL_TOP = 19.0
# Containers: their size, the x of each of the three in a stack row and the rows' z.
CONTAINER = (6.0, 2.6, 2.44)
WEST_X = (-19.0, -12.8, -6.6)
EAST_X = (6.6, 12.8, 19.0)
ROWS_Z = (65.42, 67.96, 72.84, 75.38)
# How many high each container stack stands, row by row (near to far), west and east.
WEST_HEIGHTS = ((2, 1, 2), (2, 2, 1), (3, 3, 3), (3, 2, 3))
EAST_HEIGHTS = ((1, 2, 2), (2, 2, 2), (3, 3, 2), (2, 3, 3))
MAST = (0.0, 72.0)
CRANE_TOP = 27.0
CATWALK = 23.9                  # the top of the crane's catwalk, where its sniper stands
LOAD_AT = (0.0, 15.5, 64.6)     # the hanging container's middle
JOINT_AT = (0.0, 19.2, 64.6)    # where its four wires meet
HELICOPTER = (37.0, 70.0)
HELICOPTER_DOOR = (35.5, DECK, 67.8)
LADDER_TOP = (-1.0, DECK, 61.8)

STEEL = "#5A6068"
WHITE = "#E4E2DA"
HULL = "#23303C"
CRANE_YELLOW = "#D8A020"
SEA = "#1F4A66"
CREST = "#4C7C9A"
# The crests' rows from under the breakwater out to sea, and the room between them.
CREST_ROWS = 10
CREST_STEP = 22.0
CONTAINER_COLOURS = ["#2E6E9E", "#9E3E2E", "#3E8E4E", "#C08A2A", "#6E4E8E", "#2E8E8E",
                     "#A0522D"]


def stack_top(heights):
    return DECK + CONTAINER[1] * heights


# --- The pieces of a level ----------------------------------------------------------------------

@dataclass
class ShipBarrel(Barrel):
    """An explosive barrel; a counted one is among the targets the level is won by."""
    counted: bool = False


@dataclass
class FuelVent:
    """A fuel reservoir below the deck at `at`, which the blast of a barrel near it sets off in
    turn: a target of no class with nothing to shoot at, whose remains are an explosion."""
    name: str
    at: tuple
    nearby: list = field(default_factory=list)
    chain_delay: float = 0.35


@dataclass
class WireJoint:
    """The shootable point where the hanging container's wires meet, a target the level counts;
    when it goes, the container falls on the deck and crushes the `beneath`."""
    beneath: list


@dataclass
class Guarding:
    """`guard` kills `prisoner` `delay` seconds after the scene turns to chaos."""
    guard: str
    prisoner: str
    delay: float = 5.0


@dataclass
class Level:
    name: str  # what the board calls it; for the reader
    pieces: list
    # Targets who may be shot but do not count for the win.
    bystanders: tuple = ()


def dressed(person, clothes):
    """The person with his clothes coloured by part (part name of the person model -> colour)."""
    person.clothes = clothes
    return person


CAPTAIN_WHITES = {"Pelvis/Torso": "#F2F2EE", "Pelvis/Torso/UpperArm.L": "#F2F2EE",
                  "Pelvis/Torso/UpperArm.R": "#F2F2EE", "Pelvis": "#20283A"}
NAVY_CAP = {"Pelvis/Torso/Head/Cap": "#24304A", "Pelvis/Torso/Head/Brim": "#24304A"}
PRISONER_ORANGE = {"Pelvis/Torso": "#D0702A", "Pelvis/Torso/UpperArm.L": "#D0702A",
                   "Pelvis/Torso/UpperArm.R": "#D0702A", "Pelvis": "#C06424"}


LEVEL_CONTENT = {
    # Two guards on the captain's cabin roof look over the ship: one at the corner, one pacing.
    1: Level("SHIP SECURITY", [
        rifleman("Guard1", at=(-41, CABIN_ROOF, 66), yaw=110),
        rifleman("Guard2", "walking", path=[(-42, CABIN_ROOF, 64.6), (-32, CABIN_ROOF, 64.6),
                                            (-32, CABIN_ROOF, 68), (-42, CABIN_ROOF, 68)]),
        Crowd((26, DECK, 73), 2, radius=3),
    ]),
    # The captain walks the near walkway to his cabin door with his guard beside him.
    2: Level("CAPTAIN'S LAST BREATH", [
        Marker("CabinDoor", CABIN_DOOR),
        dressed(target("Captain", path=[(4, DECK, WALKWAY), (-33, DECK, WALKWAY),
                                        (-28, DECK, 62.1)], goal="CabinDoor"), CAPTAIN_WHITES),
        # Not a target: he wears a navy cap, not the targets' red one.
        dressed(rifleman("CaptainsGuard", "walking", path=[(5.5, DECK, 62.0), (-31.5, DECK, 62.0),
                                                           (-26, DECK, 62.6)]), NAVY_CAP),
        Arrival("Captain", CABIN_DOOR),
    ], bystanders=("CaptainsGuard",)),
    # Two guards stand by a barrel on the west walkway; two walk the east walkway up to the
    # second barrel and back.
    3: Level("EXPLODING BARRELS", [
        rifleman("Guard1", "talking", at=(-17.6, DECK, 62.4), yaw=90),
        rifleman("Guard2", "talking", at=(-14.4, DECK, 62.6), yaw=270),
        rifleman("Guard3", "walking", path=[(1.5, DECK, 62.2), (14.2, DECK, 62.2),
                                            (14.2, DECK, 62.8), (1.5, DECK, 62.8)]),
        rifleman("Guard4", "walking", path=[(-1.0, DECK, 62.2), (14.2, DECK, 62.2),
                                            (14.2, DECK, 62.8), (-1.0, DECK, 62.8)]),
        ShipBarrel("Barrel1", (-16, DECK, 62.9), nearby=["Guard1", "Guard2"], counted=True),
        ShipBarrel("Barrel2", (16, DECK, 62.9), nearby=["Guard3", "Guard4"], counted=True),
    ]),
    # Three guards on the container tops: one watching from a west stack, one pacing the tall
    # stacks behind it, one pacing the east stacks.
    4: Level("CARGO GUARDS", [
        rifleman("Guard1", at=(-19, stack_top(2), ROWS_Z[0]), yaw=200),
        rifleman("Guard2", "walking", path=[(-21.2, stack_top(3), 72.3), (-4.4, stack_top(3), 72.3),
                                            (-4.4, stack_top(3), 73.4),
                                            (-21.2, stack_top(3), 73.4)]),
        rifleman("Guard3", "walking", path=[(4.4, stack_top(2), 67.4), (21.2, stack_top(2), 67.4),
                                            (21.2, stack_top(2), 68.5),
                                            (4.4, stack_top(2), 68.5)]),
        Crowd((26, DECK, 73), 2, radius=3),
    ]),
    # The sniper on the crane's catwalk watches the shore; missed, he shoots back.
    5: Level("SNIPER ON THE CRANE", [
        rifleman("Sniper", at=(0.0, CATWALK, 70.5), yaw=180),
    ]),
    # Four soldiers hold the deck: one pacing the open deck by the cabin, one under the crane,
    # one pacing the east walkway, one at the helicopter pad.
    6: Level("FOUR TARGETS", [
        rifleman("Soldier1", "walking", path=[(-28.5, DECK, 62.5), (-23.2, DECK, 62.5),
                                              (-23.2, DECK, 67), (-28.5, DECK, 67)]),
        rifleman("Soldier2", at=(1.5, DECK, 66.5), yaw=200),
        rifleman("Soldier3", "walking", path=[(4, DECK, 62.2), (21, DECK, 62.2), (21, DECK, 62.9),
                                              (4, DECK, 62.9)]),
        rifleman("Soldier4", at=(33, DECK, 66), yaw=220),
    ]),
    # Two soldiers talk right beneath the container hanging from the crane.
    7: Level("CRANE ACCIDENT", [
        rifleman("Soldier1", "talking", at=(-0.9, DECK, 64.7), yaw=90),
        rifleman("Soldier2", "talking", at=(0.9, DECK, 64.5), yaw=270),
        WireJoint(beneath=["Soldier1", "Soldier2"]),
    ]),
    # Two gunners walk from amidships along the near walkway to the helicopter's door; the
    # alarm hurries them on.
    8: Level("RETALIATION", [
        rifleman("Gunner1", "walking", "runner", goal=HELICOPTER_DOOR,
                 path=[(-6, DECK, 62.2), (27, DECK, 62.2), HELICOPTER_DOOR, (28, DECK, 62.8)]),
        rifleman("Gunner2", "walking", "runner", goal=(34.0, DECK, 67.4),
                 path=[(-9, DECK, 62.9), (26, DECK, 62.9), (34.0, DECK, 67.4), (27, DECK, 62.3)]),
        Arrival("Gunner1", HELICOPTER_DOOR),
        Arrival("Gunner2", (34.0, DECK, 67.4)),
    ]),
    # Two guards hold two kneeling prisoners on the open deck before the helicopter pad; in the
    # chaos the prisoners run down the near walkway for the ladder amidships, and a guard still
    # standing shoots his.
    9: Level("RELEASING THE HOSTAGES", [
        dressed(hostage("Prisoner1", at=(24.5, DECK, 65.5), yaw=180,
                        escape=[(22.6, DECK, 62.8), (-0.5, DECK, 62.4), (1.5, DECK, 62.0),
                                (22.5, DECK, 62.1)], safe=LADDER_TOP), PRISONER_ORANGE),
        dressed(hostage("Prisoner2", at=(27.5, DECK, 66.5), yaw=200,
                        escape=[(24.5, DECK, 62.5), (-0.2, DECK, 62.1), (2.0, DECK, 62.9),
                                (25.5, DECK, 62.6)], safe=LADDER_TOP), PRISONER_ORANGE),
        rifleman("Guard1", at=(24.0, DECK, 67.6), yaw=170),
        rifleman("Guard2", at=(28.6, DECK, 68.1), yaw=190),
        Guarding("Guard1", "Prisoner1"),
        Guarding("Guard2", "Prisoner2"),
    ]),
    # Three fuel barrels stand along the west walkway above the fuel reservoirs: each sets off
    # the next, and the reservoirs go up after them.
    10: Level("BOOOOOM !!!", [
        ShipBarrel("FuelBarrel1", (-27.5, DECK, 62.5), nearby=["FuelBarrel2", "Reservoir2"],
                   chain_delay=0.35, counted=True),
        ShipBarrel("FuelBarrel2", (-23.0, DECK, 62.5), nearby=["FuelBarrel1", "FuelBarrel3"],
                   chain_delay=0.35, counted=True),
        ShipBarrel("FuelBarrel3", (-18.5, DECK, 62.5), nearby=["FuelBarrel2", "Reservoir1"],
                   chain_delay=0.35, counted=True),
        FuelVent("Reservoir1", (-14.5, DECK - 0.5, 62.5)),
        FuelVent("Reservoir2", (-26.0, DECK - 0.5, 67.0)),
    ]),
}


class LevelBuilder(region_levels.LevelBuilder):
    """Builds a level's root under Levels, its counted targets under Targets, with the ship's
    own pieces."""

    def __init__(self, number, level):
        super().__init__(number)
        self.level = level
        self.targets = []   # the Targets object's children
        self.placed = {}    # name -> path, of everything added
        self.counting = False
        # Known before they are placed, for the pieces that name them first.
        self.counted_names = {p.name for p in level.pieces
                              if (isinstance(p, Person) and self.counted(p)) or
                              (isinstance(p, ShipBarrel) and p.counted)}
        if any(isinstance(p, WireJoint) for p in level.pieces):
            self.counted_names.add("WireJoint")

    def path_of(self, name):
        if name in self.placed:
            return self.placed[name]
        return f"{self.root}/Targets/{name}" if name in self.counted_names else f"{self.root}/{name}"

    def has_placed(self, name):
        return name in self.placed

    def add(self, described):
        # A counted target goes under Targets, with the path he walks.
        if self.counting:
            path = f"{self.root}/Targets/{described['name']}"
            self.targets.append(described)
        else:
            path = f"{self.root}/{described['name']}"
            self.children.append(described)
        self.placed[described["name"]] = path
        return path

    def counted(self, person):
        return person.kind != "civilian" and person.name not in self.level.bystanders

    def armed(self, person):
        self.counting = self.counted(person)
        super().armed(person)
        self.counting = False
        clothes = getattr(person, "clothes", None)
        if clothes:
            placed = (self.targets if self.counted(person) else self.children)[-1]
            placed["components"] += [{"path": part, "class": "MeshRenderer",
                                      "fields": {"color": colour}}
                                     for part, colour in clothes.items()]

    def barrel(self, barrel):
        self.counting = barrel.counted
        path = self.add(self.barrel_object(barrel.name, barrel.at))
        self.counting = False
        self.add(obj(barrel.name + "Blast", [component(
            "ExplosiveBarrel", barrel=ref(path, "CharacterGenericHandler"),
            nearby=[self.handler_of(n) for n in barrel.nearby],
            chainDelay=barrel.chain_delay or None)]))

    def handler_of(self, name):
        return ref(self.path_of(name), "CharacterGenericHandler")

    def fuel_vent(self, vent):
        # Nothing to shoot at: only a blast near it sets it off.
        path = self.add(obj(vent.name, [component(
            "CharacterGenericHandler", characterClass=0, releventState="",
            thisRagdoll="explosion")], position=vent.at))
        self.add(obj(vent.name + "Blast", [component(
            "ExplosiveBarrel", barrel=ref(path, "CharacterGenericHandler"),
            nearby=[self.handler_of(n) for n in vent.nearby], chainDelay=vent.chain_delay)]))

    def wire_joint(self, joint):
        shackle = self.target_thing("WireJoint", JOINT_AT, dict(
            primitive="sphere", size=[0.45, 0.45, 0.45], color="#C0C4C8"),
            ("SphereCollider", dict(radius=0.3)), remains="impact")
        self.counting = True
        path = self.add(shackle)
        self.counting = False
        self.add(obj("CraneDrop", [component(
            "HangingLoad", joint=ref(path, "CharacterGenericHandler"), load=ref(LOAD),
            restHeight=DECK + CONTAINER[1] / 2, beneath=[self.handler_of(n) for n in joint.beneath],
            crushRadius=3.0, landingEffect="dust")]))

    def guarding(self, guarding):
        self.add(obj(guarding.guard + "Holds" + guarding.prisoner, [component(
            "PrisonerGuard", guard=self.handler_of(guarding.guard),
            prisoner=ref(self.path_of(guarding.prisoner), "DoNotKillCafcs"),
            delay=guarding.delay)]))

    def builders(self):
        return {**super().builders(), Crowd: lambda crowd: self.crowd(crowd, 0),
                FuelVent: self.fuel_vent, WireJoint: self.wire_joint, Guarding: self.guarding}


def level_root(number):
    level = LEVEL_CONTENT[number]
    builder = LevelBuilder(number, level)
    builder.build(level.pieces)
    return obj(f"Level{number}", shown=False,
               children=[obj("Targets", children=builder.targets), *builder.children])


# --- The ship -------------------------------------------------------------------------------------

def obstacle(name, center, size, colour, primitive="box"):
    """Scenery that stops shots and that the crew walk round."""
    return box(name, center, size, colour, primitive=primitive, navObstacle=True)


def decoration(name, center, size, colour, primitive="box", **look):
    return ambient.decoration(name, center, size, colour, primitive, **look)


def strut(name, a, b, thickness, colour):
    """A thin bar from point `a` to point `b` that stops nothing: a wire, a rail, a chain."""
    d = [b[i] - a[i] for i in range(3)]
    length = math.sqrt(sum(c * c for c in d))
    pitch = -math.degrees(math.asin(d[1] / length))
    yaw = math.degrees(math.atan2(d[0], d[2]))
    middle = [(a[i] + b[i]) / 2 for i in range(3)]
    described = decoration(name, (0, 0, 0), (thickness, thickness, length), colour,
                           castShadows=False)
    described["position"] = [round(c, 4) for c in middle]
    described["rotation"] = [round(pitch, 4), round(yaw, 4), 0]
    return described


def hull():
    length = BOW - STERN
    middle = (STERN + BOW) / 2
    width = FAR - NEAR
    z = (NEAR + FAR) / 2
    bow = [obstacle(f"Bow{side}", (BOW + 3.6, 2.5, z + sign * 4.2), (2.0, 5.2, 11.0), HULL)
           for side, sign in (("Near", -1), ("Far", 1))]
    for piece, sign in zip(bow, (1, -1)):
        piece["rotation"] = [0, sign * 35, 0]
    return [
        # Only the deck is walkable; the hull stops shots below it.
        box("Hull", (middle, 2.4, z), (length, 5.2, width), HULL),
        decoration("BootTop", (middle, 0.35, NEAR - 0.02), (length, 0.7, 0.04), "#8A2A22"),
        decoration("Sheer", (middle, 4.6, NEAR - 0.02), (length, 0.2, 0.04), "#D8D8D0"),
        box("Deck", (middle, DECK - 0.05, z), (length - 0.4, 0.1, width - 0.4), "#5E6B5E",
            walkable=True),
        *bow,
        decoration("Forecastle", (BOW + 1.5, DECK + 0.6, z), (3, 1.2, 8), HULL),
    ]


def railings():
    """Posts and rails along both sides (the far side's posts fewer, as little of them shows):
    they look like a railing and stop nothing."""
    top, middle = DECK + 1.1, DECK + 0.55
    parts = []
    for side, z, step in (("Near", NEAR + 0.3, 6.0), ("Far", FAR - 0.3, 16.0)):
        parts += [decoration(f"{side}Rail", (0, top, z), (BOW - STERN, 0.06, 0.06), WHITE),
                  decoration(f"{side}MidRail", (0, middle, z), (BOW - STERN, 0.05, 0.05), WHITE)]
        x = STERN + 1.0
        index = 0
        while x < BOW:
            index += 1
            parts.append(decoration(f"{side}Post{index}", (x, DECK + 0.55, z), (0.07, 1.1, 0.07),
                                    WHITE))
            x += step
    return obj("Railings", children=parts)


def cabin():
    x0, x1, z0, z1 = CABIN
    x, z = (x0 + x1) / 2, (z0 + z1) / 2
    width, depth = x1 - x0, z1 - z0
    height = CABIN_ROOF - DECK - 0.2
    door_x = CABIN_DOOR[0]
    radar = obj("Radar", position=(x, CABIN_ROOF, z + 3), children=[
        obstacle("Mast", (0, 1.6, 0), (0.3, 3.2, 0.3), STEEL, "cylinder"),
        obj("Scanner", [component("Rotate")], position=(0, 3.3, 0), children=[
            decoration("Bar", (0, 0, 0), (2.4, 0.18, 0.3), "#E8E8E8")])])
    return obj("Cabin", children=[
        obstacle("Block", (x, DECK + height / 2, z), (width, height, depth), WHITE),
        # The roof the guards stand on.
        box("Roof", (x, CABIN_ROOF - 0.2, z), (width + 0.4, 0.4, depth + 0.4), "#B8B6AE"),
        decoration("Bridge", (x, CABIN_ROOF - 2.2, z0 - 0.03), (width - 1, 1.4, 0.04), "#2A3A48"),
        *[decoration(f"Porthole{i + 1}", (x0 + 1.5 + 2.2 * i, DECK + 2.6, z0 - 0.03),
                     (0.9, 0.7, 0.04), "#2A3A48") for i in range(6) if abs(x0 + 1.5 + 2.2 * i - door_x) > 1],
        decoration("Door", (door_x, DECK + 1.0, z0 - 0.03), (1.0, 2.0, 0.05), "#6A4A32"),
        *[decoration(f"RoofRail{n}", (x, CABIN_ROOF + 0.5, edge), (width + 0.4, 0.05, 0.05), WHITE)
          for n, edge in (("Near", z0 - 0.1), ("Far", z1 + 0.1))],
        obstacle("Funnel", (x0 - 2.0, (DECK + FUNNEL_TOP) / 2, z), (3.2, FUNNEL_TOP - DECK, 3.2),
                 "#2A2A2A", "cylinder"),
        decoration("FunnelBand", (x0 - 2.0, FUNNEL_TOP - 1.5, z), (3.3, 0.8, 3.3), "#C03028",
                   "cylinder"),
        radar])


def containers():
    """The stacks of containers, each stack one solid block to shots and to the crew."""
    stacks = []
    index = 0
    for side, xs, heights in (("West", WEST_X, WEST_HEIGHTS), ("East", EAST_X, EAST_HEIGHTS)):
        for row, z in enumerate(ROWS_Z):
            for column, x in enumerate(xs):
                height = heights[row][column]
                boxes = []
                for level in range(height):
                    index += 1
                    boxes.append(decoration(
                        f"Container{level + 1}",
                        (0, CONTAINER[1] * (level + 0.5 - height / 2), 0), CONTAINER,
                        CONTAINER_COLOURS[(index * 3 + row) % len(CONTAINER_COLOURS)]))
                size = [CONTAINER[0], CONTAINER[1] * height, CONTAINER[2]]
                stacks.append(obj(f"{side}Stack{row + 1}{column + 1}", [
                    component("BoxCollider", size=size, navObstacle=True)],
                    position=(x, DECK + size[1] / 2, z), children=boxes))
    return obj("Containers", children=stacks)


LOAD = "Ship/Crane/Load"


def crane():
    mx, mz = MAST
    jib_from, jib_to = mz + 1.0, LOAD_AT[2] - 1.0
    height = CRANE_TOP - DECK
    x, y, z = LOAD_AT
    half_x, half_z = CONTAINER[0] / 2 - 0.2, CONTAINER[2] / 2 - 0.1
    top = CONTAINER[1] / 2
    joint = [JOINT_AT[i] - LOAD_AT[i] for i in range(3)]
    wires = [strut(f"Wire{i + 1}", (sx * half_x, top, sz * half_z), joint, 0.05, "#202020")
             for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    # The container hangs from its wires; it stops no shot, so that it can come down on the men
    # below without a collider landing on them.
    load = obj("Load", position=LOAD_AT, children=[
        decoration("Container", (0, 0, 0), CONTAINER, "#B03A2E"), *wires])
    return obj("Crane", children=[
        obstacle("Mast", (mx, DECK + height / 2, mz), (1.6, height, 1.6), CRANE_YELLOW),
        box("Catwalk", (mx, CATWALK - 0.1, mz - 0.4), (4.0, 0.2, 4.4), STEEL),
        decoration("CatwalkRail", (mx, CATWALK + 1.0, mz - 2.6), (4.0, 0.05, 0.05), CRANE_YELLOW),
        obstacle("OperatorCab", (mx + 1.9, CRANE_TOP - 2.0, mz), (2.2, 2.2, 2.4), "#3A4A5A"),
        box("Jib", (mx, CRANE_TOP + 0.4, (jib_from + jib_to) / 2), (1.0, 0.8, jib_from - jib_to),
            CRANE_YELLOW),
        box("CounterJib", (mx, CRANE_TOP + 0.4, mz + 3.0), (1.0, 0.8, 4.0), CRANE_YELLOW),
        obstacle("Counterweight", (mx, CRANE_TOP - 0.6, mz + 4.2), (1.6, 1.4, 1.6), "#4A4A4A"),
        decoration("Trolley", (x, CRANE_TOP - 0.2, z), (0.8, 0.5, 0.8), "#303030"),
        strut("HoistCable", (x, CRANE_TOP - 0.4, z), JOINT_AT, 0.06, "#202020"),
        decoration("Hook", (x, JOINT_AT[1] + 0.45, z), (0.35, 0.5, 0.2), "#303030"),
        load])


def helicopter():
    x, z = HELICOPTER
    return obj("HelicopterPad", children=[
        decoration("Pad", (x, DECK + 0.03, z), (11, 0.06, 11), "#4A4A4A", "cylinder"),
        decoration("H", (x, DECK + 0.07, z), (0.6, 0.02, 3.4), "#E0E0E0"),
        decoration("HBar", (x, DECK + 0.07, z), (2.4, 0.02, 0.5), "#E0E0E0"),
        obstacle("Body", (x, DECK + 1.4, z), (5.0, 2.2, 2.4), "#3C4A3C"),
        decoration("Cockpit", (x + 2.6, DECK + 1.5, z), (1.2, 1.4, 2.0), "#22303A"),
        decoration("Tail", (x - 4.6, DECK + 1.9, z), (5.0, 0.5, 0.5), "#3C4A3C"),
        decoration("TailRotor", (x - 7.0, DECK + 2.2, z + 0.3), (0.08, 1.4, 0.1), "#202020"),
        obj("Rotor", [component("Rotate")], position=(x, DECK + 2.75, z), children=[
            decoration("Blade1", (0, 0, 0), (10, 0.06, 0.3), "#202020"),
            decoration("Blade2", (0, 0, 0), (0.3, 0.06, 10), "#202020")]),
        decoration("Door", (HELICOPTER_DOOR[0], DECK + 1.2, z - 1.22), (1.2, 1.6, 0.04),
                   "#2C382C")])


def deck_fittings():
    """Hatch covers, fuel drums, bollards, the lifeboat and the anchor chain down into the sea."""
    hull_near = NEAR + 0.6
    drums = [obstacle(f"Drum{i + 1}", (x, DECK + 0.6, z), (0.9, 1.2, 0.9), "#2E6E3E", "cylinder")
             for i, (x, z) in enumerate([(-26, 76), (-25, 76.2), (29, 77.5), (44, 64)])]
    bollards = [obstacle(f"Bollard{i + 1}", (x, DECK + 0.3, z), (0.5, 0.6, 0.5), "#202020",
                         "cylinder") for i, (x, z) in enumerate([(-46, 63), (46, 63), (-46, 77)])]
    ladder = [strut("LadderRail", (LADDER_TOP[0], DECK + 1.0, NEAR - 0.6),
                    (LADDER_TOP[0] + 7.0, 1.4, NEAR - 1.8), 0.08, WHITE),
              strut("LadderSteps", (LADDER_TOP[0], DECK, NEAR - 0.5),
                    (LADDER_TOP[0] + 7.0, 0.4, NEAR - 1.7), 0.7, "#707070")]
    launch = obj("Launch", position=(LADDER_TOP[0] + 10.5, 0.0, NEAR - 3.0), children=[
        decoration("Boat", (0, 0.4, 0), (5.5, 0.9, 2.0), "#E8E4D8"),
        decoration("Wheelhouse", (-0.8, 1.3, 0), (1.4, 0.9, 1.4), "#3A5A7A")])
    return obj("Fittings", children=[
        obstacle("HatchCover", (-26.0, DECK + 0.4, 72.5), (5.0, 0.8, 6.0), "#3E4A3E"),
        obstacle("ForeHatch", (26.0, DECK + 0.4, 75.5), (5.0, 0.8, 4.0), "#3E4A3E"),
        *drums, *bollards,
        obstacle("Lifeboat", (-40.0, CABIN_ROOF - 4.0, FAR + 0.6), (6.0, 1.4, 1.8), "#E06A20"),
        strut("AnchorChain", (BOW + 1.0, 3.6, hull_near - 0.8), (BOW + 6.0, -1.0, NEAR - 6.0),
              0.25, "#2A2A2A"),
        *ladder, launch])


def ship():
    return obj("Ship", children=[*hull(), railings(), cabin(), containers(), crane(),
                                 helicopter(), deck_fittings()])


# --- The harbour and the sea -------------------------------------------------------------------

def sea():
    """Flat water with long lighter crests drifting towards the shore, rising and falling; they
    come round again under the breakwater."""
    crests = []
    for row in range(CREST_ROWS):
        for column in range(3):
            x = -90 + column * 80 + (row % 2) * 40
            crests.append(decoration(f"Crest{len(crests) + 1}", (x, 0.03, -12 + CREST_STEP * row),
                                     (34 + (row * 7 + column * 3) % 12, 0.04, 0.5), CREST,
                                     castShadows=False))
    foam = [decoration(f"Foam{i + 1}", (STERN + 12 * i + 6, 0.05, NEAR - 0.35), (11, 0.05, 0.7),
                       "#C8D4DC", castShadows=False) for i in range(8)]
    return obj("Sea", children=[
        box("Water", (0, -0.5, 110), (600, 1, 420), SEA),
        obj("Crests", [component("Swell", direction=[0, 0, -1], drift=0.6,
                                 span=CREST_ROWS * CREST_STEP, height=0.12,
                                 wavelength=14, period=6)], children=crests),
        obj("Foam", [component("Swell", direction=[1, 0, 0], drift=0.15, span=96, height=0.06,
                               wavelength=9, period=4)], children=foam)])


def harbour():
    """The breakwater the watchtower stands on, with its lamps and bollards, and the far shore."""
    return obj("Harbour", children=[
        box("Breakwater", (0, 0.5, -6), (160, 2, 16), "#8A8A84"),
        obstacle("Watchtower", (0, 9.45, -3), (8, 15.9, 8), "#7A6A5A"),
        box("TowerParapet", (0, 17.9, 0.8), (8, 1, 0.4), "#6A5A4A"),
        *[obstacle(f"QuayBollard{i + 1}", (x, 1.8, 1.4), (0.5, 0.6, 0.5), "#202020", "cylinder")
          for i, x in enumerate([-30, -18, 18, 30])],
        ambient.street_lamp("QuayLamp1", (-10, 1.5, 0.8)),
        ambient.street_lamp("QuayLamp2", (10, 1.5, 0.8)),
        decoration("FarShoreWest", (-210, 8, 260), (160, 16, 60), "#5A6A5A"),
        decoration("FarShoreEast", (230, 12, 300), (200, 24, 80), "#52625A"),
        decoration("Headland", (-170, 5, 60), (60, 10, 120), "#5E6E58")])


def ship_ambience():
    x0, _, z0, z1 = CABIN
    return obj("Ambience", children=[
        ambient.flag("SternFlag", (STERN + 0.6, DECK, FAR - 1.5), height=6),
        ambient.emitter("FunnelSmoke", (x0 - 2.0, FUNNEL_TOP + 0.2, (z0 + z1) / 2), "smoke_puff",
                        first_after=0.4, every=1.8)])


def ship_scene(sources):
    return region_levels.region_scene(sources, region_levels.RegionScene(
        campaign="ship", scenery=[sea(), harbour(), ship(), ship_ambience()],
        levels=[level_root(n) for n in range(1, LEVELS + 1)],
        completion={n: "Targets" for n in range(1, LEVELS + 1)}, player_position=PLAYER))
