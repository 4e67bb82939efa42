"""The game's look: colours, type and the common sprites (tools/art)."""

FONT_ROUND = "Fonts/NanumSquareRound"
FONT_GOTHIC = "Fonts/NanumGothic"

# Sprites drawn by tools/art/make_ui_art.py; white ones take the image colour.
PANEL = "00_Common/UI/Panel"
BUTTON = "00_Common/UI/Button"
RIBBON = "00_Common/UI/Ribbon"
PILL = "00_Common/UI/Pill"
SHADOW = "00_Common/UI/Shadow"
CLOSE = "00_Common/UI/Close"
BUSY_RING = "00_Common/UI/BusyRing"
GLOW = "00_Common/UI/Glow"
SWITCH_ON = "00_Common/UI/SwitchOn"
SWITCH_OFF = "00_Common/UI/SwitchOff"
ICON = {
    "heart": "00_Common/Icon/Heart",
    "coin": "00_Common/Icon/Coin",
    "key": "00_Common/Icon/Key",
    "rankTicket": "00_Common/Icon/RankTicket",
}

# Soft, bright candy colours.
INK = "#4A3B8F"          # text on light panels
INK_SOFT = "#7A6FB0"
WHITE = "#FFFFFF"
DIM = "#1B1240B8"        # behind popups
CREAM_TOP = "#FFFFFF"
CREAM_BOTTOM = "#F1EEFF"

BUTTON_COLOURS = {
    # name: (top, bottom) of the gradient over the glossy white sprite
    "green": ("#8BE37A", "#3DBB5C"),
    "orange": ("#FFC65C", "#FF8A3D"),
    "blue": ("#7CC8FF", "#4A86F2"),
    "pink": ("#FF9FC0", "#F25C8C"),
    "purple": ("#B79CFF", "#7B5CE6"),
    "grey": ("#E4E2EE", "#B9B5CC"),
}
RIBBON_COLOURS = ("#A58BFF", "#7257E0")
