"""The popups of the puzzle scene: start, clear, fail, the continue offer,
pause, and the two partner-page offers. Each is a full-screen object over the
board holding its card "Box"."""

from qxlayout import theme
from qxlayout.core import comp, obj, rect
from qxlayout.popups import body_text, popup_frame, touch_guard
from qxlayout.widgets import button, icon, image, image_comp, text

from screens.puzzle_goals import card_goals

TUTORIAL_BLOCK = "03_Puzzle/Sprites/BlockColor/BlockColor_3"
AD_BACKDROP = "00_Common/Ad/Backdrop"
AD_PRODUCT = "00_Common/Ad/Product"


def dimmed(frame, colour=theme.DIM):
    """Puts a dim behind a popup's card that catches the touches around it."""
    frame["children"].insert(0, obj("Dim", rect("stretch"), [image_comp(color=colour, raycast=True)]))
    return frame


def hidden(node):
    node["active"] = False
    return node


def child(node, name):
    return next(c for c in node.get("children", []) if c["name"] == name)


def wide_button(name, y, label, colour, width=620):
    return button(name, rect("bottom", pivot=(0.5, 0), pos=(0, y), size=(width, 140)), label, colour,
                  label_size=58)


def start_popup():
    """Shown for two seconds while a level begins."""
    frame = popup_frame("Popup_puzzleStart", [comp("Popup_PuzzleStart")], (900, 640), "Level",
                        ribbon="top", exit_button=False, children=[
                            text("Text_guide", rect("top", pivot=(0.5, 1), pos=(0, -130), size=(800, 90)),
                                 "목표 점수를 달성하세요!", 52, theme.INK),
                            card_goals(rect("bottom", pivot=(0.5, 0), pos=(0, 70), size=(800, 260)), 800,
                                       ranking_scores=False, ranking_title=True),
                            hidden(image("TutorialImage", rect("bottom", pivot=(0.5, 0), pos=(0, 90),
                                                                size=(220, 220)), TUTORIAL_BLOCK,
                                         preserveAspect=True)),
                        ])
    # The header is the ribbon's text.
    child(child(frame, "Box"), "top")["children"][0]["name"] = "Text_header"
    return dimmed(frame, "#1B124060")


def reward_block():
    """What a cleared puzzle pays, with the all-clear badge."""
    return obj("Reward", rect("top", pivot=(0.5, 1), pos=(0, -10), size=(760, 150)),
               [image_comp(theme.PILL, color="#FFF3D6", sliced=True)], [
                   icon("Icon", rect("left", pivot=(0, 0.5), pos=(40, 0), size=(110, 110)), "key"),
                   text("Text_reward", rect("stretch", offsets=[170, 0, 40, 0]), "보상  열쇠 +1", 50,
                        "#B9791A", align="middleLeft"),
                   obj("Image_emphasis", rect("right", pivot=(1, 0.5), pos=(-30, 0), size=(260, 84)),
                       [image_comp(theme.PILL, sliced=True, gradient=theme.BUTTON_COLOURS["pink"]),
                        comp("TweenAnimation", animation="punchScale", to=[0.15, 0.15, 0], duration=0.6,
                             loops=-1)],
                       [text("Text", rect("stretch"), "모두 완료!", 40, theme.WHITE)], active=False),
               ])


def clear_effects():
    """Behind the clear popup's card: golden rays and a glow that pop in."""
    def pop(duration):
        return comp("TweenAnimation", animation="scale", **{"from": [0.4, 0.4, 1]}, to=[1, 1, 1],
                    duration=duration, ease="OutBack")
    return [
        hidden(obj("ClearEffect_c", rect("center", pos=(0, 80), size=(1300, 1300)),
                   [image_comp(theme.GLOW, color="#FFE7A0A0"), pop(0.4)])),
        hidden(obj("ClearEffect_s", rect("center", pos=(0, 560), size=(560, 560)),
                   [image_comp("03_Puzzle/UI/ClearBurst"), pop(0.5)])),
    ]


def clear_popup():
    frame = popup_frame("Popup_puzzleClear", [comp("Popup_puzzleClear")], (900, 1000), "레벨 클리어!",
                        exit_button=False, children=[
                            card_goals(rect("top", pivot=(0.5, 1), pos=(0, -150), size=(800, 260)), 800),
                            obj("Layout", rect("stretch", offsets=[0, 40, 0, 440]), [], [
                                reward_block(),
                                wide_button("Btn_nextLevel", 180, "다음 레벨", "green"),
                                wide_button("Btn_goHome", 20, "홈으로", "purple"),
                            ]),
                        ])
    frame["children"][0:0] = clear_effects()
    return dimmed(frame)


def fail_popup():
    frame = popup_frame("Popup_puzzleFail", [comp("Popup_puzzleFail")], (900, 1000), "아쉬워요!",
                        exit_button=False, children=[
                            obj("Layout", rect("stretch", offsets=[0, 40, 0, 150]), [], [
                                text("Text_puzzleLevel", rect("top", pivot=(0.5, 1), pos=(0, -10),
                                                              size=(800, 110)),
                                     "GAME OVER", 80, theme.INK, gradient=("#FF7A9C", "#E8294A")),
                                card_goals(rect("top", pivot=(0.5, 1), pos=(0, -140), size=(800, 260)), 800),
                                text("Text_timeRemain", rect("top", pivot=(0.5, 1), pos=(0, -410),
                                                             size=(800, 60)), "", 40, theme.INK_SOFT),
                                wide_button("Btn_playAgain", 180, "다시 하기", "orange"),
                                wide_button("Btn_giveUp", 20, "나가기", "purple"),
                            ]),
                        ])
    # Pimmo's face of a ranking game's end sits on the ribbon (its picture,
    # "03_Puzzle/UI/RankEndChar_N", is chosen when the popup opens).
    child(child(frame, "Box"), "top")["children"].append(
        hidden(image("char", rect("top", pivot=(0.5, 0), pos=(0, -10), size=(240, 240)),
                     preserveAspect=True)))
    return dimmed(frame)


def continue_popup():
    """The one continue, paid by a rewarded advert, with its countdown."""
    frame = popup_frame("Popup_playContinue", [comp("Popup_PlayContinue")], (900, 980), "이어하기",
                        exit_button=False, children=[
                            body_text("Text_body", "광고를 보고\n지금 판에서 이어서 할까요?", top=150,
                                      bottom=640, size=48),
                            image("Glow", rect("center", pos=(0, 40), size=(300, 300)), theme.GLOW,
                                  color="#FFD86B"),
                            text("Text_countDown", rect("center", pos=(0, 40), size=(240, 240)), "5", 150,
                                 "#FF8A3D", gradient=("#FFC65C", "#FF6A3D")),
                            obj("Slider_countdown", rect("bottom", pivot=(0.5, 0), pos=(0, 250), size=(700, 40)),
                                [comp("Slider", fillRect="Fill Area/Fill", interactable=False, maxValue=5)], [
                                    image("Background", rect("stretch"), theme.PILL, "#E4DDFB", sliced=True),
                                    obj("Fill Area", rect("stretch", offsets=[6, 6, 6, 6]), [], [
                                        image("Fill", rect(anchorMin=[0, 0], anchorMax=[0, 1],
                                                           offsets=[0, 0, 0, 0]), theme.PILL, sliced=True,
                                              gradient=("#B79CFF", "#7B5CE6"))]),
                                ]),
                            wide_button("Btn_playContinue", 60, "광고 보고 이어하기", "green", width=680),
                        ])
    return dimmed(frame)


def interruption_popup():
    """Pause: go on, play again or give up."""
    return popup_frame("Popup_gameInterruption", [comp("Popup_GameInterruption")], (860, 740),
                       "일시 정지", exit_button=False, children=[
                           obj("Layout", rect("stretch", offsets=[0, 50, 0, 150]), [], [
                               wide_button("Btn_gameContinue", 360, "계속하기", "green"),
                               wide_button("Btn_playAgain", 190, "다시 하기", "orange"),
                               wide_button("Btn_giveUp", 20, "포기하기", "pink"),
                           ]),
                       ])


def ticket_lack_popup():
    """A partner's page to visit for a while, in exchange for continuing."""
    frame = popup_frame("Popup_TicketLack_puzzle", [comp("Popup_TicketLack_puzzle")], (900, 900),
                        "이어하기", children=[
                            image("Image_ad", rect("top", pivot=(0.5, 1), pos=(0, -150), size=(320, 320)),
                                  AD_PRODUCT, preserveAspect=True),
                            body_text("Text_body", "상품 페이지를 잠시 구경하면\n이어서 할 수 있어요!", top=480,
                                      bottom=280, size=44),
                            text("Text_timeRemain", rect("bottom", pivot=(0.5, 0), pos=(0, 200), size=(800, 60)),
                                 "", 40, theme.INK_SOFT),
                            wide_button("Btn_openPage", 50, "홈페이지 이동", "blue"),
                        ])
    frame["children"].insert(0, touch_guard("TouchGuard_ticketLack", active=True))
    return frame


def ad_popup():
    """A partner's page to visit for a while, in exchange for coins."""
    frame = popup_frame("Popup_Ad_Puzzle", [comp("Popup_Ad_Puzzle")], (900, 1240), "코인 부족!",
                        ribbon="Top", children=[
                            obj("AdPanel", rect("top", pivot=(0.5, 1), pos=(0, -150), size=(780, 440)),
                                [image_comp(AD_BACKDROP, raycast=True)], [
                                    image("Image_ad", rect("stretch", offsets=[40, 20, 40, 20]), AD_PRODUCT,
                                          preserveAspect=True),
                                    obj("Video_ad", rect("stretch"), [], active=False),
                                    obj("Btn_ad", rect("stretch"), [image_comp(color="#FFFFFF00", raycast=True),
                                                                    comp("Button", colorTint=False)]),
                                ]),
                            body_text("Text_announce", "정보를 불러오고 있습니다.", top=610, bottom=400, size=42),
                            obj("Timer", rect("bottom", pivot=(0.5, 0), pos=(0, 290), size=(760, 80)), [], [
                                obj("Slider_timer", rect("stretch", offsets=[0, 20, 140, 20]),
                                    [comp("Slider", fillRect="Fill Area/Fill", interactable=False)], [
                                        image("Background", rect("stretch"), theme.PILL, "#E4DDFB", sliced=True),
                                        obj("Fill Area", rect("stretch", offsets=[6, 6, 6, 6]), [], [
                                            image("Fill", rect(anchorMin=[0, 0], anchorMax=[0, 1],
                                                               offsets=[0, 0, 0, 0]), theme.PILL, sliced=True,
                                                  gradient=("#8BE37A", "#3DBB5C"))]),
                                    ]),
                                text("Text_timer", rect("right", pivot=(1, 0.5), size=(130, 80)), "30", 44,
                                     theme.INK),
                            ]),
                            obj("Ticket", rect("bottom-right", pivot=(1, 0), pos=(-40, 190), size=(100, 100)),
                                [image_comp(theme.ICON["coin"], preserveAspect=True)], active=False),
                            wide_button("Btn_openPage", 50, "홈페이지 이동", "blue"),
                        ])
    frame["children"].insert(0, touch_guard("TouchGuard_ad", active=True))
    return frame
