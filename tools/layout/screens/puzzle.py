"""The puzzle scene "03_PuzzleScene": the board and the in-game screen
around it (title, goal bar, buttons, touch guards, the game-over and continue
animations, the popups), and the piece templates."""

from qxlayout import theme
from qxlayout.board import BOARD_Y, CAMERA_SIZE, SHAPES, board_cell, piece_template, sprite_renderer
from qxlayout.core import comp, obj, rect
from qxlayout.hud import user_state_strip
from qxlayout.popups import touch_guard
from qxlayout.widgets import image, image_comp, input_field, text

from screens import puzzle_popups
from screens.puzzle_goals import goals_bar

UI = "03_Puzzle/UI/"


def top_button(name, anchors, x, bars):
    """A round glossy button with white bars drawn on it: two upright ones
    (pause) or three flat ones (menu)."""
    glyph = []
    for i in range(bars):
        offset = (i - (bars - 1) / 2) * (26 if bars == 2 else 20)
        size = (16, 50) if bars == 2 else (54, 10)
        pos = (offset, 0) if bars == 2 else (0, offset)
        glyph.append(image("Bar_%d" % i, rect("center", pos=pos, size=size), theme.PILL, sliced=True))
    return obj(name, rect(anchors, pivot=(0.5, 0.5), pos=(x, -80), size=(120, 120)),
               [image_comp(theme.BUTTON, sliced=True, gradient=theme.BUTTON_COLOURS["purple"], raycast=True),
                comp("Button", colorTint=False), comp("UIButton")], glyph)


def title():
    return text("Text_title", rect("top", pivot=(0.5, 0.5), pos=(0, -80), size=(640, 100)), "Level", 62,
                theme.WHITE, gradient=("#FFFFFF", "#FFE08A"))


def board_guard():
    """Catches every touch on the board while something plays."""
    return obj("TouchGuard_2", rect("stretch"), [image_comp(color="#00000000", raycast=True)], active=False)


def game_over_effect():
    """Pimmo, shocked, with a shock mark and an exclamation mark."""
    return obj("Effect_gameOver", rect("center", pos=(0, 260), size=(420, 420)), [], [
        image("Img_pimmoShock", rect("center", size=(360, 360)), UI + "PimmoShock", preserveAspect=True),
        image("Img_shockEffect", rect("center", pos=(150, 170), size=(180, 180)), UI + "ShockEffect",
              preserveAspect=True),
        image("Img_!", rect("center", pos=(-170, 150), size=(80, 160)), UI + "Exclaim", preserveAspect=True),
    ], active=False)


def game_over_notice():
    return obj("GameOverNotice", rect("center", pos=(0, -60), size=(880, 150)),
               [image_comp(theme.PILL, color="#1B1240", sliced=True)], [
                   text("Text", rect("stretch", offsets=[30, 0, 30, 0]), "더 이상 놓을 곳이 없어요!", 56,
                        theme.WHITE, gradient=("#FFFFFF", "#FFE08A"))], active=False)


def continue_banner():
    return obj("Effect_playContinue", rect("center", pos=(0, 120), size=(0, 260), anchorMin=[0, 0.5],
                                             anchorMax=[1, 0.5]), [], [
        image("Background", rect("stretch"), theme.PILL, sliced=True),
        text("Text_playContinue", rect("center", size=(900, 200)), "이어서 시작!", 110, theme.INK,
             gradient=("#7257E0", "#4A3B8F"), wrap=False),
    ], active=False)


def level_change():
    """The developer panel of test builds."""
    return obj("LevelChange", rect("bottom-right", pivot=(1, 0), pos=(-20, 30), size=(520, 90)),
               [comp("LevelChange")], [
                   text("Text_level", rect("left", pivot=(0, 0.5), size=(260, 90)), "", 34, "#FFFFFFB0",
                        align="middleLeft"),
                   input_field("Input_level", rect("right", pivot=(1, 0.5), size=(240, 80)), "레벨",
                               content_type="integerNumber", limit=4),
               ])


def screen():
    """The in-game screen: its children, back to front."""
    return obj("Canvas", None, [comp("Canvas", sortingOrder=10), comp("GameUI")], [
        board_guard(),
        title(),
        top_button("Btn_back", "top-left", 100, 2),
        top_button("Btn_setting", "top-right", -100, 3),
        goals_bar(),
        user_state_strip(rect("bottom-left", pivot=(0, 0), pos=(50, 40), size=(380, 100))),
        level_change(),
        game_over_effect(),
        game_over_notice(),
        continue_banner(),
        puzzle_popups.start_popup(),
        puzzle_popups.clear_popup(),
        puzzle_popups.continue_popup(),
        puzzle_popups.fail_popup(),
        touch_guard("TouchGuard_1"),
        puzzle_popups.interruption_popup(),
        puzzle_popups.ticket_lack_popup(),
        puzzle_popups.ad_popup(),
    ])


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
            screen(),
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
