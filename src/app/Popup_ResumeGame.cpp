/*
 * Shows the mode and score of a resumable game and turns the player's answer into a scene change.
 * Offer copies the game into the popup before opening it, so the buttons work on that copy and not
 * on the caller's offer.
 */
#include "app/Popup_ResumeGame.h"

#include "app/ResumeOffer.h"
#include "app/SceneHandler.h"
#include "core/GameObject.h"
#include "data/DataProcesser.h"
#include "data/TotalInfo.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {

void Popup_ResumeGame::InitPopup() {
    // Offer calls this each time, and a second subscription would run the handlers twice for one
    // click.
    if (initialized_) return;
    initialized_ = true;
    engine::GameObject& self = gameObject();
    text_mode_ = self.FindComponent<engine::Text>("Box/Summary/Text_mode");
    text_score_ = self.FindComponent<engine::Text>("Box/Summary/Text_score");
    btn_resume_ = self.FindComponent<engine::Button>("Box/Btn_resume");
    btn_giveUp_ = self.FindComponent<engine::Button>("Box/Btn_giveUp");
    if (btn_resume_) btn_resume_->onClick.Subscribe(*this, [this] { OnResume(); });
    if (btn_giveUp_) btn_giveUp_->onClick.Subscribe(*this, [this] { OnGiveUp(); });
}

void Popup_ResumeGame::Offer(const ResumeOffer& offer) {
    InitPopup();
    game_ = offer.game;
    if (text_mode_)
        text_mode_->SetText(offer.ranking ? kRankingMode
                                          : kStageMode + TotalInfo::GetPlacePuzzleLevelString());
    if (text_score_) text_score_->SetText(DataProcesser::GetCostValue(offer.score) + "점");
    OpenPopup();
}

void Popup_ResumeGame::OnResume() {
    ClosePopup();
    // The file is not discarded on this path: the game goes on, and its next log entry replaces
    // the record.
    SceneHandler::LoadScene_resumeGame(game_);
}

void Popup_ResumeGame::OnGiveUp() {
    ClosePopup();
    GameInProgress::Discard();
    SceneHandler::LoadScene_lobby();
}

}  // namespace qx
