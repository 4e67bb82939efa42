/*
 * Ties each component class to a string in the component registry. The strings equal the class
 * names, but nothing links the two: a class can be renamed freely while its string stays, whereas
 * changing a string breaks the layouts that still use the old one.
 */
#include "meta/lobby/LobbyComponents.h"

#include "meta/daily/DailyRewardContentScript.h"
#include "meta/daily/Popup_DailyReward.h"
#include "layout/ComponentRegistry.h"
#include "meta/lobby/LobbyManager.h"
#include "meta/lobby/Lobby_QX.h"
#include "meta/lobby/Lobby_VJ.h"
#include "meta/mail/MailContentScript.h"
#include "meta/mail/Popup_Mail.h"
#include "meta/mail/Popup_Notice.h"
#include "meta/mail/Popup_Receive.h"
#include "meta/mail/ReceiveItem.h"

namespace qx {

void RegisterLobbyComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<LobbyManager>("LobbyManager");
    // LogoAnimation is declared in LobbyManager.h, beside LobbyManager.
    ComponentRegistry::Register<LogoAnimation>("LogoAnimation");
    ComponentRegistry::Register<Lobby_QX>("Lobby_QX");
    ComponentRegistry::Register<Lobby_VJ>("Lobby_VJ");
    ComponentRegistry::Register<Popup_DailyReward>("Popup_DailyReward");
    // The content scripts are the rows inside their popups and need names of their own.
    ComponentRegistry::Register<DailyRewardContentScript>("DailyRewardContentScript");
    ComponentRegistry::Register<Popup_Mail>("Popup_Mail");
    ComponentRegistry::Register<MailContentScript>("MailContentScript");
    ComponentRegistry::Register<Popup_Receive>("Popup_Receive");
    ComponentRegistry::Register<ReceiveItem>("ReceiveItem");
    ComponentRegistry::Register<Popup_Notice>("Popup_Notice");
}

}  // namespace qx
