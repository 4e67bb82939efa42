/*
 * Turns puzzle events into effects on the effect layer, which is this object. Awake subscribes to
 * the event hub; most handlers instantiate a template as a child, place it through effect_space
 * and pass on the event's data. Score gains go out again as onScoreUp, which drives the count-ups
 * that Start attaches to the goal bar. Update refits the layer before it places a touch mark,
 * since the conversions read the layer's current position and scale.
 */
#include "puzzle/effects/GameEffect.h"

#include <cstdlib>

#include "core/GameObject.h"
#include "input/Input.h"
#include "layout/SceneLoader.h"
#include "puzzle/GameScript.h"
#include "puzzle/MapBehavior.h"
#include "puzzle/effects/AnimationHold.h"
#include "puzzle/effects/EffectSpace.h"
#include "puzzle/effects/Effect_Combo.h"
#include "puzzle/effects/Effect_GoalUpdate.h"
#include "puzzle/effects/Effect_LineClear.h"
#include "puzzle/effects/Effect_ScoreUp.h"
#include "puzzle/effects/Effect_TicketEffect.h"
#include "puzzle/effects/GoalBar.h"
#include "puzzle/effects/SelfDestroy.h"
#include "puzzle/effects/Type1ScoreEffect.h"
#include "puzzle/goals/GameUI_Goal.h"
#include "sound/SFX.h"
#include "ui/EventHandler.h"
#include "ui/ExFunctions.h"

namespace qx {

void GameEffect::Awake() {
    auto& hub = EventHandler::Get();
    hub.onPlaceBlock.Subscribe(this, [this](int n) { OnPlaceBlock(n); });
    hub.onLineClear.Subscribe(this, [this](int points, int colour,
                                           const std::vector<engine::Vec3>& lines, engine::Vec2 at) {
        OnLineClear(points, colour, lines, at);
    });
    hub.onPerfect.Subscribe(this, [this] { ShowPerfectEffect(); });
    hub.onTicketEffect.Subscribe(this, [this](int amount) { OnTicketEffect(amount); });
    hub.onDestroyTarget.Subscribe(
        this, [this](const std::vector<engine::Vec3>& targets) { OnDestroyTarget(targets); });
    effect_space::Fit(gameObject());
}

void GameEffect::Start() {
    AttachCountUps();
}

// The goal bar's score displays count up with the score; they are the bar's
// own objects, so their count-ups are added here rather than in its layout.
void GameEffect::AttachCountUps() {
    GameUI_Goal* bar = goal_bar::Find();
    if (!bar) return;
    engine::GameObject& goals = bar->gameObject();
    // A display that already has its count-up keeps it; a second one would subscribe to onScoreUp
    // as well, and both would write the same text.
    if (engine::GameObject* score = goals.FindChild("Goal_0"))
        if (!score->GetComponent<Effect_GoalUpdate_0>()) score->AddComponent<Effect_GoalUpdate_0>();
    if (engine::GameObject* ranking = goals.FindChild("Goal_99"))
        if (!ranking->GetComponent<Effect_GoalUpdate_99>())
            ranking->AddComponent<Effect_GoalUpdate_99>();
}

GameScript* GameEffect::Game() {
    // Looked up again for as long as it is empty, so a game that appears after this object is
    // still found.
    if (!game_) game_ = GameScript::gs;
    return game_.get();
}

float GameEffect::Ratio() {
    const GameScript* game = Game();
    return game ? game->ratio() : 7.0f;
}

engine::GameObject* GameEffect::Make(const std::string& templatePath, engine::Vec3 world) {
    // An empty path means no effect. The result may be null, so callers that go on to use the
    // object check it first.
    if (templatePath.empty()) return nullptr;
    engine::GameObject* effect = engine::SceneLoader::Instantiate(templatePath, &gameObject());
    if (effect) effect->transform().localPosition = effect_space::FromWorld(gameObject(), world);
    return effect;
}

void GameEffect::Update() {
    effect_space::Fit(gameObject());
    UpdateTouchMark();
}

void GameEffect::UpdateTouchMark() {
    const int touches = engine::Input::touchCount();
    if (touches == 0) {
        // Cleared only when no finger is left, which limits a press to one mark however long it
        // lasts.
        isEffectOn = false;
        return;
    }
    if (touches != 1 || isEffectOn) return;
    // Set before the mark is made, so a failed attempt is not repeated every frame.
    isEffectOn = true;
    engine::GameObject* mark = engine::SceneLoader::Instantiate(touchEffect, &gameObject());
    if (!mark) return;
    const engine::Vec2 at = engine::Input::mousePosition();
    mark->transform().localPosition = effect_space::FromScreen(gameObject(), at);
    // A whole number from -30 to 30, so that marks do not all look alike.
    mark->transform().localRotation = static_cast<float>(std::rand() % 61 - 30);
    mark->AddComponent<SelfDestroy>()->lifetime = kTouchMarkLife;
}

void GameEffect::OnPlaceBlock(int scoreAmount) {
    // Type 0 makes a count-up add just this amount; type 1, raised for a clear, makes it run to
    // the game's current score.
    EventHandler::Get().onScoreUp.Raise(scoreAmount, 0);
}

void GameEffect::OnLineClear(int scoreAmount, int colorNum,
                             const std::vector<engine::Vec3>& linePositions,
                             engine::Vec2 scoreEffectPos) {
    // The flash shows at once in every case. Without a combo the points and the score event follow
    // in the same call; with one, the combo banner comes first and they wait for kComboPause.
    ShowLineClearEffect(colorNum, linePositions);
    const GameScript* game = Game();
    const int combo = game ? game->comboCount() : 0;
    if (combo > 0) ShowComboEffect(colorNum, scoreEffectPos);
    const int lines = static_cast<int>(linePositions.size());
    // Everything is captured by value because the call may run after the event is over;
    // linePositions is only a reference, so its size is taken beforehand.
    auto score = [this, scoreAmount, lines, scoreEffectPos] {
        ShowScoreEffect(scoreAmount, lines, scoreEffectPos);
        EventHandler::Get().onScoreUp.Raise(scoreAmount, 1);
    };
    if (combo <= 0) return score();
    // In a score level the end check waits through the pause too: a clear
    // that reaches the target score ends the level only when its own
    // count-up has finished. Other games keep their pace.
    const bool hold = game && game->typeNum() == 0;
    if (hold) animation_hold::Take();
    ExFunctions::Invoke(
        *this,
        [score, hold] {
            score();  // the count-up takes its own hold first
            if (hold) animation_hold::Give();
        },
        kComboPause);
}

void GameEffect::ShowLineClearEffect(int colorNum, const std::vector<engine::Vec3>& linePositions) {
    const GameScript* game = Game();
    // A column's flash stands upright through the board's middle.
    const float boardMiddle =
        game && game->mapScript ? game->mapScript->transform().position().y : 0.0f;
    for (const engine::Vec3& line : linePositions) {
        // z carries the direction, not a depth: 1 marks a column, which keeps its x and takes the
        // board's middle as y, and other values mark a row, which keeps both.
        const bool column = line.z == 1;
        engine::GameObject* effect =
            Make(kLineClear, {line.x, column ? boardMiddle : line.y, 0});
        if (!effect) continue;
        effect->transform().localRotation = column ? 90.0f : 0.0f;
        if (auto* flash = effect->GetComponent<Effect_LineClear>()) flash->InitEffect(colorNum, Ratio());
    }
}

void GameEffect::ShowComboEffect(int colorNum, engine::Vec2 pos) {
    const GameScript* game = Game();
    const int combo = game ? game->comboCount() : 0;
    engine::GameObject* effect = Make(kCombo, {pos.x, pos.y, 0});
    // Raised before the banner is checked, so listeners hear of the combo even when no banner
    // could be made.
    EventHandler::Get().onCombo.Raise(combo);
    auto* banner = effect ? effect->GetComponent<Effect_Combo>() : nullptr;
    if (!banner) return;
    if (game && game->mapScript) {
        const MapBehavior& board = *game->mapScript;
        const engine::Vec2 a = board.GetMapBlockPos(1), b = board.GetMapBlockPos(6);
        // The banner clamps its local position, so the limits are converted to the layer's space,
        // and they must be set before InitComboEffect uses them.
        banner->minX = effect_space::FromWorld(gameObject(), {a.x, a.y, 0}).x;
        banner->maxX = effect_space::FromWorld(gameObject(), {b.x, b.y, 0}).x;
    }
    banner->InitComboEffect(combo, colorNum);
}

void GameEffect::ShowScoreEffect(int scoreAmount, int lineNum, engine::Vec2 scoreEffectPos) {
    engine::GameObject* effect = Make(kScore, {scoreEffectPos.x, scoreEffectPos.y, 0});
    auto* score = effect ? effect->GetComponent<Effect_ScoreUp>() : nullptr;
    const GameScript* game = Game();
    // The combo is read when the points appear, which after a combo pause is later than the clear
    // itself.
    if (score) score->InitScoreEffect(scoreAmount, lineNum, game ? game->comboCount() : 0);
}

void GameEffect::ShowPerfectEffect() {
    // The sound is raised inside the delayed call so that it starts together with the picture.
    ExFunctions::Invoke(
        *this,
        [this] {
            Make(kPerfect, kPerfectAt);
            EventHandler::Get().playSFX.Raise(SFX::AllBlocksClear);
        },
        kPerfectDelay);
}

void GameEffect::OnTicketEffect(int amount) {
    // Read once, so the coins of one event all start from the same point.
    const engine::Vec2 pointer = engine::Input::mousePosition();
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* coin = engine::SceneLoader::Instantiate(kCoin, &gameObject());
        EventHandler::Get().playSFX.Raise(SFX::Get);
        if (!coin) continue;
        // Placed before InitEffect, because Fly takes the start of the flight from the current
        // position.
        coin->transform().localPosition = effect_space::FromScreen(gameObject(), pointer);
        if (auto* flight = coin->GetComponent<Effect_TicketEffect>()) flight->InitEffect(0);
    }
}

void GameEffect::OnDestroyTarget(const std::vector<engine::Vec3>& targetBlockInfos) {
    const size_t count = targetBlockInfos.size();
    for (size_t i = 0; i < count; ++i) {
        const engine::Vec3& info = targetBlockInfos[i];
        // x and y give the place; z is no depth but a number handed on to the flight, or to the
        // finish event when there is no flight.
        engine::GameObject* icon = Make(targetEffect, {info.x, info.y, 0});
        auto* flight = icon ? icon->GetComponent<Type1ScoreEffect>() : nullptr;
        if (!flight) {
            // Without an icon to fly the target still counts, at once.
            if (icon) engine::GameObject::Destroy(icon);
            EventHandler::Get().onFinish_scoreEffect_1.Raise(static_cast<int>(info.z));
            continue;
        }
        flight->TargetEffect = targetBurst;
        // Starts are 0.1 s apart: three targets get delays of 0, 0.1 and 0.2 s, and the last
        // argument is true for the third alone.
        flight->InitEffect(static_cast<int>(info.z), 0.1f * static_cast<float>(i), i + 1 == count);
    }
}

}  // namespace qx
