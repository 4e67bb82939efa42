#pragma once

#include <map>
#include <memory>

#include "core/Component.h"
#include "core/Object.h"
#include "meta/home/PictureLayout.h"
#include "routine/Routine.h"
#include "tween/TweenHandle.h"

namespace engine {
class Button;
class GameObject;
class Sprite;
class Text;
}  // namespace engine

namespace qx {

class Popup_PuzzleAllClear;
class Popup_QxClear;

// The home of a QX place: a picture of blocks, one per puzzle of the place,
// numbered in play order. Cleared puzzles show their block's colour, the next
// one carries a bobbing marker and its number, the rest are outlines on a faint
// copy. Newly won blocks pop in on return; finishing the schedule's last
// picture turns it into plain cells, colours the trophy and celebrates.
class HomeUI_QX : public engine::Component {
  public:
    static constexpr int kColumns = 11;
    static constexpr const char* SPRITE_BLOCK = "Home/Block";
    static constexpr const char* SPRITE_NEXT_BLOCK = "Home/Block_next";
    static constexpr const char* SPRITE_TROPHY = "Home/Trophy";

    PictureLayout picture;
    std::map<int, int> orderToPosition;
    engine::Ref<engine::GameObject> picture_main;
    engine::Ref<engine::GameObject> picture_bg;
    engine::Ref<engine::GameObject> nextBlockIndicator;
    engine::Ref<engine::GameObject> img_trophy;
    engine::Ref<engine::Text> txt_trophy;
    engine::Ref<engine::Text> txt_level;
    engine::Ref<engine::GameObject> stageClearEffect;
    engine::Ref<engine::GameObject> starEffect;
    std::shared_ptr<engine::Sprite> currentLevelBlock;
    std::shared_ptr<engine::Sprite> trophy_color;

    void InitObject();
    engine::Routine InitPictureSize();
    void SetPicture();
    void SetPictureBackground();
    void SetBlockVisible(engine::GameObject& grid, int idx, float alpha);
    void SetBlockLevelTxt(engine::GameObject& grid, int order, int idx);
    void SetLevelText();
    void SetTrophyColored();
    void PlayAnim_newBlocks();
    void ShowPictureAsDot();
    engine::Routine BlockToDot();
    engine::Routine onPlaceClear(float delay);
    float PlayAnim_getTrophy();
    void PlayStarEffect();
    engine::Routine TryStartGame();

    // The cell of the picture grid at a position, or null.
    engine::GameObject* Cell(engine::GameObject& grid, int position) const;

  protected:
    void Start() override;

  private:
    engine::Routine Arrive();
    void PlaceMarker(engine::GameObject& cell);
    void ShowMarker(float delay);
    void HideUnusedRows();

    engine::Ref<engine::Button> btn_gameStart_;
    engine::Ref<Popup_QxClear> popup_qxClear_;
    engine::Ref<Popup_PuzzleAllClear> popup_puzzleAllClear_;
    engine::TweenHandle bob_;
};

}  // namespace qx
