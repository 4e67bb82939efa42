/*
 * Builds the mail list and runs receive-all. Opening the popup destroys the old rows and makes one
 * per mail held by MailInfoManager; the rows then serve as the working list for both the button
 * state and receive-all. A successful server reply marks the rows received, announces the totals
 * through EventHandler, then credits them. The button's visibility is worked out afresh from the
 * rows after each of these changes.
 */
#include "meta/mail/Popup_Mail.h"

#include <map>

#include "core/GameObject.h"
#include "data/MailInfo.h"
#include "layout/SceneLoader.h"
#include "meta/mail/CreditItem.h"
#include "meta/mail/MailContentScript.h"
#include "meta/mail/MailRules.h"
#include "net/ServerAPIManager.h"
#include "routine/Scheduler.h"
#include "ui/EventHandler.h"
#include "ui/ScrollRect.h"
#include "ui/Selectable.h"

namespace qx {

void Popup_Mail::InitPopup_custom() {
    engine::GameObject& self = gameObject();
    content_ = self.Find("Box/Mails/Viewport/Content");
    gradation_top_ = self.Find("Box/Gradation_top");
    if (gradation_top_) gradation_top_->SetActive(false);
    btn_receiveAll_ = self.FindComponent<engine::Button>("Box/Btn_receiveAll");
    if (btn_receiveAll_)
        btn_receiveAll_->onClick.Subscribe(*this, [this] { engine::StartRoutine(*this, ReceiveAll()); });
    // The totals in the event are ignored because the handler rereads the rows. It also runs
    // during ReceiveAll, which raises this same event.
    EventHandler::Get().onReceiveMail.Subscribe(*this, [this](const std::map<int, int>&) { OnReceiveMail(); });
    if (auto* scroll = self.FindComponent<engine::ScrollRect>("Box/Mails"))
        scroll->onValueChanged.Subscribe(*this, [this](engine::Vec2 v) { OnTouchContents(v); });
}

void Popup_Mail::OnOpenPopup_custom() { ResetMailContents(); }

void Popup_Mail::ResetMailContents() {
    // The game objects must be destroyed while the row references still exist; clearing the vector
    // first would lose the way to them.
    for (auto& row : mails)
        if (row) engine::GameObject::Destroy(&row->gameObject());
    mails.clear();
    if (MailInfoManager::mim && content_)
        for (const auto& mail : MailInfoManager::mim->mails) {
            engine::GameObject* row = engine::SceneLoader::Instantiate(kRowTemplate, content_.get());
            if (!row) continue;
            auto* script = row->GetComponent<MailContentScript>();
            if (!script) script = row->AddComponent<MailContentScript>();
            script->InitMailContent(mail);
            mails.emplace_back(script);
        }
    // Runs even when no row was built, which hides the button.
    SetReceiveAllBtn();
}

void Popup_Mail::SetReceiveAllBtn() {
    bool any = false;
    for (const auto& row : mails)
        if (row && row->mail && !row->expired && MailRules::IsReceivable(*row->mail)) any = true;
    if (btn_receiveAll_) btn_receiveAll_->gameObject().SetActive(any);
}

void Popup_Mail::OnReceiveMail() { SetReceiveAllBtn(); }

engine::Routine Popup_Mail::ReceiveAll() {
    auto* sam = ServerAPIManager::sam;
    if (!sam) co_return;
    // Blocks a second tap while the request is pending. Any path added after this point must reach
    // the line that makes the button interactable again.
    if (btn_receiveAll_) btn_receiveAll_->interactable = false;
    co_await sam->ReceiveAllMail();
    std::string reply;
    // Without a usable reply nothing is marked or credited, so the mails stay receivable and the
    // button returns for another try.
    if (sam->c_post_json_receiveMail_all && sam->c_post_json_receiveMail_all->TryGetData(reply)) {
        std::map<int, int> totals;
        for (auto& row : mails) {
            if (!row || !row->mail || row->expired || !MailRules::IsReceivable(*row->mail)) continue;
            // Set before the event is raised, so that OnReceiveMail already sees these mails as
            // taken. Two mails with 5 and 3 of one item become a single total of 8.
            row->mail->receive = true;
            row->SetActiveMail();
            totals[row->mail->itemId] += row->mail->itemNum;
        }
        // Shown before crediting, so that a duplicate found while crediting
        // reaches the pages already on screen.
        if (!totals.empty()) EventHandler::Get().onReceiveMail.Raise(totals);
        for (const auto& [itemId, total] : totals) CreditItem(itemId, total);
    }
    if (btn_receiveAll_) btn_receiveAll_->interactable = true;
    SetReceiveAllBtn();
}

void Popup_Mail::OnTouchContents(engine::Vec2 v) {
    if (gradation_top_) gradation_top_->SetActive(v.y > 0.5f);
}

}  // namespace qx
