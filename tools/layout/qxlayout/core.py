"""Plain layout nodes: objects with a rect or a transform, components and
children, template instances with overrides, and the deterministic writer."""

import json
import os


def rect(anchors=None, pos=None, size=None, pivot=None, offsets=None, **extra):
    """A RectTransform. `anchors` is a preset name ("center", "stretch",
    "top-stretch", ...); `offsets` are left, bottom, right, top insets."""
    r = {}
    if anchors:
        r["anchors"] = anchors
    if pivot is not None:
        r["pivot"] = list(pivot)
    if pos is not None:
        r["pos"] = list(pos)
    if size is not None:
        r["size"] = list(size)
    if offsets is not None:
        r["offsets"] = list(offsets)
    r.update(extra)
    return r


def obj(name, rect=None, components=(), children=(), active=True, transform=None):
    node = {"name": name}
    if not active:
        node["active"] = False
    if rect is not None:
        node["rect"] = rect
    if transform is not None:
        node["transform"] = transform
    if components:
        node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def comp(type_name, **fields):
    c = {"type": type_name}
    c.update(fields)
    return c


def instance(template, name=None, rect=None, active=None, overrides=None, children=()):
    """An instance of a stored template. `overrides` maps child paths ("" for
    the root) to {"active", "rect", "components": {Type: {field: value}}}."""
    node = {"template": template}
    if name:
        node["name"] = name
    if active is not None:
        node["active"] = active
    if rect is not None:
        node["rect"] = rect
    if overrides:
        node["overrides"] = overrides
    if children:
        node["children"] = list(children)
    return node


def set_text(text, **fields):
    """An override that changes a child's Text."""
    values = {"text": text}
    values.update(fields)
    return {"components": {"Text": values}}


def scene(name, objects):
    return {"name": name, "objects": list(objects)}


def dump(doc):
    return json.dumps(doc, ensure_ascii=False, indent=1) + "\n"


def write_all(layouts, root):
    """Writes {relative path: document} under `root`; returns the paths."""
    written = []
    for rel, doc in sorted(layouts.items()):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(dump(doc))
        written.append(rel)
    return written
