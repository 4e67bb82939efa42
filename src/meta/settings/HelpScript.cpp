/*
 * Shows a help overlay page by page, with a hole in its dimmed background around the button each
 * page explains. Awake collects the pages; each enabling disables the scene's other buttons and
 * starts again from page 0. The next button steps on, and going past the last page deactivates the
 * object, which leads through OnDisable to the buttons getting their earlier state back.
 */
#include "meta/settings/HelpScript.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Runtime.h"
#include "sound/SFX.h"
#include "ui/CutoutMask.h"
#include "ui/EventHandler.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"

namespace qx {
namespace {

engine::GameObject* FindShownInScene(const std::string& name) {
    auto& scene = engine::Runtime::Current().scene();
    for (size_t i = 0; i < scene.rootCount(); ++i)
        if (engine::GameObject* found = scene.GetRoot(i)->FindChild(name))
            if (found->activeInHierarchy()) return found;
    return nullptr;
}

}  // namespace

void HelpScript::Awake() {
    if (engine::GameObject* mask = gameObject().FindChild("Dim"))
        currBg_hole = mask->GetComponent<engine::CutoutMask>();
    if (engine::GameObject* next = gameObject().FindChild("Btn_next")) {
        nextButton = next->GetComponent<engine::Button>();
        if (nextButton) nextButton->onClick.Subscribe(*this, [this] { Next(); });
    }
    if (engine::GameObject* pages = gameObject().FindChild("Pages"))
        for (size_t i = 0; i < pages->childCount(); ++i) helps.emplace_back(pages->GetChild(i));
}

void HelpScript::OnEnable() {
    currentIdx = 0;
    if (currBg_hole) currBg_hole->gameObject().SetActive(true);
    DisableButtons();
    // The last run may have been cut short with a page open, so all pages are hidden before the
    // first is shown.
    for (auto& page : helps)
        if (page) page->SetActive(false);
    showHelp(0);
}

void HelpScript::OnDisable() { RestoreButtons(); }

void HelpScript::showHelp(int index) {
    if (index < 0 || index >= static_cast<int>(helps.size()) || !helps[size_t(index)]) return;
    helps[size_t(index)]->SetActive(true);
    PlaceNextButton(*helps[size_t(index)]);
    if (!currBg_hole) return;
    // Pages and target names are paired by index. A page without a name, or whose target is not on
    // screen, gets no target and a hole of size zero.
    engine::GameObject* target = index < static_cast<int>(helpTargetBtns.size())
                                     ? FindShownInScene(helpTargetBtns[size_t(index)])
                                     : nullptr;
    engine::RectTransform* rect = target ? engine::RectTransform::Of(*target) : nullptr;
    currBg_hole->target = rect;
    // Grown by 35% of its shorter side on each edge: about 1.7 times the button.
    if (rect) {
        // A button of 200 by 100 gets a padding of 35, taken from the shorter side, so the hole is
        // 270 by 170.
        const engine::Vec2 size = rect->size();
        currBg_hole->padding = 0.35f * (size.x < size.y ? size.x : size.y);
    } else {
        currBg_hole->holeSize = {0, 0};
    }
}

// The "next" button stands by the page's bubble: under it in the upper half of
// the screen, over it in the lower half.
void HelpScript::PlaceNextButton(engine::GameObject& page) {
    engine::GameObject* bubble = page.FindChild("Bubble");
    auto* bubbleRect = bubble ? engine::RectTransform::Of(*bubble) : nullptr;
    auto* buttonRect = nextButton ? engine::RectTransform::Of(nextButton->gameObject()) : nullptr;
    if (!bubbleRect || !buttonRect) return;
    const float y = bubbleRect->anchoredPosition().y;
    // Half of each height plus 30 units between the edges. A bubble 200 high at y = 100 and a
    // button 80 high give 170, which puts the button at -70.
    const float gap = bubbleRect->sizeDelta().y / 2 + buttonRect->sizeDelta().y / 2 + 30;
    // Anchors and pivot are centred first, because the position set afterwards is measured from
    // them.
    buttonRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    buttonRect->SetPivot({0.5f, 0.5f});
    buttonRect->SetAnchoredPosition({0, y >= 0 ? y - gap : y + gap});
}

void HelpScript::Next() {
    if (currentIdx >= 0 && currentIdx < static_cast<int>(helps.size()) && helps[size_t(currentIdx)])
        helps[size_t(currentIdx)]->SetActive(false);
    ++currentIdx;
    // With three pages, the tap on page 2 raises the index to 3 and ends the help.
    if (currentIdx >= static_cast<int>(helps.size())) {
        EventHandler::Get().playSFX.Raise(SFX::ButtonClick);
        gameObject().SetActive(false);  // the buttons come back as it hides
        return;
    }
    showHelp(currentIdx);
    EventHandler::Get().playSFX.Raise(SFX::PageSlide);
}

void HelpScript::DisableButtons() {
    // Undoing an earlier pass first matters: otherwise a second call would record the already
    // disabled buttons as their normal state, and they would stay disabled for good.
    RestoreButtons();
    std::vector<engine::Button*> buttons;
    auto& scene = engine::Runtime::Current().scene();
    for (size_t i = 0; i < scene.rootCount(); ++i) scene.GetRoot(i)->GetComponentsInChildren(buttons);
    for (engine::Button* button : buttons) {
        // The help's own button has to stay usable, or the player could not move on.
        if (button == nextButton.get()) continue;
        // The former value is kept because some buttons may have been disabled before the help
        // opened and must return to that.
        allButtons_.push_back({button, button->interactable});
        button->interactable = false;
    }
}

void HelpScript::RestoreButtons() {
    for (auto& entry : allButtons_)
        if (entry.button) entry.button->interactable = entry.was;
    allButtons_.clear();
}

}  // namespace qx
