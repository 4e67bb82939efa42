#pragma once

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"

namespace engine {
class GameObject;
}

namespace qx {

class GameScript;

// Turns the play rules' events into feedback: a flash along every cleared
// line, the combo banner, the points of a clear, the perfect-clear banner,
// target icons flying to the goal bar, coins flying to the coin counter and a
// mark under every touch. It sits on the effect layer (see EffectSpace.h) and
// makes every effect there from its template. It also gives the goal bar's
// score displays their count-ups when it starts.
class GameEffect : public engine::Component {
  public:
    static constexpr const char* kLineClear = "03_MiniGame/Effect/00_LineClearEffect";
    static constexpr const char* kScore = "03_MiniGame/Effect/01_ScoreEffect";
    static constexpr const char* kPerfect = "03_MiniGame/Effect/02_PerfectEffect";
    static constexpr const char* kCombo = "03_MiniGame/Effect/03_ComboEffect";
    static constexpr const char* kCoin = "03_MiniGame/Effect/04_TicketEffect_";
    static constexpr float kComboPause = 1.0f;
    static constexpr float kPerfectDelay = 0.3f;
    static constexpr float kTouchMarkLife = 0.5f;
    static constexpr engine::Vec3 kPerfectAt{0, 80, 0};

    // From the scene: the touch mark, the flying target icon and its landing burst.
    std::string touchEffect;
    std::string targetEffect;
    std::string targetBurst;
    bool isEffectOn = false;

    void OnPlaceBlock(int scoreAmount);
    void OnLineClear(int scoreAmount, int colorNum, const std::vector<engine::Vec3>& linePositions,
                     engine::Vec2 scoreEffectPos);
    void ShowLineClearEffect(int colorNum, const std::vector<engine::Vec3>& linePositions);
    void ShowComboEffect(int colorNum, engine::Vec2 pos);
    void ShowScoreEffect(int scoreAmount, int lineNum, engine::Vec2 scoreEffectPos);
    void ShowPerfectEffect();
    void OnTicketEffect(int amount);
    void OnDestroyTarget(const std::vector<engine::Vec3>& targetBlockInfos);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    GameScript* Game();
    float Ratio();
    // An effect from a template at a world point, or null.
    engine::GameObject* Make(const std::string& templatePath, engine::Vec3 world);
    void AttachCountUps();
    void UpdateTouchMark();

    engine::Ref<GameScript> game_;
};

}  // namespace qx
