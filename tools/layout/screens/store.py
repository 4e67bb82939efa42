"""The store "05_StoreScene": the top bar with the back button, the title,
the coin counter and the category toggles ("Top"/"Category"), the tabs under
"Pivot_storeTab", the purchase popup "Popup_buy_item" behind its touch guard
"TouchGuard"; and the templates the store builds from: "05_Store/StoreToggle",
"05_Store/StoreTab", "05_Store/ItemContent" and "05_Store/Item_userCoupon"."""

from qxlayout import hud, theme
from qxlayout.core import comp, obj, rect, scene
from qxlayout.popups import popup_frame, touch_guard
from qxlayout.widgets import (button, icon, image, image_comp, input_field, panel,
                              text)
from screens.app import camera

TOGGLE = "05_Store/StoreToggle"
TAB = "05_Store/StoreTab"
ITEM = "05_Store/ItemContent"
COUPON = "05_Store/Item_userCoupon"
BTN_UNOWN = "05_Store/UI/Btn_unOwn"

HELP_HEIGHT = 520  # the coupon tab's list starts below its help panel


def backdrop():
    return obj("Background", rect("stretch"), [image_comp(gradient=("#9C8CFF", "#FFC2DD"))], [
        image("Glow", rect("top", pivot=(0.5, 0.5), pos=(0, -200), size=(1400, 900)), theme.GLOW,
              "#FFFFFF60"),
    ])


def top_bar():
    category = obj("Category", rect("bottom-stretch", pivot=(0.5, 0), pos=(0, 0), size=(-60, 120)),
                   [comp("ToggleGroup"),
                    comp("HorizontalLayoutGroup", spacing=14, childControlWidth=True,
                         childControlHeight=True, childForceExpandWidth=True,
                         childForceExpandHeight=True)])
    back = obj("Btn_back", rect("top-left", pivot=(0, 1), pos=(30, -40), size=(130, 130)), [
        image_comp(theme.BUTTON, sliced=True, gradient=theme.BUTTON_COLOURS["purple"], raycast=True),
        comp("Button", colorTint=False), comp("UIButton")], [
        text("Text", rect("stretch", offsets=[0, 10, 6, 0]), "<b>〈</b>", 64, theme.WHITE),
    ])
    return obj("Top", rect("top-stretch", pivot=(0.5, 1), pos=(0, 0), size=(0, 380)), [], [
        back,
        text("Text_title", rect("top", pivot=(0.5, 1), pos=(0, -46), size=(500, 120)), "<b>상점</b>",
             76, theme.WHITE, gradient=("#FFFFFF", "#FFF0C8")),
        hud.coin_counter(rect("top-right", pivot=(1, 1), pos=(-36, -52), size=(290, 100)),
                         name="ticketCnt"),
        text("Text_guide", rect("top", pivot=(0.5, 1), pos=(0, -170), size=(1000, 60)),
             "코인으로 블록과 배경을 꾸며 보세요", 40, "#FFFFFFE0"),
        category,
    ])


def store_canvas():
    return obj("Canvas", None, [comp("Canvas"), comp("StoreScript")], [
        backdrop(),
        obj("Pivot_storeTab", rect("stretch", offsets=[0, 0, 0, 400])),
        top_bar(),
        touch_guard("TouchGuard"),
        buy_popup(),
    ])


def buy_popup():
    coupon = obj("Coupon", rect("top-stretch", pivot=(0.5, 1), pos=(0, -160), size=(-100, 520)), [], [
        image("Frame", rect("top", pivot=(0.5, 1), pos=(0, 0), size=(300, 300)), theme.PANEL,
              sliced=True, gradient=("#FFFFFF", "#ECE7FF")),
        image("Image_item", rect("top", pivot=(0.5, 1), pos=(0, -25), size=(250, 250)),
              preserveAspect=True),
        text("Text_title", rect("top-stretch", pivot=(0.5, 1), pos=(0, -320), size=(0, 80)), "", 56),
        text("Text_explanation", rect("top-stretch", pivot=(0.5, 1), pos=(0, -410), size=(0, 100)),
             "", 40, theme.INK_SOFT, lineSpacing=1.2),
    ])
    state = obj("State", rect("top", pivot=(0.5, 1), pos=(0, -700), size=(420, 100)),
                [image_comp(theme.PILL, color="#EDEAFB", sliced=True)], [
                    icon("Image_coin", rect("left", pivot=(0, 0.5), pos=(20, 0), size=(86, 86)), "coin"),
                    text("Text_state", rect("stretch", offsets=[110, 0, 30, 0]), "", 52,
                         align="middleCenter"),
                ])
    return popup_frame("Popup_buy_item", [comp("Popup_Buy_Item")], (900, 1160), "아이템 구매", children=[
        coupon,
        state,
        text("Text_ask", rect("bottom", pivot=(0.5, 0), pos=(0, 240), size=(800, 70)),
             "이 아이템을 구매할까요?", 44, theme.INK),
        button("Btn_no", rect("bottom", pivot=(0.5, 0), pos=(-200, 70), size=(340, 140)), "취소",
               "grey"),
        button("Btn_yes", rect("bottom", pivot=(0.5, 0), pos=(200, 70), size=(340, 140)), "구매하기",
               "green"),
    ])


def store_scene():
    return scene("05_StoreScene", [camera("#9C8CFF"), obj("EventSystem", None, [comp("EventSystem")]),
                                   store_canvas()])


# ------------------------------------------------------------- templates --
def store_toggle():
    return obj("StoreToggle", rect("center", size=(240, 120)), [
        image_comp(theme.BUTTON, sliced=True, gradient=("#FFFFFF", "#E6E1F7"), raycast=True),
        comp("Toggle", isOn=False, graphic="On"),
    ], [
        image("On", rect("stretch"), theme.BUTTON, sliced=True, gradient=theme.BUTTON_COLOURS["purple"]),
        text("Text", rect("stretch", offsets=[10, 8, 10, 0]), "", 44, theme.INK),
    ])


def store_tab():
    help_panel = panel("Help_coupon", rect("top-stretch", pivot=(0.5, 1), pos=(0, -20),
                                           size=(-80, HELP_HEIGHT - 60)), [
        text("Text_title", rect("top-stretch", pivot=(0.5, 1), pos=(0, -40), size=(-60, 80)),
             "<b>파트너 쇼핑몰 할인 쿠폰</b>", 52),
        text("Text_help", rect("top-stretch", pivot=(0.5, 1), pos=(0, -130), size=(-80, 140)),
             "쿠폰 코드를 복사해 쇼핑몰 결제 화면에 붙여 넣으면\n할인을 받을 수 있어요", 38, theme.INK_SOFT,
             lineSpacing=1.25),
        button("Btn_mall", rect("bottom", pivot=(0.5, 0), pos=(0, 40), size=(520, 130)),
               "쇼핑몰 바로 가기", "orange", 48),
    ])
    item_list = obj("ItemList", rect("stretch", offsets=[0, 0, 0, 0]), [
        comp("ScrollRect", content="Viewport/Content", viewport="Viewport", vertical=True,
             horizontal=False),
        image_comp(color="#00000000", raycast=True),
    ], [
        obj("Viewport", rect("stretch"), [comp("RectMask2D")], [
            obj("Content", rect("top-stretch", pivot=(0.5, 1), size=(0, 0)), [
                comp("GridLayoutGroup", cellSize=[470, 600], spacing=[40, 40], columns=2,
                     childAlignment="upperCenter", padding=[40, 40, 30, 60]),
                comp("ContentSizeFitter", vertical=True),
            ]),
        ]),
    ])
    contents = obj("Contents", rect("stretch"), [], [
        item_list,
        text("Text_preparing", rect("center", size=(900, 120)), "준비 중이에요", 52, theme.WHITE),
        text("Text_noItem", rect("top", pivot=(0.5, 1), pos=(0, -160), size=(900, 200)),
             "아직 받은 쿠폰이 없어요\n랭킹 보상과 미션으로 쿠폰을 모아 보세요", 44, theme.WHITE,
             lineSpacing=1.3),
    ])
    return obj("StoreTab", rect("stretch"), [comp("StoreTab")], [help_panel, contents])


def item_content():
    cost = [
        icon("Image_coin", rect("left", pivot=(0, 0.5), pos=(26, 4), size=(80, 80)), "coin"),
        text("Text_cost", rect("stretch", offsets=[100, 10, 24, 4]), "0", 50, theme.WHITE,
             gradient=("#FFFFFF", "#FFF6E0")),
        text("Text_state", rect("stretch", offsets=[16, 10, 16, 4]), "장착하기", 46, theme.WHITE,
             gradient=("#FFFFFF", "#FFF6E0")),
    ]
    btn = obj("Btn_item", rect("bottom", pivot=(0.5, 0), pos=(0, 30), size=(380, 130)), [
        image_comp(BTN_UNOWN, sliced=True, raycast=True),
        comp("Button", colorTint=True, disabledColor="#FFFFFFB0"), comp("UIButton")], cost)
    cell = panel("ItemContent", rect("center", size=(470, 600)), [
        obj("Image", rect("top", pivot=(0.5, 1), pos=(0, -34), size=(330, 330)),
            [image_comp(theme.PANEL, sliced=True, gradient=("#F4F1FF", "#E4DDFF"))], [
                image("Image_item", rect("stretch", offsets=[24, 24, 24, 24]), preserveAspect=True),
            ]),
        text("Text_title", rect("top-stretch", pivot=(0.5, 1), pos=(0, -380), size=(-40, 70)), "", 48),
        text("Text_explanation", rect("top-stretch", pivot=(0.5, 1), pos=(0, -440), size=(-40, 50)),
             "", 32, theme.INK_SOFT),
        btn,
    ])
    cell["components"].append(comp("ItemContent"))
    return cell


def user_coupon():
    code = input_field("Input_couponCode", rect("bottom-left", pivot=(0, 0), pos=(300, 34),
                                                size=(430, 100)), "", limit=40)
    code["components"][1]["interactable"] = False
    cell = panel("Item_userCoupon", rect("center", size=(960, 330)), [
        obj("Image", rect("left", pivot=(0, 0.5), pos=(30, 0), size=(250, 250)),
            [image_comp(theme.PANEL, sliced=True, gradient=("#FFF7E8", "#FFE7C2"))], [
                image("Image_coupon", rect("stretch", offsets=[16, 16, 16, 16]), preserveAspect=True),
            ]),
        text("Text_title", rect("top-left", pivot=(0, 1), pos=(300, -30), size=(620, 70)), "", 50,
             align="middleLeft"),
        text("Text_explanation", rect("top-left", pivot=(0, 1), pos=(300, -100), size=(620, 100)), "",
             32, theme.INK_SOFT, align="upperLeft", lineSpacing=1.2),
        code,
        button("Btn_copy", rect("bottom-right", pivot=(1, 0), pos=(-30, 34), size=(180, 100)), "복사",
               "blue", 42),
    ])
    cell["components"].append(comp("Item_UserCoupon"))
    return cell


def layouts():
    return {
        "scenes/05_StoreScene.json": store_scene(),
        "resources/%s.json" % TOGGLE: store_toggle(),
        "resources/%s.json" % TAB: store_tab(),
        "resources/%s.json" % ITEM: item_content(),
        "resources/%s.json" % COUPON: user_coupon(),
    }
