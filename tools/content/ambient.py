"""What keeps the town alive between the shots: fans turning on the low roofs, vents on the
factory hall, a wind turbine on the skyline, a flag on the hall's roof, street lamps whose glow
faces the player, smoke from the chimney, steam from the hall's roof and welding sparks at its
door. None of it stops a shot or stands in anyone's way; the small pieces carry no collider, and
the lamp posts and the flag pole stand where no path runs. Everything stands where the rooftop
sees it: the tall blocks near the player hide much of the town's east side.

Roof heights come from the town's own table, so the props stay on the roofs when the blocks
change.
"""
from scene_json import box, component, obj
from town import BLOCK_DEPTH, HOUSE_BLOCKS, PAVEMENT, STREET_HALF_WIDTH, obstacle

METAL = "#8A9096"
DARK_METAL = "#4A4E52"


def roof_top(side, z):
    """Where the roof of the block on `side` centred at `z` is, as (x of its middle, height)."""
    for block_side, block_z, width, height, _ in HOUSE_BLOCKS:
        if (block_side, block_z) == (side, z):
            return side * (STREET_HALF_WIDTH + PAVEMENT + width / 2), height + 0.4
    raise KeyError(f"no block at side {side}, z {z}")


def decoration(name, center, size, colour, primitive="box", **look):
    """A drawn piece that stops nothing."""
    described = box(name, center, size, colour, primitive=primitive, solid=False)
    described["components"][0]["fields"].update(look)
    return described


def roof_fan(name, at):
    """A rooftop cooling unit whose fan turns about the vertical at 100 degrees a second."""
    blades = obj("Blades", [component("Rotate")], position=(0, 0.95, 0), children=[
        decoration("Blade1", (0, 0, 0), (1.1, 0.04, 0.18), DARK_METAL),
        decoration("Blade2", (0, 0, 0), (0.18, 0.04, 1.1), DARK_METAL)])
    return obj(name, position=at, children=[
        decoration("Housing", (0, 0.45, 0), (1.4, 0.9, 1.4), METAL), blades])


def roof_vent(name, at):
    """A turbine vent: its cowl turns on a short pipe."""
    cowl = obj("Cowl", [component("Rotate")], position=(0, 0.9, 0), children=[
        decoration("Cap", (0, 0, 0), (0.7, 0.45, 0.7), METAL, "cylinder"),
        decoration("Fin", (0, 0, 0), (0.8, 0.3, 0.08), DARK_METAL)])
    return obj(name, position=at, children=[
        decoration("Pipe", (0, 0.35, 0), (0.35, 0.7, 0.35), DARK_METAL, "cylinder"), cowl])


def wind_turbine(name, at, height=34):
    """A tall turbine beyond the town whose three blades turn slowly about the hub, which
    faces the player."""
    blades = [obj(f"Blade{i + 1}", rotation=(0, 0, 120 * i), children=[
        decoration("Vane", (0, 5.5, 0), (0.7, 11, 0.25), "#E8E8E4")]) for i in range(3)]
    rotor = obj("Rotor", [component("rotatinGuns")], position=(0, 0, 1.8), children=blades)
    hub = obj("Nacelle", position=(0, height, 0), rotation=(0, 180, 0), children=[
        decoration("Housing", (0, 0, 0), (1.4, 1.4, 3.2), "#D8D8D4"), rotor])
    return obj(name, position=at, children=[
        decoration("Tower", (0, height / 2, 0), (1.4, height, 1.4), "#D0D0CC", "cylinder"), hub])


def flag(name, at, height=9):
    """A flag on a pole, waving at a pace of its own."""
    def cloth(index, colour, child=None):
        return obj(f"Cloth{index}", position=(0.7 if index > 1 else 0.1, 0, 0),
                   children=[decoration("Piece", (0.35, 0, 0), (0.7, 1.1, 0.03), colour)] +
                   ([child] if child else []))
    flown = obj("Flag", [component("AnimationPlayer", clipSet="flag", defaultClip="wave"),
                         component("Red_animSpeedRandomizer", minSpeed=0.8, maxSpeed=1.3)],
                position=(0, height - 0.7, 0),
                children=[cloth(1, "#C03028", cloth(2, "#F0F0F0", cloth(3, "#2848A0")))])
    return obj(name, position=at, children=[
        obstacle("Pole", (0, height / 2, 0), (0.15, height, 0.15), "#D0D0D0", "cylinder"), flown])


def street_lamp(name, at):
    """A lamp post whose glow is a disc that always faces the view."""
    # A flat cylinder, turned so that its round face looks back along the view.
    disc = obj("Disc", [component("MeshRenderer", primitive="cylinder", size=[0.9, 0.02, 0.9],
                                  color="#FFE8A060", unlit=True, transparent=True,
                                  castShadows=False)], rotation=(90, 0, 0))
    glow = obj("Glow", [component("BillBoard")], position=(0, 4.6, 0), children=[disc])
    return obj(name, position=at, children=[
        obstacle("Post", (0, 2.25, 0), (0.15, 4.5, 0.15), "#303436", "cylinder"),
        decoration("Lamp", (0, 4.6, 0), (0.35, 0.25, 0.35), "#FFF0C0", unlit=True), glow])


def emitter(name, at, copy_of, first_after, every):
    """A scene emitter that places a short-lived copy of `copy_of` every `every` seconds."""
    return obj(name, [component("IntervalSpawner", copyOf=copy_of, firstAfter=first_after,
                                every=every)], position=at, rotation=(-90, 0, 0))


def town_ambience():
    west_shop_x, west_shop_roof = roof_top(-1, 26)
    house_x, house_roof = roof_top(-1, 10)
    kerb = STREET_HALF_WIDTH + 1.3
    return obj("Ambience", children=[
        roof_fan("ShopFan1", (west_shop_x + 2.5, west_shop_roof, 24.5)),
        roof_fan("ShopFan2", (west_shop_x + 2, west_shop_roof, 29)),
        roof_fan("HouseFan", (house_x - 2, house_roof, 8)),
        roof_vent("HallVent1", (-44, 12, 72)),
        roof_vent("HallVent2", (-44, 12, 84)),
        roof_vent("HallVent3", (-47, 12, 94)),
        wind_turbine("WindTurbine", (34, 0, 150)),
        flag("HallFlag", (-36, 12, 66)),
        *[street_lamp(f"StreetLamp{i + 1}", (side * kerb, 0, z))
          for i, (side, z) in enumerate([(-1, 16), (1, 16), (1, 88), (-1, 106), (1, 106)])],
        emitter("ChimneySmoke", (-50, 26.2, 96), "smoke_puff", first_after=0.3, every=1.6),
        emitter("HallSteam", (-40, 12.3, 78), "steam_puff", first_after=1.1, every=2.4),
        emitter("WeldingSparks", (-33.6, 4.2, 86.5), "sparks_puff", first_after=0.7,
                every=1.3)])


def puff(name, preset, ending):
    """A burst of particles that goes of itself: `ending` is its self-destroying behaviour."""
    return obj(name, [component("ParticleEmitter", preset=preset), ending])


def puff_templates():
    """Template name -> description, for the emitters above."""
    return {
        # The smoke lasts up to 3 s, so the puff waits for its last particle.
        "smoke_puff": puff("SmokePuff", "smoke", component("Red_destroyThisTimed",
                                                           destroyTime=3.2)),
        "steam_puff": puff("SteamPuff", "smoke", component("Red_destroyThisTimed",
                                                           destroyTime=3.2)),
        # Sparks are gone within half a second.
        "sparks_puff": puff("SparksPuff", "sparks", component("Effect_AutoDestruct")),
    }
