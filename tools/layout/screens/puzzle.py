"""The puzzle scene "03_PuzzleScene": the board, the score readout and the
end panel, and the piece templates."""

from qxlayout.board import BOARD_Y, CAMERA_SIZE, SHAPES, board_cell, piece_template, sprite_renderer
from qxlayout.widgets import text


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
            text("Text_scoreLabel", {"anchors": "top", "pivot": [0.5, 1], "pos": [0, -70], "size": [600, 60]},
                 "점수", 40, "#FFFFFFB0"),
            text("Text_score", {"anchors": "top", "pivot": [0.5, 1], "pos": [0, -125], "size": [800, 150]},
                 "0", 120, "#FFFFFF", gradientTop="#FFFFFF", gradientBottom="#FFE08A"),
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
