/*
 * Runs the first scene from start-up to the first real screen. Start subscribes to the end of the
 * data chain and then sets the chain going, and Update polls the initializer to draw its progress.
 * When the chain reports its end, the script chooses between the tutorial game, the offer to
 * resume a kept game, and the lobby. The push token arrives separately through a callback and is
 * matched with the user record by a waiting routine.
 */
#include "app/InitialScript.h"

#include <algorithm>
#include <cmath>

#include "app/Analytics.h"
#include "app/GameDataInitializer.h"
#include "app/GameInProgress.h"
#include "app/Popup_ResumeGame.h"
#include "app/ResumeOffer.h"
#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "data/Localization.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "input/Input.h"
#include "layout/SceneLoader.h"
#include "net/CloudLogin.h"
#include "platform/PushMessaging.h"
#include "platform/ads/AdNetwork.h"
#include "platform/Services.h"
#include "popup/SceneSearch.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "routine/Scheduler.h"
#include "routine/Waits.h"
#include "ui/Text.h"

namespace qx {
namespace {

// A share of the bar's width: progress 0.03 is drawn as 0.08 while the text still says 3%.
constexpr float kMinimumFill = 0.08f;
constexpr const char* kSoundManagerTemplate = "00_GAME/SoundManager";

}  // namespace

void InitialScript::Start() {
    Localization::SelectForDeviceLanguage(platform::Services::device().Language());
    // Subscribed before InitGameData is called below, so that the end of the chain cannot be
    // raised unheard.
    EventHandler::Get().onFinished_initDataChain.Subscribe(*this, [this] { OnFinished_initDataChain(); });
    LogAnalyticsEvent("screen_view", "screen_name", "InitialScene");
    StartPlatformServices();
    if (engine::GameObject* fill = gameObject().Find("Progress/Fill"))
        progressFill_ = fill->GetComponent<engine::Image>();
    if (engine::GameObject* text = gameObject().Find("Progress/Text_progress"))
        progressText_ = text->GetComponent<engine::Text>();
    initializer_ = FindInScene<GameDataInitializer>();
    if (initializer_) initializer_->InitGameData();
}

void InitialScript::StartPlatformServices() {
    // The login screens send the token the push service gives.
    CloudLogin::requestPushToken = [](CloudLogin::TokenCallback done) {
        platform::Services::push().RequestToken(std::move(done));
    };
    // The token may be delivered after this component is gone, so the callback holds a Ref and
    // tests it before use.
    engine::Ref<InitialScript> self(this);
    platform::Services::push().RequestToken([self](std::optional<std::string> token) {
        if (!self || !token) return;
        self->fbToken = *token;
        // A later token replaces fbToken, but the flag keeps a second waiting routine from
        // starting.
        if (!self->tokenRoutineStarted_) {
            self->tokenRoutineStarted_ = true;
            engine::StartRoutine(self.get(), self->ClearRecordTokenOnceKnown());
        }
    });
    platform::Ads::network().Initialize();
}

// The token itself goes to the server from the lobby and the home; the
// record only forgets the one it held.
engine::Routine InitialScript::ClearRecordTokenOnceKnown() {
    // The record and the token can come in either order, so the wait needs both; the record must
    // exist before the next step dereferences it.
    auto known = [this] { return UserInfo::userInfo && !fbToken.empty(); };
    co_await engine::WaitUntil(known);
    UserInfo::userInfo->fcmToken.clear();
}

void InitialScript::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) EventHandler::Get().onQuit.Raise();
    if (initializer_) ShowProgress(initializer_->progress(), initializer_->downloadingSkins());
}

void InitialScript::ShowProgress(float done, bool downloadingSkins) {
    const int percent = static_cast<int>(std::lround(done * 100));
    // Update calls this each frame, so the widgets are touched only when the whole percent or the
    // skin state changes. Progress 0.126 rounds to 13 and is drawn once, until it reaches 14. The
    // initial -1 lets the first call through even at 0%.
    if (percent == shownPercent_ && downloadingSkins == shownDownloading_) return;
    shownPercent_ = percent;
    shownDownloading_ = downloadingSkins;
    // The fill keeps at least its rounded ends' width.
    if (progressFill_)
        progressFill_->rectTransform().SetAnchors({0, 0}, {std::max(done, kMinimumFill), 1});
    if (progressText_)
        progressText_->SetText((downloadingSkins ? "블록 스킨을 받는 중... " : "데이터를 불러오는 중... ") +
                               std::to_string(percent) + "%");
}

// True when the player is asked whether to go on with the kept game.
bool InitialScript::OfferGameInProgress() {
    // The search itself deletes a game that cannot go on, so the branches below only decide what
    // the player sees. A damaged one gives a message and then false, which sends the caller to the
    // lobby.
    const ResumeOffer offer = FindGameToResume();
    if (offer.kind == ResumeOffer::Kind::Damaged)
        EventHandler::Get().onSet_simpleTextPop.Raise(nullptr, kCannotResume);
    if (offer.kind != ResumeOffer::Kind::Ready) return false;
    auto* popup = gameObject().GetComponentInChildren<Popup_ResumeGame>(true);
    // Without the popup the kept file stays where it is and the caller goes on to the lobby.
    if (!popup) return false;
    popup->Offer(offer);
    return true;
}

void InitialScript::OnFinished_initDataChain() {
    // The sound service lives from here on; a later copy removes itself.
    engine::SceneLoader::Instantiate(kSoundManagerTemplate);
    if (!GameConstant::ToDoTutorial) {
        // When the offer is shown no scene is loaded here; the popup's two buttons do that.
        if (!OfferGameInProgress()) SceneHandler::LoadScene_lobby();
        return;
    }
    // A user who still has the tutorial to do is not offered a kept game.
    GameInProgress::Discard();
    UserInfoHandler::AddNews("NewUser", "1");
    SceneHandler::LoadScene_puzzle(GameConstant::TYPENUM_TUTORIAL);
}

}  // namespace qx
