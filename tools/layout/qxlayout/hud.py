"""The counters of the top strips (hearts, keys, coins, rank tickets), the
puzzle screen's strip, and the heart purchase popup the cross-scene canvas
carries. Each counter is a pill with its icon and its number; the components
named here keep them in step with the player's record."""

from . import theme
from .core import comp, obj, rect
from .popups import popup_frame, touch_guard
from .widgets import button, icon, image, image_comp, text

PILL_COLOUR = "#2A1D6AA0"
NUMBER_GRADIENT = ("#FFFFFF", "#E8E4FF")


def _counter(name, component, kind, icon_name, text_name, r):
    return obj(name, r, [image_comp(theme.PILL, color=PILL_COLOUR, sliced=True), comp(component)], [
        icon(icon_name, rect("left", pivot=(0, 0.5), pos=(-12, 0), size=(100, 100)), kind),
        text(text_name, rect("stretch", offsets=[92, 0, 22, 0]), "0", 42, theme.WHITE,
             gradient=NUMBER_GRADIENT, wrap=False),
    ])


def key_counter(r, name="HUD_keyNum"):
    return _counter(name, "HUD_keyNum", "key", "Image_key", "Text_keyNum", r)


def coin_counter(r, name="HUD_ticketNum"):
    return _counter(name, "HUD_TicketNum", "coin", "Image_ticket", "Text_ticketNum", r)


def rank_ticket_counter(r, name="HUD_rankTicket"):
    return _counter(name, "HUD_RankTicket", "rankTicket", "Image_rankTicket",
                    "Text_rankTicketNum", r)


def heart_counter(r, name="HUD_heart"):
    """The heart with its number inside, the refill timer beside it and the
    fever marker above."""
    heart = icon("Image_heart", rect("left", pivot=(0, 0.5), pos=(-14, 0), size=(110, 110)),
                 "heart")
    heart["children"] = [text("Text_heartNum", rect("stretch", offsets=[0, 4, 0, 0]), "0", 40,
                              theme.WHITE)]
    fever = obj("Fever", rect("top-left", pivot=(0, 0), pos=(6, 4), size=(130, 48)),
                [image_comp(theme.PILL, sliced=True, gradient=theme.BUTTON_COLOURS["orange"])],
                [text("Text", rect("stretch"), "피버!", 32, theme.WHITE)], active=False)
    return obj(name, r, [image_comp(theme.PILL, color=PILL_COLOUR, sliced=True), comp("HUD_Heart")], [
        heart,
        text("Text_timer", rect("stretch", offsets=[100, 0, 22, 0]), "FULL", 40, theme.WHITE,
             gradient=NUMBER_GRADIENT, wrap=False),
        fever,
    ])


def user_state_strip(r, name="HUD_UserState"):
    """The puzzle screen's strip: the heart counter for stage games, the
    rank-ticket counter for ranking games, in the same place."""
    inner = rect("stretch")
    return obj(name, r, [comp("HUD_UserState")], [heart_counter(inner), rank_ticket_counter(inner)])


def buy_heart_popup():
    """The offer of one heart (or one rank ticket) for coins."""
    offer = obj("Item", rect("center", pos=(0, 150), size=(300, 300)), [], [
                    image("Image_item", rect("center", size=(220, 220)), theme.ICON["heart"],
                          preserveAspect=True)])
    price = obj("State", rect("center", pos=(0, -40), size=(360, 96)),
                [image_comp(theme.PILL, color="#FFF3D6", sliced=True)], [
                    icon("Icon", rect("left", pivot=(0, 0.5), pos=(6, 0), size=(84, 84)), "coin"),
                    text("Text_state", rect("stretch", offsets=[96, 0, 24, 0]), "300", 50,
                         "#B8741A", wrap=False),
                ])
    popup = popup_frame("Popup_buyHeart", [comp("Popup_BuyHeart")], (900, 1000),
                        "하트가 부족합니다!!", exit_button=False, children=[
                            offer,
                            price,
                            text("Text_really", rect("center", pos=(0, -160), size=(800, 90)),
                                 "하트를 구매하시겠습니까?", 46),
                            button("Btn_no", rect("bottom", pivot=(0.5, 0), pos=(-200, 60),
                                                  size=(340, 140)), "취소", "grey"),
                            button("Btn_yes", rect("bottom", pivot=(0.5, 0), pos=(200, 60),
                                                   size=(340, 140)), "구매", "green"),
                        ])
    guard = touch_guard("TouchGuard", active=True)
    popup["children"].insert(0, guard)
    return popup
