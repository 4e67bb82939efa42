#pragma once

#include <memory>

#include "core/Component.h"
#include "core/Object.h"
#include "data/RankInfo.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace qx {

struct ItemInfo;

// One card of the ranking: the rank (a medal for the top three), the
// player's picture, nickname and best score; the own card also shows the
// reward its rank would earn and the change since the last visit.
class RankCard : public engine::Component {
  public:
    static constexpr const char* kRewardTileTemplate = "02_Home/RankRewardObject";

    UserProfile profile;
    bool hasProfile = false;
    bool isMine = false;

    engine::Ref<engine::Image> image_num;
    engine::Ref<engine::Image> image_card;
    engine::Ref<engine::Text> text_num;
    engine::Ref<engine::Image> image_profile;
    engine::Ref<engine::Text> text_nickname;
    engine::Ref<engine::Text> text_highScore;
    engine::Ref<engine::GameObject> rankReward;
    engine::Ref<engine::Text> text_itemName;
    engine::Ref<engine::Image> image_rankChange;
    engine::Ref<engine::Text> text_rankChange;
    std::shared_ptr<engine::Sprite> arrowSprites[2];

    void InitRankCard(const UserProfile& entry);
    void SetCardImage();
    void SetRankReward();
    void SetMyCard(bool isLocal);
    void SetProfileImage(const ItemInfo& item);
    void ShowContent(bool isRanking);
    void DisableRankChangedUI();

  private:
    void FindObjects();
    bool found_ = false;
};

}  // namespace qx
