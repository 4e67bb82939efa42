/*
 * Draws the steps of a guide on the overlay owned by Guide and blocks the other controls of the
 * current screen meanwhile. ShowContent checks the order and calls the subclass's
 * GuideContentAction, which finds its control by name, masks around it, places the bubble and
 * returns the next step number. The controls disabled for a step are remembered in switchedOff_,
 * and OffContent must run at the end to give them back. Positions are worked out in the Guide
 * object's space, since the control belongs to another hierarchy.
 */
#include "meta/guide/GuideContentController.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "meta/guide/Guide.h"
#include "ui/CutoutMask.h"
#include "ui/EventHandler.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

// Looks at scene roots only and returns the first one with this name, or null when the scene has
// none.
engine::GameObject* ScreenCanvasRoot() {
    auto& scene = engine::Runtime::Current().scene();
    for (size_t i = 0; i < scene.rootCount(); ++i)
        if (scene.GetRoot(i)->name() == "Canvas") return scene.GetRoot(i);
    return nullptr;
}

// The first object called `name` at or below `root` (shown or not).
engine::GameObject* Named(engine::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (size_t i = 0; i < root.childCount(); ++i)
        if (engine::GameObject* found = Named(*root.GetChild(i), name)) return found;
    return nullptr;
}

// The bounds of `target` in `space`'s own coordinates.
engine::Rect BoundsIn(const engine::RectTransform& target, const engine::Transform& space) {
    engine::Vec3 corners[4];
    target.GetWorldCorners(corners);
    // The start values lie far outside normal coordinates, so the first corner replaces all four.
    // Converting every corner keeps the box right for a scaled or rotated target, where it becomes
    // the enclosing upright rectangle.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const engine::Vec3& c : corners) {
        const engine::Vec3 p = space.InverseTransformPoint(c);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Places `part` (centre anchors) so that its centre lies at `at` in its parent's space.
void PlaceAt(engine::GameObject& part, engine::Vec2 at) {
    auto& rect = engine::RectTransform::Ensure(part);
    const engine::RectTransform* parent =
        part.parent() ? engine::RectTransform::Of(*part.parent()) : nullptr;
    // With centre anchors the anchored position counts from the parent's centre, so that centre is
    // subtracted. In a parent spanning 0 to 1000 across, an x of 600 becomes 100.
    const engine::Vec2 origin =
        parent ? engine::Vec2{parent->rect().x + parent->rect().width * 0.5f,
                              parent->rect().y + parent->rect().height * 0.5f}
               : engine::Vec2{};
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({at.x - origin.x, at.y - origin.y});
}

// `at` moved as little as needed for `part` (centred there) to lie inside its
// parent with a margin: the offsets suit a control near an edge of the screen.
engine::Vec2 KeptOnScreen(engine::GameObject& part, engine::Vec2 at) {
    constexpr float kMargin = 24;
    const engine::RectTransform* parent =
        part.parent() ? engine::RectTransform::Of(*part.parent()) : nullptr;
    if (!parent) return at;
    const engine::Rect area = parent->rect();
    const engine::Vec2 half = engine::RectTransform::Ensure(part).sizeDelta() * 0.5f;
    // A part too large for its parent makes lo exceed hi, which std::clamp does not allow, so it
    // is centred instead. Otherwise, a part 400 wide in an area from -500 to 500 has its centre
    // limited to -276 to 276, and an x of 350 becomes 276.
    auto keep = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) * 0.5f : std::clamp(v, lo, hi); };
    return {keep(at.x, area.x + half.x + kMargin, area.x + area.width - half.x - kMargin),
            keep(at.y, area.y + half.y + kMargin, area.y + area.height - half.y - kMargin)};
}

}  // namespace

engine::GameObject* GuideContentController::OnScreen(const std::string& name) {
    engine::GameObject* canvas = ScreenCanvasRoot();
    engine::GameObject* found = canvas ? Named(*canvas, name) : nullptr;
    // An object switched off itself or through a parent counts as absent, which makes the step
    // wait.
    return found && found->activeInHierarchy() ? found : nullptr;
}

void GuideContentController::ShowContent(int progressNum) {
    // Repeated, early or late step numbers are ignored. An empty result from the action leaves
    // progress_curr as it was, so the same step can be asked for again.
    if (progressNum != progress_curr) return;
    if (auto next = GuideContentAction(progressNum)) progress_curr = *next;
}

void GuideContentController::InitYellowPanel() {
    if (engine::GameObject* panel = guide_.r_yellowPanel.get()) {
        panel->SetParent(&guide_.gameObject());
        // First among its siblings, the panel draws behind the other overlay parts beside it, and
        // stretching makes it cover the whole Guide object.
        panel->SetSiblingIndex(0);
        engine::RectTransform::Ensure(*panel).Stretch();
    }
}

void GuideContentController::SetActiveBtns(bool usable) {
    if (usable) {  // gives back exactly what this guide took
        // A control may have gone with its screen since it was recorded, hence the test on each
        // entry.
        for (auto& button : switchedOff_)
            if (button) button->interactable = true;
        switchedOff_.clear();
        return;
    }
    engine::GameObject* canvas = ScreenCanvasRoot();
    if (!canvas) return;
    std::vector<engine::Selectable*> buttons;
    canvas->GetComponentsInChildren(buttons, true);
    for (engine::Selectable* button : buttons)
        if (button->interactable) {
            button->interactable = false;
            switchedOff_.emplace_back(button);
        }
}

void GuideContentController::SetMask(engine::RectTransform& target, engine::Button* button) {
    InitYellowPanel();
    // Gives back what an earlier step took, so the list starts empty. Otherwise the control left
    // usable by that step would be recorded a second time.
    SetActiveBtns(true);
    engine::GameObject* mask = guide_.r_mask.get();
    engine::GameObject* panel = guide_.r_yellowPanel.get();
    if (mask) {
        const engine::Rect bounds = BoundsIn(target, guide_.gameObject().transform());
        PlaceAt(*mask, {bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f});
        // The offset is shared by both sides: at 30, a control of 200 by 100 gets a mask of 230 by
        // 130, which is 15 more on each side. The cutout's padding below is half the offset for
        // the same reason.
        engine::RectTransform::Ensure(*mask).SetSizeDelta(
            {bounds.width + offset, bounds.height + offset});
        mask->SetActive(true);
    }
    if (panel) {
        if (auto* cutout = panel->GetComponent<engine::CutoutMask>()) {
            cutout->target = &target;
            cutout->padding = offset * 0.5f;
        }
        panel->SetActive(true);
    }
    SetActiveBtns(false);
    // The button is enabled again only if this step had disabled it, so one that was unusable
    // before stays unusable. It remains in switchedOff_, where setting it again at the end changes
    // nothing.
    if (button)
        for (auto& taken : switchedOff_)
            if (taken.get() == button) button->interactable = true;
}

void GuideContentController::SetExplanation(engine::RectTransform* target, float dx, float dy,
                                            const std::string& text) {
    engine::GameObject* bubble = guide_.r_explanation.get();
    if (!bubble) return;
    bubble->SetActive(true);
    if (auto* words = bubble->FindComponent<engine::Text>("Text")) words->SetText(text);
    // Without a target the bubble starts from this fixed point. In both cases dx and dy are added
    // before the result is pulled back inside the parent.
    engine::Vec2 at{0, 200};
    if (target) {
        const engine::Rect bounds = BoundsIn(*target, guide_.gameObject().transform());
        at = {bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
    }
    PlaceAt(*bubble, KeptOnScreen(*bubble, {at.x + dx, at.y + dy}));
}

void GuideContentController::SetInteractable_transparentPanel(bool interactable,
                                                               std::function<void()> action) {
    engine::Button* panel = guide_.btn_transparentPanel.get();
    if (!panel) return;
    // Drops the former step's action first; otherwise one tap would run the old and the new action
    // together. Passing false therefore also removes the handler.
    panel->onClick.Clear();
    panel->gameObject().SetActive(interactable);
    panel->interactable = interactable;
    if (!interactable || !action) return;
    panel->onClick.Subscribe([this, action = std::move(action)] {
        SetInteractable_transparentPanel(false);
        action();
    });
}

void GuideContentController::OffContent() {
    for (auto* part : {guide_.r_mask.get(), guide_.r_hand.get(), guide_.r_explanation.get(),
                       guide_.r_yellowPanel.get()})
        if (part) part->SetActive(false);
    // The cutout points at a control of the current screen, so the pointer is cleared before that
    // screen can go away.
    if (auto* panel = guide_.r_yellowPanel.get())
        if (auto* cutout = panel->GetComponent<engine::CutoutMask>()) cutout->target = nullptr;
    SetInteractable_transparentPanel(false);
    SetActiveBtns(true);
}

std::optional<int> GuideContentController_Ticket::GuideContentAction(int num) {
    switch (num) {
        case 0: {
            engine::GameObject* store = OnScreen("Btn_store");
            auto* rect = store ? engine::RectTransform::Of(*store) : nullptr;
            if (!rect) return std::nullopt;
            // The store button is passed on and stays usable, because tapping it is what the
            // bubble invites the player to do.
            SetMask(*rect, store->GetComponent<engine::Button>());
            SetExplanation(rect, -350, 230, kStoreText);
            return 1;
        }
        case 1: {
            engine::GameObject* counter = OnScreen("ticketCnt");
            auto* rect = counter ? engine::RectTransform::Of(*counter) : nullptr;
            if (!rect) return std::nullopt;
            // No button is passed, so the screen's controls are all blocked and the transparent
            // panel takes the tap. Its action raises step 2, which comes back through
            // Guide::CheckGuide_ticket to the case below and clears the overlay.
            SetMask(*rect, nullptr);
            SetExplanation(rect, -200, -220, kCoinText);
            SetInteractable_transparentPanel(true,
                                             [] { EventHandler::Get().onGuide_ticket.Raise(2); });
            return 2;
        }
        case 2:
            OffContent();
            return 3;
        default:
            return std::nullopt;
    }
}

std::optional<int> GuideContentController_NextPlace::GuideContentAction(int num) {
    switch (num) {
        case 0: {
            engine::GameObject* place = OnScreen("Btn_place");
            auto* rect = place ? engine::RectTransform::Of(*place) : nullptr;
            if (!rect) return std::nullopt;
            auto* button = place->GetComponent<engine::Button>();
            SetMask(*rect, button);
            SetExplanation(rect, -200, 250, kPlaceText);
            // The place button's own tap raises step 1, which ends the guide through
            // Guide::CheckGuide_nextPlace. The subscription outlives the guide, but later taps
            // find it finished and change nothing.
            if (button)
                button->onClick.Subscribe(guide_, [] { EventHandler::Get().onGuide_nextPlace.Raise(1); });
            return 1;
        }
        case 1:
            OffContent();
            return 2;
        default:
            return std::nullopt;
    }
}

}  // namespace qx
