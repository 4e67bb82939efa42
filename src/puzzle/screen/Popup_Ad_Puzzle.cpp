/*
 * Offers the player coins for visiting a partner's page. SetAd_onTicketLack shows a loading text
 * and starts ChoosePage, which waits for an offer and then writes its terms. While a visit is
 * being timed, Update takes over the same announcement text with the remaining seconds. Closing
 * the popup ends the advert cycle.
 */
#include "puzzle/screen/Popup_Ad_Puzzle.h"

#include "ads/AdManager.h"
#include "data/DataProcesser.h"
#include "puzzle/screen/AdPageOffer.h"
#include "puzzle/screen/PopupParts.h"
#include "puzzle/screen/PuzzleExits.h"
#include "routine/Scheduler.h"

namespace qx {
namespace {

// The cast drops the fraction, so 14.9 is shown as 14.
std::string Seconds(float seconds) { return std::to_string(static_cast<int>(seconds)); }

}  // namespace

using popup_parts::At;

void Popup_Ad_Puzzle::InitPopup_custom() {
    text_title_ = At<engine::Text>(gameObject(), "Box/Top/Text_title");
    text_announce_ = At<engine::Text>(gameObject(), "Box/Text_announce");
    btn_openPage_ = At<engine::Button>(gameObject(), "Box/Btn_openPage");
    ticket_ = gameObject().Find("Box/Ticket");
    popup_parts::OnClick(btn_openPage_, *this, [this] { onClick_btn_openpage(); });
    popup_parts::OnClick(At<engine::Button>(gameObject(), "TouchGuard_ad"), *this,
                         [this] { ClosePopup(); });
}

void Popup_Ad_Puzzle::SetAd_onTicketLack() {
    popup_parts::SetText(text_title_, DataProcesser::GetLocalizedString("코인 부족!"));
    popup_parts::SetText(text_announce_, DataProcesser::GetLocalizedString("정보를 불러오고 있습니다."));
    if (auto* ticket = ticket_.get()) ticket->SetActive(true);
    // Set before the routine starts, because ChoosePage writes this number into the announcement.
    rewardNum = 1;
    engine::StartRoutine(this, ChoosePage());
}

engine::Routine Popup_Ad_Puzzle::ChoosePage() {
    co_await AdPageOffer::ChoosePage(btn_openPage_);
    const AdManager* ads = AdManager::am;
    // Without a manager or a chosen page the loading text simply stays.
    if (!ads || !ads->currAdData) co_return;
    const std::string announce =
        "홈페이지에서 상품을\r\n" +
        AdPageOffer::FillIn("</color><#FF0000>{0}</color>초동안 구경하면\r\n",
                            Seconds(ads->adTargetviewingTime)) +
        AdPageOffer::FillIn("코인 </color><#FF0000>{0}</color>장을 획득할 수 있습니다. ",
                            std::to_string(rewardNum));
    popup_parts::SetText(text_announce_, announce);
}

void Popup_Ad_Puzzle::onClick_btn_openpage() {
    if (AdManager::am) AdManager::am->OpenAdPage();
}

void Popup_Ad_Puzzle::Update() {
    const AdManager* ads = AdManager::am;
    // Outside a timed visit the text is left alone; otherwise this would overwrite the terms from
    // ChoosePage each frame.
    if (!ads || !ads->isPlaying) return;
    popup_parts::SetText(text_announce_,
                         AdPageOffer::FillIn("보상 획득까지 아직</color><#FF0000>{0}</color>초 남았습니다.\n",
                                             Seconds(ads->adViewingTime_remain)) +
                             "보상을 획득하기 위해\n '홈페이지 이동' 버튼을 눌러주세요");
}

void Popup_Ad_Puzzle::OnClosePopup_custom() { PuzzleExits::FinishAdCycle(); }

}  // namespace qx
