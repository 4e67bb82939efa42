"""The first scene "InitialScene" (logo, progress of the start-up chain, and
the objects that live for the whole run), the loading cover of scene
changes, and the lobby scene "01_LobbyScene" until its screen is built."""

from qxlayout import theme
from qxlayout.core import comp, instance, obj, rect, scene
from qxlayout.popups import popup_frame, touch_guard
from qxlayout.widgets import button, counter, image, image_comp, input_field, text
from screens import guide, overlays

SCENE_HANDLER = "00_Common/SceneHandler"
BLOCK = "03_Puzzle/Sprites/BlockColor/BlockColor_%d"

# The logo's blocks: (column, row, colour) on a small grid.
LOGO_BLOCKS = [(0, 0, 1), (1, 0, 1), (2, 0, 2), (0, 1, 3), (2, 1, 2), (0, 2, 3), (1, 2, 4),
               (2, 2, 4), (3, 2, 5), (3, 1, 6), (4, 2, 7)]


def camera(colour="#6A78E8"):
    return obj("Main Camera", None, [comp("Camera", orthographicSize=5, backgroundColor=colour)],
               transform={"position": [0, 0, -10]})


def backdrop():
    return obj("Background", rect("stretch"), [image_comp(gradient=("#8A7CFF", "#F39BC8"))])


def logo(y=260):
    pitch = 118
    blocks = []
    for i, (col, row, colour) in enumerate(LOGO_BLOCKS):
        blocks.append(image("Block_%d" % i, rect("center", pos=((col - 2) * pitch, (1 - row) * pitch),
                                                  size=(124, 124)), BLOCK % colour))
    art = obj("Blocks", rect("center", pos=(0, 120), size=(600, 360)), [
        comp("TweenAnimation", animation="scale", to=1.04, duration=1.2, ease="InOutSine", loops=-1,
             loopType="yoyo")], blocks)
    return obj("Logo", rect("center", pos=(0, y), size=(1000, 700)), [], [
        art,
        text("Text_title", rect("bottom", pivot=(0.5, 0), pos=(0, 40), size=(1000, 150)),
             "<b>큐엑스 블록 퍼즐</b>", 104, theme.WHITE, gradient=("#FFFFFF", "#FFE08A")),
    ])


def progress():
    # The start-up script widens the fill's right anchor as the chain goes on.
    fill = image("Fill", rect(anchorMin=[0, 0], anchorMax=[0.08, 1], offsets=[10, 10, 10, 10]),
                 theme.PILL, sliced=True, gradient=("#FFE27A", "#FFB13D"))
    return obj("Progress", rect("bottom", pivot=(0.5, 0), pos=(0, 330), size=(820, 70)), [], [
        image("Bar", rect("stretch"), theme.PILL, "#2A1D6A70", sliced=True),
        fill,
        text("Text_progress", rect("top", pivot=(0.5, 0), pos=(0, 24), size=(900, 70)),
             "데이터를 불러오는 중... 0%", 42, theme.WHITE),
    ])


def initial_canvas():
    return obj("Canvas", None, [comp("Canvas"), comp("InitialScript")], [
        backdrop(),
        logo(),
        progress(),
        text("Text_notice", rect("bottom", pivot=(0.5, 0), pos=(0, 150), size=(1000, 60)),
             "처음 시작할 때는 데이터를 받느라 조금 걸려요", 36, "#FFFFFFC0"),
    ])


def scene_handler():
    cover = obj("LoadingCover", rect("stretch"), [image_comp(gradient=("#8A7CFF", "#F39BC8"),
                                                             raycast=True)], [
        image("Ring", rect("center", pos=(0, 40), size=(170, 170)), theme.BUSY_RING),
        text("Text", rect("center", pos=(0, -110), size=(800, 80)), "불러오는 중...", 48, theme.WHITE),
    ])
    cover["children"][0]["components"].append(
        comp("TweenAnimation", animation="rotate", to=-360, relative=True, duration=1.2,
             ease="Linear", loops=-1))
    return obj("SceneHandler", None, [comp("Canvas", sortingOrder=700), comp("SceneHandler")], [cover])


def initial_scene():
    return scene("InitialScene", [
        camera(),
        obj("EventSystem", None, [comp("EventSystem")]),
        instance(overlays.DIRECTING),
        instance(overlays.SUPER_CANVAS),
        instance(guide.GUIDE),
        instance(SCENE_HANDLER),
        obj("GameManager", None, [comp("GameManager")]),
        obj("ServerAPIManager", None, [comp("ServerAPIManager")]),
        obj("AdManager", None, [comp("AdManager")]),
        obj("GameDataInitializer", None, [comp("GameDataInitializer")]),
        initial_canvas(),
    ])


def login_popup():
    busy = obj("connecting", rect("stretch"), [image_comp(theme.PANEL, sliced=True,
                                                          color="#FFFFFFE8", raycast=True)], [
        image("Ring", rect("center", pos=(0, 40), size=(150, 150)), theme.BUSY_RING, "#7B5CE6"),
        text("Text", rect("center", pos=(0, -90), size=(700, 70)), "계정 정보를 불러오는 중...", 42),
    ], active=False)
    busy["children"][0]["components"].append(
        comp("TweenAnimation", animation="rotate", to=-360, relative=True, duration=1.2,
             ease="Linear", loops=-1))
    return popup_frame("Popup_login", [comp("Popup_Login"), comp("LoginUI")], (900, 900), "계정 불러오기",
                       children=[
                           text("Text_guide", rect("top-stretch", pivot=(0.5, 1), pos=(0, -150),
                                                   size=(-120, 120)),
                                "다른 기기에서 연결한 계정으로\n진행 상황을 불러와요", 40,
                                theme.INK_SOFT, lineSpacing=1.2),
                           input_field("ID", rect("top-stretch", pivot=(0.5, 1), pos=(0, -300),
                                                  size=(-140, 120)), "아이디 (영문, 숫자 6~20자)",
                                       "alphanumeric"),
                           input_field("PW", rect("top-stretch", pivot=(0.5, 1), pos=(0, -450),
                                                  size=(-140, 120)), "비밀번호", "password"),
                           button("Btn_login", rect("bottom", pivot=(0.5, 0), pos=(0, 70),
                                                    size=(440, 150)), "로그인", "blue"),
                           busy,
                       ])


def lobby_scene():
    top = obj("TopBar", rect("top-stretch", pivot=(0.5, 1), pos=(0, -40), size=(-60, 110)), [], [
        counter("Counter_heart", "heart", rect("left", pivot=(0, 0.5), pos=(0, 0), size=(230, 96)), "5"),
        counter("Counter_coin", "coin", rect("center", size=(300, 96)), "0"),
        counter("Counter_ticket", "rankTicket", rect("right", pivot=(1, 0.5), pos=(0, 0),
                                                      size=(230, 96)), "3"),
    ])
    card = obj("Profile", rect("top", pivot=(0.5, 1), pos=(0, -200), size=(900, 220)),
               [image_comp(theme.PANEL, sliced=True, gradient=("#FFFFFF", "#F1EEFF"))], [
                   text("Text_nickname", rect("top-stretch", pivot=(0.5, 1), pos=(0, -34), size=(-60, 80)),
                        "", 58),
                   text("Text_best", rect("bottom-stretch", pivot=(0.5, 0), pos=(0, 34), size=(-60, 60)),
                        "최고 점수 0점", 42, theme.INK_SOFT),
               ])
    canvas = obj("Canvas", None, [comp("Canvas"), comp("LobbyPlaceholder")], [
        backdrop(),
        top,
        card,
        logo(y=60),
        button("Btn_stage", rect("bottom", pivot=(0.5, 0), pos=(0, 420), size=(760, 190)),
               "스테이지 퍼즐", "green", 72),
        button("Btn_rank", rect("bottom", pivot=(0.5, 0), pos=(0, 200), size=(760, 190)),
               "랭킹 도전", "orange", 72),
        button("Btn_account", rect("bottom", pivot=(0.5, 0), pos=(0, 60), size=(420, 110)),
               "계정 불러오기", "purple", 44),
        touch_guard("TouchGuard_1"),
        login_popup(),
        touch_guard("TouchGuard_2"),
    ])
    return scene("01_LobbyScene", [camera(), obj("EventSystem", None, [comp("EventSystem")]), canvas])


def layouts():
    return {
        "scenes/InitialScene.json": initial_scene(),
        "scenes/01_LobbyScene.json": lobby_scene(),
        "resources/%s.json" % SCENE_HANDLER: scene_handler(),
    }
