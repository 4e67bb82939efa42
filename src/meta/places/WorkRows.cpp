/*
 * Runs one work row from display to reward. InitialSetting stores the shared work record, fills in
 * the row's widgets and connects the button to f_doWork, which compares the player's keys with the
 * cost. When there are enough, the key image is animated first and callback_useKey then builds the
 * reward object under the row. That object announces the new friend through the event hub, using
 * the work's id.
 */
#include "meta/places/WorkRows.h"

#include "core/GameObject.h"
#include "data/WorkInfo.h"
#include "data/user/UserInfo.h"
#include "layout/SceneLoader.h"
#include "meta/home/HomeResources.h"
#include "meta/home/HomeUI.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {

void WorkRewardObject::InitObject(const WorkInfo& work) {
    id = work.workId;
    EventHandler::Get().onGetNewFriend.Raise(id);
}

void WorkContentScript::InitialSetting(std::shared_ptr<const WorkInfo> work) {
    workInfo = std::move(work);
    // Without a record the row keeps its layout content and its button gets no handler.
    if (!workInfo) return;
    engine::GameObject& root = gameObject();
    if (engine::GameObject* o = root.FindChild("Text_title")) text_title = o->GetComponent<engine::Text>();
    if (text_title) text_title->SetText(workInfo->title);
    starsObj = root.FindChild("Stars");
    if (auto* cost = starsObj ? starsObj->FindComponent<engine::Text>("Text") : nullptr)
        cost->SetText(std::to_string(workInfo->cost));
    if (HomeResources* resources = HomeResources::homeResources) {
        auto found = resources->dic_workThumbnail.find(workInfo->workId);
        auto* thumbnail = root.Find("imgbg/Image_thumbnail");
        auto* image = thumbnail ? thumbnail->GetComponent<engine::Image>() : nullptr;
        if (found != resources->dic_workThumbnail.end() && image) image->sprite = found->second;
    }
    if (engine::GameObject* o = root.FindChild("Btn_work")) btnObj = o->GetComponent<engine::Button>();
    if (btnObj) btnObj->onClick.Subscribe(*this, [this] { f_doWork(); });
}

void WorkContentScript::f_doWork() {
    const UserInfo* user = UserInfo::userInfo.get();
    if (!user || !workInfo) return;
    if (user->keyNum < workInfo->cost) {
        EventHandler::Get().onKeyLack.Raise();
        return;
    }
    // Switched off before the animation starts, so a second press during it cannot make a second
    // reward.
    if (btnObj) btnObj->interactable = false;
    PlayAnim_onClickBtn([this] { callback_useKey(); });
}

void WorkContentScript::PlayAnim_onClickBtn(std::function<void()> callback) {
    engine::GameObject* key = gameObject().FindChild("Image_key");
    // Raised true here and false in `done`. Without a key image `done` runs at once, so the pair
    // still matches and the callback still runs.
    EventHandler::Get().onWaitForAnimation.Raise(true);
    auto done = [callback] {
        EventHandler::Get().onWaitForAnimation.Raise(false);
        if (callback) callback();
    };
    if (!key) {
        done();
        return;
    }
    auto* image = key->GetComponent<engine::Image>();
    auto seq = engine::Tweens::Sequence(this);
    // The key grows to 2 in 0.2 s and shrinks to 0.2 in 0.3 s; the fade takes the same 0.3 s as
    // the shrink.
    seq.Append(engine::Tweens::Scale(*key, 2, 0.2f)).Append(engine::Tweens::Scale(*key, 0.2f, 0.3f));
    if (image) seq.Join(engine::Tweens::Fade(*image, 0, 0.3f));
    seq.AppendCallback(done);
}

void WorkContentScript::callback_useKey() {
    engine::GameObject* made = engine::SceneLoader::Instantiate(WorkRewardObject::TEMPLATE, &gameObject());
    if (!made || !workInfo) return;
    rewardObject = made->GetComponent<WorkRewardObject>();
    if (!rewardObject) rewardObject = made->AddComponent<WorkRewardObject>();
    rewardObject->InitObject(*workInfo);
}

void WorkContentScript::DoExtraWork() {
    if (HomeUI::homeUI) HomeUI::homeUI->TryStartGame();
}

}  // namespace qx
