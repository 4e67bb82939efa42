"""The weekly ranking "06_RankScene": the title, the time to the reset, the
own card ("Rank"/"MyProfile"/"RankCard"), the board of the top players in a
recycling list ("Rank"/"Viewport"/"Content") with its pull marker, the rank
ticket counter, the game start button and the profile popup behind its
touch guard; and the templates "02_Home/RankCard" and
"02_Home/RankRewardObject"."""

from qxlayout import hud, theme
from qxlayout.core import comp, instance, obj, rect, scene
from qxlayout.popups import touch_guard
from qxlayout.widgets import button, icon, image, image_comp, text
from screens import profile
from screens.app import camera

CARD = "02_Home/RankCard"
REWARD_TILE = "02_Home/RankRewardObject"
CARD_HEIGHT = 190


def rank_card():
    user = obj("UserProfile", rect("stretch", offsets=[190, 0, 40, 0]), [], [
        obj("Image_profile", rect("left", pivot=(0, 0.5), pos=(0, 0), size=(140, 140)), [
            image_comp(raycast=True, preserveAspect=True), comp("Button", colorTint=False)]),
        text("Text_nickname", rect("top-stretch", pivot=(0, 1), pos=(0, -30), size=(-170, 70),
                                   offsets=None), "", 48, align="middleLeft"),
        text("Text_highScore", rect("bottom-stretch", pivot=(0, 0), pos=(0, 30), size=(-170, 60)),
             "0", 44, theme.INK_SOFT, align="middleLeft"),
    ])
    user["children"][1]["rect"] = rect(anchorMin=[0, 0.5], anchorMax=[1, 1], offsets=[160, 0, 0, 20])
    user["children"][2]["rect"] = rect(anchorMin=[0, 0], anchorMax=[1, 0.5], offsets=[160, 20, 0, 0])
    reward = obj("RankReward", rect("bottom-stretch", pivot=(0.5, 0), pos=(0, 18), size=(-60, 70)),
                 [image_comp(theme.PILL, color="#FFFFFFB0", sliced=True)], [
                     text("Text_itemName", rect("stretch", offsets=[30, 0, 250, 0]), "", 38,
                          align="middleLeft"),
                     obj("Tiles", rect("right", pivot=(1, 0.5), pos=(-10, 0), size=(240, 64)),
                         [comp("HorizontalLayoutGroup", spacing=8, childAlignment="middleRight")]),
                 ], active=False)
    return obj("RankCard", rect("top-stretch", pivot=(0.5, 1), size=(-80, CARD_HEIGHT)), [
        comp("RankCard"), image_comp(color="#00000000", raycast=True), comp("Button", colorTint=False),
    ], [
        image("Image_card", rect("stretch"), "02_Home/Rank/Card_other", sliced=True),
        image("Image_num", rect("left", pivot=(0.5, 0.5), pos=(95, 0), size=(140, 140)),
              "02_Home/Rank/Number_1", preserveAspect=True),
        text("Text_num", rect("left", pivot=(0.5, 0.5), pos=(95, 0), size=(170, 110)), "---", 56,
             theme.INK, wrap=False),
        user,
        image("Image_rankChange", rect("top-right", pivot=(1, 1), pos=(-150, -30), size=(56, 56)),
              "02_Home/Rank/Arrow_up", preserveAspect=True),
        text("Text_rankChange", rect("top-right", pivot=(1, 1), pos=(-40, -26), size=(110, 64)), "",
             46, align="middleLeft"),
        reward,
    ])


def my_card():
    card = rank_card()
    card["rect"] = rect("stretch")
    card["children"][0] = image("Image_card", rect("stretch"), "02_Home/Rank/Card_me", sliced=True)
    # The own card is taller: its profile part above, the reward below.
    card["children"][3]["rect"] = rect("stretch", offsets=[190, 90, 40, 0])
    return card


def reward_tile():
    return obj("RankRewardObject", rect("center", size=(110, 64)), [comp("RankRewardObject"),
                                                                    comp("LayoutElement", preferredWidth=110)], [
        image("Image", rect("left", pivot=(0, 0.5), size=(60, 60)), theme.ICON["coin"],
              preserveAspect=True),
        text("Text_num", rect("stretch", offsets=[58, 0, 0, 0]), "x0", 30, align="middleLeft",
             wrap=False),
        text("Text_itemName", rect("stretch"), "", 1, "#00000000"),
    ])


def board():
    refresh = obj("Refresh", rect("top", pivot=(0.5, 0.5), pos=(0, 120), size=(600, 80)), [], [
        image("Ring", rect("left", pivot=(0, 0.5), pos=(60, 0), size=(64, 64)), theme.BUSY_RING,
              "#FFFFFF"),
        text("Text", rect("stretch", offsets=[140, 0, 0, 0]), "놓으면 새로고침", 40, theme.WHITE,
             align="middleLeft"),
    ])
    viewport = obj("Viewport", rect("stretch", offsets=[0, 0, 0, 420]), [comp("RectMask2D")], [
        refresh,
        obj("Content", rect("top-stretch", pivot=(0.5, 1), size=(0, 0))),
    ])
    return obj("Rank", rect("stretch", offsets=[30, 250, 30, 330]), [
        image_comp(theme.PANEL, color="#FFFFFF50", sliced=True, raycast=True),
        comp("ScrollRect", content="Viewport/Content", viewport="Viewport", vertical=True,
             horizontal=False),
        comp("RecyclingList", totalCount=0, cellHeight=CARD_HEIGHT, spacing=16, paddingTop=20,
             paddingBottom=20, cellTemplate=CARD),
        comp("RankScrollView"),
    ], [
        text("Text_refreshTime", rect("top-stretch", pivot=(0.5, 1), pos=(0, -20), size=(-40, 60)),
             "남은 시간 : 0일 0시간", 40, theme.WHITE),
        obj("MyProfile", rect("top-stretch", pivot=(0.5, 1), pos=(0, -92), size=(-40, 300)), [],
            [my_card()]),
        obj("Divider", rect("top-stretch", pivot=(0.5, 1), pos=(0, -408), size=(-120, 6)),
            [image_comp(theme.PILL, color="#FFFFFF90", sliced=True)]),
        viewport,
    ])


def rank_canvas():
    top = obj("Top", rect("top-stretch", pivot=(0.5, 1), size=(0, 320)), [], [
        obj("Btn_back", rect("top-left", pivot=(0, 1), pos=(30, -40), size=(130, 130)), [
            image_comp(theme.BUTTON, sliced=True, gradient=theme.BUTTON_COLOURS["purple"], raycast=True),
            comp("Button", colorTint=False), comp("UIButton")], [
            text("Text", rect("stretch", offsets=[0, 10, 6, 0]), "<b>〈</b>", 64, theme.WHITE)]),
        text("Text_title", rect("top", pivot=(0.5, 1), pos=(0, -46), size=(560, 120)),
             "<b>주간 랭킹</b>", 76, theme.WHITE, gradient=("#FFFFFF", "#FFF0C8")),
        hud.rank_ticket_counter(rect("top-right", pivot=(1, 1), pos=(-36, -52), size=(240, 100))),
        text("Text_guide", rect("top", pivot=(0.5, 1), pos=(0, -176), size=(1000, 110)),
             "매주 월요일 0시(한국 시간)에 순위가 정해지고\n보상은 우편으로 보내 드려요", 36, "#FFFFFFE0",
             lineSpacing=1.25),
    ])
    start = button("Btn_gameStart", rect("bottom", pivot=(0.5, 0), pos=(0, 70), size=(760, 190)),
                   None, "orange", children=[
                       icon("Icon", rect("left", pivot=(0, 0.5), pos=(60, 4), size=(110, 110)),
                            "rankTicket"),
                       text("Text", rect("stretch", offsets=[150, 8, 40, 4]), "랭킹 도전 시작", 70,
                            theme.WHITE, gradient=("#FFFFFF", "#FFF6E0")),
                   ])
    mask = obj("RewardMask", rect("stretch"), [image_comp(color="#00000000")], active=False)
    return obj("Canvas", None, [comp("Canvas"), comp("RankScene")], [
        obj("Background", rect("stretch"), [image_comp(gradient=("#7C8CFF", "#F7A8D2"))], [
            image("Glow", rect("top", pivot=(0.5, 0.5), pos=(0, -180), size=(1400, 900)), theme.GLOW,
                  "#FFFFFF60")]),
        top,
        board(),
        start,
        mask,
        touch_guard("TouchGuard"),
        profile.profile_popup(),
    ])


def rank_scene():
    return scene("06_RankScene", [camera("#7C8CFF"), obj("EventSystem", None, [comp("EventSystem")]),
                                  rank_canvas()])


def layouts():
    return {
        "scenes/06_RankScene.json": rank_scene(),
        "resources/%s.json" % CARD: rank_card(),
        "resources/%s.json" % REWARD_TILE: reward_tile(),
    }
