/*
 * Sets up two buttons as they awake: one takes a shared look and corner position, the other opens
 * a web page and hides itself for non-Korean players.
 */
#include "meta/home/HomeButtons.h"

#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "layout/Resources.h"
#include "platform/Browser.h"
#include "platform/Services.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"

namespace qx {

void Btn_Back::Awake() {
    // A sprite set beforehand is kept, and the default is loaded only when there is none.
    if (!sprite_storeVer) sprite_storeVer = engine::Resources::LoadSprite(SPRITE);
    if (auto* image = gameObject().GetComponent<engine::Image>(); image && sprite_storeVer)
        image->sprite = sprite_storeVer;
    if (auto* rect = engine::RectTransform::Of(gameObject())) {
        // Pivot and anchors all sit at the top-left corner, so the button lies 30 from the left
        // edge and 50 below the top.
        rect->SetPivot({0, 1});
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetAnchoredPosition({30, -50});
    }
}

void Button_Mall_Home::Awake() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.Subscribe(*this, [] { platform::Services::browser().OpenPage(GameConstant::url_homePage); });
    gameObject().SetActive(GameConstant::IsKorean());
}

}  // namespace qx
