"""The goal panels of the puzzle scene ("GameUI_Goal" with its displays
"Goal_0", "Goal_1", "Goal_2", "Goal_99"): the bar over the board on the
violet play screen, and the panels inside the start, clear and fail popups on
their light card."""

from qxlayout import theme
from qxlayout.core import comp, obj, rect
from qxlayout.widgets import image, image_comp, text

TARGET_ICON = "03_Puzzle/Sprites/Target/Target_%d"

SMALL_BLINK = comp("Animator", states={
    "Idle": [],
    "Blink": {"steps": [{"animation": "scale", "to": 1.25, "duration": 0.08},
                        {"animation": "scale", "to": 1, "duration": 0.12}], "then": "Idle"}},
    entry="Idle", triggers={"SmallBlink": "Blink"})

EXTRA_LINES = ["n점 달성하기 ", "5콤보 n번 달성하기 ", "한번에 4줄 n번 부수기 ",
               "블럭을 n번 전부 없애기 ", "n번 동안 살아남기 "]


class Look:
    """Colours of a panel: light type on the play screen, ink on a card."""

    def __init__(self, on_card):
        self.on_card = on_card
        self.main = theme.INK if on_card else theme.WHITE
        self.soft = theme.INK_SOFT if on_card else "#FFFFFFD0"
        self.main_gradient = ("#7257E0", "#4A3B8F") if on_card else ("#FFFFFF", "#FFE08A")
        self.track = "#D9D2F5" if on_card else "#1B124080"


def goal_score(look, width):
    """A score level: a bar towards the target; the target's number under the
    third child, the score's under the fourth."""
    return obj("Goal_0", rect("stretch"), [
        comp("Goal_0"), comp("Slider", fillRect="Fill Area/Fill", interactable=False)], [
        image("Background", rect("bottom", pivot=(0.5, 0), pos=(0, 22), size=(width - 200, 40)),
              theme.PILL, look.track, sliced=True),
        obj("Fill Area", rect("bottom", pivot=(0.5, 0), pos=(0, 28), size=(width - 212, 28)), [], [
            image("Fill", rect(anchorMin=[0, 0], anchorMax=[0, 1], offsets=[0, 0, 0, 0]), theme.PILL,
                  sliced=True, gradient=("#FFE27A", "#FFB13D"))]),
        obj("Target", rect("bottom-right", pivot=(1, 0), pos=(-100, 66), size=(300, 50)), [], [
            text("Text", rect("stretch"), "0", 38, look.soft, align="middleRight")]),
        obj("Current", rect("top", pivot=(0.5, 1), pos=(0, -18), size=(500, 84)), [], [
            text("Text", rect("stretch"), "0", 80, look.main, gradient=look.main_gradient)]),
        text("Label_target", rect("bottom-left", pivot=(0, 0), pos=(100, 66), size=(300, 50)),
             "목표 점수", 38, look.soft, align="middleLeft"),
    ], active=False)


def goal_targets(look):
    """A target level: an icon per target kind with the count to collect."""
    icons = []
    for kind in range(1, 7):
        icons.append(obj("Target_%d" % kind, rect("center", size=(110, 110)),
                         [image_comp(TARGET_ICON % kind, preserveAspect=True), SMALL_BLINK], [
                             text("Text_count", rect("bottom", pivot=(0.5, 1), pos=(0, 4), size=(160, 50)),
                                  "0", 42, look.main)]))
    # The shown icons (the kinds the level asks for) stand side by side in the middle.
    return obj("Goal_1", rect("stretch", offsets=[30, 54, 30, 14]),
               [comp("Goal_1"), comp("HorizontalLayoutGroup", spacing=70, childAlignment="middleCenter",
                                     childControlWidth=False, childControlHeight=False,
                                     childForceExpandWidth=False, childForceExpandHeight=False)],
               icons, active=False)


def goal_ranking(look, with_scores=True, with_title=False):
    """The ranking game: the score and the best (bar, fail popup) or the
    challenge (start popup)."""
    kids = []
    if with_scores:
        kids += [
            text("Text_currScore", rect("top", pivot=(0.5, 1), pos=(0, -4), size=(800, 110)), "0", 100,
                 look.main, gradient=look.main_gradient),
            text("Text_highScore", rect("bottom", pivot=(0.5, 0), pos=(0, 14), size=(800, 50)),
                 "최고 점수 0", 38, look.soft),
        ]
    if with_title:
        kids.append(text("Text_title", rect("stretch", offsets=[20, 10, 20, 10]),
                         "최대한 많은 점수를 획득하세요!", 50, look.main))
    return obj("Goal_99", rect("stretch"), [comp("Goal_99")], kids, active=False)


def goal_extra(look):
    lines = []
    for i, line in enumerate(EXTRA_LINES):
        lines.append(text("Text_%d" % i, rect("top-stretch", pivot=(0.5, 1), pos=(0, -6 - 35 * i),
                                                size=(-80, 35)), line, 30, look.main))
    return obj("Goal_2", rect("stretch"), [comp("Goal_2")], lines, active=False)


def goal_panel(r, on_card, width=960, ranking_scores=True, ranking_title=False, backdrop=None):
    """A goal panel "Goals" with every display; the game's type picks one."""
    look = Look(on_card)
    components = [comp("GameUI_Goal")]
    if backdrop:
        components.insert(0, backdrop)
    return obj("Goals", r, components, [
        goal_score(look, width), goal_targets(look),
        goal_ranking(look, ranking_scores, ranking_title), goal_extra(look)])


def goals_bar():
    """The level's goals at the top of the play screen."""
    return goal_panel(rect("top", pivot=(0.5, 1), pos=(0, -150), size=(960, 190)), on_card=False,
                      backdrop=image_comp(theme.PANEL, sliced=True, gradient=("#FFFFFF26", "#FFFFFF10")))


def card_goals(r, width, ranking_scores=True, ranking_title=False):
    """The goals inside a popup's card, on a soft lilac well."""
    return goal_panel(r, on_card=True, width=width, ranking_scores=ranking_scores,
                      ranking_title=ranking_title,
                      backdrop=image_comp(theme.PANEL, sliced=True, gradient=("#F1EDFF", "#E4DDFB")))
