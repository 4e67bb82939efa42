"""The place list scene "04_PlaceScene": every place of the schedule as a card
("Stage/PlaceContent": picture, name, puzzle range, progress, lock) in a
scrolling column, a back button to the home; and the reward object of a work
row ("Stage/WorkRewardPrefab")."""

from qxlayout import theme
from qxlayout.core import comp, obj, rect, scene
from qxlayout.widgets import image, image_comp, panel, text
from screens import home

CARD = "Stage/PlaceContent"
REWARD = "Stage/WorkRewardPrefab"
CARD_HEIGHT = 380


def place_card():
    progress = obj("Slider_progress", rect("bottom-left", pivot=(0, 0), pos=(380, 50), size=(520, 56)),
                   [comp("Slider", fillRect="Fill Area/Fill", interactable=False)], [
                       image("Track", rect("stretch"), theme.PILL, "#DCD6F2", sliced=True),
                       obj("Fill Area", rect("stretch", offsets=[6, 6, 6, 6]), [], [
                           image("Fill", rect(anchorMin=[0, 0], anchorMax=[0, 1], offsets=[0, 0, 0, 0]),
                                 theme.PILL, sliced=True, gradient=("#8BE37A", "#3DBB5C"))]),
                       text("Text_progress", rect("stretch"), "0 / 0", 34, theme.INK),
                   ])
    level = obj("Level", rect("top-left", pivot=(0, 1), pos=(380, -130), size=(400, 70)),
                [image_comp(theme.PILL, color="#EDE8FF", sliced=True)], [
                    text("Text_level", rect("stretch", offsets=[20, 0, 20, 0]), "레벨 1 ~ 1", 36, theme.INK_SOFT),
                ])
    clear = obj("ClearObject", rect("top-right", pivot=(1, 1), pos=(-30, -30), size=(170, 170)), [], [
        image("Badge", rect("stretch"), home.STAR, preserveAspect=True),
        text("Text", rect("center", pos=(0, -6), size=(170, 60)), "CLEAR", 34, "#B8741C"),
    ], active=False)
    lock = obj("Lock", rect("stretch"), [
        image_comp(theme.PANEL, color="#2A1D6AB0", sliced=True, raycast=True),
        comp("Button", colorTint=False),
    ], [
        image("Image_lock", rect("center", size=(150, 150)), home.LOCK, preserveAspect=True),
        text("Text", rect("bottom", pivot=(0.5, 0), pos=(0, 40), size=(800, 60)),
             "앞의 스테이지를 먼저 완성해 주세요", 38, theme.WHITE),
    ], active=False)
    unlock = obj("UnlockEffect", rect("stretch"), [], [
        image("Glow", rect("center", size=(700, 700)), theme.GLOW, "#FFE27A")], active=False)
    frame = obj("Frame", rect("left", pivot=(0, 0.5), pos=(40, 0), size=(300, 300)),
                [image_comp(theme.PANEL, sliced=True, gradient=("#FFE7F1", "#E3DBFF"))], [
                    image("Image_place", rect("stretch", offsets=[30, 30, 30, 30]), home.TROPHY_GREY,
                          preserveAspect=True),
                ])
    return obj("PlaceContent", rect("top-stretch", pivot=(0.5, 1), size=(-80, CARD_HEIGHT)),
               [comp("PlaceContent"), comp("LayoutElement", preferredHeight=CARD_HEIGHT)], [
                   panel("Background", rect("stretch")),
                   frame,
                   text("Text_title", rect("top-left", pivot=(0, 1), pos=(380, -40), size=(420, 80)), "",
                        56, align="middleLeft"),
                   level,
                   progress,
                   obj("Sign_head", rect("top-left", pivot=(0, 1), pos=(30, -10), size=(10, 10))),
                   clear,
                   unlock,
                   lock,
               ])


def reward_object():
    return obj("WorkReward", rect("center", size=(200, 200)), [comp("WorkRewardObject")], [
        image("Glow", rect("stretch"), theme.GLOW, "#FFE27A")])


def place_scene():
    column = obj("List", rect("top-stretch", pivot=(0.5, 1), size=(0, 0)), [
        comp("PlaceListScript"),
        comp("VerticalLayoutGroup", spacing=36, padding=[40, 40, 20, 60], childControlWidth=True,
             childForceExpandWidth=True, childAlignment="upperCenter"),
        comp("ContentSizeFitter", vertical=True),
    ])
    scroll = obj("Scroll", rect("stretch", offsets=[0, 0, 0, 300]), [
        comp("ScrollRect", content="Viewport/List", viewport="Viewport", vertical=True, horizontal=False),
        image_comp(color="#00000000", raycast=True),
    ], [obj("Viewport", rect("stretch"), [comp("RectMask2D")], [column])])
    title = obj("Title", rect("top", pivot=(0.5, 1), pos=(0, -150), size=(640, 130)),
                [image_comp(theme.RIBBON, sliced=True, gradient=theme.RIBBON_COLOURS)], [
                    text("Text_title", rect("stretch", offsets=[30, 6, 30, 0]), "스테이지 목록", 64, theme.WHITE,
                         gradient=("#FFFFFF", "#FFF0C8"))])
    back = obj("Btn_back", rect("top-left", pivot=(0, 1), pos=(30, -50), size=(120, 120)),
               [image_comp(home.BACK, raycast=True), comp("Button", colorTint=False), comp("UIButton"),
                comp("Btn_Back")])
    canvas = obj("Canvas", None, [comp("Canvas"), comp("PlaceUI"), comp("HomeResources")], [
        home.backdrop(), title, scroll, back])
    return scene("04_PlaceScene", [home.camera(), obj("EventSystem", None, [comp("EventSystem")]), canvas])


def layouts():
    return {
        "scenes/04_PlaceScene.json": place_scene(),
        "resources/%s.json" % CARD: place_card(),
        "resources/%s.json" % REWARD: reward_object(),
    }
