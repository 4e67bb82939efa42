/*
 * Drives the home scene's popups: each finds its named children once in InitPopup_custom,
 * tolerates missing ones and wires its buttons there. The advert popups share AdManager::am, which
 * they look up when needed because it can be null or change. Work that takes time, such as
 * choosing an advert, counting down or moving the key, runs in routines started on the popup.
 * Hearts and scene changes go through UserInfoHandler and SceneHandler, while the finished advert
 * is announced on EventHandler.
 */
#include "meta/home/HomePopups.h"

#include <cmath>
#include <cstdio>

#include "ads/AdManager.h"
#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "popup/PopupHost.h"
#include "routine/Waits.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

// Gives null both when the child is missing and when it lacks the component, so callers need a
// single test.
template <class T>
T* Named(engine::GameObject& root, const char* name) {
    engine::GameObject* o = root.FindChild(name);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

// ------------------------------------------------------------ heart lack --

void Popup_HeartLack::InitPopup_custom() {
    timer_ = Named<engine::Text>(gameObject(), "Text_heartTimer");
    announce_ = Named<engine::Text>(gameObject(), "Text_announce");
    openPage_ = Named<engine::Button>(gameObject(), "Btn_openPage");
    heartAnim = gameObject().FindChild("HeartAnim");
    if (heartAnim) heartAnim->SetActive(false);
    if (openPage_) openPage_->onClick.Subscribe(*this, [this] { OnClick_btn_openpage(); });
    EventHandler::Get().onHearTimerFlow.Subscribe(*this, [this](const std::string& t) { SetHearTimer(t); });
}

void Popup_HeartLack::OnOpenPopup_custom() { SetAd_onHeartLack(); }

void Popup_HeartLack::SetHearTimer(const std::string& text) {
    if (timer_) timer_->SetText(text);
}

void Popup_HeartLack::SetAd_onHeartLack() { engine::StartRoutine(this, PickAdvert()); }

engine::Routine Popup_HeartLack::PickAdvert() {
    AdManager* ads = AdManager::am;
    // The button stays off while the advert is being chosen, so a tap cannot open a page before
    // there is one. It comes back on only if the wait ends with advert data, and stays off when
    // there is no manager.
    if (openPage_) openPage_->interactable = false;
    if (!ads) co_return;
    co_await ads->SetCurrAd(ads->GetRandomAd(), 0);
    if (openPage_) openPage_->interactable = ads->currAdData.has_value();
}

void Popup_HeartLack::OnClick_btn_openpage() {
    AdManager* ads = AdManager::am;
    // The countdown starts only after the page has really opened.
    if (!ads || !ads->OpenAdPage()) return;
    engine::StartRoutine(this, CountDown());
}

std::string Popup_HeartLack::AnnounceText(float secondsLeft) {
    char number[32];
    // The last second shows two decimals and longer times drop the fraction: 0.456 gives "0.46",
    // while 12.9 gives "12".
    if (secondsLeft < 1)
        std::snprintf(number, sizeof number, "%.2f", std::nearbyint(secondsLeft * 100) / 100);
    else
        std::snprintf(number, sizeof number, "%d", static_cast<int>(secondsLeft));
    return std::string("보상 획득까지 아직</color><#FF0000>") + number + "</color>초 남았습니다.\n" +
           "보상을 획득하기 위해\n '홈페이지로 이동' 버튼을 눌러주세요";
}

engine::Routine Popup_HeartLack::CountDown() {
    AdManager* ads = AdManager::am;
    // The manager can be replaced or removed between frames, so the shared pointer is compared
    // before the kept one is read. The order of the tests matters, as isPlaying must not be read
    // from a manager that is gone.
    while (ads && AdManager::am == ads && ads->isPlaying) {
        if (announce_) announce_->SetText(AnnounceText(ads->adViewingTime_remain));
        co_await engine::WaitFrames(1);
    }
}

void Popup_HeartLack::Receive(int /*type*/, int /*amount*/) {
    // The reward is taken only while this popup is showing, so a hidden one does not add a heart
    // as well.
    if (!isShown()) return;
    if (heartAnim) heartAnim->SetActive(true);
    // The tween moves nothing and serves as a one-second delay before the heart is added.
    // ClosePopup below does not wait for it.
    engine::Tweens::To(this, [] { return 0.0f; }, [](float) {}, 1, 1.0f).OnComplete([] {
        UserInfoHandler::ChangeHeartNum(1, 0, false);
    });
    ClosePopup();
}

// -------------------------------------------------------------- key lack --

void Popup_KeyLack::InitPopup_custom() {
    key_ = gameObject().FindChild("Image_key");
    // The layout position is kept once, since the hop moves the key and needs a fixed point to
    // return to.
    if (key_)
        if (auto* rect = engine::RectTransform::Of(*key_)) keyStart_ = rect->anchoredPosition();
    if (auto* play = Named<engine::Button>(gameObject(), "Btn_playPuzzle"))
        play->onClick.Subscribe(*this, [this] { PlayPuzzle(); });
}

void Popup_KeyLack::OnOpenPopup_custom() {
    // Ends a hop left from an earlier opening, so that two loops never move the same key.
    hop_.Stop();
    hop_ = engine::StartRoutine(this, Hop());
}

void Popup_KeyLack::OnClosePopup_custom() { hop_.Stop(); }

engine::Routine Popup_KeyLack::Hop() {
    engine::GameObject* key = key_.get();
    auto* rect = key ? engine::RectTransform::Of(*key) : nullptr;
    if (!rect) co_return;
    // With the pivot at the bottom centre, squashing and stretching keep the key's foot in place.
    rect->SetPivot({0.5f, 0});
    using engine::Tweens;
    // One round lasts 1.9 seconds: squash, leap by 60, settle, tilt and return, land, rest. Each
    // wait matches the tween before it, except the last, which leaves 0.1 seconds of stillness.
    // The loop has no end of its own, so closing the popup must stop it.
    for (;;) {
        // A hop stopped midway can leave tweens running and the key raised or tilted, so each
        // round starts by clearing these.
        engine::Tweens::Kill(*key);
        rect->SetAnchoredPosition(keyStart_);
        key->transform().localRotation = 0;
        Tweens::Scale(*key, engine::Vec3{1.3f, 0.8f, 1}, 0.3f);
        co_await engine::WaitSeconds(0.3);
        Tweens::Scale(*key, engine::Vec3{0.8f, 1.3f, 1}, 0.3f);
        Tweens::AnchorPosY(*rect, keyStart_.y + 60, 0.3f);
        co_await engine::WaitSeconds(0.3);
        Tweens::Scale(*key, 1, 0.3f);
        co_await engine::WaitSeconds(0.3);
        Tweens::Rotate(*key, 20, 0.15f);
        co_await engine::WaitSeconds(0.15);
        Tweens::Rotate(*key, 0, 0.15f);
        co_await engine::WaitSeconds(0.15);
        Tweens::AnchorPosY(*rect, keyStart_.y, 0.3f);
        Tweens::Scale(*key, engine::Vec3{0.8f, 1.3f, 1}, 0.3f);
        co_await engine::WaitSeconds(0.3);
        Tweens::Scale(*key, 1, 0.3f);
        co_await engine::WaitSeconds(0.4);
    }
}

void Popup_KeyLack::PlayPuzzle() {
    if (const UserInfo* user = UserInfo::userInfo.get()) SceneHandler::LoadScene_puzzle(user->puzzleLevel);
}

// ----------------------------------------------------------- ticket lack --

void Popup_TicketLack::InitPopup_custom() {
    if (auto* watch = Named<engine::Button>(gameObject(), "Btn_watchAd"))
        watch->onClick.Subscribe(*this, [this] { OnClickBtn_watchAd(); });
}

void Popup_TicketLack::OnClickBtn_watchAd() {
    // Only a host with a touch guard can handle this; under another host the tap does nothing.
    if (auto* home = dynamic_cast<GuardedPopupHost*>(host())) home->OnClicked_touchGuard(1);
}

void Popup_TicketLack::OnClosePopup_custom() {
    // Raised on every close while advert data is present, whether or not the watch button was
    // used.
    if (AdManager* ads = AdManager::am; ads && ads->currAdData)
        EventHandler::Get().onFinish_adCycle.Raise(ads->currAdData->adId);
}

// ------------------------------------------------------------ advert offer --

void Popup_Ad::InitPopup_custom() {
    if (auto* open = Named<engine::Button>(gameObject(), "Btn_openPage"))
        open->onClick.Subscribe(*this, [] {
            // The manager is looked up at the tap and not at setup, since it may appear or go in
            // between.
            if (AdManager::am) AdManager::am->OpenAdPage();
        });
}

// --------------------------------------------------------- place finished --

void Popup_StagePuzzleAllClear::InitPopup_custom() {
    if (auto* ok = Named<engine::Button>(gameObject(), "Btn_ok"))
        ok->onClick.Subscribe(*this, [this] { ClosePopup(); });
}

void Popup_StagePuzzleAllClear::SetInfo() {
    const UserInfo* user = UserInfo::userInfo.get();
    auto* announce = Named<engine::Text>(gameObject(), "Text_announce");
    if (!user || !announce) return;
    // Equal numbers choose text_onNotStageClear and leave the picture untouched. With a current
    // place of 2 and a maximum of 3, the other text is set and the picture follows.
    if (user->currPlaceNum == user->maximumPlaceNum) {
        announce->SetText(text_onNotStageClear);
        return;
    }
    announce->SetText(text_onStageClear);
    // The picture of the place list button shows where to go.
    auto* toDo = Named<engine::Image>(gameObject(), "Image_toDo");
    // The sprite is borrowed from the host's own place button, so both look alike. If the host,
    // the button or either image is missing, the picture keeps its layout sprite.
    PopupHost* home = host();
    engine::GameObject* place = home ? home->gameObject().FindChild("Btn_place") : nullptr;
    auto* placeImage = place ? place->GetComponent<engine::Image>() : nullptr;
    if (toDo && placeImage) toDo->sprite = placeImage->sprite;
}

}  // namespace qx
