#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qx {

struct WorkInfo;

// A friend the player brought home with keys.
class WorkRewardObject : public engine::Component {
  public:
    static constexpr const char* TEMPLATE = "Stage/WorkRewardPrefab";
    std::string id;

    void InitObject(const WorkInfo& work);
};

// One work of a normal place: its title, thumbnail and key cost. Too few keys
// open the key-lack popup; enough play the key and bring the friend home.
class WorkContentScript : public engine::Component {
  public:
    std::shared_ptr<const WorkInfo> workInfo;
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::GameObject> starsObj;
    engine::Ref<engine::Button> btnObj;
    engine::Ref<WorkRewardObject> rewardObject;

    void InitialSetting(std::shared_ptr<const WorkInfo> work);
    void f_doWork();
    void PlayAnim_onClickBtn(std::function<void()> callback);
    void callback_useKey();
    void DoExtraWork();
};

}  // namespace qx
