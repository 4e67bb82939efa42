/*
 * Shows received items as pages, with a matching dot for each. Receive rebuilds both lists and
 * resets the pager, and UpdatePopup then moves the pager and copies its state to the pages, dots,
 * OK label and closing hint. The arrows and OK all go through UpdatePopup, so the pager alone
 * holds the current index and the visited flags. InitPopup_custom has to run before Receive, since
 * it finds the parents that pages and dots are created under.
 */
#include "meta/mail/Popup_Receive.h"

#include "core/GameObject.h"
#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "layout/SceneLoader.h"
#include "meta/mail/ReceiveItem.h"
#include "sound/SFX.h"
#include "ui/EventHandler.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

void ShowObject(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

template <class T>
void ShowOwner(const engine::Ref<T>& c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}

}  // namespace

void Popup_Receive::InitPopup_custom() {
    engine::GameObject& self = gameObject();
    box_ = self.Find("Background/Box");
    progress_ = self.Find("Background/Progress");
    text_title_ = self.FindComponent<engine::Text>("Background/top/Text_title");
    btn_ok_ = self.FindComponent<engine::Button>("Background/Btn_ok");
    text_ok_ = self.FindComponent<engine::Text>("Background/Btn_ok/Text");
    text_howToClose_ = self.Find("Background/Text_howToClose");
    btn_left_ = self.FindComponent<engine::Button>("Background/Btn_left");
    btn_right_ = self.FindComponent<engine::Button>("Background/Btn_right");
    if (btn_ok_) btn_ok_->onClick.Subscribe(*this, [this] { OnClick_btn_ok(); });
    if (btn_left_) btn_left_->onClick.Subscribe(*this, [this] { OnClick_left(); });
    if (btn_right_) btn_right_->onClick.Subscribe(*this, [this] { OnClick_right(); });
}

void Popup_Receive::ResetContents() {
    for (auto& page : pages_)
        if (page) engine::GameObject::Destroy(&page->gameObject());
    // fills_ refers to the inner "Fill" object, so its parent, the dot itself, is what has to be
    // destroyed.
    for (auto& fill : fills_)
        if (fill && fill->parent()) engine::GameObject::Destroy(fill->parent());
    pages_.clear();
    fills_.clear();
}

void Popup_Receive::Receive(const std::map<int, int>& items, const std::string& title) {
    ResetContents();
    // An empty title leaves the text already on screen.
    if (!title.empty() && text_title_) text_title_->SetText(title);
    for (const auto& [itemId, amount] : items) {
        engine::GameObject* page = engine::SceneLoader::Instantiate(kPageTemplate, box_.get());
        engine::GameObject* dot = engine::SceneLoader::Instantiate(kDotTemplate, progress_.get());
        // An item is listed only with both its page and its dot. This keeps pages_ and fills_
        // equal in length, which UpdatePopup relies on when it uses one index for both.
        if (!page || !dot) continue;
        if (auto* rect = page->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
        auto* item = page->GetComponent<ReceiveItem>();
        if (!item) item = page->AddComponent<ReceiveItem>();
        item->InitReceiveItem(itemId, amount);
        pages_.emplace_back(item);
        fills_.emplace_back(dot->FindChild("Fill"));
    }
    // Sized by the pages actually built, not by the items passed in; otherwise a skipped item
    // would leave a page that can never be visited.
    pager_.Reset(static_cast<int>(pages_.size()));
    const bool arrows = pager_.ShowsArrows();
    ShowOwner(btn_left_, arrows);
    ShowOwner(btn_right_, arrows);
    ShowObject(progress_, arrows);
    UpdatePopup(0);
}

void Popup_Receive::UpdatePopup(int idx) {
    if (pages_.empty()) return;
    // Must come before the visited check, so that the page now being shown counts. A single page
    // therefore offers closing at once.
    pager_.Show(idx);
    const bool all = pager_.IsAllVisited();
    ShowObject(text_howToClose_, !all);
    if (text_ok_) {
        text_ok_->SetText(DataProcesser::GetLocalizedString(all ? "닫기" : "다음 보상 확인"));
        text_ok_->fontSize = all ? 44.0f : 36.0f;
    }
    for (size_t i = 0; i < pages_.size(); ++i) {
        const bool current = static_cast<int>(i) == pager_.currIdx;
        ShowOwner(pages_[i], current);
        ShowObject(fills_[i], current);
    }
}

// From page 0 this passes -1, which the pager turns into the last page.
void Popup_Receive::OnClick_left() { UpdatePopup(pager_.currIdx - 1); }

void Popup_Receive::OnClick_right() { UpdatePopup(pager_.currIdx + 1); }

void Popup_Receive::OnClick_btn_ok() {
    // With three pages, going left from page 0 shows page 2. OK then wraps to page 0, moves on to
    // page 1, and the next OK closes, as all three have been seen.
    if (IsAllVisited())
        ClosePopup();
    else
        OnClick_right();
}

void Popup_Receive::OnOpenPopup_custom() { EventHandler::Get().playSFX.Raise(SFX::Get); }

void Popup_Receive::OnClosePopup_custom() {
    // The ticket guide is raised when the popup closes, and at most once.
    for (auto& page : pages_)
        if (page && page->itemId == GameConstant::ITEMID_TICKET) {
            EventHandler::Get().onGuide_ticket.Raise(0);
            return;
        }
}

}  // namespace qx
