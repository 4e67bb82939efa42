/*
 * Fills one mail row and carries its gift from the server to the player. InitMailContent finds the
 * widgets and subscribes the button, whose click runs ReceiveMail; SetActiveMail then brings the
 * row in line with the mail's state. The mail record is shared, so marking it received is seen by
 * its other holders as well.
 */
#include "meta/mail/MailContentScript.h"

#include "core/GameObject.h"
#include "data/DataProcesser.h"
#include "data/ItemInfo.h"
#include "data/MailInfo.h"
#include "data/user/UserInfoHandler.h"
#include "meta/mail/CreditItem.h"
#include "meta/mail/ItemSprite.h"
#include "meta/mail/MailRules.h"
#include "net/ServerAPIManager.h"
#include "routine/Scheduler.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {

void MailContentScript::InitMailContent(std::shared_ptr<MailInfo> mailInfo) {
    mail = std::move(mailInfo);
    engine::GameObject& self = gameObject();
    image_item = self.FindComponent<engine::Image>("Image_item");
    text_itemNum = self.FindComponent<engine::Text>("Text_itemNum");
    text_title = self.FindComponent<engine::Text>("Text_title");
    text_expireTime = self.FindComponent<engine::Text>("Text_expireTime");
    btn_receiveMail = self.FindComponent<engine::Button>("Btn_receiveMail");
    text_button = self.FindComponent<engine::Text>("Btn_receiveMail/Text");
    shadow = self.Find("Shadow");
    // A row without a mail has its widgets looked up but gets no texts and no handlers.
    if (!mail) return;
    SetItemImage();
    if (text_itemNum) text_itemNum->SetText("x" + std::to_string(mail->itemNum));
    if (text_title) text_title->SetText(mail->title);
    if (text_expireTime) text_expireTime->SetText(GetTimeRemainText());
    if (btn_receiveMail)
        btn_receiveMail->onClick.Subscribe(*this, [this] { engine::StartRoutine(*this, ReceiveMail()); });
    SetActiveMail();
    EventHandler::Get().onFinish_getItemSprite.Subscribe(*this, [this](const ItemInfo& info) { SetSprite(info); });
}

void MailContentScript::SetItemImage() {
    if (mail) SetItemSprite(image_item.get(), mail->itemId);
}

// The event reaches each row, so a row redraws only for its own item id.
void MailContentScript::SetSprite(const ItemInfo& itemInfo) {
    if (mail && itemInfo.itemId == mail->itemId) SetItemImage();
}

std::string MailContentScript::GetTimeRemainText() const {
    return mail ? MailRules::TimeRemainText(mail->expireTime - DateTime::Now()) : "";
}

void MailContentScript::SetActiveMail() {
    if (!mail) return;
    if (mail->receive) {
        if (btn_receiveMail) btn_receiveMail->interactable = false;
        if (text_button) text_button->SetText(DataProcesser::GetLocalizedString("받음"));
        if (shadow) shadow->SetActive(true);
    } else if (shadow) {
        shadow->SetActive(false);
    }
    // Expiry is checked apart from receipt, so a received mail that has expired is hidden too.
    if (mail->expired()) {
        expired = true;
        gameObject().SetActive(false);
    }
}

engine::Routine MailContentScript::ReceiveMail() {
    auto* sam = ServerAPIManager::sam;
    // Tested again at click time, as the mail may have expired while the row was on screen.
    if (mail && !mail->receive && !mail->expired() && sam) {
        // Disabled before the request so that a second click cannot send another one while this
        // one is pending.
        if (btn_receiveMail) btn_receiveMail->interactable = false;
        co_await sam->ReceiveMail(*mail);
        std::string reply;
        if (sam->c_post_json_receiveMail && sam->c_post_json_receiveMail->TryGetData(reply)) {
            // Marked before the event is raised, so that its listeners, such as the lobby's badge
            // refresh, already find the mail received.
            mail->receive = true;
            EventHandler::Get().onReceiveMail.Raise({{mail->itemId, mail->itemNum}});
            // Crediting is separate from the event, which only announces the gift to the lobby.
            CreditItem(mail->itemId, mail->itemNum);
        } else if (btn_receiveMail) {
            // With no answer the mail stays unreceived and the player can try again.
            btn_receiveMail->interactable = true;
        }
    }
    // Also reached when the request was skipped, so clicking a mail that has just expired hides
    // its row.
    SetActiveMail();
}

}  // namespace qx
