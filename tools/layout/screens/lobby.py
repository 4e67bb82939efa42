"""The lobby scene "01_LobbyScene": the hub with the current place's card, the
column of modes (normal, ranking, store), the row of round icon buttons with
their badges (mail, daily reward, missions, mall), and its popups (daily
reward, mail box, received items, notice, account login), with the templates
those popups build their rows and pages from."""

from qxlayout import hud, theme
from qxlayout.core import comp, instance, obj, rect, scene
from qxlayout.popups import popup_frame, touch_guard
from qxlayout.widgets import button, image, image_comp, panel, text
from screens import app, home, settings

LOBBY = "01_Lobby/"
BACKGROUND = LOBBY + "Background"
PLACE_BACKDROP = LOBBY + "PlaceBackdrop"
PLACE_PENDING = LOBBY + "PlacePending"
ICON_BUTTON = LOBBY + "IconButton"
BADGE = LOBBY + "Badge"
CHECK = LOBBY + "Check"
RAYS = LOBBY + "Rays"
ICON = LOBBY + "Icon/"

MAIL_ROW = "02_Home/MailContent"
RECEIVE_PAGE = "02_Home/ReceiveItem"
PROGRESS_DOT = "02_Home/ProgressDot"
DAILY_EMPHASIS = "01_Lobby/DailyEmphasis"

BLOCK = "03_Puzzle/Sprites/BlockColor/BlockColor_%d"
GOLD = "#FFD34D"
PULSE = comp("TweenAnimation", animation="scale", to=1.06, duration=0.9, ease="InOutSine", loops=-1,
             loopType="yoyo")


def spin(seconds):
    return comp("TweenAnimation", animation="rotate", to=-360, relative=True, duration=seconds,
                ease="Linear", loops=-1)


def badge(name="NewContent", pos=(-14, -14), size=58):
    """The red "N" mark of a button; hidden until the lobby shows it."""
    return obj(name, rect("top-right", pos=pos, size=(size, size)), [image_comp(BADGE)], [
        text("Text", rect("stretch", offsets=[0, 4, 0, 0]), "N", int(size * 0.55), theme.WHITE)],
        active=False)


def icon_button(name, r, icon, label, colour, with_badge=True):
    """A round glossy button with its icon, a label under it and a badge."""
    kids = [image("Icon", rect("center", pos=(0, 4), size=(112, 112)), ICON + icon, preserveAspect=True)]
    if label:
        kids.append(text("Text_label", rect("bottom", pivot=(0.5, 1), pos=(0, -2), size=(240, 60)),
                         label, 38, theme.WHITE, gradient=("#FFFFFF", "#F4EEFF")))
    if with_badge:
        kids.append(badge())
    return obj(name, r, [image_comp(ICON_BUTTON, gradient=colour, raycast=True),
                         comp("Button", colorTint=False), comp("UIButton")], kids)


def mode_button(name, r, label, colour, icon, time_remain=False):
    """A wide button of the mode column: icon, "Text_btn" and, on the normal
    mode, "Text_timeRemain" with the time the schedule has left."""
    kids = [image("Icon", rect("left", pos=(110, 4), size=(120, 120)), ICON + icon, preserveAspect=True)]
    # Held by its left edge: a normal mode without a countdown moves it to
    # (250, 0), still clear of the icon and inside the button.
    label_pos = (220, 22) if time_remain else (220, 0)
    kids.append(text("Text_btn", rect("left", pivot=(0, 0.5), pos=label_pos, size=(480, 90)), label, 64,
                     theme.WHITE, gradient=("#FFFFFF", "#FFF6E0")))
    if time_remain:
        kids.append(text("Text_timeRemain", rect("center", pos=(60, -44), size=(480, 56)),
                         "남은 시간 : 계산 중", 36, "#FFFFFFE0"))
        kids.append(badge(pos=(-24, -20), size=66))
    return button(name, r, None, colour, children=kids)


def logo():
    blocks = [image("Block_%d" % i, rect("center", pos=((i - 2) * 72, 0), size=(72, 72)), BLOCK % c)
              for i, c in enumerate((1, 3, 4, 5, 6))]
    title = "<b>큐엑스 블록 퍼즐</b>"
    return obj("Logo", rect("center", pos=(0, 655), size=(900, 230)), [comp("LogoAnimation")], [
        obj("Blocks", rect("top", pivot=(0.5, 1), pos=(0, 0), size=(420, 80)), [], blocks),
        text("Text_shadow", rect("bottom", pivot=(0.5, 0), pos=(5, -7), size=(900, 130)), title, 92,
             "#5A45B8B0"),
        text("Text_title", rect("bottom", pivot=(0.5, 0), pos=(0, 0), size=(900, 130)), title, 92,
             theme.WHITE, gradient=("#FFFFFF", "#FFE08A")),
    ])


def place_card():
    """The current place as the place list draws it: its picture in blocks
    over "Image_place" (the question mark of blocks until the picture is
    known), its name and, once the place is known, its cleared puzzles."""
    picture = image("Frame", rect("stretch", offsets=[28, 100, 28, 28]), PLACE_BACKDROP, children=[
        image("Image_place", rect("stretch", offsets=[30, 26, 30, 26]), PLACE_PENDING, preserveAspect=True)])
    progress = image("Progress", rect("top-right", pivot=(1, 1), pos=(-10, 20), size=(230, 84)), theme.PILL,
                     sliced=True, gradient=theme.BUTTON_COLOURS["purple"], children=[
                         image("Icon", rect("left", pos=(46, 2), size=(50, 50)), home.BLOCK, "#FFB3C7"),
                         text("Text_progress", rect("stretch", offsets=[76, 4, 16, 0]), "0 / 0", 38,
                              theme.WHITE)])
    progress["active"] = False  # shown once the place is known
    clear = obj("ClearObject", rect("bottom-right", pivot=(1, 0), pos=(-34, 104), size=(180, 180)), [], [
        image("Badge", rect("stretch"), home.STAR, preserveAspect=True),
        text("Text", rect("center", pos=(0, -8), size=(180, 56)), "<b>CLEAR</b>", 28, "#9A5A10"),
    ], active=False)
    card = panel("PlaceCard", rect("center", pos=(0, 275), size=(860, 500)), [
        picture,
        text("Text_title", rect("bottom-stretch", pivot=(0.5, 0), pos=(0, 20), size=(-60, 76)),
             "다음 여행지를 준비하고 있어요", 50),
        image("Ribbon", rect("top-left", pivot=(0, 1), pos=(10, 20), size=(240, 84)), theme.RIBBON,
              sliced=True, gradient=("#FF9FC0", "#F25C8C"), children=[
                  text("Text", rect("stretch", offsets=[10, 4, 10, 0]), "이번 여행지", 36, theme.WHITE)]),
        progress,
        clear,
    ])
    card["components"].append(comp("PlaceContent"))
    return card


def top_bar():
    # This version's lobby counts coins only (the other counters hide themselves).
    return obj("TopBar", rect("top-stretch", pivot=(0.5, 1), pos=(0, -57), size=(-60, 110)), [], [
        hud.coin_counter(rect("center", pos=(40, 0), size=(300, 96))),
    ])


def corner_buttons():
    small = dict(with_badge=False)
    return [
        icon_button("Btn_account", rect("top-left", pos=(100, -112), size=(130, 130)), "Account", None,
                    theme.BUTTON_COLOURS["blue"], **small),
        icon_button("Btn_notice", rect("top-left", pos=(250, -112), size=(130, 130)), "Notice", None,
                    theme.BUTTON_COLOURS["green"], **small),
        icon_button("Btn_setting", rect("top-right", pos=(-100, -112), size=(130, 130)), "Setting",
                    None, theme.BUTTON_COLOURS["purple"], **small),
    ]


def button_row():
    buttons = [("Btn_mail", "Mail", "우편함", "pink"), ("Btn_dailyReward", "Gift", "출석 보상", "orange"),
               ("Btn_mission", "Mission", "미션", "green"), ("Btn_mall", "Mall", "쇼핑몰", "blue")]
    kids = []
    for i, (name, icon, label, colour) in enumerate(buttons):
        kids.append(icon_button(name, rect("center", pos=((i - 1.5) * 235, 30), size=(176, 176)), icon,
                                label, theme.BUTTON_COLOURS[colour]))
    return obj("BtnLayout", rect("bottom-stretch", pivot=(0.5, 0), pos=(0, 30), size=(-40, 260)),
               [image_comp(theme.PANEL, sliced=True, color="#FFFFFF40")], kids)


def help_tip():
    return panel("Help", rect("center", pos=(0, -120), size=(860, 300)), [
        text("Text_help", rect("stretch", offsets=[50, 40, 50, 40]),
             "모험 모드에서 그림을 완성하고\n랭킹 도전으로 이번 주 1등에 도전해 보세요!", 44,
             lineSpacing=1.3),
    ])


# ------------------------------------------------------------- daily reward --
def day_cell(idx, r, wide=False):
    item_size = 150 if not wide else 190
    return obj("Day_%d" % (idx + 1), r, [
        image_comp(theme.PANEL, sliced=True, color="#FFEFD2" if wide else "#F6F2FF", raycast=True),
        comp("Button", colorTint=False, interactable=False), comp("UIButton"),
        comp("DailyRewardContentScript")], [
        image("img_background2", rect("top-stretch", pivot=(0.5, 1), pos=(0, -14), size=(-40, 64)),
              theme.PILL, "#9379F0", sliced=True, children=[
                  text("txt_day", rect("stretch"), "DAY %d" % (idx + 1), 36, theme.WHITE)]),
        image("img_item", rect("center", pos=(0, -6), size=(item_size, item_size)), "Item/4",
              preserveAspect=True),
        text("txt_amount", rect("bottom-stretch", pivot=(0.5, 0), pos=(0, 14), size=(-20, 60)), "x0", 42,
             theme.INK),
        obj("img_check", rect("stretch", offsets=[6, 8, 6, 6]),
            [image_comp(theme.PANEL, sliced=True, color="#5B4BA070")], [
                image("Check", rect("center", pos=(0, 0), size=(120, 120)), CHECK)]),
    ])


def daily_reward_popup():
    cells = []
    w, h, gap = 262, 300, 24
    for i in range(6):
        col, row = i % 3, i // 3
        cells.append(day_cell(i, rect("top", pivot=(0.5, 1), pos=((col - 1) * (w + gap), -row * (h + gap)),
                                      size=(w, h))))
    cells.append(day_cell(6, rect("top", pivot=(0.5, 1), pos=(0, -2 * (h + gap)), size=(3 * w + 2 * gap, h)),
                          wide=True))
    grid = obj("Grid", rect("top", pivot=(0.5, 1), pos=(0, -250), size=(3 * w + 2 * gap, 3 * h + 2 * gap)),
               [], cells)
    return popup_frame("Popup_dailyReward", [comp("Popup_DailyReward")], (960, 1480), "출석 보상", children=[
        text("Text_guide", rect("top-stretch", pivot=(0.5, 1), pos=(0, -140), size=(-100, 90)),
             "매일 접속하고 7일 동안 선물을 받아요!", 42, theme.INK_SOFT),
        grid,
        receive_button(),
    ])


def receive_button():
    """Greyed while nothing is due (the daily reward popup enables it)."""
    node = button("Btn_receive", rect("bottom", pivot=(0.5, 0), pos=(0, 60), size=(460, 150)), "받기",
                  "green", 64)
    node["components"][1].update(colorTint=True, interactable=False, pressedColor="#FFFFFF",
                                 disabledColor="#B8B4C8FF")
    return node


def daily_emphasis():
    return obj("DailyEmphasis", rect("center", size=(440, 440)), [], [
        image("Glow", rect("stretch"), theme.GLOW, GOLD),
        obj("Rays", rect("stretch"), [image_comp(RAYS, "#FFE27AC0"), spin(8)]),
    ])


# ---------------------------------------------------------------- mail box --
def mail_row():
    return obj("MailContent", rect("top-stretch", pivot=(0.5, 1), size=(0, 200)), [
        image_comp(theme.PANEL, sliced=True, color="#F8F6FF"),
        comp("LayoutElement", preferredHeight=200), comp("MailContentScript")], [
        image("Item_bg", rect("left", pivot=(0, 0.5), pos=(28, 0), size=(150, 150)), theme.PILL, "#FFEAC2",
              sliced=True),
        image("Image_item", rect("left", pivot=(0.5, 0.5), pos=(103, 16), size=(96, 96)), "Item/4",
              preserveAspect=True),
        text("Text_itemNum", rect("left", pivot=(0.5, 0.5), pos=(103, -48), size=(150, 44)), "x0", 34,
             theme.INK),
        text("Text_title", rect("stretch", offsets=[200, 90, 222, 28]), "", 40, align="middleLeft"),
        text("Text_expireTime", rect("stretch", offsets=[200, 28, 222, 110]), "", 32, theme.INK_SOFT,
             align="middleLeft"),
        button("Btn_receiveMail", rect("right", pivot=(1, 0.5), pos=(-26, 0), size=(180, 116)), "받기",
               "green", 44),
        obj("Shadow", rect("stretch", offsets=[4, 6, 4, 4]),
            [image_comp(theme.PANEL, sliced=True, color="#3A2A7060")], active=False),
    ])


def mail_popup():
    scroll = obj("Mails", rect("stretch", offsets=[40, 250, 40, 150]), [
        image_comp(color="#00000000", raycast=True),
        comp("ScrollRect", content="Viewport/Content", viewport="Viewport", vertical=True, horizontal=False,
             movementType="clamped"),
    ], [obj("Viewport", rect("stretch"), [comp("RectMask2D")], [
        obj("Content", rect("top-stretch", pivot=(0.5, 1), size=(0, 0)), [
            comp("VerticalLayoutGroup", spacing=18, padding=[10, 10, 8, 8], childControlHeight=True,
                 childControlWidth=True, childForceExpandWidth=True, childForceExpandHeight=False),
            comp("ContentSizeFitter", vertical=True)])])])
    return popup_frame("Popup_mail", [comp("Popup_Mail")], (960, 1560), "우편함", children=[
        scroll,
        image("Gradation_top", rect("top-stretch", pivot=(0.5, 1), pos=(0, -150), size=(-80, 60)),
              gradient=("#F1EEFFFF", "#F1EEFF00")),
        text("Text_notice", rect("bottom-stretch", pivot=(0.5, 0), pos=(0, 190), size=(-80, 50)),
             "기간이 지난 우편은 사라져요", 34, theme.INK_SOFT),
        button("Btn_receiveAll", rect("bottom", pivot=(0.5, 0), pos=(0, 40), size=(460, 140)), "모두 받기",
               "orange", 58),
    ])


# ---------------------------------------------------------- received items --
def receive_page():
    return obj("ReceiveItem", rect("center", size=(700, 620)), [comp("ReceiveItem")], [
        obj("Rays", rect("center", pos=(0, 60), size=(600, 600)), [image_comp(RAYS, "#FFE27AB0"), spin(10)]),
        image("Glow", rect("center", pos=(0, 60), size=(420, 420)), theme.GLOW, "#FFFFFF"),
        image("Image_item", rect("center", pos=(0, 60), size=(300, 300)), "Item/4", preserveAspect=True),
        text("Text_amount", rect("bottom-stretch", pivot=(0.5, 0), pos=(0, 10), size=(0, 170)), "x0", 64,
             theme.INK, lineSpacing=1.15),
    ])


def progress_dot():
    return image("ProgressDot", rect("center", size=(34, 34)), theme.PILL, "#CFC8EE", sliced=True,
                 children=[image("Fill", rect("stretch", offsets=[5, 5, 5, 5]), theme.PILL, "#8C6CF0",
                                 sliced=True)])


def arrow_button(name, r, sprite):
    return obj(name, r, [image_comp(LOBBY + sprite, raycast=True), comp("Button", colorTint=False),
                         comp("UIButton")])


def receive_popup():
    return popup_frame("Popup_receive", [comp("Popup_Receive")], (920, 1150), "보상 획득!", box="Background",
                       exit_button=False, children=[
                           obj("Box", rect("center", pos=(0, 100), size=(700, 620))),
                           obj("Progress", rect("bottom", pivot=(0.5, 0), pos=(0, 310), size=(600, 40)),
                               [comp("HorizontalLayoutGroup", spacing=16, childAlignment="middleCenter",
                                     childControlWidth=False, childControlHeight=False,
                                     childForceExpandWidth=False)]),
                           text("Text_howToClose", rect("bottom-stretch", pivot=(0.5, 0), pos=(0, 236),
                                                        size=(-80, 60)),
                                "모든 보상을 확인하면 닫을 수 있어요", 36, theme.INK_SOFT),
                           button("Btn_ok", rect("bottom", pivot=(0.5, 0), pos=(0, 70), size=(460, 150)),
                                  "닫기", "green", 44),
                           arrow_button("Btn_left", rect("left", pos=(70, 100), size=(110, 110)), "ArrowLeft"),
                           arrow_button("Btn_right", rect("right", pos=(-70, 100), size=(110, 110)),
                                        "ArrowRight"),
                       ])


def notice_popup():
    return popup_frame("Popup_notice", [comp("Popup_Notice")], (900, 900), "공지사항", children=[
        image("Icon", rect("top", pivot=(0.5, 1), pos=(0, -150), size=(150, 150)), ICON + "Notice",
              preserveAspect=True),
        text("Text_content", rect("stretch", offsets=[70, 90, 70, 330]), "", 46, lineSpacing=1.4),
    ])


# ------------------------------------------------------------------ scene --
def qx_lobby():
    return obj("Lobby_QX", rect("stretch"), [comp("Lobby_QX")], [
        top_bar(),
        *corner_buttons(),
        logo(),
        place_card(),
        mode_button("Btn_normalMode", rect("center", pos=(0, -100), size=(800, 190)), "모험 떠나기",
                    "green", "Play", time_remain=True),
        mode_button("Btn_rankingMode", rect("center", pos=(0, -295), size=(800, 160)), "랭킹 도전",
                    "orange", "Trophy"),
        mode_button("Btn_store", rect("center", pos=(0, -475), size=(800, 160)), "상점", "pink", "Gem"),
        button_row(),
        obj("Help", rect("stretch"), [image_comp(color=theme.DIM, raycast=True)], [help_tip()], active=False),
        touch_guard("TouchGuard_1"),
        instance(settings.SETTING, name="Popup_setting"),
        daily_reward_popup(),
        mail_popup(),
        notice_popup(),
        app.login_popup(),
        touch_guard("TouchGuard_2"),
        receive_popup(),
    ])


def vj_lobby():
    # The VJ game type's lobby, which this version does not ship: it stays off.
    return obj("Lobby_VJ", rect("stretch"), [comp("Lobby_VJ")], [
        button("Btn_gameStart", rect("center", pos=(0, -200), size=(760, 200)), "lv1", "green", 72),
        button("Btn_stage", rect("center", pos=(0, -440), size=(760, 180)), "스테이지", "blue", 64),
    ], active=False)


def lobby_scene():
    canvas = obj("Canvas", None, [comp("Canvas"), comp("LobbyManager")], [
        image("Background", rect("stretch"), BACKGROUND),
        qx_lobby(),
        vj_lobby(),
    ])
    return scene("01_LobbyScene", [app.camera("#9FC4FF"), obj("EventSystem", None, [comp("EventSystem")]),
                                   canvas])


def layouts():
    return {
        "scenes/01_LobbyScene.json": lobby_scene(),
        "resources/%s.json" % MAIL_ROW: mail_row(),
        "resources/%s.json" % RECEIVE_PAGE: receive_page(),
        "resources/%s.json" % PROGRESS_DOT: progress_dot(),
        "resources/%s.json" % DAILY_EMPHASIS: daily_emphasis(),
    }
