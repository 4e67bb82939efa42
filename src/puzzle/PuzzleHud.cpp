#include "puzzle/PuzzleHud.h"

#include <string>

#include "core/GameObject.h"
#include "puzzle/GameScript.h"
#include "ui/EventHandler.h"
#include "ui/Text.h"

namespace qx {

namespace {

engine::Text* TextAt(engine::GameObject& root, const char* path) {
    engine::GameObject* object = root.Find(path);
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void PuzzleHud::Awake() {
    score_ = TextAt(gameObject(), "Text_score");
    combo_ = TextAt(gameObject(), "Text_combo");
    panel_ = gameObject().Find("Panel_end");
    result_ = TextAt(gameObject(), "Panel_end/Card/Text_result");
    // "Btn_retry" reloads the scene through its own click call in the layout.
    if (auto* panel = panel_.get()) panel->SetActive(false);
    auto& hub = EventHandler::Get();
    hub.onGameLevelFail.Subscribe(this, [this](bool) { ShowEnd("게임 오버"); });
    hub.onGameLevelClear.Subscribe(this, [this](float) { ShowEnd("클리어!"); });
}

void PuzzleHud::Update() {
    const GameScript* game = GameScript::gs;
    if (!game) return;
    if (auto* text = score_.get(); text && game->currScore() != shownScore_) {
        shownScore_ = game->currScore();
        text->SetText(std::to_string(shownScore_));
    }
    if (auto* text = combo_.get(); text && game->comboCount() != shownCombo_) {
        shownCombo_ = game->comboCount();
        text->SetText(shownCombo_ >= 2 ? "콤보 " + std::to_string(shownCombo_) : "");
    }
}

void PuzzleHud::ShowEnd(const char* title) {
    auto* panel = panel_.get();
    if (!panel) return;
    panel->SetActive(true);
    if (auto* text = result_.get()) {
        const int score = GameScript::gs ? GameScript::gs->currScore() : 0;
        text->SetText(std::string("<b>") + title + "</b>\n점수 " + std::to_string(score));
    }
}

}  // namespace qx
