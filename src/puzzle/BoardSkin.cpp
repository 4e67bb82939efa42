/*
 * Puts the skin's sprite on the board frame and keeps one shared holder of effect sprites alive
 * across scene changes.
 */
#include "puzzle/BoardSkin.h"

#include "core/GameObject.h"
#include "layout/Resources.h"
#include "puzzle/InGameResources.h"
#include "render/SpriteRenderer.h"

namespace qx {

GameResources* GameResources::instance = nullptr;

void BoardSkin::Start() {
    if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>())
        renderer->sprite = InGameResources::GetSprite_PuzzleBoard();
}

void GameResources::Awake() {
    // The duplicate returns before loading anything, and the first holder stays registered.
    if (instance && instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    imgs_scoreEffect = engine::Resources::LoadAllSprites(kEffectFolder);
}

void GameResources::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the pointer to the holder still in use.
    if (instance == this) instance = nullptr;
}

}  // namespace qx
