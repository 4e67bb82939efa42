#pragma once

#include "core/Component.h"
#include "core/Math.h"
#include "core/Object.h"
#include "routine/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qx {

struct PlaceInfo;

// One place of the schedule as a card: its picture, name, puzzle range,
// progress and lock. Places after the current one are locked.
class PlaceContent : public engine::Component {
  public:
    static constexpr int PLACENO_END = -1;
    static constexpr const char* PICTURE = "01_Lobby/VJ_Background/%d";

    int idx = 0;
    int placeNo = 0;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::GameObject> buyObject;
    engine::Ref<engine::GameObject> text_level;
    engine::Ref<engine::GameObject> unlockEffect;
    engine::Ref<engine::GameObject> sign_head;

    void InitialSet(int idx);
    void ShowLevelText(bool shown);
    void OnPlaceOpen();
    void Buy();
    void PlayAnim_UnableToUnlock();
    engine::Routine UnlockEffect(int stageNum);
    void PlayAnim_badgeUpdate();

  private:
    void FindObjects();
    void ShowProgress(const PlaceInfo& place);
    void DrawPicture(const PlaceInfo& place);
};

// The place list: one card per place of the schedule, from the card template.
class PlaceListScript : public engine::Component {
  public:
    static constexpr const char* CARD_TEMPLATE = "Stage/PlaceContent";

    void SetContents();

  protected:
    void Start() override { SetContents(); }
};

// The place list screen: the background fitted to the canvas, the back key and
// the back button to the home.
class PlaceUI : public engine::Component {
  public:
    // The background's size for a canvas of w x h, keeping its aspect.
    static engine::Vec2 FitBackground(engine::Vec2 canvas, engine::Vec2 background);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace qx
