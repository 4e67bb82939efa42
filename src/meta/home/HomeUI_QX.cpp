#include "meta/home/HomeUI_QX.h"

#include <algorithm>
#include <cmath>

#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "data/DataProcesser.h"
#include "data/PlaceInfo.h"
#include "data/ScheduleInfo.h"
#include "data/TotalInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "data/user/UserState.h"
#include "layout/Resources.h"
#include "meta/home/HomeRules.h"
#include "meta/home/HomeUI.h"
#include "meta/home/QxPopups.h"
#include "render/Screen.h"
#include "routine/Scheduler.h"
#include "routine/Waits.h"
#include "sound/SFX.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

constexpr engine::Color kClear{0, 0, 0, 0};

engine::Image* ImageOf(engine::GameObject* o) { return o ? o->GetComponent<engine::Image>() : nullptr; }

int PuzzleCount() {
    auto place = TotalInfo::GetCurrPlaceInfo();
    return place ? static_cast<int>(place->puzzles.size()) : 0;
}

int Level() { return UserInfo::userInfo ? UserInfo::userInfo->placePuzzleLevel : 0; }

}  // namespace

void HomeUI_QX::Start() {
    InitObject();
    engine::StartRoutine(this, Arrive());
}

void HomeUI_QX::InitObject() {
    engine::GameObject& root = gameObject();
    picture_main = root.FindChild("Picture_main");
    picture_bg = root.FindChild("Picture_bg");
    nextBlockIndicator = root.FindChild("NextBlockIndicator");
    if (nextBlockIndicator) nextBlockIndicator->SetActive(false);
    img_trophy = root.FindChild("Trophy");
    if (img_trophy) txt_trophy = img_trophy->FindComponent<engine::Text>("Text_trophy");
    if (engine::GameObject* level = root.FindChild("Text_level")) txt_level = level->GetComponent<engine::Text>();
    stageClearEffect = root.FindChild("StageClearEffect");
    if (stageClearEffect) stageClearEffect->SetActive(false);
    starEffect = root.FindChild("StarEffect");
    if (starEffect) starEffect->SetActive(false);
    currentLevelBlock = engine::Resources::LoadSprite(SPRITE_NEXT_BLOCK);
    trophy_color = engine::Resources::LoadSprite(SPRITE_TROPHY);
}

engine::Routine HomeUI_QX::Arrive() {
    EventHandler::Get().playBGM.Raise(1);
    auto place = TotalInfo::GetCurrPlaceInfo();
    const int cellCount = picture_main ? static_cast<int>(picture_main->childCount()) : 0;
    picture = PictureLayout::Read(place ? place->s_works : "", ScheduleInfo::GetScheduleNo(), cellCount);
    for (const std::string& error : picture.errors)
        engine::Log::Error("place " + std::to_string(place ? place->placeNo : 0) + ": " + error);
    HideUnusedRows();
    co_await InitPictureSize();
    SetPictureBackground();
    SetPicture();
    SetLevelText();
    PlayAnim_newBlocks();

    engine::GameObject& root = gameObject();
    if (engine::GameObject* o = root.FindChild("Popup_puzzleAllClear")) {
        popup_puzzleAllClear_ = o->GetComponent<Popup_PuzzleAllClear>();
        if (popup_puzzleAllClear_) popup_puzzleAllClear_->InitPopup();
    }
    if (engine::GameObject* o = root.FindChild("Popup_qxClear")) {
        popup_qxClear_ = o->GetComponent<Popup_QxClear>();
        if (popup_qxClear_) popup_qxClear_->InitPopup();
    }
    if (engine::GameObject* back = root.FindChild("Btn_back"))
        if (auto* button = back->GetComponent<engine::Button>())
            button->onClick.Subscribe(*this, [] { SceneHandler::LoadScene_lobby(); });
    if (engine::GameObject* start = root.FindChild("Btn_gameStart")) {
        btn_gameStart_ = start->GetComponent<engine::Button>();
        if (btn_gameStart_)
            btn_gameStart_->onClick.Subscribe(*this, [this] { engine::StartRoutine(this, TryStartGame()); });
    }
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (height > 0 && width / height <= 0.4f)
        if (engine::GameObject* viewport = root.Find("Pallette/Viewport"))
            if (auto* rect = engine::RectTransform::Of(*viewport)) rect->SetOffsets({0, 90}, {0, -270});
}

// Rows below the picture's last block take no room.
void HomeUI_QX::HideUnusedRows() {
    int lastRow = 0;
    for (const PictureCell& cell : picture.cells) lastRow = std::max(lastRow, cell.position / kColumns);
    for (engine::GameObject* grid : {picture_main.get(), picture_bg.get()}) {
        if (!grid) continue;
        for (size_t i = 0; i < grid->childCount(); ++i)
            grid->GetChild(i)->SetActive(static_cast<int>(i) / kColumns <= lastRow);
    }
}

engine::Routine HomeUI_QX::InitPictureSize() {
    auto* main = picture_main ? picture_main->GetComponent<engine::GridLayoutGroup>() : nullptr;
    auto* bg = picture_bg ? picture_bg->GetComponent<engine::GridLayoutGroup>() : nullptr;
    auto* board = engine::RectTransform::Of(gameObject());
    if (!main || !board) co_return;
    const float width = board->rect().width - 2 * main->padding.left;
    const float side = std::min(100.0f, std::floor(width / kColumns));
    main->cellSize = {side, side};
    if (bg) bg->cellSize = {side, side};
    co_await engine::WaitFrames(1);
    engine::GameObject* parent = picture_main->parent();
    if (auto* rect = parent ? engine::RectTransform::Of(*parent) : nullptr)
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, main->PreferredSize().y);
    co_await engine::WaitFrames(1);  // the cells take their places in the new height
}

engine::GameObject* HomeUI_QX::Cell(engine::GameObject& grid, int position) const {
    if (position < 0 || position >= static_cast<int>(grid.childCount())) return nullptr;
    return grid.GetChild(static_cast<size_t>(position));
}

void HomeUI_QX::SetBlockVisible(engine::GameObject& grid, int idx, float alpha) {
    if (auto* image = ImageOf(Cell(grid, idx))) image->color = {1, 1, 1, alpha};
}

void HomeUI_QX::SetBlockLevelTxt(engine::GameObject& grid, int order, int idx) {
    engine::GameObject* cell = Cell(grid, idx);
    if (auto* text = cell ? cell->FindComponent<engine::Text>("Text") : nullptr)
        text->SetText(std::to_string(order));
}

void HomeUI_QX::SetPictureBackground() {
    if (!picture_bg) return;
    for (size_t i = 0; i < picture_bg->childCount(); ++i) {
        SetBlockVisible(*picture_bg, static_cast<int>(i), 0);
        if (auto* text = picture_bg->GetChild(i)->FindComponent<engine::Text>("Text")) text->SetText("");
    }
    for (const PictureCell& cell : picture.cells) {
        SetBlockVisible(*picture_bg, cell.position, 0.5f);
        SetBlockLevelTxt(*picture_bg, cell.order, cell.position);
    }
}

void HomeUI_QX::SetPicture() {
    if (!picture_main) return;
    for (size_t i = 0; i < picture_main->childCount(); ++i) {
        engine::GameObject* cell = picture_main->GetChild(i);
        if (auto* image = ImageOf(cell)) image->color = kClear;
        if (auto* text = cell->FindComponent<engine::Text>("Text")) text->SetText("");
    }
    const int level = Level();
    orderToPosition.clear();
    for (const PictureCell& block : picture.cells) {
        orderToPosition[block.order] = block.position;
        engine::GameObject* cell = Cell(*picture_main, block.position);
        auto* image = ImageOf(cell);
        if (!image) continue;
        switch (LookOf(block.order, level)) {
            case BlockLook::Next:
                if (currentLevelBlock) image->sprite = currentLevelBlock;
                image->color = {1, 1, 1, 1};
                SetBlockLevelTxt(*picture_main, block.order, block.position);
                PlaceMarker(*cell);
                break;
            case BlockLook::Coloured:
                image->color = block.colour;
                break;
            case BlockLook::Ahead:
                break;
        }
    }
    if (UserState::IsPuzzleAllClear() && !UserState::IsPuzzleAllClear_now) {
        ShowPictureAsDot();
        SetTrophyColored();
    }
}

// The marker stands over the cell, as the last child of the picture so that it
// draws above both grids; it bobs up 30 units and back, 0.5 s each way.
void HomeUI_QX::PlaceMarker(engine::GameObject& cell) {
    engine::GameObject* marker = nextBlockIndicator.get();
    engine::GameObject* home = picture_main ? picture_main->parent() : nullptr;
    auto* cellRect = engine::RectTransform::Of(cell);
    auto* homeRect = home ? engine::RectTransform::Of(*home) : nullptr;
    auto* rect = marker ? engine::RectTransform::Of(*marker) : nullptr;
    if (!cellRect || !homeRect || !rect) return;
    engine::Vec3 c[4], h[4];
    cellRect->GetWorldCorners(c);
    homeRect->GetWorldCorners(h);
    const float w = h[2].x - h[0].x, ht = h[2].y - h[0].y;
    if (w <= 0 || ht <= 0) return;
    const engine::Vec2 at{((c[0].x + c[2].x) / 2 - h[0].x) / w, ((c[0].y + c[2].y) / 2 - h[0].y) / ht};
    marker->SetParent(home, false);
    marker->SetAsLastSibling();
    rect->SetAnchors(at, at);
    rect->SetAnchoredPosition({0, 0});
    bob_.Kill();
    bob_ = engine::Tweens::AnchorPosY(*rect, 30, 0.5f)
               .SetEase(engine::Ease::InOutSine)
               .SetLoops(-1, engine::LoopType::Yoyo);
}

void HomeUI_QX::ShowMarker(float delay) {
    engine::GameObject* marker = nextBlockIndicator.get();
    if (!marker || !orderToPosition.count(Level())) return;
    marker->transform().localScale = {0, 0, 1};
    marker->SetActive(true);
    engine::Tweens::Scale(*marker, 1, 0.2f).SetDelay(delay);
}

void HomeUI_QX::SetLevelText() {
    if (!txt_level) return;
    txt_level->SetText(UserState::IsPuzzleAllClear()
                           ? std::string("Clear")
                           : "Level " + TotalInfo::GetPlacePuzzleLevelString());
}

void HomeUI_QX::SetTrophyColored() {
    if (auto* image = ImageOf(img_trophy.get()); image && trophy_color) image->sprite = trophy_color;
    if (txt_trophy) txt_trophy->SetText(DataProcesser::GetLocalizedString("트로피 획득"));
}

void HomeUI_QX::PlayAnim_newBlocks() {
    const NewBlocksPlan plan = NewBlocksPlan::Make(UserInfoHandler::GetNewBlocksInfo(), PuzzleCount());
    for (const NewBlocksPlan::Pop& pop : plan.pops) {
        auto found = orderToPosition.find(pop.order);
        engine::GameObject* cell = found == orderToPosition.end() || !picture_main
                                       ? nullptr
                                       : Cell(*picture_main, found->second);
        if (!cell) continue;  // a block the picture could not place
        cell->transform().localScale = {0, 0, 1};
        engine::Tweens::Scale(*cell, 1, 0.35f).SetDelay(pop.delay).SetEase(engine::Ease::OutBack);
    }
    if (!plan.pastTheEnd) {
        ShowMarker(plan.endDelay);
    } else if (UserState::IsPuzzleAllClear_now) {
        engine::StartRoutine(this, onPlaceClear(plan.endDelay + 0.2f));
    }
}

void HomeUI_QX::ShowPictureAsDot() {
    if (!picture_main) return;
    for (const auto& [order, position] : orderToPosition)
        if (auto* image = ImageOf(Cell(*picture_main, position))) image->sprite = nullptr;
}

engine::Routine HomeUI_QX::BlockToDot() {
    if (picture_main)
        for (auto it = picture.cells.rbegin(); it != picture.cells.rend(); ++it) {
            if (auto* image = ImageOf(Cell(*picture_main, it->position))) image->sprite = nullptr;
            co_await engine::WaitSeconds(0.01);
        }
    UserState::IsPuzzleAllClear_now = false;
}

engine::Routine HomeUI_QX::onPlaceClear(float delay) {
    co_await engine::WaitSeconds(delay);
    const engine::Vec3 effectScale =
        stageClearEffect ? stageClearEffect->transform().localScale : engine::Vec3{1, 1, 1};
    co_await BlockToDot();
    for (engine::GameObject* grid : {picture_main.get(), picture_bg.get()})
        if (grid) engine::Tweens::PunchScale(*grid, {0.1f, 0.1f, 0}, 0.8f, 1, 1);
    co_await engine::WaitSeconds(0.8);
    PlayAnim_getTrophy();
    EventHandler::Get().playSFX.Raise(SFX::PlaceClear);
    co_await engine::WaitSeconds(1);
    if (engine::GameObject* effect = stageClearEffect.get()) {
        effect->transform().localScale = {0, 0, 1};
        effect->SetActive(true);
        using engine::Tweens;
        Tweens::Scale(*effect, effectScale, 0.2f).SetEase(engine::Ease::OutCirc);
        co_await engine::WaitSeconds(0.2);
        Tweens::Scale(*effect, effectScale * 0.9f, 0.1f).SetEase(engine::Ease::Linear);
        co_await engine::WaitSeconds(0.1);
        Tweens::Scale(*effect, effectScale * 1.1f, 0.1f).SetEase(engine::Ease::Linear);
        co_await engine::WaitSeconds(0.1);
        Tweens::Scale(*effect, effectScale, 0.1f).SetEase(engine::Ease::Linear);
        co_await engine::WaitSeconds(0.1);
        if (auto* image = ImageOf(effect)) Tweens::Fade(*image, 0, 1);
        co_await engine::WaitSeconds(1);
    }
    if (popup_qxClear_) popup_qxClear_->OpenPopup();
    if (stageClearEffect) stageClearEffect->SetActive(false);
}

float HomeUI_QX::PlayAnim_getTrophy() {
    engine::GameObject* trophy = img_trophy.get();
    if (!trophy) return 0;
    trophy->transform().localScale = {1, 1, 1};
    auto seq = engine::Tweens::Sequence(this);
    seq.Append(engine::Tweens::Scale(*trophy, 1.5f, 0.2f))
        .AppendCallback([this] {
            SetTrophyColored();
            PlayStarEffect();
        })
        .AppendInterval(0.1f)
        .Append(engine::Tweens::Scale(*trophy, 1, 0.2f));
    return 0.5f;
}

void HomeUI_QX::PlayStarEffect() {
    if (!starEffect) return;
    starEffect->SetActive(false);
    starEffect->SetActive(true);
}

engine::Routine HomeUI_QX::TryStartGame() {
    if (UserState::IsPuzzleAllClear()) {
        if (popup_puzzleAllClear_) popup_puzzleAllClear_->OpenPopup();
        co_return;
    }
    if (btn_gameStart_) btn_gameStart_->interactable = false;
    const UserInfo* user = UserInfo::userInfo.get();
    auto place = TotalInfo::GetCurrPlaceInfo();
    // The home's heart check: without a heart or fever no game starts.
    if (user && user->heartNum <= 0 && !UserState::IsFeverTime()) {
        if (HomeUI::homeUI) HomeUI::homeUI->OnHeartLack();
    } else if (UserState::CanPlayNormalMode()) {
        if (place && user && HomeRules::PuzzleAt(*place, user->placePuzzleLevel))
            SceneHandler::LoadScene_puzzle_place();
        else
            engine::Log::Error("플레이할 레벨이 없음");
    } else {
        EventHandler::Get().onEntryTicketLack.Raise(0);
    }
    if (btn_gameStart_) btn_gameStart_->interactable = true;
}

}  // namespace qx
