#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "tween/Ease.h"
#include "tween/TweenAnimation.h"
#include "tween/TweenHandle.h"

namespace engine {

class GameObject;

// Named states that each play a sequence of tweens; triggers and integer
// parameters choose the state. A state's steps play one after the other (a
// step with `join` plays with the one before it); a looping state repeats
// until left; a state with `then` enters that state when it ends. Entering a
// state stops the one playing and goes on from the values it left, so tweens
// to absolute values settle wherever they were interrupted. The layout form is
// in engine/tween/README.md.
class Animator final : public Component {
  public:
    struct Step {
        TweenAnimation::Kind kind = TweenAnimation::Kind::Scale;
        std::string target;  // path from the animator's object; empty: the object itself
        Vec3 to{1, 1, 1};    // x alone for rotate and fade
        Color toColor{1, 1, 1, 1};
        float duration = 0.1f;
        float delay = 0;  // empty time before the step
        Ease ease = Ease::OutQuad;
        bool join = false;
        int vibrato = 10;
        float elasticity = 1;
    };
    struct State {
        std::vector<Step> steps;
        bool loop = false;
        std::string then;  // entered when the state ends; empty: stay
    };

    std::map<std::string, State> states;
    std::map<std::string, std::string> triggers;  // trigger -> state (a state's own name works too)
    // Per integer parameter, the state each value chooses.
    std::map<std::string, std::map<int, std::string>> integerStates;
    std::string entryState;  // entered each time the object is shown

    // Enters the trigger's state (or the state of that name); false if neither exists.
    bool SetTrigger(const std::string& name);
    // Stores the value; enters the state it chooses unless that state is the current one.
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    bool Play(const std::string& state);
    // Stops where it is; the current state stays named but plays no more.
    void Stop();
    // Stops, puts every animated object back as it was on waking, enters the entry state.
    void Reset();

    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return sequence_.IsActive(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Rest {
        GameObject* object;
        Vec3 scale, position;
        float rotation;
        float alpha;
        Color color;
        Vec2 anchored;
    };
    GameObject* TargetOf(const Step& step);
    // The pose of an object before the animator first moved it, for Reset.
    void RememberRest(GameObject& o);
    TweenHandle MakeTween(const Step& step, GameObject& target);
    void Restore();

    std::string current_;
    std::map<std::string, int> integers_;
    std::vector<Rest> rest_;
    SequenceHandle sequence_;
};

}  // namespace engine
