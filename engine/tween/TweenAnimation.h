#pragma once

#include <string>

#include "core/Component.h"
#include "core/Math.h"
#include "tween/TweenHandle.h"
#include "tween/Tweens.h"

namespace engine {

// A tween set up in a layout file: plays each time its object is shown (or on
// Play()), from the value it had when the object first woke unless `from` is
// given. Kinds: scale, localMove, anchorPos, rotate, fade (Graphic or
// CanvasGroup), color, punchScale, shakePosition.
class TweenAnimation final : public Component {
  public:
    enum class Kind { Scale, LocalMove, AnchorPos, Rotate, Fade, Color, PunchScale, ShakePosition };

    Kind kind = Kind::Scale;
    Vec3 to{1, 1, 1};  // scale, move, punch amount, shake strength; x for rotate / fade
    Vec3 from{};
    bool hasFrom = false;
    engine::Color toColor{1, 1, 1, 1};
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool playOnEnable = true;
    int vibrato = 10;
    float elasticity = 1;

    void Play();
    void Kill() { handle_.Kill(false); }
    bool isPlaying() const { return handle_.IsActive(); }

    static bool ParseKind(const std::string& name, Kind& out);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Restore();
    TweenHandle handle_;
    Vec3 restScale_{1, 1, 1};
    Vec3 restPosition_{};
    float restRotation_ = 0;
    float restAlpha_ = 1;
    Vec2 restAnchored_{};
};

}  // namespace engine
