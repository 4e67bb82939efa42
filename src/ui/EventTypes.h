#pragma once

// Types carried by hub events whose full definitions belong to their own
// subsystems; events only pass them by reference, so a declaration is enough.
namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace qx {
enum class SFX : int;  // sound-effect codes (sound/)
struct MissionData;    // content records (data/)
struct ItemInfo;
struct Profile;  // profile picture entry (meta/)
}  // namespace qx
