"""The in-game effects: the effect layer of the puzzle scene and the effect
templates it makes ("03_MiniGame/Effect/..."). The layer's local space is the
world (one unit is one world unit: the camera shows 640 of height), so every
size here is in world units; the line effect is scaled by the screen ratio
(about 7) and its stars once more by ratio x 10 + 20."""

from qxlayout import theme
from qxlayout.core import comp, obj, rect
from qxlayout.widgets import image_comp, text_comp

ART = "03_MiniGame/EffectArt/"
SPARKLE = ART + "Sparkle"
SPARK = ART + "Spark"
BEAM = ART + "Beam"
RING = ART + "Ring"
EFFECT = "03_MiniGame/Effect/"
TOUCH = EFFECT + "TouchEffect"
TARGET = EFFECT + "TargetEffect"
TARGET_BURST = EFFECT + "TargetBurst"


def point(name, components=(), children=(), pos=(0, 0), size=(0, 0), active=True, **extra):
    return obj(name, rect("center", pos=pos, size=size, **extra), components, children, active=active)


def emitter(**fields):
    defaults = {"sprite": SPARKLE, "blend": "additive"}
    defaults.update(fields)
    return comp("ParticleEmitter", **defaults)


def label(content, size, colour=theme.WHITE, **extra):
    return text_comp(content, size, colour, wrap=False, **extra)


def animator(steps, then=None):
    state = {"steps": steps}
    if then:
        state["then"] = then
    states = {"Play": state}
    if then:
        states[then] = []
    return comp("Animator", states=states, entry="Play")


# ----------------------------------------------------------------- layer --
def effect_layer():
    """An overlay canvas above the play screen's panels; "EffectRoot" holds
    the dispatcher and every effect it makes."""
    return obj("Canvas_effect", None, [comp("Canvas", sortingOrder=15)], [
        point("EffectRoot", [comp("GameEffect", touchEffect=TOUCH, targetEffect=TARGET,
                                  targetBurst=TARGET_BURST)]),
    ])


# ------------------------------------------------------------ line clear --
def line_clear():
    # Local units before the ratio: the beam's 1.12 x 40 spans the board's
    # eight cells (5.6 each); its thickness 1 x 6 is about one cell.
    stars = emitter(maxParticles=40, burst=30, lifetime=[0.35, 0.8], speed=[0.04, 0.16],
                    direction=90, spread=360, gravity=0.12, drag=1.2, spin=[-240, 240],
                    sizeRange=[0.5, 1.3], particleSize=[0.04, 0.04], emitBox=[0.5, 0.03],
                    startColor="#FFFFFFFF", endColor="#FFFFFF00", startScale=1.2, endScale=0.2,
                    playOnAwake=False, seed=7)
    sparks = emitter(sprite=SPARK, maxParticles=30, burst=24, lifetime=[0.25, 0.55],
                     speed=[0.05, 0.2], spread=360, drag=2.0, sizeRange=[0.6, 1.2],
                     particleSize=[0.025, 0.025], emitBox=[0.5, 0.02], startColor="#FFFFFFFF",
                     endColor="#FFF6C000", startScale=1, endScale=0, seed=11)
    flash = [{"animation": "fade", "target": "LineEffect_flash", "to": 0, "duration": 0.35,
              "ease": "OutQuad"}]
    return point("00_LineClearEffect", [comp("Effect_LineClear"), animator(flash)], [
        point("LineEffect_flash", [image_comp(BEAM, color="#FFFFFFB0", blend="additive")],
              size=(46, 5.2)),
        point("LineEffect_animation", [image_comp(BEAM, blend="additive")], size=(1.12, 1.0)),
        point("LineEffect_particle1", [stars]),
        point("LineEffect_particle2", [sparks], scale=[90, 90]),
    ])


# ----------------------------------------------------------------- combo --
OUTLINE = [(-1.6, 0), (1.6, 0), (0, -1.6), (0, 1.6), (-1.2, -1.2), (1.2, -1.2), (-1.2, 1.2), (1.2, 1.2)]


def combo_count_text(name, colour, offset=(0, 0)):
    return obj(name, rect("center", pivot=(0, 0.5), pos=(offset[0] + 12, offset[1] + 2), size=(80, 64)),
               [label("1", 58, colour, align="middleLeft")])


def combo():
    outline = [combo_count_text("Outline_%d" % (i + 1), "#9D7CFF", (dx, dy))
               for i, (dx, dy) in enumerate(OUTLINE)]
    count = obj("Text_comboCount", rect("center", pivot=(0, 0.5), pos=(12, 2), size=(80, 64)),
                [label("1", 58, theme.WHITE, align="middleLeft", gradientTop="#FFFFFF",
                       gradientBottom="#CEB9FF")], [
        obj("Text_comboCountGlow", rect("stretch"),
            [label("1", 58, "#FFFFFF40", align="middleLeft")]),
    ])
    burst = emitter(maxParticles=24, burst=18, lifetime=[0.3, 0.6], speed=[40, 110], spread=360,
                    drag=2.5, spin=[-300, 300], sizeRange=[0.6, 1.4], particleSize=[9, 9],
                    startColor="#FFF3B0FF", endColor="#FF9CE000", startScale=1.2, endScale=0.1,
                    playOnAwake=False, seed=5)
    return point("03_ComboEffect", [comp("Effect_Combo")], [
        obj("Glow", rect("center", pos=(10, 0), size=(150, 80)),
            [image_comp(theme.GLOW, color="#FFFFFF55", blend="additive")]),
        obj("Text_comboText", rect("center", pivot=(1, 0.5), pos=(8, 0), size=(90, 40)),
            [label("<b>콤보</b>", 26, theme.WHITE, align="middleRight", gradientTop="#FFFFFF",
                   gradientBottom="#9C70FF")]),
        obj("Outline", rect("center", size=(0, 0)), [], outline),
        count,
        point("ComboParticle", [burst]),
    ])


# ----------------------------------------------------------------- score --
def score():
    outline = [obj("Outline_%d" % (i + 1), rect("center", pos=(dx, dy), size=(200, 50)),
                   [label("<b>0</b>", 34, "#5A3DC8")])
               for i, (dx, dy) in enumerate(OUTLINE)]
    return point("01_ScoreEffect", [comp("Effect_ScoreUp")], [
        obj("MultiLineClearEffect", rect("center", pos=(0, 30), size=(118, 34)),
            [image_comp(EFFECT + "ScoreBanner_1")], [
                obj("Text", rect("stretch", offsets=[0, 4, 0, 0]),
                    [label("<b>멋져요!</b>", 17, theme.WHITE)]),
            ]),
        obj("ScoreOutline", rect("center", size=(200, 50)), [], outline),
        obj("ScoreText", rect("center", size=(200, 50)),
            [label("<b>0</b>", 34, theme.WHITE)]),
    ])


# --------------------------------------------------------------- perfect --
def perfect():
    gold = emitter(maxParticles=60, burst=50, lifetime=[0.6, 1.3], speed=[80, 220], spread=360,
                   gravity=160, drag=0.8, spin=[-360, 360], sizeRange=[0.6, 1.5],
                   particleSize=[18, 18], startColor="#FFF1A8FF", endColor="#FF9A2E00",
                   startScale=1.2, endScale=0.3, seed=3)
    pink = emitter(sprite=SPARK, maxParticles=50, burst=40, lifetime=[0.5, 1.1],
                   speed=[60, 180], spread=360, gravity=120, drag=1.0, sizeRange=[0.5, 1.2],
                   particleSize=[10, 10], startColor="#FFB8F0FF", endColor="#9C70FF00",
                   startScale=1, endScale=0, seed=9)
    steps = [
        {"animation": "scale", "target": "Ring", "to": [3.2, 3.2, 1], "duration": 0.6, "ease": "OutCubic"},
        {"animation": "fade", "target": "Ring", "to": 0, "duration": 0.6, "join": True},
        {"animation": "fade", "target": "Flash", "to": 0, "duration": 0.5, "join": True},
        {"animation": "scale", "target": "Text_perfect", "to": [1.25, 1.25, 1], "duration": 0.25,
         "join": True, "ease": "OutBack"},
        {"animation": "scale", "target": "Text_perfect", "to": [1, 1, 1], "duration": 0.15},
        {"animation": "scale", "target": "Text_sub", "to": [1, 1, 1], "duration": 0.2, "join": True,
         "ease": "OutBack"},
        {"animation": "scale", "target": "Text_perfect", "to": [1.05, 1.05, 1], "duration": 0.5},
        {"animation": "fade", "target": "Text_perfect", "to": 0, "duration": 0.3},
        {"animation": "fade", "target": "Text_sub", "to": 0, "duration": 0.3, "join": True},
    ]
    return point("02_PerfectEffect", [animator(steps), comp("SelfDestroy", lifetime=1.8)], [
        obj("Flash", rect("center", size=(360, 360)),
            [image_comp(theme.GLOW, color="#FFF4C8E0", blend="additive")]),
        obj("Ring", rect("center", size=(90, 90), scale=[0.3, 0.3]),
            [image_comp(RING, color="#FFE27AFF", blend="additive")]),
        point("Confetti_gold", [gold]),
        point("Confetti_pink", [pink]),
        obj("Text_perfect", rect("center", size=(300, 80), scale=[0.1, 0.1]),
            [label("<b>퍼펙트!</b>", 38, theme.WHITE, gradientTop="#FFFFFF", gradientBottom="#FFC43D")]),
        obj("Text_sub", rect("center", pos=(0, -46), size=(300, 32), scale=[0.1, 0.1]),
            [label("<b>블록을 모두 없앴어요!</b>", 22, "#FFF6D8")]),
    ])


# ------------------------------------------------------- flying icons ----
def flying_icon(name, component, sprite, size):
    return point(name, [comp(component)], [
        obj("Glow", rect("center", size=(size * 2, size * 2)),
            [image_comp(theme.GLOW, color="#FFFFFFA0", blend="additive")]),
        obj("Icon", rect("center", size=(size, size)), [image_comp(sprite, preserveAspect=True)]),
    ])


def coin():
    return flying_icon("04_TicketEffect_", "Effect_TicketEffect", theme.ICON["coin"], 26)


def target():
    return flying_icon("TargetEffect", "Type1ScoreEffect", None, 28)


def target_burst():
    stars = emitter(maxParticles=20, burst=16, lifetime=[0.25, 0.5], speed=[40, 100], spread=360,
                    drag=3, spin=[-300, 300], sizeRange=[0.6, 1.3], particleSize=[9, 9],
                    startColor="#FFFFFFFF", endColor="#FFE27A00", startScale=1.1, endScale=0.1, seed=13)
    steps = [{"animation": "scale", "target": "Ring", "to": [1.6, 1.6, 1], "duration": 0.35,
              "ease": "OutCubic"},
             {"animation": "fade", "target": "Ring", "to": 0, "duration": 0.35, "join": True}]
    return point("TargetBurst", [animator(steps), comp("SelfDestroy", lifetime=0.6)], [
        obj("Ring", rect("center", size=(36, 36), scale=[0.4, 0.4]),
            [image_comp(RING, color="#FFF4B0FF", blend="additive")]),
        point("Stars", [stars]),
    ])


def touch():
    steps = [{"animation": "scale", "to": [1.5, 1.5, 1], "duration": 0.4, "ease": "OutCubic"},
             {"animation": "fade", "target": "Ring", "to": 0, "duration": 0.4, "join": True}]
    return point("TouchEffect", [animator(steps)], [
        obj("Ring", rect("center", size=(18, 18)),
            [image_comp(RING, color="#FFFFFFC0", blend="additive")]),
    ], scale=[0.5, 0.5])


def layouts():
    docs = {}
    for node in (line_clear(), score(), perfect(), combo(), coin(), target(), target_burst(), touch()):
        docs["resources/%s%s.json" % (EFFECT, node["name"])] = node
    return docs
