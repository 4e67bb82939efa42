#pragma once

#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "routine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qx {

struct ItemInfo;
struct MailInfo;

// One row of the mail box: the gift, its title and time left, and its receive
// button. A receipt is sent to the server first; only its answer marks the
// mail received and credits the item.
class MailContentScript : public engine::Component {
  public:
    std::shared_ptr<MailInfo> mail;
    bool expired = false;

    void InitMailContent(std::shared_ptr<MailInfo> mailInfo);
    void SetItemImage();
    void SetSprite(const ItemInfo& itemInfo);
    std::string GetTimeRemainText() const;
    void SetActiveMail();
    engine::Routine ReceiveMail();

  private:
    engine::Ref<engine::Image> image_item;
    engine::Ref<engine::Text> text_itemNum, text_title, text_expireTime, text_button;
    engine::Ref<engine::Button> btn_receiveMail;
    engine::Ref<engine::GameObject> shadow;
};

}  // namespace qx
