/*
 * Drives the profile popup: it builds a row for each listed picture the player owns, tracks edits
 * in two flags and saves them in a routine. Rows report a pick through the event hub, which only
 * previews the picture and sets a flag. The equip button then starts UpdateProfile, which sends
 * the nickname, waits, and goes on to the picture only if the name was stored. Show refreshes rows
 * and texts from the shared records and clears the flags, so each opening starts unmodified.
 */
#include "meta/profile/Popup_Profile.h"

#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/ItemInfo.h"
#include "data/RankInfo.h"
#include "data/UserInvenInfo.h"
#include "data/user/UserInfo.h"
#include "layout/SceneLoader.h"
#include "meta/profile/NicknameSave.h"
#include "meta/profile/Profile.h"
#include "meta/profile/ProfileSprites.h"
#include "net/ServerAPIManager.h"
#include "popup/PopupWatch.h"
#include "routine/Scheduler.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Selectable.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace qx {
namespace {

// Items 101 to 103 are profile pictures that are never offered in the list.
bool Listed(int itemId) {
    return itemId < 101 || itemId > 103;
}

}  // namespace

// FindObjects comes first because the list steps need `r_list`. The reset then removes rows
// already in the layout, which are not in `profiles`.
void Popup_Profile::Awake() {
    FindObjects();
    EventHandler::Get().onSelect_profile.Subscribe(*this, [this](const Profile& row) { OnSelect_profile(row); });
    ResetProfileList();
    InitProfileList();
    UpdateProfileList();
}

void Popup_Profile::FindObjects() {
    engine::GameObject& o = gameObject();
    btn_exit = o.FindComponent<engine::Button>("Box/Btn_exit");
    image_profile = o.FindComponent<engine::Image>("Box/Image_profile");
    input_nickname = o.GetComponentInChildren<engine::InputField>(true);
    if (engine::GameObject* id = o.FindChild("Text_cloudId")) text_cloudId = id->GetComponent<engine::Text>();
    text_highScore = o.FindComponent<engine::Text>("Box/HighScore/Text_highScore");
    text_rank = o.FindComponent<engine::Text>("Box/Rank/Text_rank");
    btn_equip = o.FindComponent<engine::Button>("Box/ProfileTable/Btn_equip");
    r_list = o.Find("Box/ProfileTable/Viewport/Content");
    if (btn_exit) btn_exit->onClick.Subscribe(*this, [this] { OnExitButtonPressed(); });
    if (btn_equip) btn_equip->onClick.Subscribe(*this, [this] { OnClick_btn_equip(); });
    if (auto* preview = o.FindComponent<engine::Button>("Box/Image_profile"))
        preview->onClick.Subscribe(*this, [this] { GoToCustomize(); });
    if (auto* customize = o.FindComponent<engine::Button>("Box/Btn_customize"))
        customize->onClick.Subscribe(*this, [this] { GoToCustomize(); });
    // Marks typing only; the code in this class fills the field with SetTextWithoutNotify, which
    // leaves the flag alone.
    if (input_nickname)
        input_nickname->onValueChanged.Subscribe(*this, [this](const std::string&) { isNicknameModified = true; });
}

engine::ToggleGroup* Popup_Profile::listGroup() const {
    return r_list ? r_list->GetComponent<engine::ToggleGroup>() : nullptr;
}

void Popup_Profile::ResetProfileList() {
    profiles.clear();
    if (!r_list) return;
    while (r_list->childCount() > 0) {
        engine::GameObject* row = r_list->GetChild(r_list->childCount() - 1);
        // Detaching lowers childCount at once, so the loop ends no matter when Destroy frees the
        // row.
        row->SetParent(nullptr);
        engine::GameObject::Destroy(row);
    }
}

void Popup_Profile::InitProfileList() {
    if (!r_list || !ItemInfoManager::iim) return;
    for (const auto& [itemId, item] : ItemInfoManager::iim->items) {
        if (!item || item->type != GameConstant::ITEM_TYPE_PROFILE || !Listed(itemId)) continue;
        // The `profiles` test makes this call repeatable: Show runs it again, and only newly owned
        // pictures get a row.
        if (!UserInvenInfo::hasItem(itemId) || profiles.count(itemId)) continue;
        engine::GameObject* rowObject = engine::SceneLoader::Instantiate(kRowTemplate, r_list.get());
        auto* row = rowObject ? rowObject->GetComponent<Profile>() : nullptr;
        if (!row) continue;
        row->Init(item, listGroup());
        profiles[itemId] = row;
    }
}

// An owned picture without a row (items 101 to 103) is skipped; it does not
// disable the rows of the others.
void Popup_Profile::UpdateProfileList() {
    const auto& inventory = UserInvenInfo::userInvenInfo;
    if (!inventory) return;
    for (const auto& item : inventory->userItems) {
        if (!item || item->itemType != GameConstant::ITEM_TYPE_PROFILE) continue;
        auto row = profiles.find(item->itemId);
        if (row == profiles.end() || !row->second) continue;
        row->second->SetState(item);
        // Follows the inventory's own equip mark, not the player's current pick.
        if (item->equip) currEquipProfile = row->second;
    }
}

void Popup_Profile::UpdateInformation() {
    const auto& profile = MyProfile::myProfile;
    const UserInfo* user = UserInfo::userInfo.get();
    std::string nickname = profile ? profile->nickName : "";
    // The ranking profile's name comes first; the user record fills in when that is missing or
    // empty.
    if (nickname.empty() && user) nickname = user->nickname();
    if (input_nickname) input_nickname->SetTextWithoutNotify(nickname);
    if (image_profile) image_profile->sprite = ProfileSprite(EquippedProfileItem());
    if (text_cloudId) text_cloudId->SetText(user && !user->cloud_id.empty() ? user->cloud_id : "-");
    const int highScore = profile ? profile->highScore : (user ? user->highScore : 0);
    if (text_highScore) text_highScore->SetText(std::to_string(highScore));
    // A rank needs both a score and a positive place: score 0 with place 5 still shows kNotRanked.
    if (text_rank)
        text_rank->SetText(highScore != 0 && profile && profile->num > 0 ? std::to_string(profile->num)
                                                                          : kNotRanked);
    // Cleared last, dropping any unsaved pick or typing from the previous opening.
    isNicknameModified = false;
    isProfileImageModified = false;
    currSelectedProfile = nullptr;
}

void Popup_Profile::Show() {
    if (touchGuard) touchGuard->SetActive(true);
    gameObject().SetActive(true);
    InitProfileList();
    UpdateProfileList();
    UpdateInformation();
    PopupWatch::Report(gameObject().name(), true);
}

void Popup_Profile::Hide() {
    if (touchGuard) touchGuard->SetActive(false);
    gameObject().SetActive(false);
    PopupWatch::Report(gameObject().name(), false);
}

void Popup_Profile::OnSelect_profile(const Profile& row) {
    // The event hands out a const row, but the stored reference is to a mutable one.
    currSelectedProfile = const_cast<Profile*>(&row);
    if (image_profile) image_profile->sprite = row.sprite_profile();
    isProfileImageModified = true;
}

// With nothing changed the button just closes the popup. While a save is waiting for the server,
// presses are ignored.
void Popup_Profile::OnClick_btn_equip() {
    if (!IsModified()) {
        Hide();
        return;
    }
    if (saving_) return;
    engine::StartRoutine(this, UpdateProfile());
}

void Popup_Profile::Toast(const std::string& text) {
    EventHandler::Get().onSet_simpleTextPop.Raise(&gameObject(), text);
}

// The nickname is sent even if only the picture changed, and a refused name stops the picture from
// being sent. A routine resumes later, so state that can change during a wait is checked again or
// copied beforehand.
engine::Routine Popup_Profile::UpdateProfile() {
    if (!IsModified()) {
        Toast(kNothingChanged);
        co_return;
    }
    // Held across each wait. Between the two waits the code runs without suspending, so no press
    // can slip in while it is briefly false.
    saving_ = true;
    auto message = std::make_shared<std::string>();
    // Named first: GCC 12 destroys a temporary argument of a co_awaited call twice.
    const std::string typed = input_nickname ? input_nickname->text() : std::string();
    co_await SaveNicknameOnServer(typed, message);
    saving_ = false;
    if (!message->empty()) {
        // The field shows the name that is kept again.
        if (input_nickname && UserInfo::userInfo) input_nickname->SetTextWithoutNotify(UserInfo::userInfo->nickname());
        Toast(*message);
        co_return;
    }
    isNicknameModified = false;
    // A copy, since the player may pick another row during the request; the later steps must use
    // the one that was sent.
    engine::Ref<Profile> chosen = currSelectedProfile;
    if (!isProfileImageModified || !chosen || !chosen->itemInfo) co_return;
    ServerAPIManager* sam = ServerAPIManager::sam;
    if (!sam) co_return;
    saving_ = true;
    co_await sam->UpdateUseItem(chosen->itemInfo->itemId, chosen->itemInfo->type);
    saving_ = false;
    std::string data;
    std::optional<UserInvenInfo> inventory;
    if (sam->c_post_json_userInven_equip && sam->c_post_json_userInven_equip->TryGetData(data))
        inventory = UserInvenInfo::FromJsonText(data);
    // A reply that is absent or does not parse counts as failure, as does a row that went away
    // during the wait. The local inventory is still untouched here.
    if (!inventory || !chosen) {
        engine::Ref<Popup_Profile> self(this);
        // The callback holds a reference and tests it because the popup may be gone when it runs.
        // The picture flag is still set, so the repeated routine passes IsModified and starts
        // again with the nickname.
        EventHandler::Get().onNetworkError.Raise(DataProcesser::GetLocalizedString(kEquipFailed), 1, [self] {
            if (self) engine::StartRoutine(self.get(), self->UpdateProfile());
        });
        co_return;
    }
    // The server's inventory replaces the local one before the item is looked up, so Equip works
    // on an entry of the new inventory. Listeners are told only after the records agree.
    UserInvenInfo::userInvenInfo = std::make_shared<UserInvenInfo>(std::move(*inventory));
    std::shared_ptr<UserItem> owned;
    if (UserInvenInfo::TryGetUserInvenInfo(chosen->itemInfo->itemId, owned))
        UserInvenInfo::userInvenInfo->Equip(GameConstant::ITEM_TYPE_PROFILE, owned);
    if (MyProfile::myProfile) MyProfile::myProfile->id_profileItem = chosen->itemInfo->itemId;
    EventHandler::Get().onChange_profileImage.Raise(chosen->sprite_profile());
    currEquipProfile = chosen;
    isProfileImageModified = false;
    // Gives the rows their entries from the new inventory and moves the equipped mark.
    UpdateProfileList();
    Toast(DataProcesser::GetLocalizedString(kProfileChanged));
}

void Popup_Profile::OnExitButtonPressed() {
    Hide();
}

void Popup_Profile::GoToCustomize() {
    SceneHandler::LoadScene_store();
}

}  // namespace qx
