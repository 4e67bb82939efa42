"""The settings popup "Popup_setting" as a template any scene instances
(switches, manual save, version, help, the home's cloud account button), the
linked-account popup template, and the home's cloud account popups and help
tour, which the home scene places itself."""

from qxlayout import theme
from qxlayout.core import comp, obj, rect
from qxlayout.popups import popup_frame
from qxlayout.widgets import button, image, image_comp, input_field, text

SETTING = "00_Common/Popup_setting"
CLOUD2 = "00_Common/Popup_cloud2"
KNOB = "Home/Knob"
CLOUD_ICON = "Home/Cloud"

SWITCHES = [
    ("Switch_sound", "효과음"),
    ("Switch_music", "배경음악"),
    ("Switch_alarm", "알림"),
    ("Switch_colorBlind", "색각 보정 블록"),
]


def sliding_switch(name):
    """A pill track (green "On" face while on) with a knob the script slides
    between x = -5 (off) and x = 100 (on)."""
    return obj(name, rect("right", pivot=(1, 0.5), size=(190, 90)), [
        image_comp(theme.PILL, color="#D9D5E8", sliced=True, raycast=True),
        comp("Button", colorTint=False), comp("UIButton"),
    ], [
        image("On", rect("stretch"), theme.PILL, sliced=True, gradient=theme.BUTTON_COLOURS["green"]),
        image("Knob", rect("left", pivot=(0, 0.5), pos=(-5, 0), size=(90, 90)), KNOB),
    ])


def switch_row(name, label, y):
    return obj("Row_" + name.split("_")[1], rect("top-stretch", pivot=(0.5, 1), pos=(0, y), size=(-140, 110)),
               [], [
                   text("Text_label", rect("stretch", offsets=[0, 0, 220, 0]), label, 48,
                        align="middleLeft"),
                   sliding_switch(name),
               ])


def setting_popup():
    rows = [switch_row(name, label, -190 - 130 * i) for i, (name, label) in enumerate(SWITCHES)]
    divider = image("Divider", rect("top-stretch", pivot=(0.5, 1), pos=(0, -720), size=(-140, 4)),
                    color="#E2DDF5")
    buttons = [
        button("Btn_saveData", rect("top", pivot=(0.5, 1), pos=(-190, -760), size=(340, 130)),
               "데이터 저장", "blue", 46),
        button("Btn_help", rect("top", pivot=(0.5, 1), pos=(190, -760), size=(340, 130)),
               "도움말", "orange", 46),
        button("Btn_cloud", rect("top", pivot=(0.5, 1), pos=(0, -920), size=(720, 130)),
               "계정 연동", "purple", 46, children=[
                   image("Icon", rect("left", pivot=(0, 0.5), pos=(40, 0), size=(96, 96)), CLOUD_ICON,
                         preserveAspect=True)]),
        text("Text_version", rect("bottom", pivot=(0.5, 0), pos=(0, 40), size=(600, 60)), "ver 1.0.0",
             36, theme.INK_SOFT),
    ]
    return popup_frame("Popup_setting", [comp("Popup_Setting"), comp("SettingScript")], (900, 1180),
                       "설정", children=rows + [divider] + buttons)


def cloud_link_popup():
    return popup_frame("Popup_cloud1", [comp("Popup_Cloud_1")], (900, 1160), "계정 연동", children=[
        text("Text_guide", rect("top-stretch", pivot=(0.5, 1), pos=(0, -150), size=(-120, 130)),
             "아이디와 비밀번호를 만들어 두면\n다른 기기에서도 이어서 할 수 있어요", 40, theme.INK_SOFT,
             lineSpacing=1.2),
        input_field("Input_id", rect("top-left", pivot=(0, 1), pos=(70, -310), size=(500, 120)),
                    "새 아이디 (영문, 숫자)", "alphanumeric"),
        button("Btn_check", rect("top-right", pivot=(1, 1), pos=(-70, -310), size=(220, 120)),
               "중복 확인", "blue", 40),
        input_field("Input_pw", rect("top-stretch", pivot=(0.5, 1), pos=(0, -460), size=(-140, 120)),
                    "비밀번호 (영문, 숫자 6~20자)", "password"),
        button("Btn_connect", rect("top", pivot=(0.5, 1), pos=(0, -640), size=(520, 140)),
               "연동하기", "green", 52),
        text("Text_or", rect("top-stretch", pivot=(0.5, 1), pos=(0, -830), size=(-120, 60)),
             "다른 기기의 계정이 있나요?", 38, theme.INK_SOFT),
        button("Btn_restore", rect("top", pivot=(0.5, 1), pos=(0, -900), size=(520, 120)),
               "기존 계정 불러오기", "purple", 44),
    ])


def cloud_restore_popup():
    return popup_frame("Popup_cloud3", [comp("Popup_Cloud_3")], (900, 900), "계정 불러오기", children=[
        text("Text_guide", rect("top-stretch", pivot=(0.5, 1), pos=(0, -150), size=(-120, 120)),
             "연동한 아이디와 비밀번호로\n진행 상황을 불러와요", 40, theme.INK_SOFT, lineSpacing=1.2),
        input_field("Input_id", rect("top-stretch", pivot=(0.5, 1), pos=(0, -300), size=(-140, 120)),
                    "아이디", "alphanumeric"),
        input_field("Input_pw", rect("top-stretch", pivot=(0.5, 1), pos=(0, -450), size=(-140, 120)),
                    "비밀번호", "password"),
        button("Btn_connect3", rect("bottom", pivot=(0.5, 0), pos=(0, 70), size=(520, 140)),
               "불러오기", "green", 52),
    ])


def cloud_linked_popup():
    frame = popup_frame("Popup_cloud2", [comp("Popup_Cloud_2"), comp("Cloud2PopScript")], (900, 900),
                        "연동된 계정", children=[
                            image("Icon", rect("top", pivot=(0.5, 1), pos=(0, -150), size=(150, 150)),
                                  CLOUD_ICON, preserveAspect=True),
                            text("Text_id", rect("top-stretch", pivot=(0.5, 1), pos=(0, -320),
                                                 size=(-120, 80)), "아이디 : ", 48),
                            button("Btn_change", rect("bottom", pivot=(0.5, 0), pos=(0, 80),
                                                      size=(520, 140)), "비밀번호 변경", "blue", 48),
                            obj("Row_pw", rect("top-stretch", pivot=(0.5, 1), pos=(0, -440),
                                               size=(-140, 120)), [], [
                                input_field("Input_pw", rect("stretch"), "새 비밀번호 (영문, 숫자 6~20자)",
                                            "password")]),
                            button("Btn_change2", rect("bottom", pivot=(0.5, 0), pos=(0, 80),
                                                       size=(520, 140)), "변경하기", "green", 48),
                        ])
    return frame


def help_page(index, title, line, y):
    return obj("Page_%d" % index, rect("stretch"), [], [
        obj("Bubble", rect("center", pos=(0, y), size=(900, 300)),
            [image_comp(theme.PANEL, sliced=True, gradient=(theme.CREAM_TOP, theme.CREAM_BOTTOM))], [
                text("Text_title", rect("top-stretch", pivot=(0.5, 1), pos=(0, -34), size=(-80, 70)),
                     title, 52, "#7B5CE6"),
                text("Text", rect("stretch", offsets=[50, 40, 50, 110]), line, 42, lineSpacing=1.2),
            ]),
    ], active=False)


def help_tour(pages):
    """The help tour over a screen: `pages` is a list of (target object name,
    title, line, bubble y)."""
    targets = [p[0] for p in pages]
    return obj("Help", rect("stretch"), [comp("HelpScript", targets=targets)], [
        obj("Dim", rect("stretch"), [comp("CutoutMask", color="#1B1240C8")]),
        obj("Pages", rect("stretch"), [], [help_page(i, p[1], p[2], p[3]) for i, p in enumerate(pages)]),
        button("Btn_next", rect("bottom", pivot=(0.5, 0), pos=(0, 90), size=(420, 140)), "다음",
               "green", 52),
    ], active=False)


def layouts():
    return {
        "resources/%s.json" % SETTING: setting_popup(),
        "resources/%s.json" % CLOUD2: cloud_linked_popup(),
    }
