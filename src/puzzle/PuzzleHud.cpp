/*
 * Drives the in-game readout from two sides. Level events from the hub set up the goal bar and
 * bring up the end panel, while a poll in each frame refreshes score and combo when their values
 * change. The child objects are looked up by path once, in Awake, and a missing one just leaves
 * its part of the readout out.
 */
#include "puzzle/PuzzleHud.h"

#include <functional>
#include <string>

#include "core/GameObject.h"
#include "layout/SceneManager.h"
#include "puzzle/GameScript.h"
#include "puzzle/goals/GameUI_Goal.h"
#include "puzzle/goals/GoalDisplays.h"
#include "ui/EventHandler.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {

namespace {

engine::Text* TextAt(engine::GameObject& root, const char* path) {
    engine::GameObject* object = root.Find(path);
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void PuzzleHud::Awake() {
    goals_ = gameObject().FindComponent<GameUI_Goal>("Goals");
    combo_ = TextAt(gameObject(), "Text_combo");
    panel_ = gameObject().Find("Panel_end");
    result_ = TextAt(gameObject(), "Panel_end/Card/Text_result");
    if (auto* panel = panel_.get()) panel->SetActive(false);
    OnClick("Panel_end/Card/Btn_retry", [] {
        // The running game is looked up at the click, not kept from Awake. Without a playAgain
        // service the scene is loaded afresh instead.
        const GameScript* game = GameScript::gs;
        if (game && game->services().playAgain)
            game->services().playAgain();
        else
            engine::SceneManager::LoadScene("03_PuzzleScene");
    });
    OnClick("Panel_end/Card/Btn_back", [] {
        const GameScript* game = GameScript::gs;
        if (game && game->services().leaveGame) game->services().leaveGame(game->typeNum());
    });
    auto& hub = EventHandler::Get();
    hub.onGameLevelStart.Subscribe(this, [this] {
        if (!goals_) return;
        // InitGoal comes first, as SetGoal refreshes the display it sets up.
        goals_->InitGoal(kPanelTopBar);
        goals_->SetGoal();
    });
    hub.onGameLevelFail.Subscribe(this, [this](bool) { AfterInterstitial("게임 오버"); });
    hub.onGameLevelClear.Subscribe(this, [this](float) { AfterInterstitial("클리어!"); });
}

void PuzzleHud::OnClick(const char* path, std::function<void()> action) {
    engine::GameObject* o = gameObject().Find(path);
    auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
    // A missing object or one without a Button leaves the action unbound.
    if (button) button->onClick.Subscribe(this, std::move(action));
}

void PuzzleHud::Update() {
    const GameScript* game = GameScript::gs;
    if (!game) return;
    // The score on the goal bar follows the game (the count of targets follows
    // the icons that arrive, so only the score displays are refreshed).
    if (game->currScore() != shownScore_) {
        // The stored value starts at -1, so a score of 0 still counts as a change on the first
        // poll.
        shownScore_ = game->currScore();
        if (goals_ && (dynamic_cast<Goal_0*>(goals_->currGoal()) || dynamic_cast<Goal_99*>(goals_->currGoal())))
            goals_->SetGoal();
    }
    if (auto* text = combo_.get(); text && game->comboCount() != shownCombo_) {
        shownCombo_ = game->comboCount();
        // Counts of 0 and 1 blank the text; it appears from the second combo on.
        text->SetText(shownCombo_ >= 2 ? "콤보 " + std::to_string(shownCombo_) : "");
    }
}

// Between games an interstitial may come first; the end panel follows it.
void PuzzleHud::AfterInterstitial(const char* title) {
    const GameScript* game = GameScript::gs;
    // With no game or no ad service the panel opens at once.
    if (!game || !game->services().showInterstitialAd) {
        ShowEnd(title);
        return;
    }
    engine::Ref<PuzzleHud> self(this);
    // The callback may run after this component is gone, hence the Ref tested inside it. The title
    // is captured as a bare pointer, so callers must pass text that outlives the ad, as the string
    // literals in Awake do.
    game->services().showInterstitialAd(game->IsNewUser(), [self, title] {
        if (self) self->ShowEnd(title);
    });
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
