/*
 * Fills the notice popup once at initialisation, with the app version in the title and a fixed
 * greeting as the body.
 */
#include "meta/mail/Popup_Notice.h"

#include "core/GameObject.h"
#include "platform/Services.h"
#include "ui/Text.h"

namespace qx {

void Popup_Notice::InitPopup_custom() {
    title_ = gameObject().FindComponent<engine::Text>("Box/top/Text_title");
    content_ = gameObject().FindComponent<engine::Text>("Box/Text_content");
    if (title_) title_->SetText(platform::Services::app().Version() + " 공지사항");
    if (content_) content_->SetText(kContent);
}

}  // namespace qx
