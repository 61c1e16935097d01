"""Where the drawn primitives of a described object lie, as the game places them: the box round
them (to seat a model on a stand) and their mirror images in a floor (the reflection a
polished floor shows). Positions, Euler angles (degrees, applied Z, then X, then Y, Y up, Z
forward) and scales as in the scene files; a mesh fills the box of its `size` about its
`center`.
"""
import math


def _multiply(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def _apply(m, p):
    return [sum(m[i][k] * p[k] for k in range(3)) + m[i][3] for i in range(3)]


def _identity():
    return [[1.0 if i == j else 0.0 for j in range(4)] for i in range(4)]


def translation(p):
    m = _identity()
    for i in range(3):
        m[i][3] = p[i]
    return m


def _scaling(s):
    m = _identity()
    for i in range(3):
        m[i][i] = s[i]
    return m


def rotation(degrees):
    """The matrix of Euler angles: Ry * Rx * Rz."""
    x, y, z = (math.radians(d) for d in degrees)
    rx = [[1, 0, 0, 0], [0, math.cos(x), -math.sin(x), 0], [0, math.sin(x), math.cos(x), 0],
          [0, 0, 0, 1]]
    ry = [[math.cos(y), 0, math.sin(y), 0], [0, 1, 0, 0], [-math.sin(y), 0, math.cos(y), 0],
          [0, 0, 0, 1]]
    rz = [[math.cos(z), -math.sin(z), 0, 0], [math.sin(z), math.cos(z), 0, 0], [0, 0, 1, 0],
          [0, 0, 0, 1]]
    return _multiply(ry, _multiply(rx, rz))


def euler(m):
    """Euler angles of the rotation part of `m` (columns of length 1), as the game reads them."""
    sin_x = max(-1.0, min(1.0, -m[1][2]))
    x = math.asin(sin_x)
    if abs(sin_x) < 0.99999:
        y = math.atan2(m[0][2], m[2][2])
        z = math.atan2(m[1][0], m[1][1])
    else:
        y, z = math.atan2(-m[2][0], m[0][0]), 0.0
    return [round(math.degrees(a), 4) % 360 for a in (x, y, z)]


def local_matrix(description):
    scale = description.get("scale", [1, 1, 1])
    return _multiply(translation(description.get("position") or [0, 0, 0]),
                     _multiply(rotation(description.get("rotation") or [0, 0, 0]),
                               _scaling(scale)))


def meshes(description, parent=None, skip=()):
    """(shape matrix, mesh fields) of every mesh under `description`, placed by `parent` and
    the object's own transform; subtrees named in `skip` are left out."""
    world = _multiply(parent or _identity(), local_matrix(description))
    for comp in description.get("components", []):
        if comp["class"] == "MeshRenderer":
            fields = comp.get("fields", {})
            shape = _multiply(world, _multiply(translation(fields.get("center") or [0, 0, 0]),
                                               _scaling(fields.get("size", [1, 1, 1]))))
            yield shape, fields
    for child in description.get("children", []):
        if child["name"] not in skip:
            yield from meshes(child, world, skip)


def bounds(description, parent=None, skip=()):
    """The box (lowest corner, highest corner) round every mesh under `description`."""
    low, high = [math.inf] * 3, [-math.inf] * 3
    for shape, _ in meshes(description, parent, skip):
        for corner in ((x, y, z) for x in (-0.5, 0.5) for y in (-0.5, 0.5) for z in (-0.5, 0.5)):
            p = _apply(shape, corner)
            low = [min(a, b) for a, b in zip(low, p)]
            high = [max(a, b) for a, b in zip(high, p)]
    return low, high


def place(m, p):
    """The point `p` moved by the matrix `m`."""
    return _apply(m, p)


def inverse_rigid(m):
    """The inverse of a turn, a uniform scale and a move."""
    scale = math.sqrt(sum(m[i][0] ** 2 for i in range(3)))
    turn_back = [[m[j][i] / (scale * scale) for j in range(3)] for i in range(3)]
    inverse = _identity()
    for i in range(3):
        inverse[i][:3] = turn_back[i]
        inverse[i][3] = -sum(turn_back[i][k] * m[k][3] for k in range(3))
    return inverse


def mirrored(description, floor_y, parent=None):
    """The meshes under `description` (placed by `parent`) mirrored in the floor at height
    `floor_y`, as objects for `description` itself to hold. Each image is turned, not flipped,
    so that its faces still face out: boxes, spheres, cylinders and capsules are their own
    mirror images across their middle, and a cone's image is the cone turned over."""
    mirror = _multiply(translation([0, 2 * floor_y, 0]), _scaling([1, -1, 1]))
    into_frame = inverse_rigid(_multiply(parent or _identity(), local_matrix(description)))
    images = []
    for i, (shape, fields) in enumerate(meshes(description, parent)):
        flip = [[1, 0, 0, 0], [0, -1, 0, 0], [0, 0, -1, 0], [0, 0, 0, 1]]  # half a turn about x
        image = _multiply(into_frame, _multiply(mirror, _multiply(shape, _scaling([1, -1, 1]))))
        if fields.get("primitive") == "cone":
            image = _multiply(image, flip)
        size = [math.sqrt(sum(image[r][c] ** 2 for r in range(3))) for c in range(3)]
        turn = [[image[r][c] / size[c] for c in range(3)] + [0] for r in range(3)] + [[0, 0, 0, 1]]
        kept = {k: v for k, v in fields.items() if k not in ("size", "center")}
        images.append({"name": f"Image{i}", "position": [round(image[r][3], 5) for r in range(3)],
                       "rotation": euler(turn),
                       "components": [{"class": "MeshRenderer",
                                       "fields": dict(kept, size=[round(s, 5) for s in size],
                                                      castShadows=False)}]})
    return images
