"""The overlays that live for the whole run, as templates the first scene
instantiates: the directing overlay (error, exit, wait), the cross-scene
canvas with its confirmation popup, and the toast."""

from qxlayout import theme
from qxlayout.core import comp, obj, rect
from qxlayout.hud import buy_heart_popup
from qxlayout.popups import body_text, popup_frame, touch_guard
from qxlayout.widgets import button, image, image_comp, text
from screens import missions

DIRECTING = "00_Common/DirectingManager"
SUPER_CANVAS = "00_Common/SuperCanvas"
TOAST = "SimpleTxt"
CONNECTING = "00_Common/Popup_connecting"


def error_popup():
    return popup_frame("Popup_error", [], (900, 700), "알림", exit_button=False, children=[
        text("Text_error", rect("center", pos=(0, 40), size=(780, 180)), "", 46, lineSpacing=1.25),
        button("Btn_ok", rect("bottom", pivot=(0.5, 0), pos=(-200, 60), size=(340, 140)), "확인",
               "blue"),
        button("Btn_retry", rect("bottom", pivot=(0.5, 0), pos=(200, 60), size=(340, 140)),
               "다시 시도", "green"),
    ])


def exit_popup():
    frame = popup_frame("Popup_exit", [], (900, 760), "게임 종료", exit_button=False, children=[
        text("Text_exit", rect("center", pos=(0, 70), size=(780, 160)),
             "게임을 종료하시겠어요?", 52, lineSpacing=1.2),
        button("Btn_continue", rect("bottom", pivot=(0.5, 0), pos=(-200, 60), size=(340, 140)),
               "계속하기", "green"),
        button("Btn_exit", rect("bottom", pivot=(0.5, 0), pos=(200, 60), size=(340, 140)),
               None, "pink", children=[
                   text("exit_txt", rect("stretch", offsets=[20, 8, 20, 4]), "종료", 56,
                        theme.WHITE, gradient=("#FFFFFF", "#FFF6E0"))]),
    ])
    frame["children"].append(obj("warn", rect("center", pos=(0, -470), size=(900, 90)), [], [
        text("warn_txt", rect("stretch"), "하트 충전 시간은 계속 흘러가요", 40, theme.WHITE)]))
    return frame


def wait_cover():
    return obj("Popup_wait", rect("stretch"), [image_comp(color="#1B124070", raycast=True)], [
        image("Ring", rect("center", size=(170, 170)), theme.BUSY_RING),
    ], active=False)


def directing_manager():
    return obj("DirectingManager", None, [comp("Canvas", sortingOrder=900), comp("DirectingManager")], [
        touch_guard("TouchGuard"),
        error_popup(),
        exit_popup(),
        wait_cover(),
    ])


def popup_ok():
    popup = popup_frame("Popup_ok", [comp("Popup_Ok")], (880, 720), "", box="Background",
                        exit_button=False, active=True, children=[
                            body_text("Text_description", "", top=170, bottom=220),
                            button("Btn_ok", rect("bottom", pivot=(0.5, 0), pos=(0, 60),
                                                  size=(380, 140)), "확인", "green"),
                        ])
    return popup


def super_canvas():
    return obj("SuperCanvas", None, [comp("Canvas", sortingOrder=800), comp("SuperCanvas"),
                                     comp("JavascriptReceiver")], [
        touch_guard("TouchGuard"),
        popup_ok(),
        buy_heart_popup(),
        *missions.carried_dialogs(),
    ])


def toast():
    return obj("SimpleTxt", rect("center", size=(820, 120)),
               [image_comp(theme.PILL, color="#2A1D6AD8", sliced=True), comp("SimpleTxt")],
               [text("Text", rect("stretch", offsets=[30, 0, 30, 0]), "", 46, theme.WHITE)])


def connecting_popup():
    """The busy cover a home screen shows over its popups while the server
    answers: a turning ring and a line of text."""
    ring = image("Ring", rect("center", pos=(0, 60), size=(170, 170)), theme.BUSY_RING)
    ring["components"].append(comp("TweenAnimation", animation="rotate", to=-360, relative=True,
                                   duration=1.2, ease="Linear", loops=-1))
    return obj("Popup_connecting", rect("stretch"),
               [image_comp(color="#1B124090", raycast=True), comp("Popup_Connecting")], [
                   ring,
                   text("Text", rect("center", pos=(0, -90), size=(700, 80)), "서버에 연결하는 중...", 46,
                        theme.WHITE),
               ], active=False)


def layouts():
    return {
        "resources/%s.json" % DIRECTING: directing_manager(),
        "resources/%s.json" % SUPER_CANVAS: super_canvas(),
        "resources/%s.json" % TOAST: toast(),
        "resources/%s.json" % CONNECTING: connecting_popup(),
    }
