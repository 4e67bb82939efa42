#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Object.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Selectable;
}  // namespace engine

namespace qx {

class Guide;

// One guide's steps on the guide overlay. Steps are shown in order, each once;
// a step whose control is not on the current screen is not shown and can be
// shown later.
class GuideContentController {
  public:
    static constexpr float kOffset = 30;

    GuideContentController(Guide& guide, int progressMax) : progress_max(progressMax), guide_(guide) {}
    virtual ~GuideContentController() = default;

    int progress_curr = 0;
    int progress_max;
    float offset = kOffset;

    bool isFinished() const { return progress_curr >= progress_max; }
    void ShowContent(int progressNum);
    void OffContent();
    // Dims the screen but for `target` (grown by `offset`); only `button` stays usable.
    void SetMask(engine::RectTransform& target, engine::Button* button);
    void InitYellowPanel();
    void SetActiveBtns(bool usable);
    void SetExplanation(engine::RectTransform* target, float dx, float dy, const std::string& text);
    void SetInteractable_transparentPanel(bool interactable, std::function<void()> action = nullptr);

  protected:
    // Shows step `num`; the next step, or nothing when it cannot be shown now.
    virtual std::optional<int> GuideContentAction(int num) = 0;
    // The shown object called `name` under the current screen's "Canvas".
    static engine::GameObject* OnScreen(const std::string& name);

    Guide& guide_;

  private:
    std::vector<engine::Ref<engine::Selectable>> switchedOff_;
};

// The ticket guide: the lobby's store button after the first coins, then the
// store's coin counter.
class GuideContentController_Ticket : public GuideContentController {
  public:
    static constexpr const char* kStoreText =
        "코인을 획득했습니다!\n코인으로 상점에서 쿠폰을\n구입할 수 있습니다.";
    static constexpr const char* kCoinText =
        "코인은 스테이지 클리어 보상,\n랭킹 보상, 광고 시청,\n퍼즐 일반 모드 등 다양한 방법으로\n"
        "획득할 수 있습니다.";
    explicit GuideContentController_Ticket(Guide& guide) : GuideContentController(guide, 3) {}

  protected:
    std::optional<int> GuideContentAction(int num) override;
};

// The next-place guide: the home's place button once a second place is open.
class GuideContentController_NextPlace : public GuideContentController {
  public:
    static constexpr const char* kPlaceText = "스테이지를 클리어하면\n다음 스테이지로\n이동할 수 있어요!";
    explicit GuideContentController_NextPlace(Guide& guide) : GuideContentController(guide, 2) {}

  protected:
    std::optional<int> GuideContentAction(int num) override;
};

// Guides kept in the stored format whose steps this version does not show.
class GuideContentController_Unused : public GuideContentController {
  public:
    using GuideContentController::GuideContentController;

  protected:
    std::optional<int> GuideContentAction(int) override { return std::nullopt; }
};

}  // namespace qx
