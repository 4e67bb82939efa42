/*
 * Keeps one persistent manager: Awake claims the static pointer, and OnDestroy clears it only for
 * its holder, so a removed copy leaves the survivor registered.
 */
#include "app/GameManager.h"

#include "core/GameObject.h"
#include "ui/PersistentInstance.h"

namespace qx {

void GameManager::Awake() {
    if (!ClaimPersistentInstance(gameManager, *this)) return;
}

void GameManager::OnDestroy() {
    if (gameManager == this) gameManager = nullptr;
}

}  // namespace qx
