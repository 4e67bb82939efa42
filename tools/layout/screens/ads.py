"""The page of our test advert network (src/platform/ads): a full-screen
advert of our own art with its kind badge, countdown and close button. The
page is built over everything else and takes every touch."""

from qxlayout import theme
from qxlayout.core import comp, obj, rect
from qxlayout.widgets import image, image_comp, panel, text

PAGE = "00_Common/TestAdPage"
BACKDROP = "00_Common/Ad/Backdrop"
PRODUCT = "00_Common/Ad/Product"


def pill(name, r, text_name, size, colour):
    return obj(name, r, [image_comp(theme.PILL, color=colour, sliced=True)], [
        text(text_name, rect("stretch", offsets=[24, 0, 24, 0]), "", size, theme.WHITE)])


def card():
    return panel("Card", rect("center", pos=(0, 60), size=(900, 1180)), [
        image("Glow", rect("top", pos=(0, -90), size=(760, 760), pivot=(0.5, 1)), theme.GLOW,
              color="#FFE7F6"),
        image("Image_product", rect("top", pos=(0, -130), size=(680, 680), pivot=(0.5, 1)), PRODUCT,
              preserveAspect=True),
        text("Text_title", rect("bottom", pos=(0, 300), size=(820, 110), pivot=(0.5, 0)),
             "반짝반짝 블록 선물 상자", 70, theme.INK, gradient=("#7257E0", "#4A3B8F")),
        text("Text_body", rect("bottom", pos=(0, 110), size=(820, 180), pivot=(0.5, 0)),
             "매일 새로운 퍼즐과 선물이 가득!\nQX 블록 퍼즐에서 만나요", 46, theme.INK_SOFT,
             lineSpacing=1.25),
    ])


def close_button():
    """The round close button; no game component, the network is below the game."""
    return obj("Btn_close", rect("top-right", pos=(-90, -110), size=(130, 130)),
               [image_comp(theme.CLOSE, raycast=True), comp("Button", colorTint=False)])


def test_ad_page():
    return obj("TestAdPage", None,
               [comp("Canvas", sortingOrder=1000)], [
                   image("Backdrop", rect("stretch"), BACKDROP, raycast=True),
                   pill("Badge", rect("top-left", pos=(60, -110), size=(300, 96), pivot=(0, 0.5)),
                        "Text_kind", 44, "#2A1D6AB0"),
                   card(),
                   pill("Countdown", rect("bottom", pos=(0, 170), size=(760, 120), pivot=(0.5, 0.5)),
                        "Text_countdown", 50, "#2A1D6AD8"),
                   text("Text_network", rect("bottom", pos=(0, 70), size=(900, 60), pivot=(0.5, 0.5)),
                        "QX 테스트 광고 네트워크", 36, "#FFFFFFC0"),
                   close_button(),
               ])


def layouts():
    return {"resources/%s.json" % PAGE: test_ad_page()}
