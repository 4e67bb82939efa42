/*
 * Builds the mission list anew for each request and opens it once the player's mission state has
 * arrived. InitPopup subscribes to the showMission event, which leads through ShowMission into the
 * routine FillAndShow. That routine fetches the mission list if there is none yet, replaces the
 * rows, waits for the user's mission times and only then sets each row's state.
 * MissionInfoManager::mm and LastMissionTime::lmt carry the results between these steps, and a
 * null in either means the data is not there.
 */
#include "popup/mission/Popup_Mission_Store.h"

#include "core/GameObject.h"
#include "data/GameConstant.h"
#include "data/MissionInfo.h"
#include "layout/SceneLoader.h"
#include "net/ServerAPIManager.h"
#include "popup/ButtonWiring.h"
#include "popup/SuperCanvas.h"
#include "popup/mission/MissionContent.h"
#include "routine/Scheduler.h"
#include "ui/EventHandler.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

namespace qx {

void Popup_Mission_Store::InitPopup() {
    engine::GameObject& self = gameObject();
    title_ = self.FindComponent<engine::Text>("Top/Text_title");
    gradation_ = self.Find("Gradation_top");
    content_ = self.Find("Missions/Viewport/Content");
    // The lookups above are repeated on every call, but the subscriptions below must be made once,
    // or one event would start several fills.
    if (wired_) return;
    wired_ = true;
    OnClick(self, "TouchGuard", *this, [this] { ClosePopup(); });
    OnClick(self, "Btn_exit", *this, [this] { ClosePopup(); });
    if (auto* scroll = self.FindComponent<engine::ScrollRect>("Missions"))
        scroll->onValueChanged.Subscribe(*this, [this](engine::Vec2 p) { OnTouchContents(p.y); });
    EventHandler::Get().showMission.Subscribe(*this, [this](int mode) { ShowMission(mode); });
}

void Popup_Mission_Store::ShowMission(int mode) {
    // These three modes change only the title; the rows are the same in every mode.
    const bool coinLack = mode == GameConstant::MISSION_MODE_COINLACK_WEBGL ||
                          mode == GameConstant::MISSION_MODE_PUZZLE_CONTINUE_WEBGL ||
                          mode == GameConstant::MISSION_MODE_PUZZLE_START_WEBGL;
    if (title_) title_->SetText(coinLack ? kTitleCoinLack : kTitle);
    engine::StartRoutine(this, FillAndShow());
}

engine::Routine Popup_Mission_Store::FillAndShow() {
    // A list that is already loaded is used again without a request. If the fetch yields none,
    // AddContents adds no rows.
    if (!MissionInfoManager::mm && ServerAPIManager::sam)
        co_await ServerAPIManager::sam->GetMissionInfo();
    // The old rows must go first, or every opening would append the whole list again.
    ResetContents();
    AddContents();
    SuperCanvas* canvas = SuperCanvas::superCanvas;
    if (!canvas) co_return;
    co_await canvas->UpdateUserMissionData();
    // The rows built above stay in place, but the dialog is not opened by this run.
    if (!LastMissionTime::lmt) co_return;  // the error popup offers a retry
    SetActiveMissions();
    OpenPopup();
}

void Popup_Mission_Store::AddContents() {
    if (!MissionInfoManager::mm || !content_) return;
    for (const auto& [type, mission] : MissionInfoManager::mm->missions) {
        engine::GameObject* row = engine::SceneLoader::Instantiate(kRowTemplate, content_.get());
        auto* cell = row ? row->GetComponent<MissionContent>() : nullptr;
        if (!cell) continue;
        cell->InitMissionContent(mission);
        rows_.push_back(cell);
    }
}

void Popup_Mission_Store::ResetContents() {
    // A row may already have been destroyed with its parent, so each reference is tested before
    // use.
    for (auto& row : rows_)
        if (row) engine::GameObject::Destroy(&row->gameObject());
    rows_.clear();
}

void Popup_Mission_Store::SetActiveMissions() {
    for (auto& row : rows_) {
        if (!row) continue;
        if (LastMissionTime::PaidInThisPeriod(row->GetMissionType()))
            row->SetMissionAsDone();
        else
            row->EnableMission();
    }
}

void Popup_Mission_Store::OnTouchContents(float verticalPosition) {
    if (gradation_) gradation_->SetActive(verticalPosition > 0.5f);
}

}  // namespace qx
