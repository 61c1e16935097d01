"""The destroyed city's mission scene (build index 15): a ruined street at dusk seen from the
broken upper floor of a gutted building at its south end, the player's rig, the level
controller marked as playing the destroyed city, the 9 levels under Levels (Level1 .. Level9,
shown by "levelnumber") and the mission canvas.

The player stands at (0, 10, 1.2) looking north along the main street (x = 0, 12 wide between
the kerbs). The blocks nearest him have fallen to low walls and rubble, so that he sees over
them down the cross street (z 46 to 56); north of it the facades still stand, broken and
burning, and the plaza east of the street (z 58 to 88) is a field of rubble round a burnt-out
bus. A broken-down car stands in the road at z 64, its bonnet up. Everything that stops a shot
stops a walker too: the zombies go round it on the walkable ground. They come for the player at
the door of his building (FiringPost, below the rifle) or for the person they are after.
"""
import math
from dataclasses import dataclass

import region_levels
import town
import zombies
from missions import Person, civilian
from region_levels import Barrel, Tough
from scene_json import box, component, obj, ref

LEVELS = 9
CAMPAIGN = "destroyedcity"
PLAYER_POSITION = (0, 10.0, 1.2)
POST_ROOF = 8.4                  # the floor the player stands on
FIRING_POST = "City/FiringPost"  # the ground at his building's door
FIRING_POST_AT = (0, 0, 2.2)
STREET_HALF_WIDTH = 6.0
PAVEMENT = 2.0
CROSS_STREET = (46.0, 56.0)      # its south and north kerbs
CAR = (3.2, 0.0, 64.0)           # the broken-down car, facing north
# The car's seats, in its own frame: driver, front passenger, the child behind the driver.
SEATS = [(-0.42, 0.16, 0.3), (0.42, 0.16, 0.3), (-0.4, 0.16, -0.85)]
SKY_HORIZON = "#D08A5E"
FIRE_EVERY = 1.9  # seconds between puffs of smoke over a large fire


@dataclass
class Zombie:
    """A zombie starting at `at`. It goes for the person of the level named `goal`, or for the
    player when none is named; one not `awake` lingers until the shooting starts."""
    name: str
    at: tuple
    goal: str = None
    awake: bool = True
    reach: float = None
    boss: bool = False


@dataclass
class Passenger:
    """A protected person sitting in the broken-down car, in seat `seat` (SEATS)."""
    name: str
    seat: int


def walker(name, at, yaw, escape, safe):
    """A protected person standing at `at`; when the shooting starts he runs along `escape` and
    leaves the scene within 3 units of `safe`."""
    return civilian(name, at=at, yaw=yaw, path=[at] + escape, goal=safe)


LEVEL_CONTENT = {
    # Three zombies stand by the burnt car against the west kerb, heedless; the first shot
    # wakes the others, and they come for the player.
    1: [Zombie("Zombie1", (-4.8, 0, 31.0), awake=False),
        Zombie("Zombie2", (-4.6, 0, 35.2), awake=False),
        Zombie("Zombie3", (-3.4, 0, 37.4), awake=False)],
    # A man waits on the cross street's east side; a zombie shambles towards him from the west.
    2: [walker("Man", (10, 0, 51), 250, [(24, 0, 51.5), (31, 0, 52), (24, 0, 52.5)],
               (29, 0, 52)),
        Zombie("Zombie", (-26, 0, 50), goal="Man")],
    # Three zombies have seen the player and come up the street.
    3: [Zombie("Zombie1", (-2.0, 0, 39)),
        Zombie("Zombie2", (2.5, 0, 39)),
        Zombie("Zombie3", (4.5, 0, 32))],
    # A man stranded in the west cross street, a zombie closing in from either end; when the
    # shooting starts he runs for the alley behind the block north of him.
    4: [walker("Man", (-12, 0, 51), 160, [(-17.5, 0, 53.5), (-21.5, 0, 58), (-21.5, 0, 70),
                                         (-21, 0, 58), (-17, 0, 53)],
               (-21.5, 0, 67)),
        Zombie("ZombieWest", (-36, 0, 50.5), goal="Man"),
        Zombie("ZombieEast", (13, 0, 50), goal="Man")],
    # A herd comes down the street past a fuel barrel by the crossing.
    5: [Zombie("Zombie1", (-3.4, 0, 74)),
        Zombie("Zombie2", (-0.8, 0, 75.5)),
        Zombie("Zombie3", (1.0, 0, 73.6)),
        Zombie("Zombie4", (-2.2, 0, 77.4)),
        Zombie("Zombie5", (0.2, 0, 78)),
        Barrel("FuelBarrel", (3.6, 0, 48),
               nearby=["Zombie1", "Zombie2", "Zombie3", "Zombie4", "Zombie5"], radius=8)],
    # Two men at the mouth of an alley on the east pavement, zombies coming at them from up and
    # down the street and across it; when the shooting starts they run down the alley.
    6: [walker("Man1", (7.0, 0, 28.4), 270, [(12, 0, 28.8), (23, 0, 29), (12, 0, 29.2)],
               (21.5, 0, 29)),
        walker("Man2", (7.3, 0, 30.0), 250, [(12, 0, 29.4), (23.5, 0, 29.2), (12, 0, 29.6)],
               (22, 0, 29.2)),
        Zombie("Zombie1", (4.0, 0, 52), goal="Man1"),
        Zombie("Zombie2", (-5, 0, 40), goal="Man2"),
        Zombie("Zombie3", (4.5, 0, 9), goal="Man1"),
        Zombie("Zombie4", (-5.5, 0, 17), goal="Man2")],
    # A family in the broken-down car, zombies closing in on it from three sides. They go for
    # the father and the son, whose doors face the street's open side.
    7: [Passenger("Father", 0), Passenger("Mother", 1), Passenger("Son", 2),
        Zombie("Zombie1", (-2.5, 0, 86), goal="Father", reach=1.5),
        Zombie("Zombie2", (16, 0, 56), goal="Son", reach=1.5),
        Zombie("Zombie3", (-17, 0, 51.5), goal="Son", reach=1.5),
        Zombie("Zombie4", (5.5, 0, 88), goal="Father", reach=1.5)],
    # Three zombies over a barrel by the crossing, three more coming down the street past
    # another.
    8: [Zombie("Zombie1", (-4.6, 0, 51.5), awake=False),
        Zombie("Zombie2", (-1.6, 0, 52.4), awake=False),
        Zombie("Zombie3", (-3.6, 0, 48.4), awake=False),
        Zombie("Zombie4", (-0.6, 0, 98)),
        Zombie("Zombie5", (1.6, 0, 100)),
        Zombie("Zombie6", (-2.0, 0, 101.5)),
        Barrel("Barrel1", (-3, 0, 50.2),
               nearby=[f"Zombie{i}" for i in range(1, 7)], radius=7),
        Barrel("Barrel2", (2.6, 0, 84),
               nearby=[f"Zombie{i}" for i in range(1, 7)], radius=7)],
    # The boss comes down the street; it takes three bullets.
    9: [Zombie("Boss", (-2.5, 0, 74), boss=True),
        Tough("Boss", 3)],
}


# --- The city ---------------------------------------------------------------------------------

def obstacle(name, center, size, colour, primitive="box", rotation=None):
    """Scenery that stops shots and walkers."""
    described = box(name, center, size, colour, primitive=primitive, navObstacle=True)
    if rotation:
        described["rotation"] = list(rotation)
    return described


def decoration(name, center, size, colour, primitive="box", rotation=None, **look):
    """A drawn piece that stops nothing."""
    described = box(name, center, size, colour, primitive=primitive, solid=False)
    described["components"][0]["fields"].update(look)
    if rotation:
        described["rotation"] = list(rotation)
    return described


def dusk():
    """A low sun behind the player's left shoulder under a sky going from ember to night, and a
    smoky haze that swallows the far blocks."""
    return obj("Environment", [component("DirectionalLight", intensity=0.8, color="#FFB27A",
                                         shadows=True),
                               component("RenderSettings", fog=True, fogStart=45, fogEnd=280,
                                         fogColor="#8E6A5A", ambientColor="#5A5470", sky=True,
                                         skyHorizon=SKY_HORIZON, skyZenith="#2A2C50",
                                         sunColor="#FFB070", sunSize=4.0)],
               rotation=(30, 35, 0))


def streets():
    north = 150.0
    length = north - 1.0
    kerb = STREET_HALF_WIDTH + PAVEMENT / 2
    south, north_kerb = CROSS_STREET
    pavements = [box(f"Pavement{side}{part}", (sign * kerb, 0.04, (start + end) / 2),
                     (PAVEMENT, 0.08, end - start), "#6E6A64", solid=False)
                 for side, sign in (("West", -1), ("East", 1))
                 for part, start, end in (("South", 1.0, south), ("North", north_kerb, north))]
    return [box("Ground", (0, -0.5, 70), (220, 1, 240), "#4A4640", walkable=True),
            town.patterned(box("MainStreet", (0, 0.01, 1 + length / 2),
                               (2 * STREET_HALF_WIDTH - 0.1, 0.02, length), "#34332F", solid=False),
                           "road"),
            town.patterned(box("CrossStreet", (0, 0.03, (south + north_kerb) / 2),
                               (150, 0.02, north_kerb - south), "#34332F", solid=False), "road"),
            *pavements,
            # Cracks and scorch across the tarmac.
            *[decoration(f"Scorch{i}", (x, 0.045, z), (w, 0.01, d), "#1E1C1A", rotation=(0, a, 0))
              for i, (x, z, w, d, a) in enumerate([(-1.5, 22, 3.5, 2.2, 20), (3, 58, 2.6, 4, -30),
                                                    (-3, 90, 4.2, 2.5, 10), (2, 118, 3, 3, 45)])]]


def firing_post():
    """The gutted building the player shoots from: its upper storey is gone but for broken wall
    stumps at the back and sides, and its door opens on the street below the rifle."""
    top = POST_ROOF
    return obj("FiringPostBuilding", children=[
        town.patterned(obstacle("Block", (0, top / 2, -4.5), (14, top, 11), "#6A625A"),
                       "facade"),
        box("Floor", (0, top + 0.1, -4.5), (14.2, 0.2, 11.2), "#4C4640", solid=False),
        box("WallBack", (0, top + 1.4, -9.8), (14, 2.6, 0.4), "#625A52"),
        box("WallWest", (-6.8, top + 0.9, -5.5), (0.4, 1.8, 8), "#625A52"),
        box("WallEast", (6.8, top + 0.6, -3.5), (0.4, 1.2, 5), "#625A52"),
        box("Parapet", (-3.5, top + 0.35, 0.8), (6, 0.5, 0.4), "#5A524A", solid=False),
        decoration("Door", (0, 1.2, 1.02), (2.2, 2.4, 0.05), "#141210"),
        decoration("Scorched", (3.5, 6.0, 1.02), (4, 2.4, 0.04), "#2A2420")])


# Ruined blocks along the main street: side (-1 west, +1 east), the z of their south and
# north ends, width across, the height left standing and its colour. The near blocks have
# fallen to stumps of wall round their rubble, so that the rifle sees over them into the cross
# street; the far ones still stand, broken.
RUINS = [
    (-1, 6, 18, 10, 3.2, "#7A7268"), (-1, 20, 32, 12, 3.0, "#6E6860"),
    (-1, 58, 72, 10, 14, "#6E6862"), (-1, 74, 90, 12, 9, "#625C56"),
    (-1, 94, 110, 10, 18, "#6A625A"), (-1, 114, 132, 12, 11, "#5E5852"),
    (1, 6, 18, 10, 3.6, "#766E64"), (1, 20, 27, 12, 2.6, "#6C665E"),
    (1, 31, 44, 10, 2.6, "#7A7268"), (1, 90, 106, 12, 12, "#66605A"),
    (1, 110, 132, 12, 16, "#706A62"),
]
STUMP = 5.0  # lower than this a block has fallen to a stump
# Teeth of broken wall along a ruin's top, as (share of its length, width share, height).
TEETH = [(0.15, 0.18, 1.6), (0.42, 0.12, 2.6), (0.7, 0.2, 1.1), (0.9, 0.1, 2.0)]
# A stump's wall along the street, as (share of its length where a piece starts, where it
# ends, share of the height left).
STUMP_WALL = [(0.0, 0.3, 1.0), (0.42, 0.62, 0.75), (0.75, 1.0, 0.9)]
RUBBLE_SHADES = ["#7A7268", "#5E564E", "#857C70", "#7A4A3A"]


def ruin(side, south, north, width, height, colour):
    name = f"{'West' if side < 0 else 'East'}Ruin{int(south)}"
    x = side * (STREET_HALF_WIDTH + PAVEMENT + width / 2)
    at = (x, 0, (south + north) / 2)
    build = stump if height < STUMP else standing
    return obj(name, position=at, children=build(side, north - south, width, height, colour))


def stump(side, depth, width, height, colour):
    """What is left of a fallen block: pieces of its street wall and of a side wall round a heap
    of its rubble, strewn with slabs and a bent beam."""
    face = -side * width / 2  # the street side, in the ruin's own frame
    wall = [obstacle(f"Wall{i}",
                     (face + side * 0.25, height * h / 2, (a + b) / 2 * depth - depth / 2),
                     (0.5, height * h, (b - a) * depth), colour)
            for i, (a, b, h) in enumerate(STUMP_WALL)]
    side_wall = obstacle("SideWall", (face + side * width * 0.3, height * 0.35, -depth / 2 + 0.25),
                         (width * 0.6, height * 0.7, 0.5), colour)
    heap = obstacle("Heap", (side * 0.3, 0.6, 0), (width * 0.8, 1.2, depth * 0.85), "#5E5850")
    slabs = [decoration(f"Slab{i}", (side * dx * width, 1.2 + dy, dz * depth), size, shade,
                        rotation=turn)
             for i, ((dx, dy, dz), size, turn, shade) in enumerate(zip(
                 [(-0.1, 0.2, -0.2), (0.15, 0.15, 0.15), (0.0, 0.35, 0.3), (0.2, 0.1, -0.35)],
                 [(2.4, 0.25, 1.8), (1.6, 0.3, 2.2), (1.2, 0.2, 1.2), (1.8, 0.4, 1.0)],
                 [(14, 25, -18), (-20, -40, 12), (28, 70, 6), (8, 15, 24)], RUBBLE_SHADES))]
    beam = decoration("Beam", (side * -0.1 * width, 1.9, 0.05 * depth), (0.14, 0.14, 3.6),
                      "#3A2A22", rotation=(-22, 30, 8))
    return wall + [side_wall, heap, *slabs, beam]


def standing(side, depth, width, height, colour):
    """A block still standing, its north end fallen in: the floors stick out of the break, its
    windows are blown out and blackened, and the wall teeth stand broken over the fallen part."""
    face = -side * (width / 2 + 0.03)  # just in front of the street side
    intact = depth * 0.62
    fallen = depth - intact
    low = height * 0.45
    parts = [
        town.patterned(obstacle("Block", (0, height / 2, -depth / 2 + intact / 2),
                                (width, height, intact), colour), "facade"),
        town.patterned(obstacle("Fallen", (0, low / 2, depth / 2 - fallen / 2),
                                (width, low, fallen), colour), "facade")]
    # Teeth of broken wall are looks only, as the town's parapets are: they neither stop a shot
    # nor hide what the rifle can hit.
    parts += [decoration(f"Tooth{i}", (0, low + h / 2, depth / 2 - fallen * (1 - share)),
                         (width * 0.9, h, fallen * part), colour)
              for i, (share, part, h) in enumerate(TEETH)]
    floors = int(height // 3)
    parts += [decoration(f"FloorEnd{f}", (0, 3.0 * f, -depth / 2 + intact + 0.7),
                         (width * 0.8, 0.25, 1.4), "#4E4842")
              for f in range(2, floors) if 3.0 * f > low]
    # Windows blown out and blackened on the street side, laid over the facade's own windows
    # (3.2 apart along the block from its south end, on floors 3 high): every few of them, in a
    # pattern fixed by the block's size.
    south = -depth / 2
    for bay in range(int(intact // 3.2)):
        parts += blown_window(f"Street{bay}", bay, height, width, (face, south + 3.2 * bay + 1.6),
                              across_z=True)
    # And on its south end, which faces the player.
    for bay in range(int(width // 3.2)):
        parts += blown_window(f"South{bay}", bay, height, depth,
                              (-width / 2 + 3.2 * bay + 1.6, south - 0.03), across_z=False)
    return parts


def blown_window(name, bay, height, salt, at, across_z):
    """Windows of one bay of a facade blown out and blackened above, laid over the facade's own
    windows (3.2 apart, on floors 3 high): every few floors, in a pattern fixed by the block."""
    pieces = []
    for floor in range(1, int(height // 3)):
        if (bay * 7 + floor * 3 + int(salt)) % 5 > 1:
            continue
        for part, y, tall, wide, colour in (("Blown", 1.65, 1.7, 1.9, "#120E0C"),
                                            ("Soot", 2.9, 0.9, 2.3, "#2A2420")):
            size = (0.04, tall, wide) if across_z else (wide, tall, 0.04)
            pieces.append(decoration(f"{part}{name}_{floor}", (at[0], 3.0 * floor + y, at[1]),
                                     size, colour))
    return pieces


def rubble(name, at, size, colour="#6A625A"):
    """A heap of broken masonry: a low mound that stops shots and walkers, with slabs and blocks
    strewn over it."""
    w, h, d = size
    x, _, z = at
    pieces = [decoration(f"Slab{i}", (dx * w, h * dy, dz * d), (w * sw, h * 0.3, d * sd), shade,
                         rotation=(rx, ry, rz))
              for i, (dx, dy, dz, sw, sd, rx, ry, rz, shade) in enumerate([
                  (-0.2, 0.9, 0.1, 0.5, 0.4, 12, 20, -18, "#7A7268"),
                  (0.25, 0.8, -0.2, 0.4, 0.5, -16, -35, 10, "#5E564E"),
                  (0.05, 1.05, 0.25, 0.3, 0.3, 25, 60, 8, "#857C70"),
                  (0.3, 0.55, 0.3, 0.3, 0.25, 8, 10, 30, "#4E4842")])]
    return obj(name, position=(x, 0, z), children=[
        obstacle("Mound", (0, h / 2, 0), (w, h, d), colour), *pieces])


RUBBLE = [("RubbleWestAlley", (-15, 0, 40), (9, 1.4, 7)), ("RubbleWest", (-11, 0, 19.2), (4, 1, 2)),
          ("RubbleEast", (11, 0, 45.2), (5, 1.1, 1.6)), ("RubblePlaza1", (16, 0, 64), (7, 1.8, 6)),
          ("RubblePlaza2", (27, 0, 78), (8, 2.4, 7)), ("RubblePlaza3", (14, 0, 82), (5, 1.2, 4)),
          ("RubbleNorth", (0, 0, 136), (16, 2.6, 4)), ("RubbleCrossEast", (40, 0, 58), (8, 2, 3)),
          ("RubbleCrossWest", (-40, 0, 59), (9, 2.2, 4))]


def burnt_car(name, at, yaw, colour="#2E2824", overturned=False):
    """A burnt-out car: a charred shell on its rims."""
    x, _, z = at
    roll = 180 if overturned else 0
    return obj(name, position=(x, 0, z), rotation=(0, yaw, 0), children=[
        obstacle("Body", (0, 0.65, 0), (1.8, 0.8 if not overturned else 1.3, 4.2), colour),
        decoration("Cabin", (0, 1.3 if not overturned else 0.35, -0.3), (1.6, 0.55, 2.1), "#1A1614",
                   rotation=(0, 0, roll) if overturned else None),
        decoration("Rust", (0.91, 0.7, 0.6), (0.02, 0.4, 1.6), "#5A3A26"),
        *[decoration(f"Rim{i}", (wx, 0.28, wz), (0.5, 0.2, 0.5), "#101010", "cylinder",
                     rotation=(0, 0, 90))
          for i, (wx, wz) in enumerate([(-0.85, 1.3), (0.85, 1.3), (-0.85, -1.3), (0.85, -1.3)])]])


BURNT_CARS = [("BurntCar1", (-7.0, 0, 33.5), 0, False), ("BurntCar2", (-6.9, 0, 13), 184, False),
              ("BurntCar3", (-5.2, 0, 96), 170, False), ("BurntCar4", (4.2, 0, 112), 35, True),
              ("BurntCar5", (-31, 0, 54.6), 80, False)]


def broken_down_car():
    """The family's car, whole but stalled, its bonnet up. A shell of floor, doors, bonnet,
    boot and roof with open windows, so that its seats can be seen into and shot through."""
    paint = "#3A5068"
    return obj("BrokenDownCar", position=CAR, children=[
        obstacle("Floor", (0, 0.1, 0), (1.9, 0.12, 4.4), "#202428"),
        obstacle("DoorsLeft", (-0.92, 0.56, -0.1), (0.06, 0.8, 2.6), paint),
        obstacle("DoorsRight", (0.92, 0.56, -0.1), (0.06, 0.8, 2.6), paint),
        obstacle("Engine", (0, 0.56, 1.7), (1.9, 0.8, 1.0), paint),
        obstacle("Boot", (0, 0.56, -1.75), (1.9, 0.8, 0.9), paint),
        box("Roof", (0, 1.74, -0.2), (1.8, 0.08, 2.4), paint),
        *[decoration(f"Pillar{i}", (side * 0.88, 1.32, pz), (0.06, 0.8, 0.07), paint)
          for i, (side, pz) in enumerate([(-1, 0.95), (1, 0.95), (-1, -0.3), (1, -0.3),
                                          (-1, -1.35), (1, -1.35)])],
        decoration("Bonnet", (0, 1.42, 1.45), (1.8, 0.04, 1.0), paint, rotation=(-62, 0, 0)),
        decoration("HeadlightL", (-0.6, 0.7, 2.21), (0.3, 0.14, 0.02), "#E8E0C0", unlit=True),
        decoration("HeadlightR", (0.6, 0.7, 2.21), (0.3, 0.14, 0.02), "#E8E0C0", unlit=True),
        decoration("TaillightL", (-0.65, 0.75, -2.21), (0.26, 0.12, 0.02), "#C02018", unlit=True),
        decoration("TaillightR", (0.65, 0.75, -2.21), (0.26, 0.12, 0.02), "#C02018", unlit=True),
        *[decoration(f"Wheel{i}", (wx, 0.32, wz), (0.62, 0.24, 0.62), "#121212", "cylinder",
                     rotation=(0, 0, 90))
          for i, (wx, wz) in enumerate([(-0.9, 1.4), (0.9, 1.4), (-0.9, -1.4), (0.9, -1.4)])]])


def bus():
    """The burnt-out bus lying across the plaza."""
    return obj("BurntBus", position=(22, 0, 70), rotation=(0, 62, 0), children=[
        obstacle("Body", (0, 1.5, 0), (2.6, 2.8, 11), "#3A2E26"),
        decoration("Windows", (1.31, 2.1, 0), (0.02, 0.9, 9.5), "#0E0C0A"),
        decoration("Stripe", (1.31, 1.1, 0), (0.02, 0.3, 10), "#6A3A22")])


def fire(name, at, size=1.0, smoke=False):
    """Flames that lick and flicker (the clip "burn" of the fire clips), a glow that faces the
    view and, over a large fire, smoke that rises in puffs."""
    flames = [decoration(f"Flame{i + 1}", (0, 0.45 * h, 0), (0.5 * w, h, 0.5 * w), colour, "cone",
                         unlit=True, castShadows=False)
              for i, (w, h, colour) in enumerate([(1.0, 1.3, "#FF8A1E"), (0.7, 0.9, "#FFC640"),
                                                  (0.6, 0.75, "#FF5A14")])]
    # Each flame's pivot is where the clip moves it; its cone stands on that point.
    pivots = [obj(f"Flame{i + 1}", children=[dict(f, name="Cone")])
              for i, f in enumerate(flames)]
    disc = obj("Disc", [component("MeshRenderer", primitive="cylinder", size=[2.2, 0.02, 2.2],
                                  color="#FF8A3050", unlit=True, transparent=True,
                                  castShadows=False)], rotation=(90, 0, 0))
    children = [*pivots, obj("Glow", [component("BillBoard")], position=(0, 0.6, 0),
                              children=[disc])]
    if smoke:
        children.append(obj("Smoke", [component("IntervalSpawner", copyOf="smoke_puff",
                                                firstAfter=0.4, every=FIRE_EVERY)],
                            position=(0, 1.4, 0), rotation=(-90, 0, 0)))
    described = obj(name, [component("AnimationPlayer", clipSet="fire", defaultClip="burn")],
                    position=at, children=children)
    described["scale"] = [size, size, size]
    return described


FIRES = [("FireBurntCar", (-5.2, 1.0, 96), 1.6, True), ("FireRubble", (-14, 1.4, 40.5), 1.3, False),
         ("FireBus", (21, 2.9, 69), 1.8, True), ("FireWindow1", (-8.4, 8.4, 99), 1.0, False),
         ("FireWindow2", (-8.4, 12.6, 105.5), 0.9, False), ("FireRoof", (9, 16.2, 118), 2.4, True),
         ("FireBarrelDrum", (9.6, 0.9, 58.6), 0.6, False)]


def burning_windows():
    """Window holes in the tall western block lit from within by the fire inside."""
    face = -(STREET_HALF_WIDTH + PAVEMENT) + 0.04
    return [decoration(f"Ember{i}", (face, y, z), (0.04, 1.2, 1.6), "#FF7A2A", unlit=True)
            for i, (y, z) in enumerate([(8.4, 99), (12.6, 105.5), (4.2, 102), (12.6, 97)])]


def oil_drum():
    """A drum someone kept a fire in, at the plaza's corner."""
    return obstacle("OilDrum", (9.6, 0.45, 58.6), (0.8, 0.9, 0.8), "#3A3430", "cylinder")


def skyline():
    """Blocks beyond the streets, dark in the haze: they give the city its depth."""
    return [obj(f"Skyline{i}", children=[
                decoration("Block", (x, h / 2, z), (w, h, d), "#3E3A3C"),
                decoration("Stump", (x - w * 0.3, h + 2, z), (w * 0.3, 4, d * 0.8), "#3E3A3C"),
                decoration("Spike", (x + w * 0.25, h + 1.2, z), (w * 0.12, 2.4, d * 0.5),
                           "#3E3A3C")])
            for i, (x, z, w, h, d) in enumerate([
                (-40, 150, 24, 30, 14), (-8, 170, 20, 42, 16), (26, 160, 22, 26, 12),
                (60, 120, 16, 34, 20), (-62, 96, 14, 22, 24), (52, 40, 14, 16, 18),
                (-56, 30, 16, 18, 14), (8, 190, 30, 50, 18)])]


def broken_lamps():
    kerb = STREET_HALF_WIDTH + 0.6
    lamps = []
    for i, (side, z, lean) in enumerate([(-1, 14, 0), (-1, 80, 0), (1, 96, -40), (1, 120, 0)]):
        lamps.append(obj(f"Lamp{i + 1}", position=(side * kerb, 0, z), rotation=(0, 0, lean),
                         children=[obstacle("Post", (0, 2.2, 0), (0.14, 4.4, 0.14), "#2A2C2E",
                                            "cylinder"),
                                   decoration("Head", (side * -0.4, 4.3, 0), (0.8, 0.12, 0.25),
                                              "#2A2C2E")]))
    return lamps


def city():
    fires = [fire(name, at, size, smoke) for name, at, size, smoke in FIRES]
    return obj("City", children=[
        *streets(), firing_post(), obj("FiringPost", position=FIRING_POST_AT),
        *[ruin(*r) for r in RUINS],
        *[rubble(name, at, size) for name, at, size in RUBBLE],
        *[burnt_car(name, at, yaw, overturned=over) for name, at, yaw, over in BURNT_CARS],
        broken_down_car(), bus(), oil_drum(), *burning_windows(), *broken_lamps(), *skyline(),
        *fires])


# --- The levels -------------------------------------------------------------------------------

def yaw_towards(at, towards):
    return round(math.degrees(math.atan2(towards[0] - at[0], towards[2] - at[2]))) % 360


def seat_position(seat):
    x, y, z = SEATS[seat]
    return (CAR[0] + x, CAR[1] + y, CAR[2] + z)


class LevelBuilder(region_levels.LevelBuilder):
    """A level's root under Levels, with the zombies and the car's passengers."""

    def __init__(self, number, pieces):
        super().__init__(number)
        self.number = number
        # Where each person of the level starts, for the zombies after him to face him.
        self.places = {p.name: p.at for p in pieces if isinstance(p, Person)}
        self.places.update({p.name: seat_position(p.seat) for p in pieces
                            if isinstance(p, Passenger)})
        self.zombies = 0

    def zombie(self, zombie):
        heading = self.places[zombie.goal] if zombie.goal else FIRING_POST_AT
        fields = dict(firingPosition=ref(FIRING_POST),
                      goal=ref(self.path_of(zombie.goal)) if zombie.goal else None,
                      reach=zombie.reach, awake=None if zombie.awake else False)
        # Neighbours wear different clothes, and each level's the same in every run; the boss
        # keeps his coat.
        worn = [] if zombie.boss else zombies.outfit(self.number * 3 + self.zombies)
        self.add(obj(zombie.name, [component("Zombie", **fields), *worn],
                     template="zombie_boss" if zombie.boss else "zombie", position=zombie.at,
                     rotation=(0, yaw_towards(zombie.at, heading), 0)))
        self.zombies += 1

    def passenger(self, passenger):
        self.add(obj(passenger.name, zombies.seat_clothes(passenger.seat), template="passenger",
                     position=seat_position(passenger.seat)))

    def builders(self):
        return {**super().builders(), Zombie: self.zombie, Passenger: self.passenger}


def level_root(number):
    pieces = LEVEL_CONTENT[number]
    builder = LevelBuilder(number, pieces)
    builder.build(pieces)
    return obj(f"Level{number}", children=builder.children, shown=False)


def named(described, name):
    return next(child for child in described["children"] if child["name"] == name)


def city_canvas():
    """The mission canvas whose failed panel offers the board, and whose contract card says
    where a zombie is to be shot."""
    canvas = region_levels.board_return_canvas()
    target = named(named(canvas, "Briefing"), "Target")
    for described in target["components"]:
        if described["class"] == "Label":
            described["fields"]["text"] = "THE DEAD WALK: AIM FOR THE <color=#FF5040>HEAD</color>"
    return canvas


def destroyed_city_scene(sources):
    return region_levels.region_scene(sources, region_levels.RegionScene(
        campaign=CAMPAIGN, scenery=[city()],
        levels=[level_root(n) for n in range(1, LEVELS + 1)],
        player_position=PLAYER_POSITION, environment=dusk(), canvas=city_canvas()))
