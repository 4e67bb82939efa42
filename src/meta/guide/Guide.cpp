/*
 * Decides when a guide step may show, from a step number raised on EventHandler and from a pair of
 * bits per guide in the user's guideClear. Awake claims the single instance, hides the overlay's
 * parts, builds the controllers and subscribes to the hub. The ticket and next-place checks read
 * the state, let their controller draw the step and then set the enter or exit bit, with IsActive
 * following along.
 */
#include "meta/guide/Guide.h"

#include "core/GameObject.h"
#include "data/user/CurrentUser.h"
#include "data/user/UserInfoHandler.h"
#include "ui/EventHandler.h"
#include "ui/PersistentInstance.h"
#include "ui/Selectable.h"

namespace qx {

void Guide::Awake() {
    // An instance that fails the claim stops here, so it builds no controllers and does not
    // subscribe to the hub.
    if (!ClaimPersistentInstance(guide, *this)) return;
    engine::GameObject& self = gameObject();
    r_mask = self.FindChild("Mask");
    r_hand = self.FindChild("Hand");
    r_explanation = self.FindChild("Explanation");
    r_yellowPanel = self.FindChild("YellowPanel");
    btn_transparentPanel = self.FindComponent<engine::Button>("TransparentPanel");
    for (auto* part : {r_mask.get(), r_hand.get(), r_explanation.get(), r_yellowPanel.get()})
        if (part) part->SetActive(false);
    if (btn_transparentPanel) btn_transparentPanel->gameObject().SetActive(false);
    guideContent_extraLevel = std::make_unique<GuideContentController_Unused>(*this, 2);
    guideContent_classicMode = std::make_unique<GuideContentController_Unused>(*this, 5);
    guideContent_ticket = std::make_unique<GuideContentController_Ticket>(*this);
    guideContent_nextPlace = std::make_unique<GuideContentController_NextPlace>(*this);
    EventHandler& hub = EventHandler::Get();
    hub.onGuide_classicMode.Subscribe(*this, [this](int n) { CheckGuide_classicMode(n); });
    hub.onGuide_ticket.Subscribe(*this, [this](int n) { CheckGuide_ticket(n); });
    hub.onGuide_nextPlace.Subscribe(*this, [this](int n) { CheckGuide_nextPlace(n); });
}

void Guide::OnDestroy() {
    // Only the registered instance clears the shared statics; the end of a duplicate leaves the
    // running guide alone.
    if (guide == this) ResetForTest();
}

void Guide::SetGuideFlag(int bitFlag, bool isEnter) {
    // The new bit is added to those already stored: 16 for the ticket guide's start and 32 for its
    // end give 48. Without a user nothing is stored, but IsActive still changes.
    if (UserInfo* user = CurrentUser()) UserInfoHandler::SetGuideFlag(user->guideClear | bitFlag);
    IsActive = isEnter;
}

int Guide::GetGuideState(int enterFlag, int exitFlag) {
    const int bits = CurrentUser() ? CurrentUser()->guideClear : 0;
    // The enter bit is tested first, so an exit bit alone still reads as not started. A guideClear
    // of 16 makes the ticket guide running and 48 makes it finished.
    if (!(bits & enterFlag)) return kNotStarted;
    return (bits & exitFlag) ? kFinished : kRunning;
}

void Guide::CheckGuide_ticket(int progressNum) {
    const int state = GetGuideState(TICKET_ENTER, TICKET_EXIT);
    if (state == kNotStarted && progressNum == 0) {
        guideContent_ticket->ShowContent(0);
        // Progress still at 0 means the step was not drawn. Leaving before the enter bit is set
        // lets a later raise of step 0 try again.
        if (guideContent_ticket->progress_curr == 0) return;  // the store button is not here
        EventHandler::Get().closeEveryPopup.Raise();
        SetGuideFlag(TICKET_ENTER, true);
    } else if (state == kRunning && progressNum == 1) {
        guideContent_ticket->ShowContent(1);
    } else if (state == kRunning && progressNum == 2) {
        guideContent_ticket->ShowContent(2);
        SetGuideFlag(TICKET_EXIT, false);
    }
}

void Guide::CheckGuide_nextPlace(int progressNum) {
    const int state = GetGuideState(NEXTPLACE_ENTER, NEXTPLACE_EXIT);
    // This guide also waits for the ticket guide to be finished, so the two do not share the
    // overlay.
    if (state == kNotStarted && progressNum == 0 &&
        GetGuideState(TICKET_ENTER, TICKET_EXIT) == kFinished) {
        guideContent_nextPlace->ShowContent(0);
        if (guideContent_nextPlace->progress_curr == 0) return;  // no place button here
        SetGuideFlag(NEXTPLACE_ENTER, true);
    } else if (state == kRunning && progressNum == 1) {
        guideContent_nextPlace->ShowContent(1);
        SetGuideFlag(NEXTPLACE_EXIT, false);
    }
}

void Guide::CheckGuide_classicMode(int progressNum) {
    guideContent_classicMode->ShowContent(progressNum);
}

void Guide::ResetForTest() {
    guide = nullptr;
    IsActive = false;
}

}  // namespace qx
