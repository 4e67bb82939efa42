#pragma once

#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "tween/TweenHandle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace qx {

// A counter of the top strips (keys, rank tickets, coins): an icon and a number
// that follows the user record. A change counts up or down one by one over
// about half a second and ends on the record's true value, so the number shown
// always ends right, however many changes overlap.
class CountingCounter : public engine::Component {
  public:
    static constexpr float kCountSeconds = 0.5f;
    static constexpr float kPunch = 0.2f;

    int shownValue() const { return shown_; }

  protected:
    struct Parts {
        const char* icon;
        const char* text;
        bool shortForm;    // "1.50K" from 1000 up, else whole numbers
        bool punchAlways;  // punch even while the previous punch plays
    };
    explicit CountingCounter(Parts parts) : parts_(parts) {}

    // The record's value of this counter (0 without a record).
    virtual int TrueValue() const = 0;
    // Subscribes PlayCount to the counter's change event.
    virtual void SubscribeToChanges() = 0;

    void Start() override;
    void Write(int value);
    void PlayCount(int change);

  private:
    void Punch();

    Parts parts_;
    engine::Ref<engine::GameObject> icon_;
    engine::Ref<engine::Text> text_;
    engine::TweenHandle punch_;
    int shown_ = 0;
};

class HUD_keyNum : public CountingCounter {
  public:
    HUD_keyNum() : CountingCounter({"Image_key", "Text_keyNum", false, true}) {}
    void SetKeyNum(int value) { Write(value); }
    void ChangeKeyNum(int delta) { Write(shownValue() + delta); }
    void PlayAnim_UseKey(int change) { PlayCount(change); }

  protected:
    int TrueValue() const override;
    void SubscribeToChanges() override;
};

class HUD_RankTicket : public CountingCounter {
  public:
    HUD_RankTicket() : CountingCounter({"Image_rankTicket", "Text_rankTicketNum", true, false}) {}
    void SetTicketNum(int value) { Write(value); }
    void ChangeTicketNum(int delta) { Write(shownValue() + delta); }
    void PlayAnim_UseTicket(int change) { PlayCount(change); }

  protected:
    void Start() override;
    int TrueValue() const override;
    void SubscribeToChanges() override;
};

// The coin counter (coins are "tickets" in the names of the coin operations).
class HUD_TicketNum : public CountingCounter {
  public:
    HUD_TicketNum() : CountingCounter({"Image_ticket", "Text_ticketNum", true, false}) {}
    void SetTicketNum(int value) { Write(value); }
    void ChangeTicketNum(int delta) { Write(shownValue() + delta); }
    void PlayAnim_UseTicket(int change) { PlayCount(change); }

  protected:
    int TrueValue() const override;
    void SubscribeToChanges() override;
};

}  // namespace qx
