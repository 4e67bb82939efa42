/*
 * Picks which of two home layouts is shown, keeps the current place for others to read and handles
 * the back key. The layout is chosen in Awake, while currPlaceInfo() is filled only from Start on.
 */
#include "meta/home/HomeScript.h"

#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "data/PlaceInfo.h"
#include "data/TotalInfo.h"
#include "data/user/UserInfo.h"
#include "input/Input.h"
#include "popup/PopupBase.h"
#include "popup/PopupHost.h"
#include "popup/SceneSearch.h"
#include "ui/EventHandler.h"

namespace qx {

void HomeScript::Awake() {
    auto place = TotalInfo::GetCurrPlaceInfo();
    // Without a current place the QX board is shown, so one of the two layouts is chosen in every
    // case.
    const bool qx = !place || place->type == GameConstant::TYPE_PLACE_QX;
    if (engine::GameObject* board = gameObject().FindChild("HomeUI_QX")) board->SetActive(qx);
    if (engine::GameObject* normal = gameObject().FindChild("Home_normal")) normal->SetActive(!qx);
}

void HomeScript::Start() { currPlaceInfo_ = TotalInfo::GetCurrPlaceInfo(); }

bool HomeScript::IsMaximumPlace() const {
    const UserInfo* user = UserInfo::userInfo.get();
    return user && user->currPlaceNum == user->maximumPlaceNum;
}

// The back key closes the popup on top; with none open it leads to the lobby.
void HomeScript::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (HomePopupHost* host = FindInScene<HomePopupHost>(); host && host->TopPopup()) {
        // Returning after this keeps one press from both closing a popup and leaving the scene.
        host->TopPopup()->ClosePopup();
        return;
    }
    // Raised before the load is requested, so listeners hear of the exit first.
    EventHandler::Get().onQuit.Raise();
    SceneHandler::LoadScene_lobby();
}

}  // namespace qx
