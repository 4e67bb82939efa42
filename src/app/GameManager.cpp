#include "app/GameManager.h"

#include "core/GameObject.h"

namespace qx {

void GameManager::Awake() {
    if (gameManager && gameManager != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    gameManager = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void GameManager::OnDestroy() {
    if (gameManager == this) gameManager = nullptr;
}

}  // namespace qx
