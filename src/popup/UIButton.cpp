/*
 * Gives a button its press animation, click event and sound, and keeps its image from taking
 * touches during the animation or a drag. Start connects the click handlers and the drag events;
 * the animation and the drag block both work through the image's raycastTarget flag.
 */
#include "popup/UIButton.h"

#include "core/GameObject.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/Selectable.h"

namespace qx {

void UIButton::Start() {
    myImage = gameObject().GetComponent<engine::Image>();
    myBtn = gameObject().GetComponent<engine::Button>();
    if (myBtn) {
        myBtn->onClick.Subscribe(*this, [this] { OnClickAnimation(); });
        myBtn->onClick.Subscribe(*this, [] { EventHandler::Get().onClick_uiBtn.Raise(); });
        myBtn->onClick.Subscribe(*this, [this] { EventHandler::Get().playSFX.Raise(sound); });
    }
    EventHandler& hub = EventHandler::Get();
    hub.onStart_dragBlock.Subscribe(*this, [this] { OnDragBlock(true); });
    hub.onFinish_dragBlock.Subscribe(*this, [this] { OnDragBlock(false); });
    hub.onResetBlock.Subscribe(*this, [this] { OnDragBlock(false); });
}

void UIButton::OnClickAnimation() {
    // A click during a running sequence is ignored; otherwise `rest` would be read in mid-squeeze
    // and the button would settle at the wrong size.
    if (seq_btn.IsActive()) return;
    engine::GameObject& self = gameObject();
    const engine::Vec3 rest = self.transform().localScale;
    if (myImage) myImage->raycastTarget = false;
    // Used for both completion and kill, so an interrupted animation does not leave the button
    // deaf to touches.
    auto releaseImage = [image = myImage] {
        if (image) image->raycastTarget = true;
    };
    seq_btn = engine::Tweens::Sequence(this);
    // A button at scale 1 shrinks to 0.9 in 0.15 s, returns to 1 in 0.1 s, then punches for 0.3 s:
    // 0.55 s in all.
    seq_btn.Append(engine::Tweens::Scale(self, rest * 0.9f, 0.15f))
        .Append(engine::Tweens::Scale(self, rest, 0.1f))
        .Append(engine::Tweens::PunchScale(self, {0.2f, 0.2f, 1}, 0.3f, 1, 1))
        .OnComplete(releaseImage)
        .OnKill(releaseImage);
}

void UIButton::OnDragBlock(bool isDrag) {
    if (myImage) myImage->raycastTarget = !isDrag;
}

}  // namespace qx
