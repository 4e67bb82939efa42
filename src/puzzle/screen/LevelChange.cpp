/*
 * Shows the player's puzzle level and reloads the puzzle scene at a level typed into the field, in
 * the test build mode only.
 */
#include "puzzle/screen/LevelChange.h"

#include <optional>
#include <string>

#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "data/TextNumbers.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace qx {

void LevelChange::Start() {
    // In other modes the panel goes off before the field is subscribed to, so nothing can call
    // JumpTo.
    if (GameConstant::buildMode != GameConstant::BUILD_TEST) {
        gameObject().SetActive(false);
        return;
    }
    if (auto* text = gameObject().FindComponent<engine::Text>("Text_level")) {
        const int level = UserInfo::userInfo ? UserInfo::userInfo->puzzleLevel : 0;
        text->SetText("테스트용: " + std::to_string(level) + "레벨");
    }
    if (auto* field = gameObject().FindComponent<engine::InputField>("Input_level"))
        field->onEndEdit.Subscribe(this, [this](const std::string& text) { JumpTo(text); });
}

void LevelChange::JumpTo(const std::string& levelText) {
    const std::optional<int> level = ParseInt(levelText);
    // Text that gives no number, and numbers below 1 such as 0 or -3, leave the current level
    // untouched.
    if (!level || *level < 1) return;
    UserInfoHandler::SetPlacePuzzleLevel(*level);
    SceneHandler::LoadScene_puzzle_place();
}

}  // namespace qx
