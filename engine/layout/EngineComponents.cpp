/*
 * Fills the component registry with the engine's own types, so that a layout file can name them
 * and set their fields. RegisterEngineComponents runs three groups in turn, and each entry pairs a
 * type name with a function that configures an already created component from a FieldReader. Most
 * readers pass the component's current value as the fallback, so a key left out of the file keeps
 * what the component started with. Helpers shared between types read the colours, blend modes,
 * anchors and selectable states they have in common. References to other objects resolve while
 * configuring, which relies on the whole file's components having been added first.
 */
#include <string>

#include "audio/Audio.h"
#include "core/Log.h"
#include "fx/ParticleEmitter.h"
#include "layout/AnimatorLayout.h"
#include "layout/ComponentRegistry.h"
#include "layout/JsonRead.h"
#include "layout/Resources.h"
#include "layout/SceneManager.h"
#include "physics/Collider2D.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "tween/Animator.h"
#include "tween/TweenAnimation.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CutoutMask.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/LayoutGroup.h"
#include "ui/RecyclingList.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace engine {
namespace {

// Matches the name exactly, including case, and turns its table index into the enum value. A name
// outside the table gives the fallback without a warning, so callers pass the component's current
// anchor.
TextAnchor ParseAnchor(const std::string& s, TextAnchor fallback) {
    // The order is the contract: row by row from the top, left to right, and it has to match the
    // numbering of TextAnchor. "middleLeft" is found at index 3 and becomes the enumerator with
    // value 3.
    static const char* const kNames[] = {"upperLeft",  "upperCenter",  "upperRight",
                                         "middleLeft", "middleCenter", "middleRight",
                                         "lowerLeft",  "lowerCenter",  "lowerRight"};
    // The bound repeats the size of the table, so a change to the table has to change it too.
    for (int i = 0; i < 9; ++i)
        if (s == kNames[i]) return static_cast<TextAnchor>(i);
    return fallback;
}

// Accepts one number for all four sides or an array of exactly four. Any other shape gives a
// default Padding, not the one the group already has, because the callers assign the result
// directly.
Padding ReadPadding(const FieldReader& f) {
    Padding p;
    if (const auto* it = f.Value("padding")) {
        float v[4] = {0, 0, 0, 0};
        // With "padding": 8 this returns 8 on every side. AsFloat leaves v alone when the value is
        // not a number, so the array case below still starts from zeros.
        if (json_read::AsFloat(*it, v[0])) return {v[0], v[0], v[0], v[0]};
        if (it->is_array() && it->size() == 4) {
            // An entry that is not a number keeps its 0: [10, "x", 5, 5] gives left 10, right 0,
            // top 5 and bottom 5.
            for (size_t i = 0; i < 4; ++i) json_read::AsFloat((*it)[i], v[i]);
            return {v[0], v[1], v[2], v[3]};  // left, right, top, bottom
        }
    }
    return p;
}

// The part that Image, Text and CutoutMask share; each calls it before reading its own fields.
void ReadGraphic(Graphic& g, const FieldReader& f) {
    g.color = f.ColorValue("color", g.color);
    g.raycastTarget = f.Bool("raycastTarget", g.raycastTarget);
}

// A missing key means normal and stays silent, while an unknown name is reported with the object's
// name and then drawn as normal. Particle emitters don't use this helper, since their default is
// additive.
BlendMode ReadBlend(const FieldReader& f) {
    const std::string blend = f.String("blend", "normal");
    if (blend == "additive") return BlendMode::Additive;
    if (blend != "normal")
        Log::Warning("Unknown blend \"" + blend + "\" on " + f.object().name());
    return BlendMode::Normal;
}

// The shared part of Button, Toggle, Slider and InputField, run before their own fields.
void ReadSelectable(Selectable& s, const FieldReader& f) {
    s.interactable = f.Bool("interactable", s.interactable);
    // Replaced only if the path leads to an object with a Graphic; otherwise the target the
    // component already has stays in place.
    if (auto* g = f.Component<Graphic>("targetGraphic")) s.targetGraphic = g;
    s.colorTint = f.Bool("colorTint", s.colorTint);
    s.pressedColor = f.ColorValue("pressedColor", s.pressedColor);
    s.disabledColor = f.ColorValue("disabledColor", s.disabledColor);
}

// Persistent click calls written in a layout: {"target": path, "call": ..., "value": ...}.
void ReadClickCalls(Button& b, const FieldReader& f) {
    const auto* calls = f.Value("onClick");
    // A missing key or a value that is not an array means no click calls, with no warning.
    if (!calls || !calls->is_array()) return;
    for (const auto& call : *calls) {
        // An entry that is not an object also gets through here: json_read::String gives its
        // fallback, which matches no call below, so the entry ends in the warning.
        const std::string name = json_read::String(call, "call");
        // Resolved once, while the layout is loading, and for every kind of call, even LoadScene,
        // which makes no use of it.
        GameObject* target = f.ObjectAtPath(json_read::String(call, "target", "."));
        // The handlers run long after loading, so they capture this Ref instead of the raw pointer
        // and ask it for the object at each click. When it gives null, the click does nothing.
        Ref<GameObject> ref(target);
        if (name == "SetActive") {
            // Without a "value" the call activates its target; hiding an object takes "value":
            // false. The flag is fixed at load time and copied into the handler.
            const bool value = json_read::Bool(call, "value", true);
            b.onClick.Subscribe(&b, [ref, value] {
                if (GameObject* o = ref.get()) o->SetActive(value);
            });
        } else if (name == "ToggleActive") {
            b.onClick.Subscribe(&b, [ref] {
                // Reads the state at the time of the click, so repeated clicks alternate. It flips
                // the object's own flag, not whether its parents are active.
                if (GameObject* o = ref.get()) o->SetActive(!o->activeSelf());
            });
        } else if (name == "LoadScene") {
            // Here "value" is the scene name, not a boolean. The handler owns a copy of the string
            // and doesn't depend on the JSON after loading.
            const std::string scene = json_read::String(call, "value");
            b.onClick.Subscribe(&b, [scene] { SceneManager::LoadScene(scene); });
        } else if (name == "PlayTween") {
            b.onClick.Subscribe(&b, [ref] {
                // The TweenAnimation is looked up at click time, not at load time, so the object
                // may gain or lose it in between. An object without one ignores the click.
                if (GameObject* o = ref.get())
                    if (auto* t = o->GetComponent<TweenAnimation>()) t->Play();
            });
        } else {
            // Nothing is subscribed for an unknown name; the remaining entries are still read.
            Log::Warning("Unknown click call \"" + name + "\" on " + b.gameObject().name());
        }
    }
}

// The mode names in these readers are compared one after another, and the last branch of each
// chain is the default. Apart from the blend names, a misspelt mode therefore falls back to that
// default without a warning.
void RegisterUi() {
    ComponentRegistry::Register<Canvas>("Canvas", [](Canvas& c, const FieldReader& f) {
        const std::string mode = f.String("renderMode", "overlay");
        // Only "camera" leaves overlay mode; any other text counts as "overlay".
        c.renderMode = mode == "camera" ? Canvas::RenderMode::ScreenSpaceCamera
                                        : Canvas::RenderMode::ScreenSpaceOverlay;
        const std::string scale = f.String("scaleMode", "expand");
        // An unlisted name gives Expand, the same result as leaving the key out.
        c.scaleMode = scale == "matchWidth"    ? Canvas::ScaleMode::MatchWidth
                      : scale == "matchHeight" ? Canvas::ScaleMode::MatchHeight
                      : scale == "constant"    ? Canvas::ScaleMode::ConstantPixelSize
                                               : Canvas::ScaleMode::Expand;
        c.referenceResolution = f.Vector2("referenceResolution", c.referenceResolution);
        c.sortingOrder = f.Int("sortingOrder", c.sortingOrder);
    });
    ComponentRegistry::Register<Image>("Image", [](Image& i, const FieldReader& f) {
        ReadGraphic(i, f);
        // Assigned without a test, so the sprite the image had before is replaced by whatever the
        // lookup returns. Text treats its font differently and keeps the old one when the lookup
        // fails.
        i.sprite = f.SpriteAt("sprite");
        i.blend = ReadBlend(f);
        const std::string type = f.String("imageType", "simple");
        i.type = type == "sliced"   ? Image::Type::Sliced
                 : type == "filled" ? Image::Type::Filled
                                    : Image::Type::Simple;
        const std::string method = f.String("fillMethod", "horizontal");
        i.fillMethod = method == "vertical"    ? Image::FillMethod::Vertical
                       : method == "radial360" ? Image::FillMethod::Radial360
                                               : Image::FillMethod::Horizontal;
        i.fillOrigin = f.Int("fillOrigin", i.fillOrigin);
        i.fillAmount = f.Float("fillAmount", i.fillAmount);
        i.fillClockwise = f.Bool("fillClockwise", i.fillClockwise);
        i.preserveAspect = f.Bool("preserveAspect", i.preserveAspect);
        i.pixelsPerUnitMultiplier = f.Float("pixelsPerUnitMultiplier", i.pixelsPerUnitMultiplier);
        // Has to stay below the sprite and the pixels-per-unit multiplier, so that the call sees
        // the values from the file and not the component's defaults.
        if (f.Bool("nativeSize", false)) i.SetNativeSize();
        // One of the two keys is enough to turn the gradient on; the end that is not given keeps
        // the component's current colour.
        if (f.Has("gradientTop") || f.Has("gradientBottom")) {
            i.gradient = true;
            i.gradientTop = f.ColorValue("gradientTop", i.gradientTop);
            i.gradientBottom = f.ColorValue("gradientBottom", i.gradientBottom);
        }
    });
    ComponentRegistry::Register<Text>("Text", [](Text& t, const FieldReader& f) {
        ReadGraphic(t, f);
        // Set even when the key is missing, in which case the text becomes empty.
        t.SetText(f.String("text"));
        // A font that can't be loaded leaves the component's default, so the text still has the
        // font it started with.
        if (auto font = f.FontAt("font")) t.font = font;
        t.fontSize = f.Float("size", t.fontSize);
        t.alignment = ParseAnchor(f.String("alignment"), t.alignment);
        t.lineSpacing = f.Float("lineSpacing", t.lineSpacing);
        t.richText = f.Bool("richText", t.richText);
        // Only "wrap": false changes anything. With true or no key the overflow mode stays as the
        // component has it.
        if (!f.Bool("wrap", true)) t.horizontalOverflow = Text::Overflow::Overflow;
        // An end that is not given is opaque white here, unlike Image, where it keeps the
        // component's colour.
        if (f.Has("gradientTop") || f.Has("gradientBottom"))
            t.SetGradient(f.ColorValue("gradientTop", {1, 1, 1, 1}),
                          f.ColorValue("gradientBottom", {1, 1, 1, 1}));
    });
    ComponentRegistry::Register<Button>("Button", [](Button& b, const FieldReader& f) {
        ReadSelectable(b, f);
        ReadClickCalls(b, f);
    });
    ComponentRegistry::Register<Toggle>("Toggle", [](Toggle& t, const FieldReader& f) {
        ReadSelectable(t, f);
        if (auto* g = f.Component<Graphic>("graphic")) t.graphic = g;
        // The group is joined before the state is set below, so the toggle already belongs to it
        // when "isOn" arrives.
        if (auto* group = f.Component<ToggleGroup>("group")) t.SetGroup(group);
        // A missing key sets the toggle to off instead of keeping its current state.
        t.SetIsOnWithoutNotify(f.Bool("isOn", false));
    });
    ComponentRegistry::Register<ToggleGroup>(
        "ToggleGroup", [](ToggleGroup& g, const FieldReader& f) {
            g.allowSwitchOff = f.Bool("allowSwitchOff", g.allowSwitchOff);
        });
    ComponentRegistry::Register<Slider>("Slider", [](Slider& s, const FieldReader& f) {
        ReadSelectable(s, f);
        if (auto* r = f.Component<RectTransform>("fillRect")) s.fillRect = r;
        if (auto* r = f.Component<RectTransform>("handleRect")) s.handleRect = r;
        // Names the way the slider grows; an unlisted name gives left to right.
        const std::string dir = f.String("direction", "leftToRight");
        s.direction = dir == "rightToLeft"   ? Slider::Direction::RightToLeft
                      : dir == "bottomToTop" ? Slider::Direction::BottomToTop
                      : dir == "topToBottom" ? Slider::Direction::TopToBottom
                                             : Slider::Direction::LeftToRight;
        // The range and the whole-number flag come before the value, so that the value is set
        // against the limits from the file. With "maxValue": 10 and "value": 7, the maximum is
        // already 10 when 7 is passed in.
        s.minValue = f.Float("minValue", s.minValue);
        s.maxValue = f.Float("maxValue", s.maxValue);
        s.wholeNumbers = f.Bool("wholeNumbers", s.wholeNumbers);
        // The fallback is read at this point, after the new limits are in place.
        s.SetValueWithoutNotify(f.Float("value", s.value()));
    });
    ComponentRegistry::Register<InputField>("InputField", [](InputField& i, const FieldReader& f) {
        ReadSelectable(i, f);
        if (auto* t = f.Component<Text>("textComponent")) i.textComponent = t;
        if (auto* p = f.Component<Graphic>("placeholder")) i.placeholder = p;
        // The content type and the character limit are set before the text, so the initial text
        // arrives with both already in force on the component.
        const std::string type = f.String("contentType", "standard");
        i.contentType = type == "integer"        ? InputField::ContentType::IntegerNumber
                        : type == "decimal"      ? InputField::ContentType::DecimalNumber
                        : type == "alphanumeric" ? InputField::ContentType::Alphanumeric
                        : type == "password"     ? InputField::ContentType::Password
                                                 : InputField::ContentType::Standard;
        i.characterLimit = f.Int("characterLimit", i.characterLimit);
        // Without a "text" key the field is set to empty text.
        i.SetTextWithoutNotify(f.String("text"));
    });
    ComponentRegistry::Register<ScrollRect>("ScrollRect", [](ScrollRect& s, const FieldReader& f) {
        // Content and viewport are paths to objects with a RectTransform; a path that finds none
        // leaves the current pointer as it is.
        if (auto* r = f.Component<RectTransform>("content")) s.content = r;
        if (auto* r = f.Component<RectTransform>("viewport")) s.viewport = r;
        s.horizontal = f.Bool("horizontal", s.horizontal);
        s.vertical = f.Bool("vertical", s.vertical);
        // An unlisted movement type gives elastic.
        const std::string m = f.String("movementType", "elastic");
        s.movementType = m == "clamped"        ? ScrollRect::MovementType::Clamped
                         : m == "unrestricted" ? ScrollRect::MovementType::Unrestricted
                                               : ScrollRect::MovementType::Elastic;
        s.elasticity = f.Float("elasticity", s.elasticity);
        s.inertia = f.Bool("inertia", s.inertia);
        s.decelerationRate = f.Float("decelerationRate", s.decelerationRate);
        s.scrollSensitivity = f.Float("scrollSensitivity", s.scrollSensitivity);
    });
    ComponentRegistry::Register<RecyclingList>(
        "RecyclingList", [](RecyclingList& l, const FieldReader& f) {
            l.totalCount = f.Int("totalCount", l.totalCount);
            l.cellHeight = f.Float("cellHeight", l.cellHeight);
            l.spacing = f.Float("spacing", l.spacing);
            l.paddingTop = f.Float("paddingTop", l.paddingTop);
            l.paddingBottom = f.Float("paddingBottom", l.paddingBottom);
            // A cell can be described in two ways: by the name of a template here, or by an object
            // written inline under "cell". Both are stored if both are given; the choice between
            // them is not made in this reader.
            l.cellTemplate = f.String("cellTemplate");
            // Only a JSON object is taken as an inline cell; any other kind of value is ignored.
            if (const auto* cell = f.Value("cell"); cell && cell->is_object())
                l.cellLayout = *cell;
            // The file names an object, not a component, so its components are searched for those
            // that implement IListDataSource. The loop doesn't stop at the first match: with two
            // of them SetDataSource is called twice, in component order. It is handed the
            // component itself, not the interface pointer.
            if (GameObject* o = f.Object("dataSource"))
                for (size_t i = 0; i < o->componentCount(); ++i)
                    if (dynamic_cast<IListDataSource*>(o->GetComponentAt(i)))
                        l.SetDataSource(o->GetComponentAt(i));
        });
    ComponentRegistry::Register<CanvasGroup>(
        "CanvasGroup", [](CanvasGroup& g, const FieldReader& f) {
            g.alpha = f.Float("alpha", g.alpha);
            g.interactable = f.Bool("interactable", g.interactable);
            g.blocksRaycasts = f.Bool("blocksRaycasts", g.blocksRaycasts);
        });
    // Has no fields of its own. The configure function stays empty, and the wrapper made by
    // Register tests for that before calling it.
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<CutoutMask>("CutoutMask", [](CutoutMask& m, const FieldReader& f) {
        ReadGraphic(m, f);
        // The target is optional; the hole's centre and size are read whether or not one is found.
        if (auto* t = f.Component<RectTransform>("target")) m.target = t;
        m.holeCenter = f.Vector2("holeCenter", m.holeCenter);
        m.holeSize = f.Vector2("holeSize", m.holeSize);
        m.padding = f.Float("padding", m.padding);
    });
    ComponentRegistry::Register<EventSystem>("EventSystem");
}

void RegisterLayout() {
    // Horizontal and vertical groups take the same fields, so one lambda works on their common
    // base. The two registrations capture it by value, because the registered functions are used
    // after this local is gone.
    auto linear = [](LinearLayoutGroup& g, const FieldReader& f) {
        g.padding = ReadPadding(f);
        g.spacing = f.Float("spacing", g.spacing);
        g.childAlignment = ParseAnchor(f.String("childAlignment"), g.childAlignment);
        g.childControlWidth = f.Bool("childControlWidth", g.childControlWidth);
        g.childControlHeight = f.Bool("childControlHeight", g.childControlHeight);
        g.childForceExpandWidth = f.Bool("childForceExpandWidth", g.childForceExpandWidth);
        g.childForceExpandHeight = f.Bool("childForceExpandHeight", g.childForceExpandHeight);
    };
    ComponentRegistry::Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup",
        [linear](HorizontalLayoutGroup& g, const FieldReader& f) { linear(g, f); });
    ComponentRegistry::Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup",
        [linear](VerticalLayoutGroup& g, const FieldReader& f) { linear(g, f); });
    ComponentRegistry::Register<GridLayoutGroup>(
        "GridLayoutGroup", [](GridLayoutGroup& g, const FieldReader& f) {
            g.padding = ReadPadding(f);
            g.cellSize = f.Vector2("cellSize", g.cellSize);
            // A grid's spacing is a pair, one value for each axis, while the linear groups read a
            // single number.
            g.spacing = f.Vector2("spacing", g.spacing);
            g.childAlignment = ParseAnchor(f.String("childAlignment"), g.childAlignment);
            // Zero stands for "not given", and negative counts are treated the same way. With
            // neither count positive the grid keeps its current constraint.
            const int columns = f.Int("columns", 0), rows = f.Int("rows", 0);
            if (columns > 0)
                g.constraint = GridLayoutGroup::Constraint::FixedColumnCount,
                g.constraintCount = columns;
            // Tested after the columns, so rows win if both are given: "columns": 3 with "rows": 2
            // ends as a fixed row count of 2. The comma joins both assignments into the one
            // statement the if controls.
            if (rows > 0)
                g.constraint = GridLayoutGroup::Constraint::FixedRowCount, g.constraintCount = rows;
        });
    ComponentRegistry::Register<ContentSizeFitter>(
        "ContentSizeFitter", [](ContentSizeFitter& c, const FieldReader& f) {
            // The file's keys are shorter than the members they set: "horizontal" goes to
            // fitHorizontal and "vertical" to fitVertical.
            c.fitHorizontal = f.Bool("horizontal", c.fitHorizontal);
            c.fitVertical = f.Bool("vertical", c.fitVertical);
        });
    ComponentRegistry::Register<LayoutElement>(
        "LayoutElement", [](LayoutElement& e, const FieldReader& f) {
            e.ignoreLayout = f.Bool("ignoreLayout", e.ignoreLayout);
            e.preferredWidth = f.Float("preferredWidth", e.preferredWidth);
            e.preferredHeight = f.Float("preferredHeight", e.preferredHeight);
        });
}

// A particle emitter as a layout declares it; every field is optional.
void ReadParticleEmitter(ParticleEmitter& e, const FieldReader& f) {
    e.sprite = f.SpriteAt("sprite");
    e.maxParticles = f.Int("maxParticles", e.maxParticles);
    e.burst = f.Int("burst", e.burst);
    e.rate = f.Float("rate", e.rate);
    e.duration = f.Float("duration", e.duration);
    // Ranges are written as one pair, minimum first: [0.5, 1.2] sets lifetimeMin to 0.5 and
    // lifetimeMax to 1.2. The current limits form the fallback pair. Speed, spin and size follow
    // the same pattern.
    const Vec2 lifetime = f.Vector2("lifetime", {e.lifetimeMin, e.lifetimeMax});
    e.lifetimeMin = lifetime.x, e.lifetimeMax = lifetime.y;
    const Vec2 speed = f.Vector2("speed", {e.speedMin, e.speedMax});
    e.speedMin = speed.x, e.speedMax = speed.y;
    e.direction = f.Float("direction", e.direction);
    e.spread = f.Float("spread", e.spread);
    e.gravity = f.Float("gravity", e.gravity);
    e.drag = f.Float("drag", e.drag);
    const Vec2 spin = f.Vector2("spin", {e.spinMin, e.spinMax});
    e.spinMin = spin.x, e.spinMax = spin.y;
    // The key is "sizeRange", which keeps it apart from "particleSize", a width and height pair
    // read below.
    const Vec2 size = f.Vector2("sizeRange", {e.sizeMin, e.sizeMax});
    e.sizeMin = size.x, e.sizeMax = size.y;
    e.particleSize = f.Vector2("particleSize", e.particleSize);
    e.emitRadius = f.Float("emitRadius", e.emitRadius);
    e.emitBox = f.Vector2("emitBox", e.emitBox);
    e.startColor = f.ColorValue("startColor", e.startColor);
    e.endColor = f.ColorValue("endColor", e.endColor);
    e.startScale = f.Float("startScale", e.startScale);
    e.endScale = f.Float("endScale", e.endScale);
    // The default is additive, so only "normal" turns it off. Any other name is additive too,
    // without the warning that ReadBlend gives.
    e.blend = f.String("blend", "additive") == "normal" ? BlendMode::Normal : BlendMode::Additive;
    e.playOnAwake = f.Bool("playOnAwake", e.playOnAwake);
    // The reader works with int, so the unsigned seed is cast there and back, which keeps its
    // bits. A seed of -1 in the file becomes 4294967295.
    e.seed = static_cast<std::uint32_t>(f.Int("seed", static_cast<int>(e.seed)));
    // Stays last, after maxParticles and the other settings have their final values.
    e.Reserve();
}

void RegisterWorld() {
    ComponentRegistry::Register<Camera>("Camera", [](Camera& c, const FieldReader& f) {
        c.orthographicSize = f.Float("orthographicSize", c.orthographicSize);
        c.backgroundColor = f.ColorValue("backgroundColor", c.backgroundColor);
    });
    ComponentRegistry::Register<SpriteRenderer>(
        "SpriteRenderer", [](SpriteRenderer& s, const FieldReader& f) {
            // As with Image, the result replaces the current sprite without a test.
            s.sprite = f.SpriteAt("sprite");
            s.color = f.ColorValue("color", s.color);
            s.sortingOrder = f.Int("sortingOrder", s.sortingOrder);
            s.flipX = f.Bool("flipX", s.flipX);
            s.flipY = f.Bool("flipY", s.flipY);
            s.blend = ReadBlend(f);
        });
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D",
                                               [](BoxCollider2D& c, const FieldReader& f) {
                                                   c.size = f.Vector2("size", c.size);
                                                   c.offset = f.Vector2("offset", c.offset);
                                                   c.isTrigger = f.Bool("isTrigger", c.isTrigger);
                                               });
    ComponentRegistry::Register<AudioSource>(
        "AudioSource", [](AudioSource& a, const FieldReader& f) {
            // Loads only if a clip is named, so a source without one keeps its current clip and
            // causes no "Sound not found" warning.
            if (auto clip = f.String("clip"); !clip.empty()) a.clip = Resources::LoadAudio(clip);
            a.volume = f.Float("volume", a.volume);
            a.loop = f.Bool("loop", a.loop);
            a.playOnAwake = f.Bool("playOnAwake", a.playOnAwake);
        });
    // Animator and ParticleEmitter pass named functions, since their readers already have the
    // signature Register expects.
    ComponentRegistry::Register<Animator>("Animator", ReadAnimator);
    ComponentRegistry::Register<ParticleEmitter>("ParticleEmitter", ReadParticleEmitter);
    ComponentRegistry::Register<TweenAnimation>(
        "TweenAnimation", [](TweenAnimation& t, const FieldReader& f) {
            // ParseKind writes the kind through its second argument and reports failure by
            // returning false; loading goes on after the warning.
            if (!TweenAnimation::ParseKind(f.String("animation", "scale"), t.kind))
                Log::Warning("Unknown tween animation on " + f.object().name());
            t.to = f.Vector3("to", t.to);
            // The flag records that a start value was written at all, so a "from" of zero can be
            // told from no "from".
            if (f.Has("from")) t.from = f.Vector3("from", t.from), t.hasFrom = true;
            // Reads "to" a second time, now as a colour, so one key serves both kinds of target. A
            // form that only one of the two readers accepts leaves the other target at its current
            // value.
            t.toColor = f.ColorValue("to", t.toColor);
            t.duration = f.Float("duration", t.duration);
            t.delay = f.Float("delay", t.delay);
            const std::string ease = f.String("ease", "OutQuad");
            // As with the kind, a name that can't be parsed is reported and the remaining fields
            // are still read.
            if (!ParseEase(ease.c_str(), t.ease)) Log::Warning("Unknown ease \"" + ease + "\"");
            t.loops = f.Int("loops", t.loops);
            const std::string loopType = f.String("loopType", "restart");
            // Anything but "yoyo" and "incremental" means restart.
            t.loopType = loopType == "yoyo"          ? LoopType::Yoyo
                         : loopType == "incremental" ? LoopType::Incremental
                                                     : LoopType::Restart;
            t.relative = f.Bool("relative", t.relative);
            t.playOnEnable = f.Bool("playOnEnable", t.playOnEnable);
            t.vibrato = f.Int("vibrato", t.vibrato);
            t.elasticity = f.Float("elasticity", t.elasticity);
        });
}

}  // namespace

// A type left out of these three groups can't be created by name from a layout unless it is
// registered elsewhere, as the game does for its own components.
void RegisterEngineComponents() {
    RegisterUi();
    RegisterLayout();
    RegisterWorld();
}

}  // namespace engine
