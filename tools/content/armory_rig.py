"""The armory's part of the player's rifle in the mission scene.

The rifle mount keeps the rifle's frame, which the rifle clips move, with its bolt and its
points; on the frame sit the rifle display (`WeaponsController`: element 0 the standard rifle,
kept hidden, and rifles 1..9 of the rifle table), the gun-list models (`Player_Controller.Guns`:
entry 0 draws nothing, because the rifle display draws the standard gun) and the eight scope
models. Exactly one rifle is drawn: the gun-list entry in "Gunnum" when it is not entry 0, else
the rifle of "ingamesniper".

Each rifle model carries its own `ScopeController` (its "Sight"), created when the rifle is first
shown: it mounts the scope model of "ingamescope" and shows the rifle's reticle in that scope's
lens, so the scope picture is the drawn rifle's.
"""
import armory_rifles
from scene_json import component, obj, ref

# What the frame keeps of the standard model: the bolt the reload clip works and the points.
FRAME_PIECES = ("Bolt", "MuzzlePoint", "BulletPoint", "ScopePoint")


def scope_picture(reticle, lens):
    """The sprite of the mission's scope picture of `reticle` in the lens of scope model `lens`."""
    return f"scope.{reticle}.{lens}"


def sight(rifle_number, mount_path):
    """The scope controller of a rifle built on table rifle `rifle_number`."""
    lenses = range(len(armory_rifles.SCOPES))
    reticle = armory_rifles.RIFLES[rifle_number]["reticle"]
    return obj("Sight", [component(
        "ScopeController", scopes=[ref(f"{mount_path}/Frame/Scopes/Scope{i}") for i in lenses],
        gpScope=ref("Canvas/ScopePanel", "Image"),
        scopeList=[scope_picture(reticle, i) for i in lenses])])


def rifle_frame(rifle_model, build_part, mount_path):
    """The "Frame" object of the mount at `mount_path`, built from the standard rifle model."""
    (frame,) = rifle_model["parts"]
    kept = [build_part(piece) for piece in frame["children"] if piece["name"] in FRAME_PIECES]
    standard = obj("Standard", children=[build_part(piece) for piece in frame["children"]
                                         if piece["name"] not in FRAME_PIECES])
    rifles = [armory_rifles.rifle_model(n, with_scope=False, shown=False,
                                        extra=[sight(n, mount_path)]) for n in range(1, 10)]
    weapons = obj("Weapons", [component(
        "WeaponsController",
        weapons=[ref(f"{mount_path}/Frame/Weapons/{model['name']}") for model in [standard] + rifles])],
        children=[standard] + rifles)
    guns = obj("Guns", children=[obj("Entry0", shown=False)] + [
        armory_rifles.gun_list_model(entry, with_scope=False,
                                     extra=[sight(armory_rifles.GUN_LIST[entry][5], mount_path)])
        for entry in range(1, len(armory_rifles.GUN_LIST))])
    scopes = [armory_rifles.scope_model(index) for index in range(len(armory_rifles.SCOPES))]
    return obj("Frame", position=frame.get("position"),
               children=kept + [weapons, guns, obj("Scopes", children=scopes)])


def gun_refs(mount_path):
    """`Player_Controller.Guns`: one model per gun-list entry, on the same mount."""
    return [ref(f"{mount_path}/Frame/Guns/Entry0")] + [
        ref(f"{mount_path}/Frame/Guns/Gun{entry}") for entry in range(1, len(armory_rifles.GUN_LIST))]
