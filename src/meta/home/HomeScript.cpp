#include "meta/home/HomeScript.h"

#include "app/SceneHandler.h"
#include "data/PlaceInfo.h"
#include "data/TotalInfo.h"
#include "data/user/UserInfo.h"
#include "input/Input.h"
#include "popup/PopupBase.h"
#include "popup/PopupHost.h"
#include "popup/SceneSearch.h"
#include "ui/EventHandler.h"

namespace qx {

void HomeScript::Start() { currPlaceInfo_ = TotalInfo::GetCurrPlaceInfo(); }

bool HomeScript::IsMaximumPlace() const {
    const UserInfo* user = UserInfo::userInfo.get();
    return user && user->currPlaceNum == user->maximumPlaceNum;
}

// The back key closes the popup on top; with none open it leads to the lobby.
void HomeScript::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (HomePopupHost* host = FindInScene<HomePopupHost>(); host && host->TopPopup()) {
        host->TopPopup()->ClosePopup();
        return;
    }
    EventHandler::Get().onQuit.Raise();
    SceneHandler::LoadScene_lobby();
}

}  // namespace qx
