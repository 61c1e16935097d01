"""What every region's mission scene shares: the pieces of its levels (explosive barrels,
arrival failures, targets that take several hits, shootable things), the builder of a level's
root under Levels, the level controller marked with the campaign it plays, the mission canvas
whose failed panel leads back to the region board, and the scene put together from those.

A region's module gives its scenery, its levels' tables and, where it needs them, builders of
its own pieces (a subclass of LevelBuilder)."""
from dataclasses import dataclass, field

import mission_canvas
import town
from missions import Marker, Person, RootBuilder, rifleman
from scene_json import component, obj, ref


@dataclass
class Barrel:
    """A red explosive barrel standing at `at`; the `nearby` targets within `radius` of it (the
    barrel's own default when none is given) die in its blast, `chain_delay` seconds after it
    goes up (other barrels among them go up in turn)."""
    name: str
    at: tuple
    nearby: list
    chain_delay: float = 0.0
    radius: float = None


@dataclass
class Arrival:
    """The level is lost when `who` comes within `radius` of `at`; the failed panel says
    `reason` (the game's default when None)."""
    who: str
    at: tuple
    radius: float = 1.2
    reason: str = None


@dataclass
class Tough:
    """`who` takes `hits` hits to kill."""
    who: str
    hits: int


def armed_at(name, at, yaw, state="idle", looking=None):
    """A rifleman standing at `at`; `looking` names what he turns to when he shoots (else the
    player's view)."""
    person = rifleman(name, state, at=at, yaw=yaw)
    person.looking = looking
    return person


class LevelBuilder(RootBuilder):
    """Builds a level's root under Levels, with the pieces every region has."""

    def __init__(self, number):
        super().__init__(number)
        self.root = f"Levels/Level{number}"

    def handler_of(self, name):
        return ref(self.path_of(name), "CharacterGenericHandler")

    def armed(self, person):
        self.person(person)
        looking = getattr(person, "looking", None)
        if looking:
            fields = self.children[-1]["components"][0]["fields"]
            fields["lookingDirection"] = ref(self.path_of(looking))

    def target_thing(self, name, at, parts, collider, remains="explosion"):
        """A shootable thing: a target of no class whose remains are `remains`."""
        shape = obj("Body", [component("MeshRenderer", **parts),
                             component(collider[0], **collider[1])], tag="body")
        return obj(name, [component("CharacterGenericHandler", characterClass=0,
                                    releventState="", thisRagdoll=remains)],
                   position=at, children=[shape])

    def barrel_object(self, name, at):
        return self.target_thing(name, at, dict(primitive="cylinder", size=[0.9, 1.2, 0.9],
                                                center=[0, 0.6, 0], color="#C02020"),
                                 ("CapsuleCollider", dict(radius=0.45, height=1.2,
                                                          center=[0, 0.6, 0])))

    def barrel(self, barrel):
        path = self.add(self.barrel_object(barrel.name, barrel.at))
        self.add(obj(barrel.name + "Blast", [component(
            "ExplosiveBarrel", barrel=ref(path, "CharacterGenericHandler"),
            nearby=[self.handler_of(n) for n in barrel.nearby],
            chainDelay=barrel.chain_delay or None, blastRadius=barrel.radius)]))

    def has_placed(self, name):
        return any(c["name"] == name for c in self.children)

    def arrival(self, arrival):
        name = arrival.who + "Goal"
        # A person's own destination is already there, at the same place.
        goal = (self.path_of(name) if self.has_placed(name)
                else self.add(obj(name, position=arrival.at)))
        self.add(obj(arrival.who + "Arrival", [component(
            "ArrivalFailure", traveller=ref(self.path_of(arrival.who)), destination=ref(goal),
            radius=arrival.radius, stopper=self.handler_of(arrival.who),
            reason=arrival.reason)]))

    def tough(self, tough):
        for child in self.children:
            if child["name"] == tough.who:
                child["components"].append(component("ToughTarget", hits=tough.hits))

    def builders(self):
        """Each kind of piece and what adds it to the level; a region's builder extends this
        with its own kinds."""
        return {Person: self.armed, Marker: self.marker, Barrel: self.barrel,
                Arrival: self.arrival, Tough: self.tough}

    def build(self, pieces):
        """Adds each piece by the first of `builders` whose kind it is."""
        builders = self.builders()
        for piece in pieces:
            build = next((b for kind, b in builders.items() if isinstance(piece, kind)), None)
            if build is None:
                raise TypeError(f"no builder for {piece!r}")
            build(piece)


def game_controller(campaign, count, completion=None):
    """The level controller and completion check, set to play the campaign's `count` levels.
    `completion` names, for each level whose win does not count every target of its root,
    the object under Levels/LevelN whose targets it does count."""
    completion = completion or {}
    controller = town.game_controller({})
    levels = [ref(f"Levels/Level{n}") for n in range(1, count + 1)]
    counted = [ref(f"Levels/Level{n}" + (f"/{completion[n]}" if n in completion else ""))
               for n in range(1, count + 1)]
    for described in controller["components"]:
        if described["class"] == "General":
            described["fields"]["levels"] = levels
        if described["class"] == "MissionCompletionScript":
            described["fields"] = {"levels": counted}
    controller["components"].append(component("MissionCampaign", campaign=campaign))
    controller["components"].append(component("BoardReturn"))
    return controller


def without_tutorial(value):
    """The value with every call to chapter one's tutorial left out: the regions have none."""
    if isinstance(value, dict):
        return {key: without_tutorial(item) for key, item in value.items()}
    if isinstance(value, list):
        return [without_tutorial(item) for item in value
                if not (isinstance(item, dict) and item.get("target") == mission_canvas.TUTORIAL)]
    return value


def board_return_canvas():
    """The mission canvas, whose failed panel offers the board instead of the main menu."""
    canvas = without_tutorial(mission_canvas.canvas())
    failed = next(c for c in canvas["children"] if c["name"] == "FailedPanel")
    for child in failed["children"]:
        if child["name"] == "MainMenu":
            child["name"] = "Board"
            for described in child["components"]:
                if described["class"] == "Button":
                    described["fields"]["onTap"] = [
                        {"target": ref("GameController", "BoardReturn"), "call": "BackToBoard"}]
            for grandchild in child["children"]:
                for described in grandchild.get("components", []):
                    if described["class"] == "Label":
                        described["fields"]["text"] = "BOARD"
    return canvas


@dataclass
class RegionScene:
    """A region's mission scene: the campaign its controller plays, its scenery (objects at the
    top of the scene), its level roots and where the player's rifle stands."""
    campaign: str
    scenery: list
    levels: list
    completion: dict = field(default_factory=dict)
    player_position: tuple = town.PLAYER_POSITION
    environment: dict = None
    canvas: dict = None  # the board-return canvas when None


def region_scene(sources, scene):
    rig = town.player_rig(sources)
    rig["position"] = list(scene.player_position)
    return {"objects": [
        scene.environment or town.environment(),
        game_controller(scene.campaign, len(scene.levels), scene.completion),
        rig,
        *town.fixed_markers(),
        *scene.scenery,
        obj("Levels", children=scene.levels),
        mission_canvas.marks_canvas(),
        scene.canvas or board_return_canvas()]}
