#pragma once

#include <memory>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "routine/Routine.h"
#include "routine/Scheduler.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace qx {

class Popup_Profile;
class RankCard;
class RankScrollView;

// The weekly ranking "06_RankScene": the top players in a recycling list,
// the own card with its reward and change, the time to the weekly reset, the
// pull to refresh, the ranking game's start and the profile popup.
class RankScene : public engine::Component {
  public:
    static inline RankScene* rankScene = nullptr;
    // Where the pull marker rests, above the board's top (hidden by the mask).
    static constexpr engine::Vec2 kMarkerHome{0, 120};

    // [0]: Card_other, Card_me; [1..3]: the medal and card of ranks 1..3.
    std::shared_ptr<engine::Sprite> cardSprites[4][2];
    engine::Ref<RankCard> myCard;
    engine::Ref<engine::GameObject> r_content;
    engine::Ref<RankScrollView> scrollView;
    engine::Ref<engine::Button> btn_back;
    engine::Ref<engine::Button> btn_gameStart;
    engine::Ref<engine::Text> text_refreshTime;
    engine::Ref<engine::RectTransform> refreshMarker;
    engine::Ref<engine::GameObject> rewardMask;
    engine::Ref<engine::GameObject> touchGuard;
    engine::Ref<Popup_Profile> popup_profile;

    void InitRankScene();
    void ResetRank();
    void SetMyProfile_byLocal();
    void SyncMyProfile();
    void TrySetRankingBoard();
    engine::Routine SetRankingBoard_c();
    void SetRank();
    void SetRankRewards();
    engine::Routine TryStartClassic();
    void OnDragRank(engine::Vec2 pos);
    void ModifyProfile();
    // The first ranking answer has arrived (or failed).
    bool loaded() const { return loaded_; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine Enter();
    void ShowCountdown();
    engine::RoutineHandle refresh_;
    bool loaded_ = false;
};

}  // namespace qx
