"""The mission dialogs the cross-scene canvas carries (the mission list, the
reward, the failure and the refused free rank ticket) and the list's row
template "00_GAME/MissionContent"."""

from qxlayout import theme
from qxlayout.core import comp, obj, rect
from qxlayout.popups import POP_IN, body_text, popup_frame, title_ribbon, touch_guard
from qxlayout.widgets import button, close_button, icon, image, image_comp, panel, text

ROW = "00_GAME/MissionContent"
SHARE = "00_GAME/Popup_Share"  # a home screen instantiates it among its popups
ROW_HEIGHT = 230


def mission_row():
    """One mission: the reward on a soft disc, the title and explanation, the
    button, a "인기" badge for purchases and a shade while it has paid."""
    reward = obj("Reward", rect("left", pivot=(0, 0.5), pos=(24, 0), size=(170, 170)),
                 [image_comp(theme.PILL, sliced=True, gradient=("#FFF6DA", "#FFE3A6"))], [
                     image("Image_item", rect("center", pos=(0, 14), size=(110, 110)),
                           theme.ICON["coin"], preserveAspect=True),
                     text("Text_itemNum", rect("bottom-stretch", pivot=(0.5, 0), pos=(0, 6),
                                               size=(0, 50)), "x100", 38, "#B8741A"),
                 ])
    popular = obj("Image_popular", rect("top-left", pivot=(0, 1), pos=(6, -6), size=(96, 50)),
                  [image_comp(theme.PILL, sliced=True, gradient=theme.BUTTON_COLOURS["pink"])],
                  [text("Text", rect("stretch"), "인기", 32, theme.WHITE)], active=False)
    shadow = obj("Shadow", rect("stretch"), [image_comp(theme.PANEL, color="#3A2F6AD9", sliced=True,
                                                        raycast=True)],
                 [text("Text", rect("stretch", offsets=[30, 0, 30, 0]), "오늘 받은 보상이에요", 42,
                       theme.WHITE)], active=False)
    return panel("MissionContent", rect("top-stretch", size=(0, ROW_HEIGHT)), [
        reward,
        text("Text_title", rect("stretch", offsets=[216, 140, 250, 26]), "미션", 42,
             align="middleLeft", wrap=False),
        text("Text_explanation", rect("stretch", offsets=[216, 26, 250, 96]), "", 32,
             theme.INK_SOFT, align="upperLeft", lineSpacing=1.15),
        button("Btn_mission", rect("right", pivot=(1, 0.5), pos=(-24, 0), size=(210, 110)), "하기",
               "orange", label_size=40),
        popular,
        shadow,
    ])


def mission_row_template():
    row = mission_row()
    row["components"].append(comp("MissionContent"))
    row["components"].append(comp("LayoutElement", preferredHeight=ROW_HEIGHT))
    return row


def mission_store():
    """The list: a tall panel with its title, the scrolling rows and a fade at
    the top while the list is scrolled."""
    rows = obj("Content", rect("top-stretch", pivot=(0.5, 1), size=(0, 0)),
               [comp("VerticalLayoutGroup", spacing=22, padding=[10, 10, 10, 10],
                     childControlHeight=True, childForceExpandHeight=False),
                comp("ContentSizeFitter", vertical=True)])
    viewport = obj("Viewport", rect("stretch"), [image_comp(color="#FFFFFF00", raycast=True),
                                                 comp("RectMask2D")], [rows])
    missions = obj("Missions", rect("stretch", offsets=[40, 60, 40, 150]),
                   [comp("ScrollRect", content="Viewport/Content", viewport="Viewport",
                         horizontal=False)], [viewport])
    box = panel("Box", rect("center", size=(960, 1500)), [
        obj("Top", rect("top", pivot=(0.5, 0.5), pos=(0, -10), size=(720, 130)),
            [image_comp(theme.RIBBON, sliced=True, gradient=theme.RIBBON_COLOURS)],
            [text("Text_title", rect("stretch", offsets=[30, 6, 30, 0]), "코인 획득 미션", 60,
                  theme.WHITE, gradient=("#FFFFFF", "#FFF0C8"))]),
        missions,
        obj("Gradation_top", rect("top-stretch", pivot=(0.5, 1), pos=(0, -150), size=(-80, 60)),
            [image_comp(gradient=("#F1EEFF", "#F1EEFF00"))], active=False),
        close_button(),
    ])
    box["components"] += [comp("CanvasGroup"), POP_IN]
    return obj("Popup_mission_store", rect("stretch"), [comp("Popup_Mission_Store")],
               [touch_guard("TouchGuard", active=True), box], active=False)


def reward_popup():
    """The reward of a mission: the page's words, the reward large and its count."""
    frame = popup_frame("Popup_missionComplete", [comp("Popup_MissionComplete")], (900, 1040),
                        "미션 성공!", box="Background", exit_button=False, children=[
                            image("Glow", rect("center", pos=(0, 150), size=(420, 420)), theme.GLOW,
                                  color="#FFE7A8"),
                            image("Image_rewardImage", rect("center", pos=(0, 150), size=(230, 230)),
                                  theme.ICON["coin"], preserveAspect=True),
                            text("Text_rewardCount", rect("center", pos=(0, -10), size=(500, 90)),
                                 "x100", 64, "#E08A1E"),
                            obj("Box", rect("center", pos=(0, -150), size=(780, 160)), [],
                                [body_text("Text_description", "", top=0, bottom=0, size=42)]),
                            button("Btn_ok", rect("bottom", pivot=(0.5, 0), pos=(0, 60),
                                                  size=(380, 140)), "받기", "green"),
                        ])
    return frame


def fail_popup():
    frame = popup_frame("Popup_missionFail", [comp("Popup_MissionFail")], (880, 800), "미션 실패",
                        box="Background", exit_button=False, children=[
                            text("Text_title", rect("center", pos=(0, 140), size=(780, 90)), "", 50,
                                 "#E0486E"),
                            text("Text_description", rect("center", pos=(0, 0), size=(780, 180)),
                                 "", 42, lineSpacing=1.25),
                            button("Btn_ok", rect("bottom", pivot=(0.5, 0), pos=(0, 60),
                                                  size=(380, 140)), "확인", "blue"),
                        ])
    ribbon = frame["children"][0]["children"][0]
    ribbon["children"][0]["name"] = "Text_heading"
    return frame


def rank_ticket_refusal():
    return popup_frame("Popup_failGetRankTicket", [comp("Popup_FailGetRankTicket")], (880, 820),
                       "이미 티켓을 받았습니다!", box="Background", exit_button=False, children=[
                           icon("Icon", rect("center", pos=(0, 170), size=(150, 150)),
                                "rankTicket"),
                           text("Text_description", rect("center", pos=(0, -20), size=(780, 240)),
                                "", 42, lineSpacing=1.25, richText=True),
                           button("Btn_ok", rect("bottom", pivot=(0.5, 0), pos=(0, 60),
                                                 size=(380, 140)), "확인", "blue"),
                       ])


def share_popup():
    """The home's share offer: sharing pays a coupon once a day."""
    return popup_frame("Popup_share", [comp("Popup_Share")], (900, 980), "친구에게 공유하기",
                       children=[
                           image("Glow", rect("center", pos=(0, 170), size=(380, 380)), theme.GLOW,
                                 color="#FFE7A8"),
                           image("Image_coupon", rect("center", pos=(0, 170), size=(220, 220)),
                                 theme.ICON["coin"], preserveAspect=True),
                           text("Text_explain", rect("center", pos=(0, -30), size=(780, 130)),
                                "게임을 공유하면 하루에 한 번\n할인 쿠폰을 드려요!", 44,
                                lineSpacing=1.25),
                           text("Text_today", rect("center", pos=(0, -140), size=(600, 70)),
                                "오늘 보상 획득 가능", 40, "#E08A1E"),
                           button("Btn_shareOk", rect("bottom", pivot=(0.5, 0), pos=(0, 60),
                                                      size=(420, 140)), "공유하기", "orange"),
                       ])


def carried_dialogs():
    """The mission dialogs, in the order they stack on the canvas."""
    return [mission_store(), reward_popup(), fail_popup(), rank_ticket_refusal()]


def layouts():
    return {
        "resources/%s.json" % ROW: mission_row_template(),
        "resources/%s.json" % SHARE: share_popup(),
    }
