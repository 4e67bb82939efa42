// The in-game screen's own animations: Pimmo's shock at a game over, the
// notice that no piece fits, and the banner of a continue.
#include "puzzle/screen/GameUI.h"

#include "core/GameObject.h"
#include "layout/Resources.h"
#include "sound/SFX.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/ExFunctions.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace qx {
namespace {

// Times are in seconds, and the two alphas are opacities from 0 to 1. kBannerFadeDelay equals
// kBannerTextDelay + kBannerSlide + kBannerStay (0.1 + 0.2 + 0.5 = 0.8), so the banner's
// background starts to fade as its text starts to leave; change them together.
constexpr float kRise = 0.4f;
constexpr float kBeat = 0.1f;
constexpr float kPunch = 0.2f;
constexpr float kNoticeFade = 0.5f;
constexpr float kNoticeStay = 0.8f;
constexpr float kNoticeAlpha = 0.8f;
constexpr float kBannerAlpha = 0.8f;
constexpr float kBannerTextDelay = 0.1f;
constexpr float kBannerSlide = 0.2f;
constexpr float kBannerStay = 0.5f;
constexpr float kBannerFadeDelay = 0.8f;
constexpr float kBannerFade = 0.5f;

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}

}  // namespace

// The web build brings these pictures after its first frame: an image whose
// picture was not there yet when the scene loaded gets it when first shown.
void GameUI::LoadMissingSprite(engine::GameObject* object, const char* path) {
    // Accepts a null object, so callers can pass a FindChild result unchecked. An image that
    // already has a picture keeps it.
    auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    if (image && !image->sprite) image->sprite = engine::Resources::LoadSprite(path);
}

// Plays a 0.9 second sequence: 0.4 to rise, then five beats of 0.1. The object itself is switched
// off after destroyDelay, whatever the sequence is doing.
void GameUI::ShowGameOverEffect(float destroyDelay) {
    engine::GameObject* effect = effect_gameOver_.get();
    if (!effect) return;
    effect->SetActive(true);
    engine::GameObject* pimmo = effect->FindChild("Img_pimmoShock");
    engine::GameObject* shock = effect->FindChild("Img_shockEffect");
    engine::GameObject* mark = effect->FindChild("Img_!");
    LoadMissingSprite(pimmo, "03_Puzzle/UI/PimmoShock");
    LoadMissingSprite(shock, "03_Puzzle/UI/ShockEffect");
    LoadMissingSprite(mark, "03_Puzzle/UI/Exclaim");
    // Both stay hidden until the callback in the sequence shows them, also when the effect plays
    // again.
    for (engine::GameObject* o : {shock, mark})
        if (o) o->SetActive(false);
    // Scheduled before the check for the picture's rect, so the effect still goes away when there
    // is nothing to animate.
    ExFunctions::Invoke(*effect, [effect] { effect->SetActive(false); }, destroyDelay);
    auto* rect = pimmo ? engine::RectTransform::Of(*pimmo) : nullptr;
    if (!rect) return;
    // Tweens left from an earlier showing would fight the reset of scale and position below.
    engine::Tweens::Kill(*pimmo);
    pimmo->transform().localScale = {1, 1, 1};
    // Starts one own height below its resting place: a picture 300 high starts at y = -300 and
    // rises to 0.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, -rect->size().y});

    auto sequence = engine::Tweens::Sequence(pimmo);
    sequence.Append(engine::Tweens::AnchorPosY(*rect, 0, kRise).SetEase(engine::Ease::InCubic));
    sequence.Append(engine::Tweens::Scale(*pimmo, 1.1f, kBeat));
    sequence.AppendCallback([shock, mark] {
        const engine::Ref<engine::GameObject> marks[] = {engine::Ref<engine::GameObject>(shock),
                                                         engine::Ref<engine::GameObject>(mark)};
        // Matched to marks by index: the shock picture gets the gentle punch of 0.1, the mark the
        // strong one of 0.5.
        const engine::Vec3 punches[] = {{0.1f, 0.1f, 0}, {0.5f, 0.5f, 0}};
        for (int i = 0; i < 2; ++i)
            if (auto* o = marks[i].get()) {
                o->SetActive(true);
                o->transform().localScale = {1, 1, 1};
                engine::Tweens::PunchScale(*o, punches[i], kPunch, 1, 1);
            }
    });
    // The swings shrink around the normal size, 1.1, 0.9, 1.05, 0.95, and end at exactly 1.
    sequence.Append(engine::Tweens::Scale(*pimmo, 0.9f, kBeat));
    sequence.Append(engine::Tweens::Scale(*pimmo, 1.05f, kBeat));
    sequence.Append(engine::Tweens::Scale(*pimmo, 0.95f, kBeat));
    sequence.Append(engine::Tweens::Scale(*pimmo, 1.0f, kBeat));
}

void GameUI::SetGameOverNotice() {
    engine::GameObject* notice = gameOverNotice_.get();
    if (!notice) return;
    notice->SetActive(true);
    auto* image = notice->GetComponent<engine::Image>();
    auto* label = notice->FindComponent<engine::Text>("Text");
    // Both start transparent, so the fade-in begins from nothing on each showing. The whole notice
    // lasts 0.5 + 0.8 + 0.5 = 1.8 seconds.
    SetAlpha(image, 0);
    SetAlpha(label, 0);
    auto sequence = engine::Tweens::Sequence(notice);
    if (image) sequence.Append(engine::Tweens::Fade(*image, kNoticeAlpha, kNoticeFade));
    // Join runs the label's fade together with the image's instead of after it.
    if (label) sequence.Join(engine::Tweens::Fade(*label, 1, kNoticeFade));
    sequence.AppendInterval(kNoticeStay);
    if (image) sequence.Append(engine::Tweens::Fade(*image, 0, kNoticeFade));
    if (label) sequence.Join(engine::Tweens::Fade(*label, 0, kNoticeFade));
    engine::Ref<engine::GameObject> shown(notice);
    sequence.AppendCallback([shown] {
        if (auto* o = shown.get()) o->SetActive(false);
    });
}

void GameUI::PlayAnim_continueEffect() {
    engine::GameObject* banner = effect_playContinue_.get();
    // Raised before the null check, so the sound plays even without a banner.
    EventHandler::Get().playSFX.Raise(SFX::playContinue);
    if (!banner) return;
    banner->SetActive(true);
    auto* background = banner->FindComponent<engine::Image>("Background");
    engine::GameObject* label = banner->FindChild("Text_playContinue");
    // The previous run faded this to 0, so the opacity has to be restored each time.
    if (background) background->color = {1, 1, 1, kBannerAlpha};
    auto* bannerRect = engine::RectTransform::Of(*banner);
    auto* textRect = label ? engine::RectTransform::Of(*label) : nullptr;
    if (textRect && bannerRect) {
        // Half of both widths puts the text just past the edge: with centred anchors, a banner of
        // 1080 and a text of 400 give 740, so the text's left edge lies at 540, the banner's right
        // edge. The negative value is the matching place on the left.
        const float outside = (bannerRect->size().x + textRect->size().x) / 2;
        textRect->SetAnchoredPosition({outside, textRect->anchoredPosition().y});
        auto slide = engine::Tweens::Sequence(label);
        slide.AppendInterval(kBannerTextDelay);
        slide.Append(engine::Tweens::AnchorPosX(*textRect, 0, kBannerSlide).SetEase(engine::Ease::InCubic));
        slide.AppendInterval(kBannerStay);
        slide.Append(
            engine::Tweens::AnchorPosX(*textRect, -outside, kBannerSlide).SetEase(engine::Ease::OutCubic));
    }
    // A second sequence beside the slide. The text is out after 1.0 second and the background has
    // faded after 1.3, when the banner is switched off.
    auto fade = engine::Tweens::Sequence(banner);
    fade.AppendInterval(kBannerFadeDelay);
    if (background) fade.Append(engine::Tweens::Fade(*background, 0, kBannerFade));
    engine::Ref<engine::GameObject> shown(banner);
    fade.AppendCallback([shown] {
        if (auto* o = shown.get()) o->SetActive(false);
    });
}

}  // namespace qx
