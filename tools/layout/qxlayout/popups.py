"""Popup frames and the touch guards behind them."""

from . import theme
from .core import comp, obj, rect
from .widgets import close_button, image_comp, panel, text

POP_IN = comp("TweenAnimation", animation="scale", **{"from": [0.7, 0.7, 1]}, to=[1, 1, 1],
              duration=0.3, ease="OutBack")


def touch_guard(name, active=False, colour=theme.DIM):
    """A full-screen dim that catches every touch behind a popup."""
    return obj(name, rect("stretch"), [image_comp(color=colour, raycast=True),
                                       comp("Button", colorTint=False)], active=active)


def title_ribbon(title, width, name="top", title_name="Text_title"):
    return obj(name, rect("top", pivot=(0.5, 0.5), pos=(0, -10), size=(width, 130)),
               [image_comp(theme.RIBBON, sliced=True, gradient=theme.RIBBON_COLOURS)],
               [text(title_name, rect("stretch", offsets=[30, 6, 30, 0]), title, 60, theme.WHITE,
                     gradient=("#FFFFFF", "#FFF0C8"))])


def popup_frame(name, components, size, title, children=(), box="Box", exit_button=True,
                active=False, ribbon="top"):
    """A popup: the object `name` (full screen, hidden) holding the panel
    `box` with a title ribbon, a close button "Btn_exit" and the content."""
    w, h = size
    box_children = []
    if title is not None:
        box_children.append(title_ribbon(title, min(w - 120, 720), name=ribbon))
    box_children.extend(children)
    if exit_button:
        box_children.append(close_button())
    box_node = panel(box, rect("center", size=size), box_children)
    box_node["components"] += [comp("CanvasGroup"), POP_IN]
    return obj(name, rect("stretch"), list(components), [box_node], active=active)


def body_text(name, content, top=170, bottom=200, size=46, **extra):
    """The message of a popup, filling the panel between title and buttons."""
    return text(name, rect("stretch", offsets=[70, bottom, 70, top]), content, size,
                lineSpacing=1.25, **extra)
