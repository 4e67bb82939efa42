/*
 * Lets the player earn another game by spending time on an advert page. Opening starts a routine
 * that chooses the page for the button, a click passes control to the ad manager, and Update turns
 * the manager's remaining time into text. Closing reports the end of the advert cycle, even when
 * the page was not visited.
 */
#include "puzzle/screen/Popup_TicketLack_puzzle.h"

#include "ads/AdManager.h"
#include "data/DataProcesser.h"
#include "puzzle/screen/AdPageOffer.h"
#include "puzzle/screen/PopupParts.h"
#include "puzzle/screen/PuzzleExits.h"
#include "routine/Scheduler.h"

namespace qx {

using popup_parts::At;

void Popup_TicketLack_puzzle::InitPopup_custom() {
    btn_openPage_ = At<engine::Button>(gameObject(), "Box/Btn_openPage");
    text_timeRemain_ = At<engine::Text>(gameObject(), "Box/Text_timeRemain");
    popup_parts::OnClick(btn_openPage_, *this, [this] { OnClick_btn_openpage(); });
    popup_parts::OnClick(At<engine::Button>(gameObject(), "TouchGuard_ticketLack"), *this,
                         [this] { ClosePopup(); });
    popup_parts::SetText(text_timeRemain_, "");
}

void Popup_TicketLack_puzzle::OnOpenPopup_custom() {
    engine::StartRoutine(this, AdPageOffer::ChoosePage(btn_openPage_));
}

void Popup_TicketLack_puzzle::OnClick_btn_openpage() {
    if (AdManager::am) AdManager::am->OpenAdPage();
}

void Popup_TicketLack_puzzle::Update() {
    const AdManager* ads = AdManager::am;
    // Outside playback the label keeps its last text, which is blank until a first advert runs.
    if (!ads || !ads->isPlaying) return;
    popup_parts::SetText(text_timeRemain_,
                         AdPageOffer::FillIn(DataProcesser::GetLocalizedString(kRemainFormat),
                                             AdPageOffer::RemainingSeconds(ads->adViewingTime_remain)));
}

void Popup_TicketLack_puzzle::OnClosePopup_custom() { PuzzleExits::FinishAdCycle(); }

}  // namespace qx
