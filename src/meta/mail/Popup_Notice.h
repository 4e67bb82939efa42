#pragma once

#include "core/Object.h"
#include "popup/PopupBase.h"

namespace engine {
class Text;
}

namespace qx {

// The greeting of this version: its title carries the app version.
class Popup_Notice : public Popup_Lobby {
  public:
    static constexpr const char* kContent = "안녕하세요 누비섬입니다.\r\n플레이 해주셔서 감사합니다.\r\n";

  protected:
    void InitPopup_custom() override;

  private:
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> content_;
};

}  // namespace qx
