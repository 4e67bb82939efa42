#pragma once

#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "data/MissionInfo.h"
#include "routine/Routine.h"

namespace engine {
class GameObject;
}

namespace qx {

class CarriedPopup;
class Popup_FailGetRankTicket;
class Popup_MissionComplete;
class Popup_MissionFail;
class Popup_Mission_Store;
class Popup_Ok;

// The canvas that lives for the whole run and carries the dialogs any screen
// may need, and routes the missions' results to them. Its carried dialogs are
// found by name; those a layout does not have are simply absent.
//
// A mission pays only once the server has recorded it for the mission's period
// (SuperCanvasMissions.cpp), so a success reported twice pays once.
class SuperCanvas : public engine::Component {
  public:
    static inline SuperCanvas* superCanvas = nullptr;
    static inline bool initialized = false;

    engine::Ref<engine::GameObject> touchGuard;
    int mode = 0;
    Popup_Mission_Store* popup_mission_store = nullptr;
    CarriedPopup* popup_buyHeart = nullptr;
    Popup_Ok* popup_ok = nullptr;
    Popup_MissionFail* popup_missionFail = nullptr;
    Popup_MissionComplete* popup_missionComplete = nullptr;
    Popup_FailGetRankTicket* popup_failGetRankTicket = nullptr;

    static constexpr int kFreeRankTicketLimit = 6;
    static constexpr const char* kRankTicketTitle = "랭킹 모드 도전권 획득!";
    static constexpr const char* kPaidAlreadyTitle = "이미 받은 보상이에요";
    static constexpr const char* kPaidAlreadyText = "미션 보상은 정해진 때마다\n한 번씩 받을 수 있어요!";

    const MissionData& currMission() const { return _currMission; }
    void SetActive_touchGuard(bool flag);
    // Closes the heart purchase, the mission list and the confirmation.
    void CloseAllPopup();

    // Mission results (SuperCanvasMissions.cpp)
    void OnMissionDone(const std::string& type, const std::string& title,
                       const std::string& description, bool isSuccessed);
    void OnMissionComplete(const std::string& type, const std::string& title,
                           const std::string& description);
    void OnMissionFail(const std::string& type, const std::string& title,
                       const std::string& description);
    engine::Routine OnInviteMission(std::string type, std::string shareType,
                                    std::string inviterToken, std::string inviteeToken,
                                    bool isSuccessed);
    void OnGetRankTicket();
    engine::Routine OnClick_btn_getRankTicket();
    // Refreshes LastMissionTime::lmt; false when the server did not answer.
    engine::Routine UpdateUserMissionData();
    void SetReward(const std::string& title, const std::string& subTitle, int rewardId,
                   int rewardCount);

    static void ResetForTest();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    CarriedPopup* SetUpCarried(const char* name);
    engine::Routine CompleteMission(std::string type, std::string title, std::string description);
    engine::Routine PayMission(MissionData mission, std::string type, std::string title,
                               std::string description);
    bool missionTimesFetched_ = false;
    MissionData _currMission;
};

}  // namespace qx
