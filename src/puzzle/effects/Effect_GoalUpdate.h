#pragma once

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace qx {

// A score on the goal bar counting up to the game's score in ticks. A new
// count-up first stops the running one (its end step runs). For a clear
// (kind 1) the count covers everything from the number shown to the score,
// and its end shows the score exactly while it is still the latest target.
class GoalCountUp : public engine::Component {
  public:
    int currTargetScore = 0;
    bool isRunning() const { return ticksLeft_ > 0; }

    virtual void PlayAnim_goalUpdate(int scoreAmount, int type) = 0;

  protected:
    void Start() override;
    void Update() override;
    void Begin(int ticks, float step, float interval, int type);
    void Stop();
    // Shows a number (the truncated running value, or the exact target).
    virtual void Show(int number) = 0;
    // The number the display shows now (where a count-up starts).
    virtual int Shown() const = 0;
    virtual void OnTick() {}
    virtual void OnEnd() {}
    // The target and the start of a new count-up; for a clear the amount
    // becomes target − start.
    int PrepareAmount(int scoreAmount, int type);

  private:
    float value_ = 0;
    float step_ = 1;
    float interval_ = 0.04f;
    float clock_ = 0;
    int ticksLeft_ = 0;
    int type_ = 0;
    int target_ = 0;
};

// The score display of a score-goal game: a slider and the score text
// (the text of the display's fourth child); it holds the game's `isAnimating`
// while it counts, so the game clears only when the count has finished.
class Effect_GoalUpdate_0 : public GoalCountUp {
  public:
    static constexpr float kTick = 0.04f;
    static constexpr int kMaxTicks = 40;

    void PlayAnim_goalUpdate(int scoreAmount, int type) override;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Show(int number) override;
    int Shown() const override;
    void OnEnd() override;

  private:
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Slider> slider_;
    bool holding_ = false;
};

// The ranking display: "Text_currScore" counts by one, at most 1.2 seconds a
// count; the first time the game holds a new best, "Text_highScore" gives way
// to the banner "Text_highScore!".
class Effect_GoalUpdate_99 : public GoalCountUp {
  public:
    static constexpr float kTick = 0.04f;
    static constexpr float kLongest = 1.2f;

    bool highScoreUpdated = false;  // the banner has been shown
    void PlayAnim_goalUpdate(int scoreAmount, int type) override;

  protected:
    void Awake() override;
    void Show(int number) override;
    int Shown() const override;
    void OnTick() override;

  private:
    engine::Ref<engine::Text> text_;
};

}  // namespace qx
