#pragma once

#include "core/Component.h"
#include "core/Object.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qx {

// The points of a clear floating up ("ScoreText", with the outline copies
// under "ScoreOutline" following it), and for two or more lines a banner
// ("MultiLineClearEffect") with the picture of 2, 3 or 4+ lines. Removed
// after one second.
class Effect_ScoreUp : public engine::Component {
  public:
    static constexpr float kLifetime = 1.0f;
    static constexpr float kBoardHalfWidth = 130;  // world units, when there is no board

    void InitScoreEffect(int scoreAmount, int lineNum, int comboNum);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void AnimateScore(int comboNum);
    void ShowBanner(int lineNum);
    void FollowScore();
    void KeepOnBoard(engine::GameObject& banner);

    engine::Ref<engine::Text> score_;
    engine::Ref<engine::GameObject> outline_;
    std::vector<engine::Ref<engine::Text>> outlines_;
    engine::Ref<engine::Image> banner_;
    engine::Ref<engine::Text> bannerText_;
    float age_ = 0;
};

}  // namespace qx
