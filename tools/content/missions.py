"""The 21 chapter-one missions, one table entry per mission number, and the small builders
that turn an entry into the mission's root object under Levels.

Every mission agrees with the game's fixed tables for its number: its targets are the persons
the completion check waits for (listed in order as missionNChar or missionNChar1..k), and the
riflemen among them shoot back where the mission has return fire. Positions are in the town's
space (see town.py): the player's rifle is at (0, 12.6, 1.2) looking north along +z.
"""
from dataclasses import dataclass, field

from scene_json import box, component, obj, ref

# Background people who wander the busy streets; `--wanderers off` leaves them out (for a
# build of the game that has no wanderer class).
WANDERERS = True

# What a shooting rifleman turns to face: the player's view.
PLAYER_VIEW = "Player/View"
WANDERER_SHIRTS = ["#A04848", "#4878A0", "#C0A050", "#6A8A5A", "#806090", "#B07040"]


@dataclass
class Person:
    """A target (template "person" or "rifleman") or a protected person ("civilian")."""
    kind: str
    name: str
    state: str
    at: tuple = None      # where he stands when he has no path
    yaw: float = 0
    path: list = None     # waypoints; he starts on the first
    goal: object = None   # his destination: a point, or the name of a Marker of the mission
    soldier: str = None   # riflemen: "runner" or "stopper"
    shown: bool = True
    phone: bool = False   # a phone in his right hand ("the terrorist on phone")


@dataclass
class Marker:
    """A named point, such as a destination several targets share."""
    name: str
    at: tuple
    tag: str = None


@dataclass
class Prop:
    """Scenery that belongs to one mission only."""
    name: str
    at: tuple
    size: tuple
    colour: str
    primitive: str = "box"


@dataclass
class CarDrop:
    """A car that drives from `start` to `stop` and lets `passenger` (a hidden Person) out."""
    name: str
    start: tuple
    yaw: float
    stop: tuple
    passenger: str


@dataclass
class CrateJob:
    """The crate target's rule: `worker` walks to the crate, works, then runs on for the
    object tagged "wtf" at `goal`; reaching it loses the mission."""
    worker: str
    crate: tuple
    goal: tuple


@dataclass
class Smoke:
    """A scripted scene event: puffs of smoke from `at`, the first `delay` seconds after the
    mission shows and one every `every` seconds after that, `count` in all."""
    name: str
    at: tuple
    delay: float
    every: float
    count: int


@dataclass
class Crowd:
    """Background people who wander about `centre`."""
    centre: tuple
    count: int
    radius: float = 10


def target(name, state="walking", **place):
    return Person("person", name, state, **place)


def rifleman(name, state="idle", soldier="stopper", **place):
    return Person("rifleman", name, state, soldier=soldier, **place)


def civilian(name, state="idle", **place):
    return Person("civilian", name, state, **place)


def hostage(name, at, yaw, escape, safe):
    """A kneeling civilian held by the targets; in the chaos he runs along `escape` and leaves
    the scene when he comes within 3 units of `safe`."""
    return Person("civilian", name, "hostage", at=at, yaw=yaw, path=[at] + escape, goal=safe)


@dataclass
class Mission:
    name: str  # what the mission board calls it; for the reader
    pieces: list = field(default_factory=list)

    def targets(self):
        return [p for p in self.pieces if isinstance(p, Person) and p.kind != "civilian"]


# Heights people stand at: the low roofs, the tall roofs' front edges, the factory.
SHOP_ROOF = 4.4         # the west shops at z 26 and 42
EAST_SHOP_ROOF = 3.4    # the east shop at z 42
WAREHOUSE_ROOF = 6.4    # west z 106 and east z 122
WEST_HOUSE_ROOF = 10.4  # west z 10
TALL_ROOF = 18.4        # east z 10, 26, 106 and west z 122
PLATFORM = 4.2          # the boiler platform in the yard
BOILER_TOP = 7.0
HALL_ROOF = 12.0

MISSIONS = {
    # The terrorist walks up the east side of the street, on the phone, to his next target.
    1: Mission("FINAL CALL", [
        target("Terrorist", path=[(3, 0, 50), (3.5, 0, 104), (1.5, 0, 50)], goal=(3.45, 0, 98),
               phone=True),
        Crowd((-2, 0, 56), 4),
    ]),
    # The man walks from the street into the factory yard, to the boilers.
    2: Mission("BOILERS PART 1", [
        target("Worker", path=[(-6, 0, 45), (-6, 0, 66), (-21.5, 0, 88), (-14, 0, 98.9),
                               (-7, 0, 98.9), (-7.5, 0, 80)],
               goal=(-19, 0, 84.4)),
    ]),
    # Two men stand at the road block; the one on watch walks to the barrier and opens fire.
    3: Mission("THREE ARMED TERRORISTS", [
        rifleman("Gunman1", at=(-2, 0, 43), yaw=180),
        rifleman("Gunman2", at=(4.5, 0, 44), yaw=200),
        rifleman("Gunman3", "walking", path=[(1, 0, 48), (1, 0, 77.5), (1.5, 0, 48)],
                 goal=(1, 0, 73)),
    ]),
    # He sets his bomb at the crate by the boilers, then runs for the boiler's valve.
    4: Mission("BOILER BOMB", [
        target("EvilMan", path=[(-9, 0, 66), (-16, 0, 82), (-24, 0, 93), (-14, 0, 95),
                                (-9, 0, 70)], goal=(-16, 0, 82)),
        CrateJob("EvilMan", crate=(-16.2, 0.5, 83.1), goal=(-21.6, 0.7, 89.7)),
    ]),
    # The pocket picker runs north up the street; the two he robbed stand at the crossing.
    5: Mission("POCKETPICKER", [
        target("PocketPicker", "running", path=[(1, 0, 57), (1, 0, 128), (3, 0, 128)],
               goal=(1, 0, 122)),
        civilian("RobbedLady", at=(-6, 0, 51), yaw=60, path=[(-6, 0, 51), (-6, 0, 26)],
                 goal=(-6, 0, 34)),
        civilian("RobbedMan", at=(6, 0, 59), yaw=300, path=[(6, 0, 59), (6, 0, 84)],
                 goal=(6, 0, 76)),
        Crowd((2, 0, 54), 4),
    ]),
    # Three armed men patrol north up the street to the barrier line.
    6: Mission("GANGSTERS  PATROLLING", [
        Marker("BarrierLine", (0, 0, 72)),
        rifleman("Gangster1", "walking", "runner",
                 path=[(-0.9, 0, 30), (-0.9, 0, 73.5), (-0.4, 0, 30)], goal="BarrierLine"),
        rifleman("Gangster2", "walking", path=[(0, 0, 34), (0, 0, 73.5), (0.5, 0, 34)],
                 goal="BarrierLine"),
        rifleman("Gangster3", "walking", "runner",
                 path=[(2.5, 0, 44.5), (1.5, 0, 73.5), (3, 0, 44.5)], goal="BarrierLine"),
        Crowd((0, 0, 58), 4),
    ]),
    # Two snipers cross the low roofs to the edges they will fire from.
    7: Mission("INVASION", [
        rifleman("Sniper1", "walking", path=[(-20, SHOP_ROOF, 47), (-14, SHOP_ROOF, 47),
                                             (-11, SHOP_ROOF, 44), (-17, SHOP_ROOF, 42),
                                             (-7.5, SHOP_ROOF, 37)],
                 goal=(-8.7, SHOP_ROOF, 37.6)),
        rifleman("Sniper2", "walking", path=[(-16.5, WAREHOUSE_ROOF, 111.5), (-9, WAREHOUSE_ROOF, 111.5),
                                             (-16.5, WAREHOUSE_ROOF, 107), (-16, WAREHOUSE_ROOF, 102),
                                             (-7.8, WAREHOUSE_ROOF, 102)],
                 goal=(-9.4, WAREHOUSE_ROOF, 102)),
    ]),
    # Three sharp shooters take posts round the factory hall and open fire from there.
    8: Mission("RAIDING ON ARMS FACTORY", [
        rifleman("Shooter1", "walking", path=[(-9, 0, 66), (-22, 0, 67.6), (-32, 0, 72.5),
                                              (-24, 0, 66)],
                 goal=(-29.7, 0, 71.4)),
        rifleman("Shooter2", "walking", path=[(-12, 0, 98), (-17, 0, 93), (-23, 0, 92.5),
                                              (-30.9, 0, 92.3), (-29, 0, 86), (-18, 0, 86)],
                 goal=(-30.9, 0, 92.3)),
        rifleman("Shooter3", at=(-24, PLATFORM, 78), yaw=160),
    ]),
    # The agent is driven to the road blocks, gets out and prowls round them.
    9: Mission("SUSPICIOUS AGENT", [
        CarDrop("AgentCar", start=(45, 0, 57.5), yaw=270, stop=(0, 0, 57.5), passenger="Agent"),
        target("Agent", path=[(2, 0, 55), (-1, 0, 46), (5, 0, 44), (5, 0, 38),
                              (-5, 0, 37), (-5, 0, 28), (-1, 0, 34)],
               goal=(-5, 0, 31), shown=False),
        Crowd((-3, 0, 60), 3),
    ]),
    # Three gangsters at the leaking chemical containers.
    10: Mission("CHEMICAL FACTORY", [
        rifleman("Gangster1", at=(-13, 0, 67), yaw=200),
        rifleman("Gangster2", at=(-19.5, 0, 67.5), yaw=160),
        rifleman("Gangster3", "walking", path=[(-10, 0, 95), (-11, 0, 75), (-11.5, 0, 69),
                                               (-15.8, 0, 67.3), (-21, 0, 65), (-27, 0, 68),
                                               (-28, 0, 80)],
                 goal=(-15.8, 0, 67.6)),
        Smoke("Leak", (-21, 2.6, 71), delay=1, every=2.5, count=12),
    ]),
    # He plants the bomb by the containers, then runs for the detonator at the yard gate.
    11: Mission("BOMB PLANTED", [
        target("Terrorist", path=[(-30, 0, 96), (-24.5, 0, 71), (-12, 0, 63), (-10, 0, 72),
                                  (-18, 0, 84), (-31, 0, 87)],
               goal=(-24.94, 0, 73)),
        CrateJob("Terrorist", crate=(-25.2, 0.5, 74.0), goal=(-13.9, 0.7, 64.2)),
    ]),
    # Two snipers hold the boilers: one on the platform, one on the hall's roof.
    12: Mission("SNIPERS HOLD CONTROL", [
        rifleman("Sniper1", at=(-23, PLATFORM, 78.5), yaw=163),
        rifleman("Sniper2", "walking", path=[(-34.8, HALL_ROOF, 70), (-34.8, HALL_ROOF, 94)]),
        Smoke("Steam", (-26, 7.2, 95), delay=0.5, every=3, count=10),
    ]),
    # Three men round a kneeling civilian in the square; the third walks up and opens fire.
    13: Mission("SAVE THE HOSTAGE", [
        hostage("Hostage", at=(14, 0, 83), yaw=200, escape=[(11, 0, 72), (7, 0, 64)],
                safe=(7, 0, 62)),
        rifleman("Gunman1", at=(10.5, 0, 84), yaw=120),
        rifleman("Gunman2", at=(17.5, 0, 84), yaw=240),
        rifleman("Gunman3", "walking", path=[(21, 0, 98), (10, 0, 98), (9, 0, 91), (19, 0, 89),
                                             (14.5, 0, 86.8), (12, 0, 96)],
                 goal=(15.2, 0, 87.1)),
    ]),
    # Two armed men cross the yard for the factory hall's door.
    14: Mission("ATTACK ON FACTORY", [
        Marker("HallEntrance", (-32.5, 0, 82)),
        rifleman("Raider1", "walking", "runner",
                 path=[(-8, 0, 64), (-14, 0, 67.8), (-22, 0, 67.8), (-30.5, 0, 78),
                       (-32.3, 0, 82.5), (-28, 0, 72), (-23, 0, 65), (-12, 0, 65)],
                 goal="HallEntrance"),
        rifleman("Raider2", "walking",
                 path=[(-12, 0, 99), (-20, 0, 88), (-32.5, 0, 82.8), (-30, 0, 78), (-18, 0, 84),
                       (-14, 0, 92)],
                 goal="HallEntrance"),
    ]),
    # The two run out of town up the street, faster than anyone else runs.
    15: Mission("KILL WITH NO MERCY", [
        target("Shooter1", "running", path=[(-1.2, 0, 40), (-1.2, 0, 50), (1.5, 0, 62),
                                            (1.5, 0, 128), (0.2, 0, 128), (0.2, 0, 62),
                                            (-0.3, 0, 50)],
               goal=(1.5, 0, 122)),
        target("Shooter2", "running", path=[(1.2, 0, 28), (1.2, 0, 46), (3, 0, 58), (3, 0, 128),
                                            (0.5, 0, 128), (0.5, 0, 50)],
               goal=(3, 0, 122)),
        Crowd((0, 0, 56), 4),
    ]),
    # The terrorist phones by the fountain while his bodyguard walks round the square.
    16: Mission("FINAL CALL", [
        target("Terrorist", "talking", at=(13, 0, 89), yaw=230, phone=True,
               path=[(13, 0, 89), (12, 0, 80), (7, 0, 68), (10, 0, 63), (13.5, 0, 70),
                     (14.5, 0, 80)]),
        rifleman("Bodyguard", "walking", path=[(9, 0, 78), (16.5, 0, 80), (18, 0, 88), (9, 0, 86)]),
        Crowd((12, 0, 74), 4),
    ]),
    # Four snipers on the roofs: two on the tall roofs' edges, two on the low ones.
    17: Mission("INVASION", [
        rifleman("Sniper1", "walking", path=[(7.8, TALL_ROOF, 101), (7.8, TALL_ROOF, 111)]),
        rifleman("Sniper2", "walking", path=[(-7.8, TALL_ROOF, 117), (-7.8, TALL_ROOF, 127)]),
        rifleman("Sniper3", at=(-9, WAREHOUSE_ROOF, 104), yaw=160),
        rifleman("Sniper4", at=(-10, WEST_HOUSE_ROOF, 14), yaw=140),
    ]),
    # Five armed men hold the crossing and the street north of it.
    18: Mission("ARMED TERRORISTS", [
        rifleman("Terrorist1", at=(-2, 0, 58), yaw=170),
        rifleman("Terrorist2", at=(2, 0, 60), yaw=190),
        rifleman("Terrorist3", "walking", path=[(4, 0, 66), (4, 0, 86), (3, 0, 66)]),
        rifleman("Terrorist4", "walking", path=[(10, 0, 74), (16.5, 0, 80), (12, 0, 90)]),
        rifleman("Terrorist5", at=(-10, 0, 68), yaw=150),
        civilian("Neighbour", at=(-5.5, 0, 62), yaw=120,
                 path=[(-5.5, 0, 62), (-5.5, 0, 24), (-1, 0, 30), (-1, 0, 56)],
                 goal=(-5.5, 0, 27)),
    ]),
    # Three snipers over the boilers: on a boiler, on the platform, on the warehouse roof.
    19: Mission("SNIPERS HOLD CONTROL", [
        rifleman("Sniper1", at=(-26, BOILER_TOP, 90), yaw=165),
        rifleman("Sniper2", "walking", path=[(-27, PLATFORM, 77.5), (-21, PLATFORM, 77.5)]),
        rifleman("Sniper3", "walking", path=[(-16, WAREHOUSE_ROOF, 101), (-8.5, WAREHOUSE_ROOF, 101),
                                             (-8.5, WAREHOUSE_ROOF, 110)]),
    ]),
    # Three men hold a kneeling civilian in the factory yard; their fire is deadly.
    20: Mission("SAVE THE HOSTAGE", [
        hostage("Hostage", at=(-18, 0, 80), yaw=160,
                escape=[(-12, 0, 70), (-5.5, 0, 59), (-16, 0, 64), (-24, 0, 68), (-24, 0, 76)],
                safe=(-5, 0, 57)),
        rifleman("Gunman1", at=(-21.5, 0, 79), yaw=110),
        rifleman("Gunman2", at=(-14.5, 0, 79), yaw=250),
        rifleman("Gunman3", "walking", path=[(-23, 0, 84), (-27, 0, 74), (-24.5, 0, 69)]),
    ]),
    # Two men hold a kneeling civilian in the middle of the street.
    21: Mission("SAVE THE Men", [
        hostage("Hostage", at=(0, 0, 92), yaw=180, escape=[(1, 0, 80), (1, 0, 58), (4, 0, 66)],
                safe=(1, 0, 60)),
        rifleman("Gunman1", at=(-3, 0, 93), yaw=135),
        rifleman("Gunman2", "walking", path=[(3, 0, 94), (3, 0, 88), (1, 0, 97)]),
    ]),
}


# --- Turning an entry into its root object --------------------------------------------------

def completion_field(mission, index, count):
    return f"mission{mission}Char" if count == 1 else f"mission{mission}Char{index + 1}"


def completion_fields():
    """The completion check's reference to every mission's targets."""
    fields = {}
    for number, mission in sorted(MISSIONS.items()):
        targets = mission.targets()
        for index, person in enumerate(targets):
            fields[completion_field(number, index, len(targets))] = ref(
                f"Levels/Mission{number}/{person.name}", "CharacterGenericHandler")
    return fields


class RootBuilder:
    def __init__(self, number):
        self.root = f"Levels/Mission{number}"
        self.children = []

    def path_of(self, name):
        return f"{self.root}/{name}"

    def add(self, described):
        self.children.append(described)
        return self.path_of(described["name"])

    def waypoints(self, owner, points):
        return self.add(obj(owner + "Path", [component("AIWayPoints",
                                                       waypoints=[list(p) for p in points],
                                                       check=False)]))

    def goal_of(self, person):
        if person.goal is None:
            return None
        if isinstance(person.goal, str):
            return ref(self.path_of(person.goal))
        return ref(self.add(obj(person.name + "Goal", position=person.goal)))

    def person(self, person):
        start = person.path[0] if person.path else person.at
        path = ref(self.waypoints(person.name, person.path)) if person.path else None
        goal = self.goal_of(person)
        mover = []
        if path:
            # A person who waits (idle, kneeling) keeps still until his state sets him going.
            mover = [component("BezierMover", waypointscontainer=path)]
            if person.state not in ("walking", "running"):
                mover[0]["enabled"] = False
        if person.kind == "civilian":
            behaviour = component("DoNotKillCafcs", currentState=person.state, destination=goal)
        else:
            armed = person.kind == "rifleman"
            behaviour = component("CharacterGenericHandler", releventState=person.state,
                                  soldierType=person.soldier if armed else None,
                                  destination=goal,
                                  lookingDirection=ref(PLAYER_VIEW) if armed else None)
        # His phone is in his hand; the talking pose holds it at his ear.
        carried = [phone()] if person.phone else []
        self.add(obj(person.name, [behaviour] + mover, template=person.kind, position=start,
                     rotation=(0, person.yaw, 0), shown=person.shown, children=carried))

    def marker(self, marker):
        self.add(obj(marker.name, position=marker.at, tag=marker.tag))

    def prop(self, prop):
        self.add(box(prop.name, prop.at, prop.size, prop.colour, primitive=prop.primitive,
                     navObstacle=True))

    def car_drop(self, drop):
        stop = self.add(obj(drop.name + "Stop", position=drop.stop))
        script = component("BossCarScript", stop1=ref(stop),
                           target=ref(self.path_of(drop.passenger)))
        self.add(obj(drop.name, [script], template="car", position=drop.start,
                     rotation=(0, drop.yaw, 0)))

    def crate_job(self, job):
        crate = self.add(box("Crate", job.crate, (1.2, 1.0, 1.2), "#8A6A3A"))
        self.add(obj("Valve", [component("MeshRenderer", primitive="cylinder", size=[0.6, 1.4, 0.6],
                                         color="#C03020")], position=job.goal, tag="wtf"))
        self.add(obj("CrateRule", [component(
            "Mission4", explosion="explosion", crate=ref(crate),
            character=ref(self.path_of(job.worker), "CharacterGenericHandler"))],
            position=job.crate))

    def smoke(self, smoke):
        source = self.path_of(smoke.name)
        puffs = [obj(f"Puff{i + 1}", [component(
            "OnEnableScript", DelayTime=smoke.delay + i * smoke.every,
            InvokeFunc=[{"target": ref(source, "ParticleEmitter"), "call": "Emit"}])])
            for i in range(smoke.count)]
        self.add(obj(smoke.name, [component("ParticleEmitter", preset="smoke", emitOnShow=False)],
                     position=smoke.at, rotation=(-90, 0, 0), children=puffs))

    def crowd(self, crowd, first_index):
        for i in range(crowd.count):
            # Spread round the centre on a fixed pattern, so the file stays the same.
            offset = ((i % 3 - 1) * 2.5, 0, (i // 3 - crowd.count // 6) * 3.0)
            shirt = WANDERER_SHIRTS[(first_index + i) % len(WANDERER_SHIRTS)]
            at = tuple(c + o for c, o in zip(crowd.centre, offset))
            self.add(obj(f"Passerby{first_index + i + 1}", [
                component("Characters_AI", wanderRadius=crowd.radius),
                {"path": "Pelvis/Torso", "class": "MeshRenderer", "fields": {"color": shirt}}],
                template="wanderer", position=at, rotation=(0, (i * 77) % 360, 0)))


def phone():
    """A phone in the right hand, in the lower arm's frame (the hand at its end)."""
    return obj("Phone", [component("MeshRenderer", size=[0.07, 0.13, 0.03], color="#15181C"),
                         component("HeldProp", part="Pelvis/Torso/UpperArm.R/LowerArm.R")],
               position=(0, -0.31, 0.05))


def tutorial():
    hints = "Canvas/Tutorial"
    return obj("Tutorial", [component("TutorialScript", tutorial=ref(hints),
                                      draggingUi=ref(hints + "/DragHint"),
                                      zoomUi=ref(hints + "/ZoomHint"), AimUi=ref(hints + "/AimHint"),
                                      shootUi=ref(hints + "/ShootHint"))])


def mission_root(number, wanderers):
    builder = RootBuilder(number)
    if number == 1:
        builder.add(tutorial())
    passersby = 0
    for piece in MISSIONS.get(number, Mission("")).pieces:
        if isinstance(piece, Person):
            builder.person(piece)
        elif isinstance(piece, Marker):
            builder.marker(piece)
        elif isinstance(piece, Prop):
            builder.prop(piece)
        elif isinstance(piece, CarDrop):
            builder.car_drop(piece)
        elif isinstance(piece, CrateJob):
            builder.crate_job(piece)
        elif isinstance(piece, Smoke):
            builder.smoke(piece)
        elif isinstance(piece, Crowd) and wanderers:
            builder.crowd(piece, passersby)
            passersby += piece.count
    return obj(f"Mission{number}", children=builder.children, shown=False)
