"""The home scene "HomeScene": the shared frame (top bar with the counters,
back and settings buttons, the start and place-list buttons, the home popups
with their touch guards, the cloud account popups, the help tour) around the
picture board of a QX place ("HomeUI_QX") and the panel of a normal place
("Home_normal"). The picture grids are 11 x 11 cells of one template."""

from qxlayout import hud, theme
from qxlayout.core import comp, instance, obj, rect, scene
from qxlayout.popups import body_text, popup_frame, touch_guard
from qxlayout.widgets import button, icon, image, image_comp, panel, text
from screens import missions, overlays, settings

CELL = "Home/PictureCell"
BLOCK = "Home/Block"
COLUMNS = 11
MARKER = "Home/Marker"
TROPHY_GREY = "Home/Trophy_grey"
TROPHY = "Home/Trophy"
STAR = "Home/Star"
GEAR = "Home/Gear"
BACK = "Home/Btn_back"
LOCK = "Home/Lock"

# Grid insets: 11 cells of 84 between them across the 1080-wide board.
GRID_INSET = 75
# The board between the top bar and the buttons; its popups cover the screen.
BOARD_INSET = [0, 420, 0, 330]
BOARD_OUTSET = [0, -420, 0, -330]


def camera():
    return obj("Main Camera", None, [comp("Camera", orthographicSize=5, backgroundColor="#8FD3FF")],
               transform={"position": [0, 0, -10]})


def backdrop():
    return obj("Background", rect("stretch"), [image_comp(gradient=("#8FD3FF", "#FFD9EC"))], [
        image("Glow_1", rect("top-left", pos=(160, -260), size=(520, 520)), theme.GLOW, "#FFFFFF90"),
        image("Glow_2", rect("bottom-right", pos=(-140, 420), size=(620, 620)), theme.GLOW, "#FFF4B090"),
    ])


def picture_cell():
    """One cell of a picture grid: the block image (tinted by its colour) and
    the order number over it."""
    return obj("Cell", rect("top-left", size=(84, 84)), [image_comp(BLOCK, color="#00000000")], [
        text("Text", rect("stretch"), "", 34, theme.INK, wrap=False),
    ])


def picture_grid(name):
    cells = [instance(CELL, name="Cell_%d" % i) for i in range(COLUMNS * COLUMNS)]
    return obj(name, rect("stretch"), [
        comp("GridLayoutGroup", cellSize=[84, 84], columns=COLUMNS, childAlignment="upperCenter",
             padding=[GRID_INSET, GRID_INSET, 0, 0]),
    ], cells)


def marker():
    bob = obj("NextBlockIndicator", rect("center", pivot=(0.5, 0.5), size=(84, 84)), [], [
        image("Arrow", rect("center", pivot=(0.5, 0), pos=(0, 36), size=(96, 96)), MARKER),
    ], active=False)
    return bob


def stage_clear_effect():
    return obj("StageClearEffect", rect("center", pos=(0, 120), size=(900, 300)),
               [image_comp(theme.RIBBON, sliced=True, gradient=theme.RIBBON_COLOURS)], [
                   text("Text", rect("stretch", offsets=[30, 10, 30, 0]), "그림 완성!", 110, theme.WHITE,
                        gradient=("#FFFFFF", "#FFE08A")),
               ], active=False)


def star_effect(name, at, size=(360, 360)):
    stars = []
    for i, (x, y, s, delay) in enumerate([(-120, 90, 90, 0), (130, 110, 70, 0.1), (0, -120, 80, 0.05),
                                          (-150, -60, 56, 0.15), (150, -70, 60, 0.2)]):
        star = image("Star_%d" % i, rect("center", pos=(x, y), size=(s, s)), STAR)
        star["components"].append(comp("TweenAnimation", animation="scale", **{"from": [0, 0, 1]},
                                       to=[1, 1, 1], duration=0.4, delay=delay, ease="OutBack",
                                       playOnEnable=True))
        stars.append(star)
    return obj(name, rect("center", pos=at, size=size), [], stars, active=False)


def qx_clear_popup():
    emphasis = image("Image_emphasis", rect("center", pos=(0, 200), size=(640, 640)), theme.GLOW,
                     "#FFE27A")
    box = obj("Background", rect("center", size=(900, 1100)),
              [image_comp(theme.PANEL, sliced=True, gradient=(theme.CREAM_TOP, theme.CREAM_BOTTOM),
                          raycast=True)], [
                  emphasis,
                  image("Image_trophy", rect("center", pos=(0, 200), size=(320, 320)), TROPHY,
                        preserveAspect=True),
                  text("Text_title", rect("top-stretch", pivot=(0.5, 1), pos=(0, -60), size=(-80, 100)),
                       "축하합니다!", 76, "#7B5CE6"),
                  text("Text_body", rect("center", pos=(0, -130), size=(780, 180)),
                       "모든 그림을 완성했어요!\n트로피와 1000 코인을 받았어요", 46, lineSpacing=1.25),
                  button("Btn_ok", rect("bottom", pivot=(0.5, 0), pos=(0, 70), size=(420, 150)), "확인",
                         "green", 56),
              ])
    return obj("Popup_qxClear", rect("stretch", offsets=BOARD_OUTSET), [image_comp(color=theme.DIM, raycast=True),
                                                   comp("Popup_QxClear")], [box], active=False)


def puzzle_all_clear_popup():
    box = obj("Background", rect("center", size=(860, 760)),
              [image_comp(theme.PANEL, sliced=True, gradient=(theme.CREAM_TOP, theme.CREAM_BOTTOM),
                          raycast=True)], [
                  image("Image_trophy", rect("top", pivot=(0.5, 1), pos=(0, -60), size=(220, 220)), TROPHY,
                        preserveAspect=True),
                  text("Text_body", rect("center", pos=(0, -40), size=(760, 180)),
                       "모든 퍼즐을 클리어했어요!\n새로운 스테이지를 기다려 주세요", 46, lineSpacing=1.25),
                  button("Btn_ok", rect("bottom", pivot=(0.5, 0), pos=(0, 60), size=(400, 140)), "확인",
                         "green", 52),
              ])
    return obj("Popup_puzzleAllClear", rect("stretch", offsets=BOARD_OUTSET),
               [image_comp(color=theme.DIM, raycast=True), comp("Button", colorTint=False),
                comp("Popup_PuzzleAllClear")], [box], active=False)


def qx_board():
    """The picture board: the whole width of the screen between the top bar
    and the buttons; the grids sit on a soft panel."""
    picture = obj("Picture", rect(anchorMin=[0, 0.5], anchorMax=[1, 0.5], pivot=(0.5, 0.5), pos=(0, 30),
                                  size=(0, 940)), [], [
        picture_grid("Picture_bg"),
        picture_grid("Picture_main"),
        marker(),
    ])
    viewport = obj("Viewport", rect("stretch"), [comp("RectMask2D")], [picture])
    board_panel = panel("Board", rect("stretch", offsets=[40, 0, 40, 0]), [
        obj("Title", rect("top", pivot=(0.5, 0.5), pos=(0, 0), size=(620, 120)),
            [image_comp(theme.RIBBON, sliced=True, gradient=theme.RIBBON_COLOURS)], [
                text("Text_level", rect("stretch", offsets=[20, 6, 20, 0]), "Level 1", 64, theme.WHITE,
                     gradient=("#FFFFFF", "#FFF0C8")),
            ]),
    ], colours=("#FFFFFFE8", "#F4F0FFE8"))
    trophy = image("Trophy", rect("bottom-left", pivot=(0, 0), pos=(80, 30), size=(150, 150)),
                   TROPHY_GREY, preserveAspect=True, children=[
                       text("Text_trophy", rect("right", pivot=(0, 0.5), pos=(16, 0), size=(420, 80)),
                            "모든 그림을 완성하면 트로피!", 38, theme.INK_SOFT, align="middleLeft"),
                   ])
    return obj("HomeUI_QX", rect("stretch", offsets=BOARD_INSET), [comp("HomeUI_QX")], [
        board_panel,
        obj("Pallette", rect("stretch", offsets=[0, 200, 0, 100]), [], [viewport]),
        trophy,
        star_effect("StarEffect", (-380, -700), (300, 300)),
        stage_clear_effect(),
        button("Btn_gameStart", rect("bottom", pivot=(0.5, 0), pos=(110, -300), size=(620, 190)),
               "게임 시작", "green", 72, children=[
                   icon("Heart", rect("left", pivot=(0, 0.5), pos=(36, 6), size=(110, 110)), "heart")]),
        qx_clear_popup(),
        puzzle_all_clear_popup(),
    ])


def normal_home():
    """The panel of a normal place: the level on the start button."""
    game = button("Btn_game", rect("bottom", pivot=(0.5, 0), pos=(110, 120), size=(620, 190)), None,
                  "green", children=[
                      text("Text_gameLevel", rect("stretch", offsets=[150, 8, 20, 4]), "1-1", 72, theme.WHITE,
                           gradient=("#FFFFFF", "#FFF6E0")),
                      icon("Icon", rect("left", pivot=(0, 0.5), pos=(36, 6), size=(110, 110)), "heart"),
                      image("Image_puzzleAllClear", rect("stretch", offsets=[150, 20, 30, 20]), TROPHY,
                            preserveAspect=True),
                  ])
    return obj("Home_normal", rect("stretch"), [], [
        panel("Panel", rect("center", pos=(0, 80), size=(960, 1000)), [
            text("Text_guide", rect("stretch", offsets=[60, 60, 60, 60]),
                 "퍼즐을 풀어 열쇠를 모으고\n친구들을 데려와 보세요!", 56, lineSpacing=1.3),
        ]),
        game,
        obj("StageClearEffect", rect("center", pos=(0, 120), size=(700, 700)),
            [image_comp(theme.GLOW, "#FFE27A")], active=False),
    ], active=False)


def share_button():
    """The share offer's button under the settings: a share pays a coupon once a day."""
    shared = button("Btn_share", rect("top-right", pivot=(1, 1), pos=(-30, -185), size=(120, 120)),
                    None, "orange", children=[
                        image("Icon", rect("center", pos=(0, 12), size=(64, 64)), theme.ICON["coin"],
                              preserveAspect=True),
                        text("Text", rect("bottom-stretch", pivot=(0.5, 0), pos=(0, 8), size=(0, 40)),
                             "공유", 30, theme.WHITE),
                    ])
    shared["components"].append(comp("Button_Share"))
    return shared


def top_bar():
    back = obj("Btn_back", rect("top-left", pivot=(0, 1), pos=(30, -50), size=(120, 120)),
               [image_comp(BACK, raycast=True), comp("Button", colorTint=False), comp("UIButton"),
                comp("Btn_Back")])
    setting = obj("Btn_setting", rect("top-right", pivot=(1, 1), pos=(-30, -50), size=(120, 120)),
                  [image_comp(GEAR, raycast=True), comp("Button", colorTint=False), comp("UIButton")])
    # The shared counters; the heart counter shows only while the game shows hearts.
    coin = hud.coin_counter(rect("top-left", pivot=(0, 1), pos=(180, -62), size=(250, 96)))
    key = hud.key_counter(rect("top-left", pivot=(0, 1), pos=(450, -62), size=(190, 96)))
    heart = hud.heart_counter(rect("top-left", pivot=(0, 1), pos=(660, -62), size=(250, 96)))
    return obj("TopBar", rect("stretch"), [], [back, coin, key, heart, setting])


def place_button():
    return button("Btn_place", rect("bottom-left", pivot=(0, 0), pos=(40, 120), size=(250, 190)), None,
                  "blue", children=[
                      image("Icon", rect("top", pivot=(0.5, 1), pos=(0, -18), size=(96, 96)), LOCK,
                            preserveAspect=True),
                      text("Text", rect("bottom-stretch", pivot=(0.5, 0), pos=(0, 18), size=(-20, 60)),
                           "스테이지", 40, theme.WHITE),
                  ])


def lack_popups():
    heart_lack = popup_frame("Popup_heartLack", [comp("Popup_HeartLack")], (900, 1040), "하트 부족", children=[
        icon("Image_heart", rect("top", pivot=(0.5, 1), pos=(0, -160), size=(200, 200)), "heart"),
        text("Text_heartTimer", rect("top", pivot=(0.5, 1), pos=(0, -370), size=(400, 80)), "0:00", 60,
             "#F25C8C"),
        body_text("Text_announce", "하트가 모두 떨어졌어요!\n조금 기다리거나 홈페이지를 둘러보고\n하트를 받아보세요",
                  top=470, bottom=240, size=42),
        button("Btn_openPage", rect("bottom", pivot=(0.5, 0), pos=(0, 70), size=(560, 150)), "홈페이지로 이동",
               "pink", 50),
        icon("HeartAnim", rect("center", pos=(0, 60), size=(260, 260)), "heart"),
    ])
    key_lack = popup_frame("Popup_keyLack", [comp("Popup_KeyLack")], (900, 900), "열쇠 부족", children=[
        image("Image_shadow", rect("top", pivot=(0.5, 1), pos=(0, -380), size=(160, 40)), theme.SHADOW),
        icon("Image_key", rect("top", pivot=(0.5, 0), pos=(0, -380), size=(200, 200)), "key"),
        body_text("Text_announce", "열쇠가 부족해요!\n퍼즐을 풀어 열쇠를 모아보세요", top=420, bottom=240,
                  size=44),
        button("Btn_playPuzzle", rect("bottom", pivot=(0.5, 0), pos=(0, 70), size=(520, 150)), "퍼즐 풀기",
               "green", 52),
    ])
    ticket_lack = popup_frame("Popup_ticketLack", [comp("Popup_TicketLack")], (900, 820), "코인 부족",
                              children=[
                                  icon("Image_coin", rect("top", pivot=(0.5, 1), pos=(0, -160), size=(180, 180)),
                                       "coin"),
                                  body_text("Text_announce", "코인이 부족해요!\n광고를 보고 코인을 받아보세요",
                                            top=360, bottom=240, size=44),
                                  button("Btn_watchAd", rect("bottom", pivot=(0.5, 0), pos=(0, 70),
                                                             size=(520, 150)), "광고 보기", "orange", 52),
                              ])
    advert = popup_frame("Popup_ad", [comp("Popup_Ad")], (900, 760), "특별 혜택", children=[
        body_text("Text_announce", "파트너 홈페이지를 둘러보면\n선물을 드려요", top=170, bottom=240, size=46),
        button("Btn_openPage", rect("bottom", pivot=(0.5, 0), pos=(0, 70), size=(560, 150)), "홈페이지로 이동",
               "pink", 50),
    ])
    place_done = popup_frame("Popup_stagePuzzleAllClear", [comp("Popup_StagePuzzleAllClear")], (900, 1000),
                             "스테이지 완료", exit_button=False, children=[
                                 image("Image_toDo", rect("top", pivot=(0.5, 1), pos=(0, -160), size=(200, 200)),
                                       TROPHY, preserveAspect=True),
                                 body_text("Text_announce", "", top=380, bottom=240, size=42),
                                 button("Btn_ok", rect("bottom", pivot=(0.5, 0), pos=(0, 70), size=(420, 150)),
                                        "확인", "green", 56),
                             ])
    return [heart_lack, key_lack, ticket_lack, advert, place_done]


HELP_PAGES = [
    ("Btn_gameStart", "게임 시작", "여기를 누르면 다음 퍼즐이 시작돼요.\n퍼즐을 깨면 그림이 한 칸 색칠돼요!", 200),
    ("Picture_main", "그림판", "번호 순서대로 퍼즐을 깨서\n그림을 완성해 보세요.", -650),
    ("Btn_place", "스테이지", "다른 스테이지의 그림과\n진행 상황을 볼 수 있어요.", 200),
    ("Btn_setting", "설정", "소리와 알림, 계정 연동은\n여기에서 바꿀 수 있어요.", 300),
]


def home_canvas():
    return obj("Canvas", None, [comp("Canvas"), comp("HomeUI"), comp("HomeScript"), comp("HomeResources"),
                                comp("HomeCloud")], [
        backdrop(),
        qx_board(),
        normal_home(),
        top_bar(),
        place_button(),
        share_button(),
        star_effect("StageClearStarEffect", (0, 200)),
        touch_guard("TouchGuard_1"),
        instance(settings.SETTING, name="Popup_setting"),
        instance(missions.SHARE, name="Popup_share"),
    ] + lack_popups() + [
        touch_guard("TouchGuard_2"),
        settings.cloud_link_popup(),
        settings.cloud_restore_popup(),
        instance(overlays.CONNECTING, name="Popup_connecting"),
        settings.help_tour(HELP_PAGES),
    ])


def home_scene():
    return scene("HomeScene", [camera(), obj("EventSystem", None, [comp("EventSystem")]), home_canvas()])


def layouts():
    return {
        "scenes/HomeScene.json": home_scene(),
        "resources/%s.json" % CELL: picture_cell(),
    }
