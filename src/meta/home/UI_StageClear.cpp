/*
 * Puts the logo for the current language on the image, logging an error if the image or sprite is
 * missing, and deactivates the object either way.
 */
#include "meta/home/UI_StageClear.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "data/GameConstant.h"
#include "ui/Image.h"

namespace qx {

void UI_StageClear::Start() {
    auto* image = gameObject().GetComponent<engine::Image>();
    const size_t pick = GameConstant::IsKorean() ? 2 : 0;
    if (image && pick < logos.size() && logos[pick])
        image->sprite = logos[pick];
    else
        engine::Log::Error("로고 설정 실패");
    gameObject().SetActive(false);
}

}  // namespace qx
