/*
 * Holds small, independent scene components. A level entry reports its selection through
 * EventHandler, a speech bubble animates and then destroys itself, a coin label shows a number
 * until told to go, and a background animation removes itself on a certain event. The last one
 * needs InitialSetting to give it the number it compares.
 */
#include "meta/places/SceneBits.h"

#include "core/GameObject.h"
#include "tween/Tweens.h"
#include "ui/EventHandler.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace qx {

void GameLevelContent::Init(int level, int currLevel) {
    thisLevel = level;
    if (auto* text = gameObject().FindComponent<engine::Text>("Text_level"))
        text->SetText(std::to_string(level) + "단계");
    // With currLevel 5, level 4 shows as cleared, level 6 as locked, and level 5 as neither; only
    // level 5 can be toggled.
    if (engine::GameObject* clear = gameObject().FindChild("Image_clear")) clear->SetActive(level < currLevel);
    if (engine::GameObject* lock = gameObject().FindChild("Image_lock")) lock->SetActive(level > currLevel);
    if (auto* toggle = gameObject().GetComponent<engine::Toggle>()) {
        toggle->interactable = level == currLevel;
        // Subscribed before SetIsOn, so that preselecting the current level can already reach
        // OnSelected.
        toggle->onValueChanged.Subscribe(*this, [this](bool on) { OnSelected(on); });
        toggle->SetIsOn(level == currLevel);
    }
}

void GameLevelContent::OnSelected(bool on) {
    // Switching off is ignored, so moving between toggles reports only the newly chosen level.
    if (on) EventHandler::Get().onSelected_gameLevel.Raise(thisLevel);
}

void AnimalSpeech::InitSpeech(const std::string& text) {
    if (auto* t = gameObject().FindComponent<engine::Text>("Text")) t->SetText(text);
    PlayAnim_speech();
}

void AnimalSpeech::PlayAnim_speech() {
    engine::GameObject& bubble = gameObject();
    auto* text = bubble.FindComponent<engine::Text>("Text");
    // The bubble jumps up by 1 and then glides 2 further: from y 10 it starts at 11 and ends at
    // 13.
    bubble.transform().localPosition.y += 1;
    const float target = bubble.transform().localPosition.y + 2;
    bubble.transform().localScale = {0.1f, 0.1f, 1};
    if (text) text->SetAlpha(0);
    isPlaying = true;
    using engine::Tweens;
    auto seq = Tweens::Sequence(this);
    seq.Append(Tweens::LocalMoveY(bubble, target, 0.5f)).Join(Tweens::Scale(bubble, 1, 0.5f));
    // The text is optional. With it the bubble lasts 0.5 + 0.7 + 1 = 2.2 seconds, without it 1.2.
    if (text) seq.Join(Tweens::Fade(*text, 1, 0.5f));
    seq.AppendInterval(0.7f);
    if (text) seq.Append(Tweens::Fade(*text, 0, 1));
    seq.AppendCallback([this] {
        isPlaying = false;
        // Ends the bubble's life, so callers must not keep using it once the animation is over.
        engine::GameObject::Destroy(&gameObject());
    });
}

void CoinGetScript::SetCoinNum(int coins) {
    if (auto* text = gameObject().FindComponent<engine::Text>("Text")) text->SetText(std::to_string(coins));
}

void CoinGetScript::f_destroy() { engine::GameObject::Destroy(&gameObject()); }

void BGAnimation::Awake() {
    EventHandler::Get().onGetNewFriend.Subscribe(*this, [this](const std::string& id) { OnGetNewFriend(id); });
}

void BGAnimation::InitialSetting(int place, int idx) {
    placeNo = place;
    animNum = idx;
}

void BGAnimation::OnGetNewFriend(const std::string& id) {
    // Other friends, and animations with another number, leave the object in place.
    if (id == "003_2_001" && animNum == 3) engine::GameObject::Destroy(&gameObject());
}

}  // namespace qx
