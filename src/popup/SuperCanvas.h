#pragma once

#include "core/Component.h"
#include "core/Object.h"
#include "data/MissionInfo.h"

namespace engine {
class GameObject;
}

namespace qx {

class CarriedPopup;
class Popup_Ok;

// The canvas that lives for the whole run and carries the dialogs any screen
// may need. Its carried dialogs are found by name; those a build does not
// have yet are simply absent.
class SuperCanvas : public engine::Component {
  public:
    static inline SuperCanvas* superCanvas = nullptr;
    static inline bool initialized = false;

    engine::Ref<engine::GameObject> touchGuard;
    int mode = 0;
    CarriedPopup* popup_mission_store = nullptr;
    CarriedPopup* popup_buyHeart = nullptr;
    Popup_Ok* popup_ok = nullptr;
    CarriedPopup* popup_missionFail = nullptr;
    CarriedPopup* popup_missionComplete = nullptr;
    CarriedPopup* popup_failGetRankTicket = nullptr;

    const MissionData& currMission() const { return _currMission; }
    void SetActive_touchGuard(bool flag);
    // Closes the heart purchase, the mission list and the confirmation.
    void CloseAllPopup();

    static void ResetForTest();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    CarriedPopup* SetUpCarried(const char* name);
    MissionData _currMission;
};

}  // namespace qx
