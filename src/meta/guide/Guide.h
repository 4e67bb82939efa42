#pragma once

#include <memory>

#include "core/Component.h"
#include "core/Object.h"
#include "meta/guide/GuideContentController.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qx {

// The overlay of the one-time guides: it dims the screen but for one control,
// explains it in a bubble and lets only that control (or a tap anywhere) go
// on. It lives for the whole run, so a guide can begin in one screen and go on
// in the next. Which guides began and ended is kept in the record's
// guideClear bits, so each shows once per account.
class Guide : public engine::Component {
  public:
    static constexpr int EXTRALEVEL_ENTER = 1;
    static constexpr int EXTRALEVEL_EXIT = 2;
    static constexpr int CLASSICMODE_ENTER = 4;
    static constexpr int CLASSICMODE_EXIT = 8;
    static constexpr int TICKET_ENTER = 16;
    static constexpr int TICKET_EXIT = 32;
    static constexpr int NEXTPLACE_ENTER = 64;
    static constexpr int NEXTPLACE_EXIT = 128;
    enum State { kNotStarted = 0, kRunning = 1, kFinished = 2 };

    static inline Guide* guide = nullptr;
    static inline bool IsActive = false;

    engine::Ref<engine::GameObject> r_mask;
    engine::Ref<engine::GameObject> r_explanation;
    engine::Ref<engine::GameObject> r_hand;
    engine::Ref<engine::GameObject> r_yellowPanel;
    engine::Ref<engine::Button> btn_transparentPanel;
    std::unique_ptr<GuideContentController> guideContent_extraLevel;
    std::unique_ptr<GuideContentController> guideContent_classicMode;
    std::unique_ptr<GuideContentController> guideContent_ticket;
    std::unique_ptr<GuideContentController> guideContent_nextPlace;

    static void SetGuideFlag(int bitFlag, bool isEnter);
    static int GetGuideState(int enterFlag, int exitFlag);
    void CheckGuide_ticket(int progressNum);
    void CheckGuide_nextPlace(int progressNum);
    void CheckGuide_classicMode(int progressNum);

    static void ResetForTest();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qx
