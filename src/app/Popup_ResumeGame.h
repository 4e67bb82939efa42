#pragma once

#include <string>

#include "app/GameInProgress.h"
#include "core/Object.h"
#include "popup/CarriedDialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qx {

struct ResumeOffer;

// The first scene's offer to go on with the game kept in progress: what it
// was and where it stands, "이어하기" to go on, "그만두기" to give it up and go
// to the lobby.
class Popup_ResumeGame : public CarriedDialog {
  public:
    static constexpr const char* kRankingMode = "랭킹 모드";
    static inline const std::string kStageMode = "레벨 ";  // followed by the level in the place

    void InitPopup() override;
    void Offer(const ResumeOffer& offer);

  private:
    void OnResume();
    void OnGiveUp();

    engine::Ref<engine::Text> text_mode_;
    engine::Ref<engine::Text> text_score_;
    engine::Ref<engine::Button> btn_resume_;
    engine::Ref<engine::Button> btn_giveUp_;
    GameInProgress game_;
    bool initialized_ = false;
};

}  // namespace qx
