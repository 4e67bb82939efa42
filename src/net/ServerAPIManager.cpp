/*
 * Keeps one server component alive across scenes and runs its recurring work. Awake claims the
 * static sam pointer and builds the reusable requests, then Start launches a loop that refreshes
 * game data and uploads the user record at a fixed interval. The loop awaits each refresh in turn
 * but starts the upload as a routine of its own. Make and RecordUserId also serve the operations
 * defined in other files, while the equip functions match inventory entries with the item
 * catalogue and pass them to installed hooks.
 */
#include "net/ServerAPIManager.h"

#include <cstdio>

#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "data/UserInvenInfo.h"
#include "data/user/UserInfoSaver.h"
#include "net/ApiPaths.h"
#include "net/DeviceSecret.h"
#include "net/RequestText.h"
#include "routine/Waits.h"

namespace qx {

namespace {

// Fixed-width fields keep the text at 14 digits for a four-digit year: 5 March 2024, 07:08:09
// gives "20240305070809", which with its terminator takes 15 of the 16 bytes.
std::string CompactTime(DateTime time) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d", time.year(), time.month(),
                  time.day(), time.hour(), time.minute(), time.second());
    return buffer;
}

}  // namespace

void ServerAPIManager::Awake() {
    // The first instance wins; a later one destroys its own object and returns before it touches
    // sam or builds requests.
    if (sam && sam != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    sam = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    // This must be set before the rank reward request is made, since Make receives the query text
    // at that moment.
    createdTimeQuery_ = "?yyyymmddhhmmss=" + CompactTime(DateTime::Now());
    c_get_json_gameInfo = Make(api::kGameInfo.str());
    c_get_json_itemInfo = Make(api::kItemInfo.str());
    c_get_json_rankRewardInfo = Make(api::kRankRewardInfo.str(), createdTimeQuery_);
    c_get_json_currTime = Make(api::kCurrentTime.str());
}

void ServerAPIManager::Start() {
    // Only the instance that holds sam runs the loop, so a duplicate cannot add a second round of
    // saves.
    if (sam != this) return;
    engine::StartRoutine(this, PeriodicSave());
}

void ServerAPIManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the surviving manager.
    if (sam == this) sam = nullptr;
}

void ServerAPIManager::ResetForTest() {
    sam = nullptr;
    DeviceSecret::ResetForTest();
    equipBlockSkin = nullptr;
    equipPuzzleBackground = nullptr;
}

engine::Routine ServerAPIManager::PeriodicSave() {
    co_await engine::WaitFrames(1);
    for (;;) {
        // The wait comes first, so the first periodic save follows about 600 seconds after the
        // start, and the time the checks take adds to each round.
        co_await engine::WaitRealtime(SAVE_INTERVAL_SECONDS);
        co_await CheckIntegrity();
        SaveServerData();
    }
}

std::shared_ptr<NetworkRoutine> ServerAPIManager::Make(const std::string& api,
                                                       std::string parameter,
                                                       std::string content) const {
    return NetworkRoutine::Create(this, api, std::move(parameter), std::move(content));
}

std::string ServerAPIManager::UserIdQuery() {
    return "?userId=" + RequestText::UrlEncode(GameConstant::currId());
}

std::string ServerAPIManager::RecordUserId() {
    return UserInfo::userInfo ? UserInfo::userInfo->userId : GameConstant::currId();
}

void ServerAPIManager::SaveServerData() {
    engine::StartRoutine(this, SaveTotalUserInfo());
}

engine::Routine ServerAPIManager::WaitForSave(std::function<void()> action) {
    co_await SaveTotalUserInfo();
    if (action) action();
}

engine::Routine ServerAPIManager::CheckIntegrity() {
    co_await GetGameInfo();
    co_await CheckIntegrity_itemInfo();
    co_await GetUserInven();
    co_await GetMailInfo();
    co_await GetUserCoupon();
}

engine::Routine ServerAPIManager::CheckIntegrity_itemInfo() {
    // Once the catalogue has been seen complete, the flag spares later rounds this check; until
    // then each round asks for the items again.
    if (isDataIntegrity_itemInfo) co_return;
    const bool onlyDefaults = ItemInfoManager::iim && ItemInfoManager::iim->IsIncomplete();
    if (onlyDefaults) {
        co_await GetItemInfo();
    } else {
        isDataIntegrity_itemInfo = true;
    }
}

// A skin hook receives the whole item but a background hook only its id; other item types are
// ignored.
void ServerAPIManager::SetImageEquipItem(const ItemInfo& itemInfo) {
    if (itemInfo.type == GameConstant::ITEM_TYPE_BLOCKSKIN) {
        if (equipBlockSkin) equipBlockSkin(itemInfo);
    } else if (itemInfo.type == GameConstant::ITEM_TYPE_BACKGROUND) {
        if (equipPuzzleBackground) equipPuzzleBackground(itemInfo.itemId);
    }
}

void ServerAPIManager::SetImageEquipItem_total() {
    auto inventory = UserInvenInfo::userInvenInfo;
    auto catalogue = ItemInfoManager::iim;
    if (!inventory || !catalogue) return;
    for (const auto& [type, item] : inventory->currEquipItems) {
        // An equip slot may hold no item, and an item the catalogue does not know is skipped,
        // leaving its look as it was.
        if (!item) continue;
        if (auto info = catalogue->GetItemInfo(item->itemId)) SetImageEquipItem(*info);
    }
}

void ServerAPIManager::GetWebUserName(const std::string& userName) {
    GameConstant::SetWebUserName(userName);
}

void ServerAPIManager::GetWebUserId(const std::string& id) {
    // An empty id or the literal text "setimmediate" is dropped, so neither the stored id nor the
    // flag changes.
    if (id.empty() || id == "setimmediate") return;
    GameConstant::SetWebUserId(id);
    initialized_webUserId = true;
}

}  // namespace qx
