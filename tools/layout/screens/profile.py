"""The profile popup "Popup_profile" (placed in the ranking scene): the
picture preview "Image_profile", the nickname field, the cloud id, the best
score and rank, the list of owned pictures "ProfileTable" with the save
button "Btn_equip"; and its row template "Item/ProfileObject"."""

from qxlayout import theme
from qxlayout.core import comp, obj, rect
from qxlayout.popups import popup_frame
from qxlayout.widgets import button, image, image_comp, input_field, text

ROW = "Item/ProfileObject"


def info_line(name, label, value_name, y):
    return obj(name, rect("top-right", pivot=(1, 1), pos=(-60, y), size=(520, 64)), [], [
        text("Text_label", rect(anchorMin=[0, 0], anchorMax=[0.62, 1]), label, 36, theme.INK_SOFT,
             align="middleLeft", wrap=False),
        text(value_name, rect(anchorMin=[0.5, 0], anchorMax=[1, 1]), "", 42, align="middleRight",
             wrap=False),
    ])


def profile_popup():
    table = obj("ProfileTable", rect("bottom-stretch", pivot=(0.5, 0), pos=(0, 40), size=(-80, 860)),
                [image_comp(theme.PANEL, sliced=True, gradient=("#F4F1FF", "#E9E3FF"))], [
        text("Text_title", rect("top-stretch", pivot=(0.5, 1), pos=(0, -24), size=(-60, 60)),
             "내 프로필 사진", 42, theme.INK_SOFT),
        obj("Viewport", rect("stretch", offsets=[20, 200, 20, 100]),
            [comp("RectMask2D"), image_comp(color="#00000000", raycast=True),
             comp("ScrollRect", content="Viewport/Content", viewport="Viewport", vertical=True,
                  horizontal=False)], [
            obj("Content", rect("top-stretch", pivot=(0.5, 1), size=(0, 0)), [
                comp("ToggleGroup", allowSwitchOff=True),
                comp("GridLayoutGroup", cellSize=[170, 170], spacing=[22, 22], columns=4,
                     childAlignment="upperCenter", padding=[10, 10, 10, 10]),
                comp("ContentSizeFitter", vertical=True),
            ]),
        ]),
        button("Btn_equip", rect("bottom", pivot=(0.5, 0), pos=(0, 40), size=(460, 140)), "저장하기",
               "green"),
    ])
    nickname = input_field("Input_nickname", rect("top-stretch", pivot=(0.5, 1), pos=(170, -180),
                                                   size=(-460, 120)), "닉네임 (1~10자)", limit=10)
    nickname["components"].append(comp("Component_Nickname"))
    preview = obj("Image_profile", rect("top-left", pivot=(0, 1), pos=(60, -170), size=(270, 270)), [
        image_comp(raycast=True, preserveAspect=True), comp("Button", colorTint=False),
        comp("Component_ProfileImage")])
    return popup_frame("Popup_profile", [comp("Popup_Profile")], (980, 1640), "프로필", children=[
        preview,
        nickname,
        info_line("CloudId", "계정 아이디", "Text_cloudId", -320),
        info_line("HighScore", "이번 주 최고 점수", "Text_highScore", -390),
        info_line("Rank", "이번 주 순위", "Text_rank", -460),
        button("Btn_customize", rect("top", pivot=(0.5, 1), pos=(0, -580), size=(520, 120)),
               "상점에서 사진 더 보기", "purple", 44),
        table,
    ])


def profile_row():
    return obj("ProfileObject", rect("center", size=(170, 170)), [
        comp("Profile"),
        image_comp(theme.PANEL, sliced=True, gradient=("#FFFFFF", "#F1EEFF"), raycast=True),
        comp("Toggle", isOn=False, graphic="Selected"),
    ], [
        image("Selected", rect("stretch", offsets=[-8, -8, -8, -8]), theme.PANEL, "#7B5CE6",
              sliced=True),
        obj("Image_profile", rect("stretch", offsets=[14, 14, 14, 14]),
            [image_comp(preserveAspect=True)], [
                obj("Image_equip", rect("bottom", pivot=(0.5, 0), pos=(0, -6), size=(130, 46)),
                    [image_comp(theme.PILL, sliced=True, gradient=theme.BUTTON_COLOURS["purple"])],
                    [text("Text", rect("stretch"), "사용 중", 28, theme.WHITE)], active=False),
            ]),
    ])


def layouts():
    return {"resources/%s.json" % ROW: profile_row()}
