"""The first scene "InitialScene" (logo, progress of the start-up chain, and
the objects that live for the whole run), the loading cover of scene
changes, and the account login popup that the lobby carries."""

from qxlayout import theme
from qxlayout.core import comp, instance, obj, rect, scene
from qxlayout.popups import popup_frame
from qxlayout.widgets import button, image, image_comp, input_field, text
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


# The resume offer's little board: (column, row, colour) of its blocks.
RESUME_BLOCKS = [(0, 0, 2), (1, 0, 2), (3, 0, 5), (0, 1, 4), (2, 1, 1), (3, 1, 5), (0, 2, 4),
                 (1, 2, 6), (2, 2, 1), (3, 2, 3)]


def resume_popup():
    """The offer to go on with the game the last run left unfinished."""
    pitch = 74
    blocks = [image("Block_%d" % i, rect("center", pos=((col - 1.5) * pitch, (1 - row) * pitch),
                                         size=(78, 78)), BLOCK % colour)
              for i, (col, row, colour) in enumerate(RESUME_BLOCKS)]
    board = obj("Board", rect("top", pivot=(0.5, 1), pos=(0, -130), size=(340, 250)), [
        comp("TweenAnimation", animation="scale", to=1.05, duration=1.0, ease="InOutSine",
             loops=-1, loopType="yoyo")], blocks)
    summary = obj("Summary", rect("center", pos=(0, -150), size=(700, 100)),
                  [image_comp(theme.PILL, color="#EDE7FF", sliced=True)], [
                      text("Text_mode", rect("left", pivot=(0, 0.5), pos=(50, 0), size=(330, 80)),
                           "랭킹 모드", 44, theme.INK_SOFT, align="middleLeft"),
                      text("Text_score", rect("right", pivot=(1, 0.5), pos=(-50, 0), size=(330, 80)),
                           "0점", 48, theme.INK, align="middleRight"),
                  ])
    return popup_frame("Popup_resumeGame", [image_comp(color=theme.DIM, raycast=True),
                                            comp("Popup_ResumeGame")], (900, 1040), "진행 중인 게임",
                       exit_button=False, children=[
                           board,
                           text("Text_description", rect("center", pos=(0, 10), size=(780, 130)),
                                "끝나지 않은 게임이 있어요.\n이어서 할까요?", 48, lineSpacing=1.25),
                           summary,
                           button("Btn_giveUp", rect("bottom", pivot=(0.5, 0), pos=(-200, 60),
                                                     size=(340, 140)), "그만두기", "pink"),
                           button("Btn_resume", rect("bottom", pivot=(0.5, 0), pos=(200, 60),
                                                     size=(340, 140)), "이어하기", "green"),
                       ])


def initial_canvas():
    return obj("Canvas", None, [comp("Canvas"), comp("InitialScript")], [
        backdrop(),
        logo(),
        progress(),
        text("Text_notice", rect("bottom", pivot=(0.5, 0), pos=(0, 150), size=(1000, 60)),
             "처음 시작할 때는 데이터를 받느라 조금 걸려요", 36, "#FFFFFFC0"),
        resume_popup(),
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


def layouts():
    return {
        "scenes/InitialScene.json": initial_scene(),
        "resources/%s.json" % SCENE_HANDLER: scene_handler(),
    }
