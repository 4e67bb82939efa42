#pragma once

#include <functional>
#include <map>

#include "core/Component.h"
#include "core/Object.h"
#include "routine/Routine.h"
#include "routine/Scheduler.h"
#include "tween/TweenHandle.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace qx {

class TutorialContent_SetIndicator;

// The guided first game: a persistent object made when the tutorial game
// starts, showing the drag hint and a short guide for each of the three
// tutorial boards as the game announces them on the hub. It stays, inactive,
// through the classic game that follows, and ends the tutorial when that game
// is left.
class TutorialManager : public engine::Component {
  public:
    static constexpr const char* kTemplate = "01_Tutorial/TutorialManager";
    static inline TutorialManager* tutorialManager = nullptr;
    static void ResetForTest() { tutorialManager = nullptr; }
    // Makes the manager if there is none, then sets it up.
    static void StartTutorial();

    engine::Ref<engine::GameObject> colorPanel;
    engine::Ref<engine::GameObject> touchScreen;
    engine::Ref<engine::Text> text_goNext;
    engine::SequenceHandle textSequence;
    int chapterNum = 0;
    int currProgress = 0;
    bool isReadyToNextContent = false;
    std::map<int, std::function<void()>> dic_contents;
    int putBlock = 0;
    engine::Ref<TutorialContent_SetIndicator> tutorialContent_indicator;
    engine::Ref<engine::RectTransform> rect_popup_gameStart;
    engine::Ref<engine::GameObject> btn_goHome;

    void InitTutorial();
    void FinishTutorial();
    void ShowCurrContents(int step);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static void LeaveClassicGame();
    void NextChapter();
    void ShowHint();
    void HideHint();
    void HidePanels();
    void ShowGuide();
    void PlaceGuide();
    engine::Routine WaitForHintThenBlink();
    engine::Routine StartHintIfTheScreenDoesNot();

    engine::Ref<engine::GameObject> guide_;
    engine::Ref<engine::Text> guideText_;
    bool gameReadySeen_ = false;
    bool goalReached_ = false;  // the guide has done its work
    engine::RoutineHandle goNext_;
};

// Whether a game of the tutorial (type -1) is running.
bool IsTutorialGame();

}  // namespace qx
