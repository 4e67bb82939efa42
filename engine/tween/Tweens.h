#pragma once

#include <functional>
#include <vector>

#include "core/Math.h"
#include "tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Object;
class RectTransform;
class SpriteRenderer;

enum class RotateMode { Fast, FastBeyond360 };
enum class PathType { Linear, CatmullRom };

// Makers of the common tweens. Each starts at once (after its delay), is owned
// by its target and returns a handle for settings and callbacks.
class Tweens {
  public:
    // Transform
    static TweenHandle Scale(GameObject& target, float to, float duration);
    static TweenHandle Scale(GameObject& target, Vec3 to, float duration);
    static TweenHandle Move(GameObject& target, Vec3 to, float duration);  // world position
    static TweenHandle LocalMove(GameObject& target, Vec3 to, float duration);
    static TweenHandle LocalMoveX(GameObject& target, float to, float duration);
    static TweenHandle LocalMoveY(GameObject& target, float to, float duration);
    // Rotation about z in degrees. Fast takes the short way to the angle;
    // FastBeyond360 turns by the full difference (a spin of 360).
    static TweenHandle Rotate(GameObject& target, float toDegrees, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle Path(GameObject& target, std::vector<Vec3> waypoints, float duration,
                            PathType type = PathType::Linear);

    // Punch: swings towards `punch` and back, `vibrato` swings per second,
    // each back swing `elasticity` times as far; ends at rest.
    static TweenHandle PunchScale(GameObject& target, Vec3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1);
    static TweenHandle PunchPosition(GameObject& target, Vec3 punch, float duration,
                                     int vibrato = 10, float elasticity = 1);
    static TweenHandle PunchRotation(GameObject& target, float punchDegrees, float duration,
                                     int vibrato = 10, float elasticity = 1);
    // Shake: random offsets of up to `strength` per axis, `vibrato` per second,
    // each within `randomness` degrees of the opposite of the last; fading out
    // if asked; ends at rest.
    static TweenHandle ShakePosition(GameObject& target, float duration, Vec3 strength,
                                     int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static TweenHandle ShakeScale(GameObject& target, float duration, Vec3 strength,
                                  int vibrato = 10, float randomness = 90, bool fadeOut = true);

    // RectTransform
    static TweenHandle AnchorPos(RectTransform& target, Vec2 to, float duration);
    static TweenHandle AnchorPosX(RectTransform& target, float to, float duration);
    static TweenHandle AnchorPosY(RectTransform& target, float to, float duration);
    static TweenHandle SizeDelta(RectTransform& target, Vec2 to, float duration);

    // Colour and alpha
    static TweenHandle Fade(Graphic& target, float toAlpha, float duration);
    static TweenHandle Fade(CanvasGroup& target, float toAlpha, float duration);
    static TweenHandle Fade(SpriteRenderer& target, float toAlpha, float duration);
    static TweenHandle ColorTo(Graphic& target, Color to, float duration);
    static TweenHandle ColorTo(SpriteRenderer& target, Color to, float duration);
    static TweenHandle FillAmount(Image& target, float to, float duration);

    // Any float, owned by `owner` (null: by the runtime).
    static TweenHandle To(const Object* owner, std::function<float()> get,
                          std::function<void(float)> set, float to, float duration);

    static SequenceHandle Sequence(const Object* owner = nullptr);

    // Kills the tweens of an object or component; with `complete` they first
    // jump to their end. Returns how many.
    static int Kill(const Object& target, bool complete = false);
    static int Complete(const Object& target) { return Kill(target, true); }
};

}  // namespace engine
