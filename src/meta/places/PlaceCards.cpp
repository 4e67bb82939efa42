/*
 * Builds the place list screen and its cards. PlaceListScript creates one card per scheduled place
 * and hands it its index; the card looks up the place, then sets its picture, lock, level range
 * and progress. Locking, progress and block colours all compare that zero-based index with the
 * user's currPlaceNum, which counts from one, so the current place has index currPlaceNum - 1. The
 * unlock and badge animations are started separately, on a card that InitialSet has already
 * prepared. PlaceUI fits the background and handles going back.
 */
#include "meta/places/PlaceCards.h"

#include <algorithm>
#include <cstdio>

#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "data/PlaceInfo.h"
#include "data/ScheduleInfo.h"
#include "data/TotalInfo.h"
#include "data/user/UserInfo.h"
#include "input/Input.h"
#include "layout/Resources.h"
#include "layout/SceneLoader.h"
#include "meta/home/HomeUI_QX.h"
#include "meta/home/PictureLayout.h"
#include "puzzle/InGameResources.h"
#include "routine/Waits.h"
#include "sound/SFX.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace qx {
namespace {

constexpr engine::Color kBadge{150 / 255.0f, 130 / 255.0f, 124 / 255.0f, 1};

template <class T>
T* Named(engine::GameObject& root, const char* name) {
    engine::GameObject* o = root.FindChild(name);
    return o ? o->GetComponent<T>() : nullptr;
}

// Without user data the result is 0, so every card index counts as locked and no progress is
// shown.
int CurrPlaceNum() { return UserInfo::userInfo ? UserInfo::userInfo->currPlaceNum : 0; }

}  // namespace

// Has to run before the other methods, which work on these references. Children that are absent
// stay null, hence the checks at each use.
void PlaceContent::FindObjects() {
    engine::GameObject& root = gameObject();
    image = Named<engine::Image>(root, "Image_place");
    titleTxt = Named<engine::Text>(root, "Text_title");
    buyObject = root.FindChild("Lock");
    text_level = root.FindChild("Level");
    unlockEffect = root.FindChild("UnlockEffect");
    sign_head = root.FindChild("Sign_head");
    if (unlockEffect) unlockEffect->SetActive(false);
    if (auto* button = buyObject ? buyObject->GetComponent<engine::Button>() : nullptr)
        button->onClick.Subscribe(*this, [this] { Buy(); });
}

void PlaceContent::InitialSet(int index) {
    FindObjects();
    idx = index;
    auto place = TotalInfo::GetPlace_idx(index);
    // An index with no place gets PLACENO_END, and the steps that need place data are skipped.
    placeNo = place ? place->placeNo : PLACENO_END;
    if (image) {
        char path[64];
        std::snprintf(path, sizeof path, PICTURE, placeNo);
        auto sprite = engine::Resources::LoadSprite(path);
        // The picture named by place number comes first, then the place's own background sprite.
        // If neither loads, the image keeps the sprite it already had.
        if (!sprite && place) sprite = InGameResources::SpriteOf(place->sprite_background);
        if (sprite) image->sprite = sprite;
    }
    if (titleTxt && place) titleTxt->SetText(place->name);
    if (buyObject) {
        // With currPlaceNum 3, indexes 0 to 2 are open and 3 onwards are locked.
        buyObject->SetActive(index >= CurrPlaceNum());
        // The end card keeps its "Lock" object but loses the lock icon.
        if (placeNo == PLACENO_END)
            if (engine::GameObject* lock = buyObject->FindChild("Image_lock")) lock->SetActive(false);
    }
    if (text_level && place && !place->puzzles.empty())
        if (auto* text = text_level->FindComponent<engine::Text>("Text_level"))
            text->SetText("레벨 " + std::to_string(place->puzzles.front()) + " ~ " +
                          std::to_string(place->puzzles.back()));
    if (place) ShowProgress(*place);
    if (place && place->type == GameConstant::TYPE_PLACE_QX) DrawPicture(*place);
}

// A QX place's picture in small blocks: cleared ones in colour, the rest faint.
void PlaceContent::DrawPicture(const PlaceInfo& place) {
    engine::GameObject* frame = image ? &image->gameObject() : nullptr;
    auto* frameRect = frame ? engine::RectTransform::Of(*frame) : nullptr;
    if (!frameRect) return;
    const PictureLayout layout = PictureLayout::Read(place.s_works, ScheduleInfo::GetScheduleNo(),
                                                     HomeUI_QX::kColumns * HomeUI_QX::kColumns);
    // Returns before the image is made transparent, so a place without a block layout still shows
    // its ordinary picture.
    if (layout.cells.empty()) return;
    // A position is row * kColumns + column. The loop finds the smallest rectangle holding all
    // cells, so that empty margins of the grid do not shrink the picture.
    int minRow = HomeUI_QX::kColumns, maxRow = 0, minCol = HomeUI_QX::kColumns, maxCol = 0;
    for (const PictureCell& cell : layout.cells) {
        minRow = std::min(minRow, cell.position / HomeUI_QX::kColumns);
        maxRow = std::max(maxRow, cell.position / HomeUI_QX::kColumns);
        minCol = std::min(minCol, cell.position % HomeUI_QX::kColumns);
        maxCol = std::max(maxCol, cell.position % HomeUI_QX::kColumns);
    }
    const engine::Vec2 size = frameRect->size();
    // Takes the smaller fit so that blocks stay square. In a 300 x 200 frame, 5 columns and 4 rows
    // give min(60, 50) = 50; left is then -125 and top 100, and the first cell's centre lies at
    // (-100, 75).
    const float side = std::min(size.x / (maxCol - minCol + 1), size.y / (maxRow - minRow + 1));
    const float left = -side * (maxCol - minCol + 1) / 2, top = side * (maxRow - minRow + 1) / 2;
    // The same three cases as in ShowProgress: a very high level for places before the current
    // one, the user's own level for the current one, and 0 for later ones or without user data.
    const int level = idx < CurrPlaceNum() - 1 ? 1 << 30
                      : idx == CurrPlaceNum() - 1 && UserInfo::userInfo ? UserInfo::userInfo->placePuzzleLevel
                                                                        : 0;
    auto block = engine::Resources::LoadSprite(HomeUI_QX::SPRITE_BLOCK);
    // Only the image's colour is cleared. Its game object must stay active, because the blocks are
    // its children.
    image->color = {1, 1, 1, 0};
    for (const PictureCell& cell : layout.cells) {
        engine::GameObject* o = engine::GameObject::Create("Block_" + std::to_string(cell.order), frame);
        auto& rect = engine::RectTransform::Ensure(*o);
        rect.SetSizeDelta({side, side});
        rect.SetAnchoredPosition({left + side * (cell.position % HomeUI_QX::kColumns - minCol + 0.5f),
                                  top - side * (cell.position / HomeUI_QX::kColumns - minRow + 0.5f)});
        auto* img = o->AddComponent<engine::Image>();
        img->sprite = block;
        // Keeps the blocks from taking taps meant for the card.
        img->raycastTarget = false;
        img->color = LookOf(cell.order, level) == BlockLook::Coloured ? cell.colour
                                                                     : engine::Color{1, 1, 1, 0.55f};
    }
}

// Cleared puzzles of the place: all of them before the current place, the
// ones before the next level in it, none after.
void PlaceContent::ShowProgress(const PlaceInfo& place) {
    const int count = static_cast<int>(place.puzzles.size());
    const int current = CurrPlaceNum() - 1;
    int cleared = 0;
    // placePuzzleLevel is the next puzzle to play, so level 4 means 3 cleared. The clamp keeps
    // level 0 at 0 cleared, and level 12 in a place of 10 puzzles at 10.
    if (idx < current) cleared = count;
    else if (idx == current && UserInfo::userInfo)
        cleared = std::min(count, std::max(0, UserInfo::userInfo->placePuzzleLevel - 1));
    // A place without puzzles shows an empty bar instead of dividing by zero, and the count test
    // below keeps it from appearing cleared.
    if (auto* slider = Named<engine::Slider>(gameObject(), "Slider_progress"))
        slider->SetValue(count > 0 ? static_cast<float>(cleared) / static_cast<float>(count) : 0);
    if (auto* text = Named<engine::Text>(gameObject(), "Text_progress"))
        text->SetText(std::to_string(cleared) + " / " + std::to_string(count));
    if (engine::GameObject* clear = gameObject().FindChild("ClearObject"))
        clear->SetActive(count > 0 && cleared == count);
}

void PlaceContent::ShowLevelText(bool shown) {
    if (text_level) text_level->SetActive(shown);
}

void PlaceContent::OnPlaceOpen() {
    if (buyObject) buyObject->SetActive(false);
    ShowLevelText(false);
}

// Buys nothing: tapping the lock only plays the refusal sound and shakes the icon.
void PlaceContent::Buy() {
    EventHandler::Get().playSFX.Raise(SFX::Refuse);
    PlayAnim_UnableToUnlock();
}

void PlaceContent::PlayAnim_UnableToUnlock() {
    engine::GameObject* lock = buyObject ? buyObject->FindChild("Image_lock") : nullptr;
    if (lock) engine::Tweens::ShakePosition(*lock, 0.3f, {10, 10, 0}, 20, 90, true);
}

engine::Routine PlaceContent::UnlockEffect(int stageNum) {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (button) button->interactable = false;
    engine::GameObject* list = gameObject().parent();
    auto* listRect = list ? engine::RectTransform::Of(*list) : nullptr;
    const int places = PlaceInfoManager::totalPlaceNum();
    if (listRect && places > 0) {
        const engine::Vec2 at = listRect->anchoredPosition();
        // List height divided by the number of places is the height of one card. In a list 2000
        // high with 10 places, stage 5 shifts by 200 * 3 = 600, while stage 2 does not shift at
        // all.
        listRect->SetAnchoredPosition({at.x, at.y + listRect->size().y / places * (stageNum - 2)});
    }
    if (unlockEffect) unlockEffect->SetActive(true);
    EventHandler::Get().playSFX.Raise(SFX::PlaceOpen);
    if (auto* background = Named<engine::Image>(gameObject(), "Background")) {
        for (int i = 0; i < 2; ++i) {
            engine::Tweens::Fade(*background, 0.6f, 0.2f);
            co_await engine::WaitSeconds(0.2);
            engine::Tweens::Fade(*background, 0.8f, 0.2f);
            co_await engine::WaitSeconds(0.2);
        }
    }
    co_await engine::WaitSeconds(0.8);
    if (sign_head) engine::Tweens::LocalMoveY(*sign_head, 80, 0.2f);
    co_await engine::WaitSeconds(0.3);
    if (unlockEffect) {
        std::vector<engine::Image*> images;
        unlockEffect->GetComponentsInChildren(images);
        // The fade takes one second, matched by the wait that follows, so the button comes back
        // only after the effect has gone.
        for (engine::Image* i : images) engine::Tweens::Fade(*i, 0, 1);
    }
    co_await engine::WaitSeconds(1);
    if (button) button->interactable = true;
}

void PlaceContent::PlayAnim_badgeUpdate() {
    engine::GameObject* badge = gameObject().Find("ClearObject/Badge");
    auto* image = badge ? badge->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // Starts from the dull badge colour; the sequence below brings it to white together with the
    // second, smaller swell.
    image->color = kBadge;
    using engine::Tweens;
    auto scale = Tweens::Sequence(this);
    scale.Append(Tweens::Scale(*badge, 1.25f, 0.1f))
        .AppendInterval(0.2f)
        .Append(Tweens::Scale(*badge, 1, 0.2f))
        .Append(Tweens::Scale(*badge, 1.1f, 0.1f))
        .Join(Tweens::ColorTo(*image, {1, 1, 1, 1}, 0.15f))
        .Append(Tweens::Scale(*badge, 1, 0.1f));
    // A separate sequence, so that the tilt runs alongside the scaling instead of after it.
    auto tilt = Tweens::Sequence(this);
    tilt.Append(Tweens::Rotate(*badge, -15, 0.2f)).Append(Tweens::Rotate(*badge, 0, 0.2f));
}

void PlaceListScript::SetContents() {
    // Cards are added without removing earlier ones, so a second call would double the list. Start
    // makes the one call here.
    if (!ScheduleInfo::si) return;
    const size_t count = ScheduleInfo::si->placeList.size();
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject* card = engine::SceneLoader::Instantiate(CARD_TEMPLATE, &gameObject());
        // The cards share one template, so a failure ends the loop.
        if (!card) return;
        card->SetName("PlaceContent_" + std::to_string(i));
        if (auto* content = card->GetComponent<PlaceContent>()) content->InitialSet(static_cast<int>(i));
    }
}

// On canvases narrower than 9:16 the height is matched and the width overflows; otherwise the
// width is matched. A 1080 x 1920 background becomes 1350 x 2400 on a 1080 x 2400 canvas, and 1620
// x 2880 on a 1620 x 2160 one. A canvas without height returns the size unchanged, which avoids a
// division by zero.
engine::Vec2 PlaceUI::FitBackground(engine::Vec2 canvas, engine::Vec2 background) {
    if (canvas.y <= 0) return background;
    if (canvas.x / canvas.y < 9.0f / 16.0f) return {canvas.y * background.x / 1920.0f, canvas.y};
    return {canvas.x, canvas.x * background.y / 1080.0f};
}

void PlaceUI::Start() {
    engine::GameObject* background = gameObject().FindChild("Background");
    auto* rect = background ? engine::RectTransform::Of(*background) : nullptr;
    auto* canvas = engine::RectTransform::Of(gameObject());
    if (rect && canvas) rect->SetSizeDelta(FitBackground(canvas->size(), rect->sizeDelta()));
    if (auto* back = Named<engine::Button>(gameObject(), "Btn_back"))
        back->onClick.Subscribe(*this, [] { SceneHandler::LoadScene_currPlace(); });
}

void PlaceUI::Update() {
    // The same destination as the back button.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) SceneHandler::LoadScene_currPlace();
}

}  // namespace qx
