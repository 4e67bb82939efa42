/*
 * Runs the screen around the puzzle: title, goal bar, popups, touch guards and end effects. It
 * mostly reacts to events of the EventHandler hub; the first level start builds the screen through
 * InitUI, and each start shows the title and start popup. Start, clear and loss are sequences of
 * delayed calls, with the second touch guard raised in the meantime. A loss leads either to the
 * continue offer or to the fail popup, and giving up the offer ends at the fail popup too.
 */
#include "puzzle/screen/GameUI.h"

#include <string>

#include "core/GameObject.h"
#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/TotalInfo.h"
#include "data/user/UserInfoHandler.h"
#include "input/Input.h"
#include "puzzle/GameScript.h"
#include "puzzle/goals/GameUI_Goal.h"
#include "puzzle/goals/GoalDisplays.h"
#include "puzzle/screen/Popup_Ad_Puzzle.h"
#include "puzzle/screen/Popup_GameInterruption.h"
#include "puzzle/screen/Popup_PlayContinue.h"
#include "puzzle/screen/Popup_PuzzleStart.h"
#include "puzzle/screen/Popup_TicketLack_puzzle.h"
#include "puzzle/screen/Popup_puzzleClear.h"
#include "puzzle/screen/Popup_puzzleFail.h"
#include "puzzle/screen/PuzzleExits.h"
#include "sound/SFX.h"
#include "ui/EventHandler.h"
#include "ui/ExFunctions.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

constexpr const char* kSetting = "setting";
constexpr const char* kInterruption = "gameInterruption";

void PlaySfx(SFX sfx) { EventHandler::Get().playSFX.Raise(sfx); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
}

bool IsShown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// Gives an empty handle when the object or the component is missing, so callers need to test the
// handle alone.
template <class T>
engine::Ref<T> ComponentAt(engine::GameObject* object) {
    return engine::Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

}  // namespace

engine::GameObject* GameUI::Child(const char* path) const { return gameObject().Find(path); }

// The screen is set up when the game starts: the game's type decides the
// title, the goal displays and the start popup.
void GameUI::Awake() {
    // Comes before the subscription because InitUI and the start handler work on the handles found
    // here.
    FindObjects();
    EventHandler::Get().onGameLevelStart.Subscribe(this, [this] {
        // The flag keeps a later level start from subscribing the buttons and hub events a second
        // time.
        if (!initialized_) InitUI();
        OnGameLevelStart();
    });
}

void GameUI::FindObjects() {
    goal_upper_ = ComponentAt<GameUI_Goal>(Child("Goals"));
    text_title_ = ComponentAt<engine::Text>(Child("Text_title"));
    btn_back_ = Child("Btn_back");
    touchGuard_1_ = Child("TouchGuard_1");
    touchGuard_2_ = Child("TouchGuard_2");
    effect_gameOver_ = Child("Effect_gameOver");
    gameOverNotice_ = Child("GameOverNotice");
    effect_playContinue_ = Child("Effect_playContinue");
    clearEffect_s = gameObject().FindChild("ClearEffect_s");
    clearEffect_c = gameObject().FindChild("ClearEffect_c");
}

void GameUI::InitUI() {
    initialized_ = true;
    SetUpPopups();
    if (auto* goals = goal_upper_.get()) {
        goals->InitGoal(kPanelTopBar);
        goals->SetGoal();
    }
    SetUpButtons();
    // SetShown skips empty handles, so a scene that lacks one of these objects still gets through
    // the setup.
    for (const auto* hidden : {&effect_gameOver_, &gameOverNotice_, &effect_playContinue_,
                               &touchGuard_1_, &touchGuard_2_, &clearEffect_s, &clearEffect_c})
        SetShown(*hidden, false);
    if (PuzzleExits::CurrentTypeNum() == GameConstant::TYPENUM_TUTORIAL) ShowBackButton(false);
    Listen();
}

void GameUI::SetUpPopups() {
    popup_start_ = ComponentAt<Popup_PuzzleStart>(Child("Popup_puzzleStart"));
    popup_clear_ = ComponentAt<Popup_puzzleClear>(Child("Popup_puzzleClear"));
    popup_fail_ = ComponentAt<Popup_puzzleFail>(Child("Popup_puzzleFail"));
    popup_continue_ = ComponentAt<Popup_PlayContinue>(Child("Popup_playContinue"));
    engine::GameObject* interruption = Child("Popup_gameInterruption");
    popup_interruption_ = ComponentAt<Popup_GameInterruption>(interruption);
    if (auto* p = popup_clear_.get()) p->InitPopup();
    if (auto* p = popup_start_.get()) p->InitPopup();
    if (auto* p = popup_fail_.get()) p->InitPopup();
    if (auto* p = popup_continue_.get()) p->InitPopup();
    if (auto* p = popup_interruption_.get()) p->InitPopup(kInterruptionPopupId, 1);
    // This popup and the next are set up through temporary handles; the screen keeps no reference
    // to them afterwards.
    if (auto* p = ComponentAt<Popup_TicketLack_puzzle>(Child("Popup_TicketLack_puzzle")).get())
        p->InitPopup(kTicketLackPopupId, 2);
    if (auto* p = ComponentAt<Popup_Ad_Puzzle>(Child("Popup_Ad_Puzzle")).get())
        p->InitPopup(kAdPopupId, 2);
    // Popups that are opened by name. An entry may be empty: OpenPopup and ClosePopup then do
    // nothing, and the settings button falls back to the pause popup.
    dictionary_popup[kSetting] = Child("Popup_setting");
    dictionary_popup[kInterruption] = interruption;
}

void GameUI::SetUpButtons() {
    // Skips an object that is missing or has no Button, so optional buttons need no check at the
    // calls below.
    auto onClick = [this](engine::GameObject* object, std::function<void()> action) {
        if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
            button->onClick.Subscribe(this, std::move(action));
    };
    onClick(btn_back_.get(), [this] { OpenPopup(kInterruption); });
    // The game's settings button leads to the pause popup, which holds the
    // game's own choices; a settings popup laid into the scene takes over.
    onClick(Child("Btn_setting"), [this] {
        OpenPopup(dictionary_popup[kSetting] ? kSetting : kInterruption);
    });
    onClick(Child("Popup_setting/Btn_exit"), [this] { ClosePopup(kSetting); });
    onClick(touchGuard_1_.get(), [this] { OnClicked_touchGuard_1(); });
}

void GameUI::Listen() {
    EventHandler& hub = EventHandler::Get();
    hub.onGameLevelClear.Subscribe(this, [this](float delay) { OnGameLevelClear(delay); });
    hub.onGameLevelFail.Subscribe(this, [this](bool canContinue) { OnGameLevelFail(canContinue); });
    hub.onCanPlayContinue.Subscribe(this, [this](float delay) { OnCanPlayContinue(delay); });
    // ClosePopup_fail is used here even though the fail popup need not be open: it also lifts the
    // second touch guard, shows the back button again and finishes the ad cycle.
    hub.onClick_continueGameButton.Subscribe(this, [this] {
        ClosePopup_fail();
        PlayAnim_continueEffect();
    });
    hub.onBuy_heart.Subscribe(this, [this] { OnBuy_heart(); });
    // Goes straight to the fail popup, without the delay and interstitial ad of
    // ShowGameOverPopupAnimation.
    hub.onGiveUpContinue.Subscribe(this, [this] { SetGameOverPopup(); });
}

// The bar's score and best follow the game (the target counts follow the
// icons that arrive, so only the score displays are refreshed).
void GameUI::FollowScore() {
    const GameScript* game = GameScript::gs;
    GameUI_Goal* goals = goal_upper_.get();
    // Update calls this each frame, so an unchanged score has to leave early or the goals would be
    // set again every time.
    if (!game || !goals || game->currScore() == shownScore_) return;
    shownScore_ = game->currScore();
    // Other goal displays are left alone, although the score has already been noted as shown.
    if (dynamic_cast<Goal_0*>(goals->currGoal()) || dynamic_cast<Goal_99*>(goals->currGoal()))
        goals->SetGoal();
}

void GameUI::Update() {
    // Popups and goals are set up at the first level start; until then there is nothing to open or
    // refresh.
    if (!initialized_) return;
    // Escape opens the pause popup but does not close it: OpenPopup returns when the popup is
    // already active.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OpenPopup(kInterruption);
    FollowScore();
}

void GameUI::OpenPopup(const std::string& popupType) {
    auto it = dictionary_popup.find(popupType);
    if (it == dictionary_popup.end() || !it->second || it->second->activeSelf()) return;
    // The pause popup opens through its own method; other entries, or a pause object without that
    // component, are just activated.
    if (popupType == kInterruption && popup_interruption_)
        popup_interruption_->OpenPopup();
    else
        it->second->SetActive(true);
    SetShown(touchGuard_1_, true);
    PlaySfx(SFX::ButtonClick);
}

void GameUI::ClosePopup(const std::string& popupType) {
    auto it = dictionary_popup.find(popupType);
    // A popup that is not shown returns here, before the guard and the sound, so closing twice
    // does no more than closing once.
    if (it == dictionary_popup.end() || !IsShown(it->second)) return;
    if (popupType == kInterruption && popup_interruption_)
        popup_interruption_->ClosePopup();
    else
        it->second->SetActive(false);
    SetShown(touchGuard_1_, false);
    PlaySfx(SFX::ButtonClick);
}

// A tap beside the popup tries both closes, and the one that is not shown returns early. The guard
// is then lowered even if neither was open.
void GameUI::OnClicked_touchGuard_1() {
    ClosePopup(kInterruption);
    ClosePopup(kSetting);
    SetShown(touchGuard_1_, false);
    PlaySfx(SFX::ButtonClick);
}

// The guard is a switch, not a count: one f_cameraTouchEnable undoes any number of bans, so
// overlapping sequences can lift each other's.
void GameUI::f_cameraTouchBan() { SetShown(touchGuard_2_, true); }
void GameUI::f_cameraTouchEnable() { SetShown(touchGuard_2_, false); }

void GameUI::ShowBackButton(bool shown) { SetShown(btn_back_, shown); }

void GameUI::ShowTitle() {
    engine::Text* title = text_title_.get();
    const GameScript* game = GameScript::gs;
    if (!title || !game) return;
    const int type = game->typeNum();
    // A classic game hides the title object; the text set further down then stays unseen.
    title->gameObject().SetActive(type != GameConstant::TYPENUM_CLASSIC);
    // The last digit of puzzleNo is the number shown, so 23 reads as E3.
    if (type == GameScript::TYPENUM_EXTRA)
        title->SetText("레벨 E" + std::to_string(game->currPuzzleInfo().puzzleNo % 10));
    else if (type == GameConstant::TYPENUM_TUTORIAL)
        title->SetText(DataProcesser::GetLocalizedString("블록을 부수세요!"));
    else
        title->SetText("Level " + TotalInfo::GetPlacePuzzleLevelString());
}

void GameUI::OnGameLevelStart() {
    ShowTitle();
    if (auto* start = popup_start_.get()) {
        start->gameObject().SetActive(true);
        start->OpenPopup();
    }
    f_cameraTouchBan();
    // The guard is lifted before the ready event is raised, so listeners find input enabled. The
    // event goes out in any game type, and also when the start popup is missing.
    ExFunctions::Invoke(*this, [this] {
        SetShown(engine::Ref<engine::GameObject>(popup_start_ ? &popup_start_->gameObject() : nullptr),
                 false);
        f_cameraTouchEnable();
        EventHandler::Get().onTutorialGameReady.Raise();
    }, kStartPopupSeconds);
}

// Works in two waits: after `delay` the effect and the popup appear, and after kClearAdDelay more
// the ad is requested. The popup's buttons are enabled last, by the callback.
void GameUI::OnGameLevelClear(float delay) {
    f_cameraTouchBan();
    ExFunctions::Invoke(*this, [this] {
        ShowClearEffect();
        if (auto* clear = popup_clear_.get()) {
            clear->gameObject().SetActive(true);
            clear->OpenPopup();
        }
        // Raised again because a call that lifts the guard, such as the end of the start popup,
        // may have run during the delay.
        f_cameraTouchBan();
        ExFunctions::Invoke(*this, [this] {
            const GameScript* game = GameScript::gs;
            // The callback holds this handle instead of the screen, and tests it, since an ad can
            // end after the popup is gone.
            engine::Ref<Popup_puzzleClear> clear = popup_clear_;
            auto enable = [clear] {
                if (auto* popup = clear.get()) popup->EnableButtons();
            };
            // Without an ad service the callback runs at once, so the buttons do not depend on one
            // being present.
            if (game && game->services().showInterstitialAd)
                game->services().showInterstitialAd(game->IsNewUser(), enable);
            else
                enable();
        }, kClearAdDelay);
    }, delay);
}

// Starts the effect and the notice, and lets both outcomes wait kGameOverSeconds. The continue
// offer travels through the hub and comes back to this screen in OnCanPlayContinue, where other
// listeners can hear it too.
void GameUI::OnGameLevelFail(bool canContinue) {
    ShowGameOverEffect(kGameOverSeconds);
    SetGameOverNotice();
    if (canContinue)
        EventHandler::Get().onCanPlayContinue.Raise(kGameOverSeconds);
    else
        ShowGameOverPopupAnimation(kGameOverSeconds);
}

void GameUI::OnCanPlayContinue(float delay) {
    // Raised now and not when the offer opens, so that the delay is covered as well. Accepting the
    // offer lifts it through ClosePopup_fail.
    f_cameraTouchBan();
    ExFunctions::Invoke(*this, [this] {
        if (auto* offer = popup_continue_.get()) offer->OpenPopup();
    }, delay);
}

// Hides the back button and raises the guard before the wait, then shows the fail popup once the
// ad calls back, or directly without an ad service.
void GameUI::ShowGameOverPopupAnimation(float popupDelay) {
    ShowBackButton(false);
    f_cameraTouchBan();
    ExFunctions::Invoke(*this, [this] {
        const GameScript* game = GameScript::gs;
        // The ad's callback may run after this screen is destroyed, so it goes through a handle
        // and not through `this`.
        engine::Ref<GameUI> self(this);
        auto open = [self] {
            if (auto* ui = self.get()) ui->SetGameOverPopup();
        };
        if (game && game->services().showInterstitialAd)
            game->services().showInterstitialAd(game->IsNewUser(), open);
        else
            open();
    }, popupDelay);
}

void GameUI::SetGameOverPopup() {
    PlaySfx(SFX::GameFail);
    // Repeated here because giving up the continue offer arrives without passing
    // ShowGameOverPopupAnimation, with the back button still visible.
    ShowBackButton(false);
    f_cameraTouchBan();
    if (auto* fail = popup_fail_.get()) {
        fail->gameObject().SetActive(true);
        fail->OpenPopup();
    }
}

void GameUI::ClosePopup_fail() {
    if (auto* fail = popup_fail_.get()) fail->gameObject().SetActive(false);
    f_cameraTouchEnable();
    ShowBackButton(true);
    PuzzleExits::FinishAdCycle();
}

void GameUI::ShowClearEffect() {
    // Requested before the object is shown, so the effect need not appear without its picture.
    LoadMissingSprite(clearEffect_s.get(), "03_Puzzle/UI/ClearBurst");
    SetShown(clearEffect_s, true);
    SetShown(clearEffect_c, true);
}

// Takes the price of another game first: a rank ticket in a classic game, a heart in the others.
// The game type is read once at the start and kept for the restart.
void GameUI::OnBuy_heart() {
    const bool ranking = PuzzleExits::CurrentTypeNum() == GameConstant::TYPENUM_CLASSIC;
    if (ranking)
        UserInfoHandler::ChangeRankTicketNum(-1);
    else
        UserInfoHandler::ChangeHeartNum(-1, 0, 0);
    // Captured by value, since the save service may call it after this method has returned. Games
    // other than classic restart with 0.
    auto replay = [ranking] { PuzzleExits::PlayAgain(ranking ? GameConstant::TYPENUM_CLASSIC : 0); };
    const GameScript* game = GameScript::gs;
    // With a save service the restart is handed over as its callback, so it follows the deduction;
    // without one it runs at once.
    if (game && game->services().waitForSave)
        game->services().waitForSave(replay);
    else
        replay();
}

}  // namespace qx
