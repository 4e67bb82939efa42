"""The engine showcase: texts, widgets, a recycling list, tweens, and the
popup framework (a popup over the screen, the error popup and a toast)."""

from qxlayout import theme
from qxlayout.core import comp, instance, obj, rect, scene
from qxlayout.popups import body_text, popup_frame, touch_guard
from qxlayout.widgets import button, counter, image, image_comp, tabs, text, toggle
from screens import overlays

PANEL_TINT = ("#FFFFFF2E", "#FFFFFF14")


def card(name, r, title, children):
    kids = [text("Text_title", rect("top-stretch", pivot=(0.5, 1), pos=(0, -22), size=(-80, 50)),
                 title, 34, "#FFF3C4", align="middleLeft")]
    kids.extend(children)
    return obj(name, r, [image_comp(theme.PANEL, sliced=True, gradient=PANEL_TINT)], kids)


def top_left(x, y, w, h):
    return rect("top-left", pivot=(0, 1), pos=(x, y), size=(w, h))


def header():
    return obj("Header", rect("top-stretch", pivot=(0.5, 1), pos=(0, -70), size=(-80, 230)), [], [
        text("Text_title", rect("top-stretch", pivot=(0.5, 1), pos=(0, 0), size=(0, 110)),
             "<b>블록 퍼즐</b> 엔진 쇼케이스", 76, theme.WHITE, gradient=("#FFFFFF", "#FFC46B")),
        text("Text_subtitle", rect("top-stretch", pivot=(0.5, 1), pos=(0, -120), size=(0, 100)),
             "<#FF6B6B>빨강</color> · <#4ECDC4>청록</color> · <#FFD93D>노랑</color> · "
             "<b>굵게</b> · <#FFFFFF66>반투명</color>", 40, "#EEF1FF", font=theme.FONT_GOTHIC),
    ])


def texts():
    def line(name, y, h, content, size, colour, **extra):
        extra.setdefault("font", theme.FONT_GOTHIC)
        return text(name, rect("top-stretch", pivot=(0.5, 1), pos=(0, y), size=(-80, h)), content,
                    size, colour, align=extra.pop("align", "middleLeft"), **extra)
    return card("Texts", rect("top-stretch", pivot=(0.5, 1), pos=(0, -320), size=(-80, 430)),
                "글자 크기와 줄바꿈", [
                    line("Text_28", -90, 40, "28 — 다람쥐 헌 쳇바퀴에 타고파", 28, "#E4E8FF"),
                    line("Text_36", -140, 50, "36 — 키스의 고유조건은 입술끼리 만나야", 36, "#F2F4FF"),
                    line("Text_48", -200, 64, "48 — <#7CF29A>콤보</color> <b>x5</b> 달성!", 48,
                         theme.WHITE, font=theme.FONT_ROUND),
                    line("Text_lines", -280, 130,
                         "친구가 앱을 설치하면\r\n<#FFD93D>보상</color>을 받을 수 있습니다! "
                         "긴 문장은 칸의 너비에 맞추어 자동으로 줄이 바뀝니다.", 32, "#E4E8FF",
                         align="upperLeft", lineSpacing=1.1),
                ])


def toggle_sound():
    return obj("Toggle_sound", top_left(40, -230, 300, 80),
               [comp("Toggle", graphic="Box/Check", targetGraphic="Box", isOn=True)], [
                   obj("Box", rect("left", pivot=(0, 0.5), pos=(0, 0), size=(72, 72)),
                       [image_comp(theme.PILL, sliced=True, gradient=theme.BUTTON_COLOURS["green"],
                                   raycast=True)],
                       [image("Check", rect("stretch", offsets=[12, 12, 12, 12]), "engine/Checkmark")]),
                   text("Text_label", rect("stretch", offsets=[92, 0, 0, 0]), "효과음", 38,
                        theme.WHITE, align="middleLeft", font=theme.FONT_GOTHIC),
               ])


def slider_volume():
    return obj("Slider_volume", top_left(360, -230, 600, 80),
               [comp("Slider", fillRect="Fill Area/Fill", handleRect="Handle Slide Area/Handle",
                     value=0.65, targetGraphic="Handle Slide Area/Handle")], [
                   image("Background", rect("middle-stretch", size=(0, 26)), theme.PILL,
                         "#FFFFFF40", sliced=True, raycast=True),
                   obj("Fill Area", rect("middle-stretch", size=(-40, 26)), [], [
                       image("Fill", rect(anchorMin=[0, 0], anchorMax=[0.65, 1],
                                          offsets=[0, 0, -20, 0]), theme.PILL, sliced=True,
                             gradient=("#FFE27A", "#FFB13D")),
                   ]),
                   obj("Handle Slide Area", rect("stretch", offsets=[20, 0, 20, 0]), [], [
                       image("Handle", rect(anchorMin=[0.65, 0], anchorMax=[0.65, 1], size=(64, -12)),
                             "engine/Knob", raycast=True),
                   ]),
               ])


def input_nickname():
    return obj("Input_nickname", top_left(40, -340, 600, 96),
               [image_comp(theme.PILL, color="#FFFFFF2A", sliced=True, raycast=True),
                comp("InputField", textComponent="Text", placeholder="Placeholder", characterLimit=12)], [
                   text("Placeholder", rect("stretch", offsets=[34, 0, 34, 0]), "닉네임을 입력하세요",
                        36, "#FFFFFF88", align="middleLeft", font=theme.FONT_GOTHIC),
                   text("Text", rect("stretch", offsets=[34, 0, 34, 0]), "", 36, theme.WHITE,
                        align="middleLeft", font=theme.FONT_GOTHIC),
               ])


def timer():
    return obj("Timer", top_left(680, -330, 116, 116), [], [
        image("Ring", rect("stretch"), "engine/Knob", "#FFFFFF30"),
        image("Fill", rect("stretch"), "engine/Knob", "#7CF29A", imageType="filled",
              fillMethod="radial360", fillOrigin=2, fillAmount=0.7),
        image("Hole", rect("stretch", offsets=[16, 16, 16, 16]), "engine/Knob", "#6A58C8"),
        text("Text", rect("stretch"), "70%", 30, theme.WHITE),
    ])


def progress():
    return obj("Progress", top_left(830, -355, 130, 66), [], [
        image("Bar", rect("stretch"), theme.PILL, "#FFFFFF30", sliced=True),
        image("Fill", rect("stretch", offsets=[6, 6, 6, 6]), theme.PILL, sliced=True,
              gradient=("#FF9FAE", "#FF5C74")),
    ])


def widgets():
    counter = button("Btn_count", top_left(520, -90, 440, 110), None, "orange", children=[
        text("Text_count", rect("stretch"), "탭 0회", 48, theme.WHITE)])
    counter["components"].append(comp("ShowcaseTapCounter"))
    return card("Widgets", rect("top-stretch", pivot=(0.5, 1), pos=(0, -780), size=(-80, 600)),
                "위젯", [
                    button("Btn_open", top_left(40, -90, 440, 110), "팝업 열기", "purple", 48),
                    counter,
                    toggle_sound(),
                    slider_volume(),
                    input_nickname(),
                    timer(),
                    progress(),
                    button("Btn_error", top_left(40, -470, 440, 110), "오류 팝업", "pink", 48),
                    button("Btn_toast", top_left(520, -470, 440, 110), "알림 띄우기", "blue", 48),
                ])


def list_row_cell():
    return obj("Row", rect("top-stretch", pivot=(0.5, 1), size=(0, 96)),
               [image_comp(theme.PILL, color="#FFFFFF1C", sliced=True)], [
                   obj("Badge", rect("left", pivot=(0, 0.5), pos=(20, 0), size=(76, 76)),
                       [image_comp("engine/Knob", color="#5D6B9E")],
                       [text("Text_rank", rect("stretch"), "1", 32, "#2A2255")]),
                   text("Text_name", rect("stretch", offsets=[120, 0, 300, 0]), "", 36, theme.WHITE,
                        align="middleLeft", font=theme.FONT_GOTHIC),
                   text("Text_score", rect("right", pivot=(1, 0.5), pos=(-30, 0), size=(300, 60)),
                        "", 34, "#FFE27A", align="middleRight"),
               ])


def ranking_list():
    scroll = obj("Scroll", rect("stretch", offsets=[24, 24, 24, 90]), [
        comp("ScrollRect", content="Viewport/Content", viewport="Viewport", vertical=True,
             horizontal=False),
        comp("RecyclingList", totalCount=1000, cellHeight=96, spacing=10, cell=list_row_cell(),
             dataSource="/List"),
        image_comp(color="#00000000", raycast=True),
    ], [obj("Viewport", rect("stretch"), [comp("RectMask2D")], [
        obj("Content", rect("top-stretch", pivot=(0.5, 1), size=(0, 0)))])])
    node = card("List", rect("top-stretch", pivot=(0.5, 1), pos=(0, -1410), size=(-80, 330)),
                "천 줄 목록 (재활용)", [scroll])
    node["components"].append(comp("ShowcaseListSource"))
    return node


def tweens():
    def spinner(name, x, w, h, sprite, colour, anim, sliced=False):
        return obj(name, rect("left", pos=(x, 0), size=(w, h)),
                   [image_comp(sprite, colour, sliced=sliced), anim])
    return obj("Tweens", rect("bottom-stretch", pivot=(0.5, 0), pos=(0, 40), size=(-80, 120)), [], [
        spinner("Star", 90, 110, 110, "engine/Star", "#FFD93D",
                comp("TweenAnimation", animation="rotate", to=360, relative=True, duration=2.4,
                     ease="Linear", loops=-1)),
        spinner("Heart", 260, 96, 96, theme.ICON["heart"], theme.WHITE,
                comp("TweenAnimation", animation="scale", to=1.25, duration=0.6, ease="InOutSine",
                     loops=-1, loopType="yoyo")),
        spinner("Runner", 390, 110, 50, theme.PILL, "#4ECDC4",
                comp("TweenAnimation", animation="anchorPos", to=[90, 0], relative=True,
                     duration=1.5, ease="InOutCubic", loops=-1, loopType="yoyo"), sliced=True),
        counter("Counter_heart", "heart", rect("right", pivot=(1, 0.5), pos=(-300, 0), size=(190, 96)),
                "5"),
        counter("Counter_coin", "coin", rect("right", pivot=(1, 0.5), pos=(0, 0), size=(280, 96)),
                "1,250", plus=True),
    ])


def notice_popup():
    return popup_frame("Popup_setting", [comp("ShowcasePopup")], (860, 900), "설정", children=[
        tabs("Tabs", rect("top-stretch", pivot=(0.5, 1), pos=(0, -120), size=(-120, 100)),
             ["소리", "알림"]),
        toggle("Toggle_music", rect("top-stretch", pivot=(0.5, 1), pos=(0, -270), size=(-160, 100)),
               "배경음악", on=True),
        toggle("Toggle_alarm", rect("top-stretch", pivot=(0.5, 1), pos=(0, -400), size=(-160, 100)),
               "하트 충전 알림", on=False),
        body_text("Text_body", "뒤쪽 화면이나 닫기 단추를 누르면 닫혀요.", top=560, bottom=60, size=38,
                  color=theme.INK_SOFT),
    ])


def canvas():
    return obj("Canvas", None, [comp("Canvas"), comp("ShowcaseScreen")], [
        obj("Background", rect("stretch"),
            [image_comp(gradient=("#7A8CFF", "#B58CF0"))]),
        header(),
        texts(),
        widgets(),
        ranking_list(),
        tweens(),
        touch_guard("TouchGuard_1"),
        notice_popup(),
        touch_guard("TouchGuard_2"),
    ])


def layouts():
    return {"scenes/EngineShowcase.json": scene("EngineShowcase", [
        obj("Main Camera", None, [comp("Camera", orthographicSize=5, backgroundColor="#6A78E8")],
            transform={"position": [0, 0, -10]}),
        obj("EventSystem", None, [comp("EventSystem")]),
        canvas(),
        instance(overlays.DIRECTING),
        instance(overlays.SUPER_CANVAS),
    ])}
