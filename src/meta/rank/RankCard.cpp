/*
 * Fills one ranking card from a profile entry and keeps it current through hub events.
 * InitRankCard copies the entry and sets texts, card art, rewards and picture; SetMyCard then
 * marks the card as the player's own and may show the rank change. ShowContent switches the reward
 * part on or off. Each of these calls FindObjects first, so they work before any other setup, but
 * SetMyCard reads the rank that InitRankCard stored and has to follow it.
 */
#include "meta/rank/RankCard.h"

#include "core/GameObject.h"
#include "data/ItemInfo.h"
#include "data/RewardInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "layout/Resources.h"
#include "layout/SceneLoader.h"
#include "meta/profile/ProfileSprites.h"
#include "meta/rank/RankRewardObject.h"
#include "meta/rank/RankRules.h"
#include "meta/rank/RankScene.h"
#include "puzzle/InGameResources.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace qx {

void RankCard::FindObjects() {
    // Later calls return here, so the events are subscribed only once per card.
    if (found_) return;
    found_ = true;
    engine::GameObject& o = gameObject();
    image_num = o.FindComponent<engine::Image>("Image_num");
    image_card = o.FindComponent<engine::Image>("Image_card");
    text_num = o.FindComponent<engine::Text>("Text_num");
    image_profile = o.FindComponent<engine::Image>("UserProfile/Image_profile");
    text_nickname = o.FindComponent<engine::Text>("UserProfile/Text_nickname");
    text_highScore = o.FindComponent<engine::Text>("UserProfile/Text_highScore");
    rankReward = o.Find("RankReward");
    text_itemName = o.FindComponent<engine::Text>("RankReward/Text_itemName");
    image_rankChange = o.FindComponent<engine::Image>("Image_rankChange");
    text_rankChange = o.FindComponent<engine::Text>("Text_rankChange");
    arrowSprites[0] = engine::Resources::LoadSprite("02_Home/Rank/Arrow_up");
    arrowSprites[1] = engine::Resources::LoadSprite("02_Home/Rank/Arrow_down");

    auto& hub = EventHandler::Get();
    hub.onFinish_getItemSprite.Subscribe(*this, [this](const ItemInfo& item) {
        // Before InitRankCard there is no real entry to match, hence the `hasProfile` test.
        if (hasProfile && item.itemId == profile.id_profileItem) SetProfileImage(item);
    });
    hub.onChange_nickname.Subscribe(*this, [this] {
        // Tested when the event arrives, not when subscribing, because SetMyCard may set the mark
        // later.
        if (!isMine || !text_nickname || !MyProfile::myProfile) return;
        profile.nickName = MyProfile::myProfile->nickName;
        text_nickname->SetText(RankRules::CardNickname(profile.nickName));
    });
    hub.onChange_profileImage.Subscribe(*this, [this](std::shared_ptr<engine::Sprite> sprite) {
        if (isMine && image_profile && sprite) image_profile->sprite = sprite;
    });
    DisableRankChangedUI();
}

void RankCard::InitRankCard(const UserProfile& entry) {
    FindObjects();
    profile = entry;
    hasProfile = true;
    if (text_num) text_num->SetText(RankRules::RankText(profile.num));
    if (text_nickname) text_nickname->SetText(RankRules::CardNickname(profile.nickName));
    if (text_highScore) text_highScore->SetText(std::to_string(profile.highScore));
    SetCardImage();
    SetRankReward();
    if (image_profile) image_profile->sprite = ProfileSprite(profile.id_profileItem);
}

// Ranks 1 to 3 show a medal image instead of the number and take both sprites from their own row
// of `cardSprites`. Other ranks use row 0, where the second sprite is for the player's own card:
// rank 2 gets [2][1], while an own rank 7 gets [0][1].
void RankCard::SetCardImage() {
    RankScene* scene = RankScene::rankScene;
    const int rank = profile.num;
    const bool medal = rank >= 1 && rank <= 3;
    if (text_num) text_num->gameObject().SetActive(!medal);
    if (image_num) {
        image_num->gameObject().SetActive(medal);
        if (medal && scene) image_num->sprite = scene->cardSprites[rank][0];
    }
    if (image_card && scene)
        image_card->sprite = medal ? scene->cardSprites[rank][1] : scene->cardSprites[0][isMine ? 1 : 0];
}

void RankCard::SetRankReward() {
    if (!text_itemName) return;
    const auto& table = RankRewardInfo::rankRewardInfo;
    // Stands in while no reward table is loaded, so the lookups below simply find nothing.
    static const std::map<int, std::vector<RankReward>> kNone;
    const auto& rewards = table ? table->rankRewards : kNone;
    const RankReward* reward = RankRules::ShownReward(rewards, profile.num);
    std::string itemName;
    if (reward && ItemInfoManager::iim)
        if (auto item = ItemInfoManager::iim->GetItemInfo(reward->itemNum)) itemName = item->name();
    text_itemName->SetText(RankRules::RewardText(rewards, profile.num, itemName));
    // The reward tiles of the rank, beside the text.
    engine::GameObject* tiles = rankReward ? rankReward->Find("Tiles") : nullptr;
    if (!tiles) return;
    // A card can be filled again, so tiles of the earlier rank go first. Detaching makes
    // childCount fall at once and lets the loop end.
    while (tiles->childCount() > 0) {
        engine::GameObject* old = tiles->GetChild(tiles->childCount() - 1);
        old->SetParent(nullptr);
        engine::GameObject::Destroy(old);
    }
    // Tiles need an entry under exactly this rank; without one the area stays empty.
    auto found = rewards.find(profile.num);
    if (found == rewards.end()) return;
    for (const RankReward& line : found->second) {
        engine::GameObject* tile = engine::SceneLoader::Instantiate(kRewardTileTemplate, tiles);
        if (auto* object = tile ? tile->GetComponent<RankRewardObject>() : nullptr) object->Init(line);
    }
}

void RankCard::SetMyCard(bool isLocal) {
    FindObjects();
    isMine = true;
    UserInfo* user = UserInfo::userInfo.get();
    // A local ranking neither shows a change nor touches the stored last rank.
    if (!isLocal && user) {
        const int change = RankRules::RankChange(user->lastRank, profile.num);
        if (change != 0 && image_rankChange && text_rankChange) {
            image_rankChange->gameObject().SetActive(true);
            text_rankChange->gameObject().SetActive(true);
            // A positive change gets the up arrow and red, a negative one the down arrow and blue.
            // The sign is dropped from the text: -3 shows "3" beside the down arrow.
            image_rankChange->sprite = arrowSprites[change > 0 ? 0 : 1];
            text_rankChange->SetText(std::to_string(change > 0 ? change : -change));
            text_rankChange->color = change > 0 ? engine::Color{226 / 255.f, 69 / 255.f, 69 / 255.f, 1}
                                                : engine::Color{41 / 255.f, 108 / 255.f, 213 / 255.f, 1};
            // Only x is set, to 60; the layout's y is kept.
            if (auto* part = gameObject().FindComponent<engine::RectTransform>("UserProfile"))
                part->SetAnchoredPosition({60, part->anchoredPosition().y});
        } else {
            DisableRankChangedUI();
        }
        // Stored after the comparison; doing it earlier would overwrite the old rank before it is
        // used.
        UserInfoHandler::UpdateLastRank(profile.num);
    }
    // Chosen again because InitRankCard may have picked the art before `isMine` was set.
    SetCardImage();
}

void RankCard::SetProfileImage(const ItemInfo& item) {
    if (image_profile) image_profile->sprite = InGameResources::SpriteOf(item.GetSprite());
}

void RankCard::ShowContent(bool isRanking) {
    FindObjects();
    if (engine::GameObject* part = gameObject().Find("UserProfile")) part->SetActive(true);
    // The reward part is hidden in the ranking view and shown otherwise.
    if (rankReward) rankReward->SetActive(!isRanking);
}

void RankCard::DisableRankChangedUI() {
    if (image_rankChange) image_rankChange->gameObject().SetActive(false);
    if (text_rankChange) text_rankChange->gameObject().SetActive(false);
}

}  // namespace qx
