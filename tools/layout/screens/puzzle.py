"""The puzzle scene "03_PuzzleScene": the board, the score readout and the
end panel, and the piece templates."""

from qxlayout import theme
from qxlayout.board import BOARD_Y, CAMERA_SIZE, SHAPES, board_cell, piece_template, sprite_renderer
from qxlayout.core import comp, obj, rect
from qxlayout.widgets import image, image_comp, text
from screens import effects

SMALL_BLINK = comp("Animator", states={
    "Idle": [],
    "Blink": {"steps": [{"animation": "scale", "to": 1.25, "duration": 0.08},
                        {"animation": "scale", "to": 1, "duration": 0.12}], "then": "Idle"}},
    entry="Idle", triggers={"SmallBlink": "Blink"})


def goal_score():
    """A score level: a bar towards the target; the target's number under the
    third child, the score's under the fourth."""
    return obj("Goal_0", rect("stretch"), [
        comp("Goal_0"), comp("Slider", fillRect="Fill Area/Fill", interactable=False)], [
        image("Background", rect("bottom", pivot=(0.5, 0), pos=(0, 30), size=(760, 44)), theme.PILL,
              "#1B124080", sliced=True),
        obj("Fill Area", rect("bottom", pivot=(0.5, 0), pos=(0, 36), size=(748, 32)), [], [
            image("Fill", rect(anchorMin=[0, 0], anchorMax=[0, 1], offsets=[0, 0, 0, 0]), theme.PILL,
                  sliced=True, gradient=("#FFE27A", "#FFB13D"))]),
        obj("Target", rect("bottom-right", pivot=(1, 0), pos=(-40, 84), size=(300, 60)), [], [
            text("Text", rect("stretch"), "0", 40, "#FFFFFFD0", align="middleRight")]),
        obj("Current", rect("top", pivot=(0.5, 1), pos=(0, -16), size=(700, 100)), [], [
            text("Text", rect("stretch"), "0", 88, theme.WHITE, gradient=("#FFFFFF", "#FFE08A"))]),
        text("Label_target", rect("bottom-left", pivot=(0, 0), pos=(40, 84), size=(300, 60)),
             "목표 점수", 40, "#FFFFFFD0", align="middleLeft"),
    ], active=False)


def goal_targets():
    """A target level: an icon per target kind with the count still to clear."""
    icons = []
    for kind in range(1, 7):
        icons.append(obj("Target_%d" % kind, rect("center", size=(120, 120)),
                         [image_comp(preserveAspect=True), SMALL_BLINK], [
                             text("Text_count", rect("bottom", pivot=(0.5, 1), pos=(0, 4), size=(160, 56)),
                                  "0", 44, theme.WHITE)]))
    # The shown icons (the kinds the level asks for) stand side by side in the middle.
    return obj("Goal_1", rect("stretch", offsets=[30, 60, 30, 20]),
               [comp("Goal_1"), comp("HorizontalLayoutGroup", spacing=70, childAlignment="middleCenter",
                                     childControlWidth=False, childControlHeight=False,
                                     childForceExpandWidth=False, childForceExpandHeight=False)],
               icons, active=False)


def goal_ranking():
    return obj("Goal_99", rect("stretch"), [comp("Goal_99")], [
        text("Text_currScore", rect("top", pivot=(0.5, 1), pos=(0, -10), size=(800, 130)), "0", 110,
             theme.WHITE, gradient=("#FFFFFF", "#FFE08A")),
        text("Text_highScore", rect("bottom", pivot=(0.5, 0), pos=(0, 24), size=(800, 56)),
             "최고 점수 0", 40, "#FFFFFFC0"),
    ], active=False)


def goal_extra():
    lines = []
    for i, line in enumerate(["n점 달성하기 ", "5콤보 n번 달성하기 ", "한번에 4줄 n번 부수기 ",
                              "블럭을 n번 전부 없애기 ", "n번 동안 살아남기 "]):
        lines.append(text("Text_%d" % i, rect("top-stretch", pivot=(0.5, 1), pos=(0, -16 - 40 * i),
                                                size=(-80, 40)), line, 34, theme.WHITE))
    return obj("Goal_2", rect("stretch"), [comp("Goal_2")], lines, active=False)


def goals_bar():
    """The level's goals at the top of the play screen."""
    return obj("Goals", rect("top", pivot=(0.5, 1), pos=(0, -40), size=(960, 230)),
               [image_comp(theme.PANEL, sliced=True, gradient=("#FFFFFF26", "#FFFFFF10")),
                comp("GameUI_Goal")],
               [goal_score(), goal_targets(), goal_ranking(), goal_extra()])


def button_node(name, y, label, top, bottom):
    return {
        "name": name,
        "rect": {"anchors": "bottom", "pivot": [0.5, 0], "pos": [0, y], "size": [520, 130]},
        "components": [
            {"type": "Image", "sprite": "engine/UISprite", "imageType": "sliced",
             "color": "#FFFFFF", "gradientTop": top, "gradientBottom": bottom},
            {"type": "Button"},
        ],
        "children": [
            text("Text", {"anchors": "stretch"}, "<b>%s</b>" % label, 60, "#FFFFFF"),
        ],
    }


def hud():
    return {
        "name": "Canvas",
        "components": [{"type": "Canvas", "sortingOrder": 10}, {"type": "PuzzleHud"}],
        "children": [
            goals_bar(),
            text("Text_combo", {"anchors": "top", "pivot": [0.5, 1], "pos": [0, -280], "size": [800, 80]},
                 "", 56, "#FFE08A"),
            {
                "name": "Panel_end",
                "rect": {"anchors": "stretch"},
                "components": [{"type": "Image", "color": "#120A30C0"}],
                "children": [
                    {
                        "name": "Card",
                        "rect": {"anchors": "center", "size": [820, 720]},
                        "components": [{"type": "Image", "sprite": "engine/UISprite", "imageType": "sliced",
                                        "color": "#FFFFFF", "gradientTop": "#FFFFFF",
                                        "gradientBottom": "#E6E0FF"}],
                        "children": [
                            text("Text_result", {"anchors": "top", "pivot": [0.5, 1], "pos": [0, -70],
                                                 "size": [760, 300]},
                                 "", 80, "#3B2E9E", lineSpacing=1.2),
                            button_node("Btn_retry", 160, "다시 하기", "#FFB347", "#FF7A3D"),
                            button_node("Btn_back", 20, "나가기", "#9A8CFF", "#6C5CE0"),
                        ],
                    },
                ],
            },
        ],
    }


def scene():
    return {
        "name": "03_PuzzleScene",
        "objects": [
            {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera", "orthographicSize": CAMERA_SIZE, "backgroundColor": "#3B2E9E"}]},
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            {"name": "GameResources", "components": [{"type": "GameResources"}]},
            {
                "name": "Canvas_bg",
                "components": [{"type": "Canvas", "renderMode": "camera", "sortingOrder": -100}],
                "children": [
                    {"name": "bg", "rect": {"anchors": "center", "size": [1920, 1920]},
                     "components": [{"type": "Image", "raycastTarget": False}]},
                ],
            },
            hud(),
            effects.effect_layer(),
            {"name": "MapSquare", "transform": {"position": [0, BOARD_Y, 0]},
             "components": [sprite_renderer(0), {"type": "BoardSkin"}]},
            {"name": "Map", "transform": {"position": [0, BOARD_Y, 0]},
             "components": [{"type": "MapBehavior"}],
             "children": [board_cell(n) for n in range(1, 65)]},
            {"name": "GameScript",
             "components": [{"type": "PuzzleScale"}, {"type": "PuzzleSession"}, {"type": "GameScript"}]},
        ],
    }


def layouts():
    docs = {"scenes/03_PuzzleScene.json": scene()}
    for shape_id in SHAPES:
        docs["resources/03_MiniGame/Blocks/Shape %d.json" % shape_id] = piece_template(shape_id)
    return docs
