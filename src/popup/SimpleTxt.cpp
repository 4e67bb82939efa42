/*
 * Places a floating label at a given height, plays its rise and fade as one tween sequence, and
 * destroys the object at the end, so an instance serves for a single showing.
 */
#include "popup/SimpleTxt.h"

#include "core/GameObject.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace qx {

void SimpleTxt::Set(const std::string& text, float y) {
    engine::GameObject& self = gameObject();
    engine::Text* label = self.GetComponentInChildren<engine::Text>(true);
    if (label) label->SetText(text);
    engine::RectTransform& rect = engine::RectTransform::Ensure(self);
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
    auto sequence = engine::Tweens::Sequence(this);
    sequence.Append(engine::Tweens::AnchorPosY(rect, y + kRise, kRiseSeconds));
    // With y = 100 the label reaches 160 after one second and 190 after another half second; the
    // joined fades run alongside this second move.
    sequence.Append(engine::Tweens::AnchorPosY(rect, y + kRise + kFadeRise, kFadeSeconds));
    if (label) sequence.Join(engine::Tweens::Fade(*label, 0, kFadeSeconds));
    if (auto* background = self.GetComponent<engine::Image>())
        sequence.Join(engine::Tweens::Fade(*background, 0, kFadeSeconds));
    sequence.AppendCallback([this] { engine::GameObject::Destroy(&gameObject()); });
}

}  // namespace qx
