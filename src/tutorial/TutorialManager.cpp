/*
 * Runs the guided tutorial game from the hub's events. StartTutorial makes the single manager if
 * needed, Awake looks up its panels and texts, and Start ties hub events to numbered steps.
 * ShowCurrContents is the centre: it finds the step's action in dic_contents, which shows or hides
 * the drag hint, then starts a routine that waits for the hint to finish before the blinking line
 * may appear. Update compares the running game's type on each frame and switches the guide and the
 * home button to match, so neither needs an event when the game changes.
 */
#include "tutorial/TutorialManager.h"

#include <string>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "data/GameConstant.h"
#include "data/user/UserInfoHandler.h"
#include "layout/SceneLoader.h"
#include "puzzle/GameScript.h"
#include "render/Camera.h"
#include "routine/Scheduler.h"
#include "tutorial/IndicatorPath.h"
#include "ui/Canvas.h"
#include "routine/Waits.h"
#include "tutorial/TutorialContent_SetIndicator.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/PersistentInstance.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

// These are the keys of dic_contents and the values of currProgress. A step without an entry in
// NextChapter is ignored by ShowCurrContents.
constexpr int kStepGameReady = 6;
constexpr int kStepNextMap = 8;
constexpr int kStepDragStart = 11;
constexpr int kStepPieceBack = 12;
constexpr float kBlinkSeconds = 0.5f;
// The guide's tail points down at the offered piece, just above it.
constexpr float kGuideAboveTray = 30;
// The puzzle screen announces the game ready when its start popup goes, two
// seconds after the start; a screen without that popup gets the hint then too.
constexpr double kStartPopupSeconds = 2.0;

// One guide per tutorial board.
const char* const kGuides[] = {
    "블록을 끌어서 빈칸에 쏙 넣어 보세요",
    "줄을 가득 채우면 블록이 사라져요",
    "가로줄과 세로줄을 한 번에 채워 보세요!",
};

// A path that is not in the layout gives null, so callers check just the result.
template <class T>
T* ComponentAt(engine::GameObject& root, const char* path) {
    engine::GameObject* object = root.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// Also false while no game exists, so a true answer lets callers use GameScript::gs without a null
// check.
bool IsTutorialGame() {
    return GameScript::gs && GameScript::gs->typeNum() == GameConstant::TYPENUM_TUTORIAL;
}

void TutorialManager::StartTutorial() {
    if (!tutorialManager) engine::SceneLoader::Instantiate(kTemplate);
    // Awake fills the static pointer, so it is tested again here in case the template produced no
    // manager.
    if (tutorialManager) tutorialManager->InitTutorial();
}

void TutorialManager::Awake() {
    // A rejected copy must stop here, before it looks up or subscribes anything on an object that
    // is being removed.
    if (!ClaimPersistentInstance(tutorialManager, *this)) return;
    engine::GameObject& root = gameObject();
    colorPanel = root.Find("TutorialCanvas/colorPanel");
    touchScreen = root.Find("TutorialCanvas/touchScreen");
    text_goNext = ComponentAt<engine::Text>(root, "TutorialCanvas/text_goNext");
    guide_ = root.Find("TutorialCanvas/Guide");
    guideText_ = ComponentAt<engine::Text>(root, "TutorialCanvas/Guide/Text_guide");
    if (text_goNext) text_goNext->gameObject().SetActive(false);
    btn_goHome = root.Find("TutorialCanvas/btn_goHome");
    if (auto* button = btn_goHome ? btn_goHome->GetComponent<engine::Button>() : nullptr)
        button->onClick.Subscribe(this, [] { LeaveClassicGame(); });
}

// The way out of the classic game that follows the tutorial game: leaving it
// ends the tutorial and leads to the lobby.
void TutorialManager::LeaveClassicGame() {
    const GameScript* game = GameScript::gs;
    if (game && game->services().leaveGame) game->services().leaveGame(game->typeNum());
}

void TutorialManager::Start() {
    // A copy that lost the claim in Awake must not subscribe, or each event would be handled
    // twice.
    if (tutorialManager != this) return;
    EventHandler& hub = EventHandler::Get();
    hub.onTutorialGameReady.Subscribe(*this, [this] {
        // Set even if the step below is ignored, because StartHintIfTheScreenDoesNot reads it to
        // decide whether to step in.
        gameReadySeen_ = true;
        ShowCurrContents(kStepGameReady);
    });
    hub.onTutorialGameNextMap.Subscribe(*this, [this] { ShowCurrContents(kStepNextMap); });
    hub.onStart_dragBlock.Subscribe(*this, [this] { ShowCurrContents(kStepDragStart); });
    hub.onResetBlock.Subscribe(*this, [this] { ShowCurrContents(kStepPieceBack); });
    hub.onPerfect.Subscribe(*this, [this] {
        // Keeps the guide hidden for the rest of the tutorial game; Update clears the flag once
        // another game, or none, is running.
        if (IsTutorialGame()) goalReached_ = true;
    });
}

void TutorialManager::OnDestroy() {
    // A rejected copy is destroyed too, and must not clear the pointer to the manager that stays.
    if (tutorialManager == this) tutorialManager = nullptr;
}

void TutorialManager::InitTutorial() {
    tutorialContent_indicator = ComponentAt<TutorialContent_SetIndicator>(gameObject(), "TutorialCanvas/Indicator");
    if (tutorialContent_indicator) {
        tutorialContent_indicator->FinishContent();
        tutorialContent_indicator->OffContent();
    }
    // Fills dic_contents, without which ShowCurrContents ignores every step, so it has to come
    // before the fallback routine is started.
    NextChapter();
    isReadyToNextContent = true;
    if (IsTutorialGame()) engine::StartRoutine(this, StartHintIfTheScreenDoesNot());
}

void TutorialManager::NextChapter() {
    // The set-up is done once per manager; a repeated InitTutorial leaves the chapter and its
    // actions as they are.
    if (chapterNum != 0) return;
    chapterNum = 1;
    HidePanels();
    engine::GameObject* popup = engine::Runtime::Current().scene().Find("Canvas/Popup_puzzleStart");
    rect_popup_gameStart = popup ? popup->GetComponent<engine::RectTransform>() : nullptr;
    // Starting a drag hides the hint, and a piece that goes back to the tray brings it up again.
    dic_contents = {
        {kStepGameReady, [this] { ShowHint(); }},
        {kStepNextMap, [this] { HideHint(); }},
        {kStepDragStart, [this] { HideHint(); }},
        {kStepPieceBack, [this] { ShowHint(); }},
    };
}

void TutorialManager::FinishTutorial() {
    UserInfoHandler::SetTutorialClear();
    // OnDestroy then clears tutorialManager, so a later StartTutorial builds a new manager.
    engine::GameObject::Destroy(&gameObject());
}

void TutorialManager::ShowCurrContents(int step) {
    if (!IsTutorialGame()) return;
    auto action = dic_contents.find(step);
    if (action == dic_contents.end()) return;
    if (colorPanel) colorPanel->SetActive(true);
    if (touchScreen) touchScreen->SetActive(true);
    currProgress = step;
    if (text_goNext) {
        // The blink loops without end, so it is killed before its text is hidden.
        textSequence.Kill();
        text_goNext->gameObject().SetActive(false);
    }
    isReadyToNextContent = false;
    ShowGuide();
    // Both actions set up in NextChapter call HidePanels, so the two panels switched on above do
    // not stay up after this call.
    action->second();
    // Stops the wait of the previous step, which could otherwise start a second blink beside the
    // new one.
    goNext_.Stop();
    goNext_ = engine::StartRoutine(this, WaitForHintThenBlink());
}

void TutorialManager::ShowHint() {
    HidePanels();
    if (tutorialContent_indicator)
        tutorialContent_indicator->InitContent(rect_popup_gameStart.get(), "moveBlock");
}

void TutorialManager::HideHint() {
    HidePanels();
    if (tutorialContent_indicator) tutorialContent_indicator->OffContent();
}

void TutorialManager::HidePanels() {
    if (colorPanel) colorPanel->SetActive(false);
    if (touchScreen) touchScreen->SetActive(false);
}

void TutorialManager::ShowGuide() {
    if (!guideText_ || !GameScript::gs) return;
    const int board = GameScript::gs->TutorialStep();
    // Boards 0 to 2 have a text. For another number the previous text stays, though the guide is
    // still placed.
    if (board >= 0 && board < static_cast<int>(std::size(kGuides))) guideText_->SetText(kGuides[board]);
    PlaceGuide();
}

void TutorialManager::PlaceGuide() {
    engine::Camera* camera = engine::Camera::main();
    engine::Canvas* canvas = guide_ ? engine::Canvas::Of(*guide_) : nullptr;
    if (!camera || !canvas) return;
    // The tray lies in the game's world and the guide on a canvas, so the point goes through
    // screen coordinates: world to screen with the main camera, then screen to the canvas's own
    // space.
    const engine::Vec3 screen =
        camera->WorldToScreenPoint(IndicatorPath::Tray() + engine::Vec3{0, kGuideAboveTray, 0});
    guide_->transform().SetPosition(canvas->ScreenToWorld({screen.x, screen.y}));
}

// The guide is on screen for the tutorial game only, the home button for the
// classic game after it.
void TutorialManager::Update() {
    if (!IsTutorialGame()) goalReached_ = false;
    // IsTutorialGame comes first because it proves gs is not null before fin is read.
    const bool shown = IsTutorialGame() && chapterNum == 1 && !goalReached_ && !GameScript::gs->fin;
    if (guide_ && guide_->activeSelf() != shown) guide_->SetActive(shown);
    const bool classic = GameScript::gs && GameScript::gs->typeNum() == GameConstant::TYPENUM_CLASSIC;
    if (btn_goHome && btn_goHome->activeSelf() != classic) btn_goHome->SetActive(classic);
    // The blinking line goes with the guide, for example once the goal is reached or the game has
    // ended.
    if (!shown && text_goNext && text_goNext->gameObject().activeSelf()) {
        textSequence.Kill();
        text_goNext->gameObject().SetActive(false);
    }
}

engine::Routine TutorialManager::WaitForHintThenBlink() {
    // Without an indicator there is nothing to wait for, so the routine goes on to mark the step
    // ready.
    auto finished = [this] { return !tutorialContent_indicator || tutorialContent_indicator->isFinished; };
    co_await engine::WaitUntil(finished);
    // HideHint may have switched the indicator off in the meantime; then no blink starts, but the
    // step still becomes ready.
    if (text_goNext && tutorialContent_indicator && tutorialContent_indicator->gameObject().activeSelf()) {
        text_goNext->gameObject().SetActive(true);
        text_goNext->SetAlpha(0);
        textSequence = engine::Tweens::Sequence(this);
        // One pass takes 1.5 seconds: 0.5 fading in, 0.5 fully visible, 0.5 fading out. Played
        // backwards it looks the same, so the yoyo loop gives an even blink.
        textSequence.Append(engine::Tweens::Fade(*text_goNext, 1, kBlinkSeconds))
            .AppendInterval(kBlinkSeconds)
            .Append(engine::Tweens::Fade(*text_goNext, 0, kBlinkSeconds))
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    isReadyToNextContent = true;
}

engine::Routine TutorialManager::StartHintIfTheScreenDoesNot() {
    co_await engine::WaitSeconds(kStartPopupSeconds);
    // Both conditions are read after the wait, since the ready event may have come or the game may
    // have changed during those two seconds.
    if (!gameReadySeen_ && IsTutorialGame()) ShowCurrContents(kStepGameReady);
}

}  // namespace qx
