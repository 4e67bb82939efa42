"""The first-run tutorial's templates: the manager with its overlay (a
dimming panel, a full-screen touch catcher, the guide bubble, the blinking
go-on text and the pointing hand; the bubble is the common panel with a
tail of its own) and the translucent hint piece that glides
into the board's hole."""

from qxlayout import theme
from qxlayout.board import sprite_renderer
from qxlayout.core import comp, obj, rect
from qxlayout.widgets import button, image, image_comp, text, text_comp

MANAGER = "01_Tutorial/TutorialManager"
INDICATOR_BLOCK = "01_Tutorial/02_IndicatorBlock"
HAND = "01_Tutorial/Hand"
BUBBLE_TAIL = "01_Tutorial/BubbleTail"
HAND_SIZE = (165, 210)
FINGERTIP_PIVOT = (92 / 220, 1 - 14 / 280)


def guide():
    """The bubble; its pivot is the tail's tip, which the manager places just
    above the offered piece."""
    return obj("Guide", rect("center", pivot=(0.5, 0), size=(860, 190)), [], [
        image("Tail", rect("bottom", pivot=(0.5, 0), pos=(0, 0), size=(96, 80)), BUBBLE_TAIL),
        obj("Bubble", rect("stretch", offsets=[0, 40, 0, 0]),
            [image_comp(theme.PANEL, sliced=True, gradient=(theme.CREAM_TOP, theme.CREAM_BOTTOM))]),
        text("Text_guide", rect("stretch", offsets=[36, 52, 36, 12]), "", 46, theme.INK),
    ])


def go_next():
    return obj("text_goNext", rect("bottom", pivot=(0.5, 0), pos=(0, 60), size=(1000, 90)),
               [text_comp("블록을 꾹 눌러서 옮겨 보세요", 48, theme.WHITE,
                          gradient=("#FFFFFF", "#FFF1B8"))], active=False)


def obj_inactive(node):
    node["active"] = False
    return node


def manager():
    canvas = obj("TutorialCanvas", None, [comp("Canvas", sortingOrder=600)], [
        obj("colorPanel", rect("stretch"), [image_comp(color=theme.DIM, raycast=True)], active=False),
        obj("touchScreen", rect("stretch"), [image_comp(color="#FFFFFF00", raycast=True),
                                              comp("Button", colorTint=False)], active=False),
        guide(),
        go_next(),
        obj_inactive(button("btn_goHome", rect("bottom-left", pivot=(0, 0), pos=(40, 40), size=(300, 130)),
                            "로비로", "purple", 52)),
        obj("02_IndicatorTouchEffect", rect("center", size=(200, 200)), [image_comp(theme.GLOW)],
            active=False),
        obj("Indicator", rect("center", pivot=FINGERTIP_PIVOT, size=HAND_SIZE),
            [image_comp(HAND), comp("TutorialContent_SetIndicator")], active=False),
    ])
    return obj("TutorialManager", None, [comp("TutorialManager")], [canvas])


def indicator_block():
    return obj("02_IndicatorBlock", None, [sprite_renderer(60, "#FFFFFF80")])


def layouts():
    return {
        "resources/%s.json" % MANAGER: manager(),
        "resources/%s.json" % INDICATOR_BLOCK: indicator_block(),
    }
