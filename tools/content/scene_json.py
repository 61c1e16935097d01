"""Small builders for the scene-file JSON: objects, components, references, boxes."""


def component(class_name, **fields):
    """A component description; fields with the value None are left out."""
    described = {"class": class_name}
    kept = {name: value for name, value in fields.items() if value is not None}
    if kept:
        described["fields"] = kept
    return described


def obj(name, components=(), children=(), position=None, rotation=None, tag=None,
        shown=True, template=None):
    """An object description; a template name places a copy of that template."""
    described = {}
    if template:
        described["template"] = template
    described["name"] = name
    if tag:
        described["tag"] = tag
    if not shown:
        described["shown"] = False
    if position is not None:
        described["position"] = list(position)
    if rotation is not None:
        described["rotation"] = list(rotation)
    if components:
        described["components"] = list(components)
    if children:
        described["children"] = list(children)
    return described


def ref(path, class_name=None):
    """A reference to the object at `path`, or to its component of `class_name`."""
    return f"@{path}:{class_name}" if class_name else f"@{path}"


def box(name, center, size, colour, primitive="box", solid=True, tag=None, **collider_fields):
    """A drawn primitive; a solid one also stops rays (a box or an upright capsule collider)."""
    components = [component("MeshRenderer", primitive=primitive, size=list(size), color=colour)]
    if solid and primitive == "box":
        components.append(component("BoxCollider", size=list(size), **collider_fields))
    elif solid:
        components.append(component("CapsuleCollider", radius=size[0] / 2, height=size[1],
                                    **collider_fields))
    return obj(name, components, position=center, tag=tag)
