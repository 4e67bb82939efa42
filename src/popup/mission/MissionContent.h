#pragma once

#include "core/Component.h"
#include "core/Object.h"
#include "data/ItemInfo.h"
#include "data/MissionInfo.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qx {

// One row of a mission list: the reward, the title and explanation, and the
// button that starts the mission. A row whose mission has paid for now is
// shaded and its button off.
class MissionContent : public engine::Component {
  public:
    static constexpr const char* kRankTicketShadow = "매일 00시/12시에 초기화됩니다.";

    void InitMissionContent(const MissionData& mission);
    void OnClick_btn_mission();
    void SetMissionAsDone();
    void SetMissionAsDone(const MissionData& mission);
    void EnableMission();
    void SetItemImage();
    void SetSprite(const ItemInfo& item);
    MissionType GetMissionType() const { return mission_.missionType; }
    bool isDone() const;

  private:
    void Find();
    std::string RewardName() const;

    MissionData mission_;
    engine::Ref<engine::Image> item_;
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::GameObject> shadow_;
    bool found_ = false;
};

}  // namespace qx
