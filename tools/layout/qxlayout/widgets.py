"""Widgets in the game's look: texts, images, glossy buttons, counters, list
rows, tabs and toggles. Each returns one layout node."""

from . import theme
from .core import comp, obj, rect


def text_comp(content, size, color=theme.INK, align="middleCenter", font=theme.FONT_ROUND,
              gradient=None, **extra):
    c = comp("Text", text=content, size=size, color=color, alignment=align, font=font,
             raycastTarget=False)
    if gradient:
        c["gradientTop"], c["gradientBottom"] = gradient
    c.update(extra)
    return c


def text(name, r, content, size, color=theme.INK, **extra):
    return obj(name, r, [text_comp(content, size, color, **extra)])


def image_comp(sprite=None, color=theme.WHITE, sliced=False, gradient=None, raycast=False, **extra):
    c = comp("Image", color=color)
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "sliced"
    if gradient:
        c["gradientTop"], c["gradientBottom"] = gradient
    c["raycastTarget"] = raycast
    c.update(extra)
    return c


def image(name, r, sprite=None, color=theme.WHITE, children=(), **extra):
    return obj(name, r, [image_comp(sprite, color, **extra)], children)


def panel(name, r, children=(), colours=(theme.CREAM_TOP, theme.CREAM_BOTTOM), raycast=True):
    """The soft white panel of popups and cards, with its shadow."""
    return obj(name, r, [image_comp(theme.PANEL, sliced=True, gradient=colours, raycast=raycast)],
               children)


def button(name, r, label, colour="green", label_size=56, sound=None, children=(), onClick=None):
    """A glossy pill button with a white label ("Text") and press feedback."""
    top, bottom = theme.BUTTON_COLOURS[colour]
    button_comp = comp("Button", colorTint=False)
    if onClick:
        button_comp["onClick"] = onClick
    ui_button = comp("UIButton")
    if sound is not None:
        ui_button["sound"] = sound
    kids = [text("Text", rect("stretch", offsets=[20, 8, 20, 4]), label, label_size, theme.WHITE,
                 gradient=("#FFFFFF", "#FFF6E0"))] if label is not None else []
    kids.extend(children)
    return obj(name, r, [image_comp(theme.BUTTON, sliced=True, gradient=(top, bottom), raycast=True),
                         button_comp, ui_button], kids)


def close_button(name="Btn_exit", r=None):
    r = r or rect("top-right", pivot=(0.5, 0.5), pos=(-18, -18), size=(120, 120))
    return obj(name, r, [image_comp(theme.CLOSE, raycast=True), comp("Button", colorTint=False),
                         comp("UIButton")])


def input_field(name, r, placeholder, content_type="standard", limit=20):
    """A text field on a soft pill: "Placeholder" and "Text" inside."""
    return obj(name, r, [
        image_comp(theme.PILL, color="#EDEAFB", sliced=True, raycast=True),
        comp("InputField", textComponent="Text", placeholder="Placeholder", characterLimit=limit,
             contentType=content_type),
    ], [
        text("Placeholder", rect("stretch", offsets=[40, 0, 40, 0]), placeholder, 44, "#A79FCF",
             align="middleLeft", font=theme.FONT_GOTHIC),
        text("Text", rect("stretch", offsets=[40, 0, 40, 0]), "", 44, theme.INK, align="middleLeft",
             font=theme.FONT_GOTHIC),
    ])


def icon(name, r, kind):
    return image(name, r, theme.ICON[kind], preserveAspect=True)


def counter(name, kind, r, value="0", plus=False):
    """A counter of the top bar: an icon on a pill with its number
    ("Text_count"), and optionally a plus button ("Btn_plus")."""
    kids = [
        icon("Icon", rect("left", pivot=(0, 0.5), pos=(-12, 0), size=(100, 100)), kind),
        text("Text_count", rect("stretch", offsets=[92, 0, 78 if plus else 22, 0]), value, 42,
             theme.WHITE, gradient=("#FFFFFF", "#E8E4FF"), wrap=False),
    ]
    if plus:
        kids.append(obj("Btn_plus", rect("right", pos=(-10, 0), size=(64, 64)),
                        [image_comp(theme.PILL, sliced=True, gradient=theme.BUTTON_COLOURS["green"],
                                    raycast=True), comp("Button", colorTint=False), comp("UIButton")],
                        [text("Text", rect("stretch"), "+", 52, theme.WHITE)]))
    return obj(name, r, [image_comp(theme.PILL, color="#2A1D6AA0", sliced=True)], kids)


def list_row(name, r, title, subtitle="", colour="blue"):
    """A row of a list: a panel with a title, a subtitle and a button on the
    right ("Btn_go")."""
    return panel(name, r, [
        text("Text_title", rect("top-stretch", pivot=(0, 1), pos=(0, -24), size=(-300, 60),
                                offsets=None), title, 46, align="middleLeft"),
        text("Text_sub", rect("bottom-stretch", pivot=(0, 0), pos=(0, 24), size=(-300, 50)),
             subtitle, 34, theme.INK_SOFT, align="middleLeft"),
        button("Btn_go", rect("right", pivot=(1, 0.5), pos=(-24, 0), size=(220, 110)), "받기",
               colour, label_size=44),
    ])


def tabs(name, r, labels, selected=0):
    """A row of tabs ("Tab_0", "Tab_1", ...) that switch one another off; the
    chosen one shows its "On" face."""
    width = 1.0 / len(labels)
    kids = []
    for i, label in enumerate(labels):
        kids.append(obj("Tab_%d" % i, rect(anchorMin=[i * width, 0], anchorMax=[(i + 1) * width, 1],
                                           offsets=[6, 0, 6, 0]),
                        [image_comp(theme.BUTTON, sliced=True, gradient=theme.BUTTON_COLOURS["grey"],
                                    raycast=True),
                         comp("Toggle", isOn=i == selected, graphic="On", group="..")],
                        [image("On", rect("stretch"), theme.BUTTON, sliced=True,
                               gradient=theme.BUTTON_COLOURS["purple"]),
                         text("Text", rect("stretch"), label, 44, theme.WHITE)]))
    return obj(name, r, [comp("ToggleGroup")], kids)


def toggle(name, r, label, on=True):
    """A switch with a label: the green "Switch/On" face, knob right, shows
    over the grey one while it is on."""
    return obj(name, r, [comp("Toggle", isOn=on, graphic="Switch/On", targetGraphic="Switch")], [
        text("Text_label", rect("stretch", offsets=[0, 0, 200, 0]), label, 46, align="middleLeft"),
        obj("Switch", rect("right", pivot=(1, 0.5), size=(172, 88)),
            [image_comp(theme.SWITCH_OFF, raycast=True)],
            [image("On", rect("stretch"), theme.SWITCH_ON)]),
    ])
