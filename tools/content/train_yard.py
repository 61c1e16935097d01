"""The train-yard mission scene (build index 6): the yard seen from the signal tower at its
south end, the player's rig, the level controller marked as playing the train yard, the 15
levels under Levels (Level1 .. Level15, shown by "levelnumber") and the mission canvas.

The tower stands at the south end of the yard (the player at (0, 12.6, 1.2) looking north,
+z). Two tracks run east-west at z 62 and 70; a train of three compartments and a locomotive
stands on the first, its doors on the north side. The tunnel mouth is at the west end of the
tracks, the crane and the containers north-west, the helicopter pad north, the depot with its
flat roof beyond it, and the road comes down from the north-east to the locomotive.
"""
from dataclasses import dataclass

import region_levels
import town
from missions import Marker, Mission, civilian, rifleman, target
from region_levels import Arrival, Barrel, Tough, armed_at
from scene_json import box, component, obj, ref

LEVELS = 15
TRACK_Z = 62.0
FLOOR = 1.0         # a compartment's floor
TRAIN_ROOF = 4.0    # the compartments' roofs
TUNNEL_ROOF = 9.0
DEPOT_ROOF = 8.0
# Compartments: name, x of the centre; the middle one has the hole in its south wall.
COMPARTMENTS = [("CarA", -20.0), ("CarB", -5.0), ("CarC", 10.0)]
CAR_LENGTH = 13.0
CAR_WIDTH = 3.0
HOLE = (1.8, 3.0, 3.0)  # bottom, top and width of the hole in CarB's south wall
DOOR_WIDTH = 1.4
HELICOPTER = (12.0, 105.0)
ROAD_X = 30.0
CRATES_WORK = (5.0, 0, 88.4)  # where the terrorist of the crates stands at work


@dataclass
class Truck:
    """The truck that drives down the road to the train with a red barrel on its bed."""
    path: list
    speed: float
    goal: tuple


@dataclass
class Drones:
    """Drones flying their own closed paths over the yard."""
    paths: list


LEVEL_CONTENT = {
    # A sniper walks the depot's roof edge, looking over the yard.
    1: Mission("THE SNIPER", [
        rifleman("Sniper", "walking", path=[(-14, DEPOT_ROOF, 110.5), (-2, DEPOT_ROOF, 110.5)]),
    ]),
    # Two armed men on the depot's roof aim down at the yard.
    2: Mission("THE SHOOTER", [
        armed_at("Shooter1", (-12, DEPOT_ROOF, 111), 190),
        armed_at("Shooter2", (-4, DEPOT_ROOF, 111), 170),
    ]),
    # Two thugs fire their revolvers in the open yard, at the people by the depot.
    3: Mission("THE LOCAL THUGS", [
        Marker("Public", (-8, 1, 110)),
        armed_at("Thug1", (-3, 0, 93), 340, "shoot", looking="Public"),
        armed_at("Thug2", (3, 0, 94), 320, "shoot", looking="Public"),
    ]),
    # A terrorist paces the middle compartment, seen through the hole in its wall.
    4: Mission("THROUGH THE HOLE", [
        target("Terrorist", path=[(-6.2, FLOOR, 62.2), (-3.8, FLOOR, 62.2)]),
    ]),
    # The weapon expert walks from the containers to the middle compartment's door.
    5: Mission("THE WEAPON EXPERT", [
        target("Expert", path=[(-12, 0, 96), (-7, 0, 80), (-5, 0, 64.4), (-12, 0, 96)]),
        Arrival("Expert", (-5, 0, 64.4)),
    ]),
    # A terrorist walks east across the yard, the man he holds as a shield a step ahead of
    # him on the tower's side, towards the road.
    6: Mission("HOSTAGE SITUATION", [
        # The paths are the same loop, the shield's moved a step ahead and towards the tower,
        # so that the two keep together; the way back is well apart from the way out.
        target("Terrorist", path=[(-2, 0, 92), (22, 0, 92), (22, 0, 98), (-2, 0, 98)]),
        civilian("Hostage", "walking", path=[(-1.4, 0, 91.4), (22.6, 0, 91.4), (22.6, 0, 97.4),
                                             (-1.4, 0, 97.4)]),
        Arrival("Terrorist", (22, 0, 92), radius=1.5),
    ]),
    # The truck with the red barrel drives down the road to the locomotive.
    7: Mission("BOMBS ON WHEELS", [
        Truck(path=[(ROAD_X, 0, 150), (ROAD_X, 0, 66), (ROAD_X + 2, 0, 150)], speed=3,
              goal=(ROAD_X, 0, 67)),
    ]),
    # Three drones search the yard.
    8: Mission("KILLER DRONES", [
        Drones([[(-20, 10, 90), (-6, 12, 104), (6, 10, 92), (-8, 9, 80)],
                [(8, 11, 84), (22, 13, 96), (30, 11, 84), (18, 10, 74)],
                [(-32, 12, 100), (-18, 14, 116), (-6, 12, 108), (-22, 11, 94)]]),
    ]),
    # A patrol of three walks down the yard towards the tower, east of the depot.
    9: Mission("THE UNEXPECTED PETROL", [
        rifleman("Patrol1", "walking", path=[(2, 0, 124), (2, 0, 88), (2.5, 0, 124)]),
        rifleman("Patrol2", "walking", path=[(5, 0, 127), (5, 0, 91), (5.5, 0, 127)]),
        rifleman("Patrol3", "walking", path=[(8, 0, 124), (8, 0, 88), (8.5, 0, 124)]),
    ]),
    # The mechanic goes into the third compartment, looks round and leaves for the road.
    10: Mission("THE TRAIN MECHANIC", [
        target("Mechanic", path=[(20, 0, 92), (10, 0, 66), (10, 0, 64.4), (10, FLOOR, 62),
                                 (7, FLOOR, 62), (10, FLOOR, 62.2), (10, 0, 64.6), (6, 0, 70),
                                 (4, 0, 86)]),
        Arrival("Mechanic", (4, 0, 86), radius=1.5),
    ]),
    # A terrorist works at the explosive crates in the open yard.
    11: Mission("THE EXPLOSIVE CRATES", [
        target("Terrorist", "work", at=CRATES_WORK, yaw=0),
    ]),
    # A soldier walks from the depot to the helicopter's door.
    12: Mission("THE HELICOPTOR", [
        # A runner with somewhere to go: the alarm hurries him on instead of stopping him.
        rifleman("Soldier", "walking", "runner", goal=(HELICOPTER[0] - 1.6, 0, HELICOPTER[1]),
                 path=[(-2, 0, 116), (6, 0, 108), (HELICOPTER[0] - 1.6, 0, HELICOPTER[1]),
                       (-2, 0, 116)]),
        Arrival("Soldier", (HELICOPTER[0] - 1.6, 0, HELICOPTER[1])),
    ]),
    # A barrel of explosives on the third compartment's roof, and the soldier guarding it.
    13: Mission("THE TRAIN", [
        armed_at("Guard", (8, TRAIN_ROOF, 62), 180),
        Barrel("Bomb", (11, TRAIN_ROOF, 62), nearby=["Guard"]),
    ]),
    # Two snipers lie in wait on the tunnel's roof.
    14: Mission("THE SNIPERS", [
        armed_at("Sniper1", (-41, TUNNEL_ROOF, 60), 150),
        armed_at("Sniper2", (-44, TUNNEL_ROOF, 71), 140),
    ]),
    # The boss runs round the containers and the crane; three bullets bring him down.
    15: Mission("THE BOSS", [
        target("Boss", "running", path=[(-24, 0, 78), (-4, 0, 77), (-2, 0, 92), (-26, 0, 94)]),
        Tough("Boss", 3),
    ]),
}


# --- The yard ---------------------------------------------------------------------------------

def compartment(name, x, with_hole):
    """A compartment: floor, roof, end walls, a south wall facing the tower (with the hole in
    the middle one) and a north wall with its door in the middle."""
    half = CAR_LENGTH / 2
    south = TRACK_Z - CAR_WIDTH / 2
    north = TRACK_Z + CAR_WIDTH / 2
    height = TRAIN_ROOF - FLOOR
    colour = "#7A2E2E"
    parts = [box("Floor", (x, FLOOR - 0.2, TRACK_Z), (CAR_LENGTH, 0.4, CAR_WIDTH), "#3A3A3A"),
             box("Roof", (x, TRAIN_ROOF - 0.1, TRACK_Z), (CAR_LENGTH + 0.2, 0.2, CAR_WIDTH + 0.2),
                 "#5A5A5A"),
             box("WestEnd", (x - half, FLOOR + height / 2, TRACK_Z), (0.2, height, CAR_WIDTH),
                 colour),
             box("EastEnd", (x + half, FLOOR + height / 2, TRACK_Z), (0.2, height, CAR_WIDTH),
                 colour)]
    if with_hole:
        bottom, top, width = HOLE
        side = (CAR_LENGTH - width) / 2
        parts += [
            box("SouthWest", (x - half + side / 2, FLOOR + height / 2, south), (side, height, 0.2),
                colour),
            box("SouthEast", (x + half - side / 2, FLOOR + height / 2, south), (side, height, 0.2),
                colour),
            box("BelowHole", (x, (FLOOR + bottom) / 2, south), (width, bottom - FLOOR, 0.2),
                colour),
            box("AboveHole", (x, (top + TRAIN_ROOF) / 2, south), (width, TRAIN_ROOF - top, 0.2),
                colour)]
    else:
        parts.append(box("South", (x, FLOOR + height / 2, south), (CAR_LENGTH, height, 0.2),
                         colour))
        parts += [box(f"Window{i}", (x - half + 1.6 + 2.4 * i, 2.5, south - 0.11),
                      (1.4, 0.9, 0.02), "#20303C", solid=False) for i in range(5)]
    side = (CAR_LENGTH - DOOR_WIDTH) / 2
    parts += [box("NorthWest", (x - half + side / 2, FLOOR + height / 2, north), (side, height, 0.2),
                  colour),
              box("NorthEast", (x + half - side / 2, FLOOR + height / 2, north), (side, height, 0.2),
                  colour),
              box("Step", (x, 0.4, north + 0.5), (DOOR_WIDTH, 0.2, 0.8), "#3A3A3A")]
    wheels = [box(f"Bogie{i}", (x + dx, 0.4, TRACK_Z), (2.4, 0.8, 2.4), "#1E1E1E", solid=False)
              for i, dx in enumerate((-half + 2, half - 2))]
    return obj(name, children=parts + wheels)


def train():
    loco_x = 25.0
    locomotive = obj("Locomotive", children=[
        box("Body", (loco_x, 2.3, TRACK_Z), (12, 3.4, CAR_WIDTH), "#2E4A7A"),
        box("Cab", (loco_x + 4, 4.6, TRACK_Z), (4, 1.2, CAR_WIDTH), "#2E4A7A"),
        box("Funnel", (loco_x - 4, 4.6, TRACK_Z), (0.8, 1.2, 0.8), "#222222", primitive="cylinder")])
    return obj("Train", children=[compartment(name, x, name == "CarB")
                                  for name, x in COMPARTMENTS] + [locomotive])


def tracks():
    rails = []
    for track, z in (("Track1", TRACK_Z), ("Track2", TRACK_Z + 8)):
        rails += [box(f"{track}Bed", (-5, 0.05, z), (110, 0.1, 3.2), "#4A4038", solid=False),
                  box(f"{track}RailS", (-5, 0.2, z - 0.75), (110, 0.15, 0.1), "#9A9A9A",
                      solid=False),
                  box(f"{track}RailN", (-5, 0.2, z + 0.75), (110, 0.15, 0.1), "#9A9A9A",
                      solid=False)]
    return rails


def tunnel():
    """The tunnel mouth at the west end of the tracks: two walls and a roof the snipers use."""
    return obj("Tunnel", children=[
        box("SouthWall", (-46, TUNNEL_ROOF / 2, 57.5), (14, TUNNEL_ROOF, 1.5), "#6A6460"),
        box("NorthWall", (-46, TUNNEL_ROOF / 2, 74.5), (14, TUNNEL_ROOF, 1.5), "#6A6460"),
        box("Roof", (-46, TUNNEL_ROOF - 0.5, 66), (14, 1, 18.5), "#57524E"),
        box("Dark", (-52.5, 4, 66), (0.4, 8, 15.5), "#0C0C0C", solid=False),
        box("Hill", (-62, 10, 66), (20, 20, 40), "#4E5A40")])


def crane():
    return obj("Crane", children=[
        box("LegWest", (-34, 8, 90), (1, 16, 1), "#D8A020"),
        box("LegEast", (-24, 8, 90), (1, 16, 1), "#D8A020"),
        box("Beam", (-29, 16.5, 90), (12, 1, 1.2), "#D8A020"),
        box("Cable", (-27, 12.5, 90), (0.1, 7, 0.1), "#202020", solid=False),
        box("Hook", (-27, 8.8, 90), (0.6, 0.6, 0.6), "#303030")])


def containers():
    colours = ["#2E6E9E", "#9E3E2E", "#3E8E4E", "#C08A2A", "#6E4E8E"]
    stacks = [(-20, 83, 0), (-13.5, 83, 0), (-7, 83, 0), (-20, 83, 1), (-13.5, 83, 1),
              (-26, 78, 0)]
    boxes = [box(f"Container{i + 1}", (x, 1.3 + 2.6 * level, z), (6, 2.6, 2.5),
                 colours[i % len(colours)])
             for i, (x, z, level) in enumerate(stacks)]
    x, _, z = CRATES_WORK
    crates = [box(f"Crate{i + 1}", (x + dx, 0.5, z + 1.2), (1, 1, 1), "#8A6A3A")
              for i, dx in enumerate((-1.0, 0.2, 1.0))]
    return obj("Containers", children=boxes + crates)


def helicopter():
    x, z = HELICOPTER
    return obj("HelicopterPad", children=[
        box("Pad", (x, 0.05, z), (10, 0.1, 10), "#4A4A4A", primitive="cylinder", solid=False),
        box("Mark", (x, 0.11, z), (3, 0.02, 0.6), "#E0E0E0", solid=False),
        box("Body", (x, 1.4, z), (2.4, 2.2, 5), "#3C5A3C"),
        box("Tail", (x, 1.9, z + 4.5), (0.5, 0.5, 5), "#3C5A3C"),
        box("Rotor", (x, 2.7, z), (0.3, 0.08, 10), "#202020", solid=False),
        box("Skids", (x, 0.2, z), (2.6, 0.2, 4), "#202020", solid=False)])


def depot():
    return obj("Depot", children=[
        box("Building", (-8, DEPOT_ROOF / 2, 116), (18, DEPOT_ROOF, 10), "#8A7A6A"),
        box("Parapet", (-8, DEPOT_ROOF + 0.3, 110.9), (18, 0.6, 0.2), "#6A5A4A")])


def road():
    return [box("Road", (ROAD_X + 1, 0.02, 108), (7, 0.04, 90), town.ROAD_COLOUR, solid=False),
            box("Crossing", (ROAD_X + 1, 0.03, 66), (7, 0.05, 12), "#6A6A6A", solid=False)]


def yard():
    ground = box("Ground", (0, -0.5, 80), (200, 1, 220), "#5E5A4E")
    tower = [box("SignalTower", (0, 5.5, -4), (12, 11, 10), "#7A6A5A"),
             box("TowerParapet", (0, 11.5, 0.8), (12, 1, 0.4), "#6A5A4A")]
    return obj("Yard", children=[ground, *tower, *tracks(), train(), tunnel(), crane(),
                                 containers(), helicopter(), depot(), *road()])


# --- The levels -------------------------------------------------------------------------------

class LevelBuilder(region_levels.LevelBuilder):
    """Builds a level's root under Levels, with the train yard's own pieces."""

    def truck(self, truck):
        path = ref(self.waypoints("Truck", truck.path))
        barrel = self.barrel_object("Barrel", (0, 1.3, -1.2))
        truck_path = self.path_of("Truck")
        # Only the barrel stops a shot: the truck's own parts let rays through to it.
        body = [box("Cab", (0, 1.4, 2.2), (2.4, 2.2, 1.8), "#C8C8C0", solid=False),
                box("Bed", (0, 1.0, -1), (2.4, 0.4, 4.4), "#5A5A5A", solid=False),
                *[box(f"Wheel{i}", (dx, 0.45, dz), (0.9, 0.9, 0.4), "#151515",
                      primitive="cylinder", solid=False)
                  for i, (dx, dz) in enumerate([(-1.2, 2), (1.2, 2), (-1.2, -2), (1.2, -2)])]]
        self.add(obj("Truck", [component("BezierMover", waypointscontainer=path,
                                         speed=truck.speed)],
                     position=truck.path[0], children=body + [barrel]))
        goal = self.add(obj("TruckGoal", position=truck.goal))
        self.add(obj("BarrelBlast", [component(
            "ExplosiveBarrel", barrel=ref(truck_path + "/Barrel", "CharacterGenericHandler"),
            vehicle=ref(truck_path, "BezierMover"))]))
        self.add(obj("TruckArrival", [component(
            "ArrivalFailure", traveller=ref(truck_path), destination=ref(goal), radius=2.0,
            stopper=ref(truck_path + "/Barrel", "CharacterGenericHandler"),
            reason="BOMB EXPLODED")]))

    def drones(self, drones):
        for i, points in enumerate(drones.paths):
            name = f"Drone{i + 1}"
            path = ref(self.waypoints(name, points))
            drone_path = self.path_of(name)
            rotors = [obj(f"Rotor{j + 1}", [component("MeshRenderer", size=[1.0, 0.04, 0.12],
                                                      color="#101010")],
                          position=(dx, 0.28, dz))
                      for j, (dx, dz) in enumerate([(-0.6, -0.6), (0.6, -0.6), (-0.6, 0.6),
                                                    (0.6, 0.6)])]
            body = obj("Frame", children=[
                obj("Body", [component("MeshRenderer", size=[0.8, 0.3, 0.8], color="#2A2A30"),
                             component("BoxCollider", size=[1.6, 0.5, 1.6])], tag="body"),
                obj("Eye", [component("MeshRenderer", primitive="sphere", size=[0.25, 0.25, 0.25],
                                      color="#FF3020", unlit=True)], position=(0, -0.15, 0.4)),
                *rotors])
            self.add(obj(name, [
                component("CharacterGenericHandler", characterClass=0, releventState="",
                          thisRagdoll="explosion"),
                component("BezierMover", waypointscontainer=path, speed=2.5),
                component("Drone", body=ref(drone_path + "/Frame"),
                          rotors=[ref(f"{drone_path}/Frame/Rotor{j + 1}") for j in range(4)])],
                position=points[0], children=[body]))

    def builders(self):
        return {**super().builders(), Truck: self.truck, Drones: self.drones}


def level_root(number):
    builder = LevelBuilder(number)
    builder.build(LEVEL_CONTENT[number].pieces)
    return obj(f"Level{number}", children=builder.children, shown=False)


def train_yard_scene(sources):
    return region_levels.region_scene(sources, region_levels.RegionScene(
        campaign="trainyard", scenery=[yard()],
        levels=[level_root(n) for n in range(1, LEVELS + 1)]))
