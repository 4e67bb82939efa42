"""The overlay of the one-time guides "00_Common/Guide", which the first
scene creates and which lives for the whole run: the dim with its cut-out,
the glowing frame round the pointed control, the explanation bubble and a
full-screen panel to tap on."""

from qxlayout import theme
from qxlayout.core import comp, obj, rect
from qxlayout.widgets import image_comp, text

GUIDE = "00_Common/Guide"
FRAME = "00_Common/UI/GuideFrame"


def guide():
    dim = obj("YellowPanel", rect("stretch"),
              [comp("CutoutMask", color="#1B1240B0", padding=15)], active=False)
    frame = obj("Mask", rect("center", size=(300, 160)),
                [image_comp(FRAME, sliced=True),
                 comp("TweenAnimation", animation="scale", to=[1.06, 1.06, 1], duration=0.6,
                      ease="InOutSine", loops=-1, loopType="yoyo")], active=False)
    bubble = obj("Explanation", rect("center", size=(760, 300)),
                 [image_comp(theme.PANEL, sliced=True, gradient=("#FFFFFF", "#FFF4D8")),
                  comp("TweenAnimation", animation="scale", **{"from": [0.8, 0.8, 1]},
                       to=[1, 1, 1], duration=0.35, ease="OutBack")], [
                     text("Text", rect("stretch", offsets=[40, 30, 40, 30]), "", 42,
                          lineSpacing=1.3),
                 ], active=False)
    hand = obj("Hand", rect("center", size=(140, 140)), [], active=False)
    tap = obj("TransparentPanel", rect("stretch"),
              [image_comp(color="#FFFFFF00", raycast=True), comp("Button", colorTint=False)],
              active=False)
    return obj("Guide", None, [comp("Canvas", sortingOrder=850), comp("Guide")],
               [dim, frame, bubble, hand, tap])


def layouts():
    return {"resources/%s.json" % GUIDE: guide()}
