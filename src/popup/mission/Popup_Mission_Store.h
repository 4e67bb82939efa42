#pragma once

#include <vector>

#include "core/Object.h"
#include "popup/CarriedDialog.h"
#include "routine/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace qx {

class MissionContent;

// The mission list of the cross-scene canvas, opened by the hub's
// showMission(mode) from any screen: one row per mission of the server's list,
// shaded while a mission has paid for now. It shows once the server has said
// which missions are open.
class Popup_Mission_Store : public CarriedDialog {
  public:
    static constexpr const char* kRowTemplate = "00_GAME/MissionContent";
    static constexpr const char* kTitle = "코인 획득 미션";
    static constexpr const char* kTitleCoinLack = "코인 부족!!";

    void InitPopup() override;
    void ShowMission(int mode);
    void OnTouchContents(float verticalPosition);
    const std::vector<engine::Ref<MissionContent>>& rows() const { return rows_; }

  private:
    engine::Routine FillAndShow();
    void AddContents();
    void ResetContents();
    void SetActiveMissions();

    engine::Ref<engine::Text> title_;
    engine::Ref<engine::GameObject> gradation_;
    engine::Ref<engine::GameObject> content_;
    std::vector<engine::Ref<MissionContent>> rows_;
    bool wired_ = false;
};

}  // namespace qx
