/*
 * Starts the lobby music and picks the lobby to show, and separately animates the logo. Switching
 * a lobby on through LobbyBase::SetActive is also what triggers its setup, so the lobby left off
 * is never initialized from here.
 */
#include "meta/lobby/LobbyManager.h"

#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "meta/lobby/Lobby_QX.h"
#include "meta/lobby/Lobby_VJ.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/RectTransform.h"

namespace qx {

void LobbyManager::Start() {
    EventHandler::Get().playBGM.Raise(1);
    engine::GameObject& self = gameObject();
    // A reference that is already assigned is kept; the search only fills an empty one.
    if (!qx) qx = self.GetComponentInChildren<Lobby_QX>(true);
    if (!vj) vj = self.GetComponentInChildren<Lobby_VJ>(true);
    const bool isQX = GameConstant::gameType == GameType::QX;
    // A game type that is neither of the two switches both lobbies off.
    if (vj) vj->SetActive(!isQX && GameConstant::gameType == GameType::VJ);
    if (qx) qx->SetActive(isQX);
}

void LogoAnimation::Start() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The resting height is read once, so the logo swings between y and y + 25, two seconds each
    // way.
    const float y = rect->anchoredPosition().y;
    engine::Tweens::AnchorPosY(*rect, y + kRise, kSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace qx
