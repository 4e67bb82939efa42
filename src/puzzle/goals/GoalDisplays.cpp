/*
 * Fills the goal panels from the running game's goal and counter lists, with one class per game
 * type. The InitGoal_custom overrides look up or prepare the child widgets, SetGoal then writes
 * the values to suit the panel type, and UpdateGoal_custom changes a single entry during play.
 * Goal_1 and Goal_2 tie list positions to child positions, so reordering the children changes
 * which goal each one shows.
 */
#include "puzzle/goals/GoalDisplays.h"

#include <cstdlib>

#include "core/GameObject.h"
#include "data/DataProcesser.h"
#include "data/RankInfo.h"
#include "data/user/UserInfo.h"
#include "puzzle/InGameResources.h"
#include "puzzle/goals/PuzzleColor.h"
#include "tween/Animator.h"
#include "ui/EventHandler.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace qx {
namespace {

// Answers null when there are too few children; Show then skips the text.
engine::Text* TextUnder(engine::GameObject& o, size_t child) {
    return child < o.childCount() ? o.GetChild(child)->GetComponentInChildren<engine::Text>(true)
                                  : nullptr;
}

void Show(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// "(3/5)", or "OK" once the goal is met.
std::string Progress(int counter, int goal) {
    return counter >= goal ? "OK" : "(" + std::to_string(counter) + "/" + std::to_string(goal) + ")";
}

int CurrentPlaceNum() { return UserInfo::userInfo ? UserInfo::userInfo->currPlaceNum : 0; }

}  // namespace

// Has to run before SetGoal, which shows nothing through references that are still null.
void Goal_0::InitGoal_custom() {
    slider_ = gameObject().GetComponent<engine::Slider>();
    target_ = TextUnder(gameObject(), 2);
    current_ = TextUnder(gameObject(), 3);
}

void Goal_0::SetGoal() {
    const int target = Value(GoalValues(), 0);
    // The clear panel shows the target itself as the score, so a score beyond the target does not
    // appear there.
    const int score = popupType_ == kPanelClear ? target : Value(Counters(), 0);
    if (slider_) {
        slider_->minValue = 0;
        // At least 1, so that a target of 0 still leaves the slider a range.
        slider_->maxValue = static_cast<float>(std::max(target, 1));
        slider_->SetValueWithoutNotify(static_cast<float>(score));
    }
    Show(target_.get(), std::to_string(target));
    Show(current_.get(), std::to_string(score));
}

// The count drops when a score effect finishes, not when the game's counter changes. UpdateGoal
// passes the event on in the top bar only.
void Goal_1::Awake() {
    EventHandler::Get().onFinish_scoreEffect_1.Subscribe(*this, [this](int kind) { UpdateGoal(kind); });
}

// Kind 1 is child 0. Testing kind >= 1 as well keeps kind 0, whose index wraps to a huge number,
// from being used.
engine::GameObject* Goal_1::Icon(int kind) const {
    const size_t index = static_cast<size_t>(kind - 1);
    return kind >= 1 && index < gameObject().childCount() ? gameObject().GetChild(index) : nullptr;
}

engine::Text* Goal_1::CountOf(int kind) const {
    engine::GameObject* icon = Icon(kind);
    return icon ? icon->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// Icons of kinds with no goal are hidden; Value answers 0 for kinds past the end of the list.
void Goal_1::InitGoal_custom() {
    for (int kind = 1; kind <= kKinds; ++kind) {
        engine::GameObject* icon = Icon(kind);
        if (!icon) continue;
        if (auto* image = icon->GetComponent<engine::Image>())
            image->sprite = InGameResources::GetSprite_PuzzleTarget(kind);
        icon->SetActive(Value(GoalValues(), static_cast<size_t>(kind)) > 0);
    }
}

// Starts at 1 because entry 0 belongs to no target kind. With a goal of 5 and a counter of 3 the
// fail panel shows "2", and from a counter of 5 on "OK". The other panels show the whole goal,
// from which UpdateGoal_custom counts down.
void Goal_1::SetGoal() {
    const std::vector<int>& goals = GoalValues();
    for (size_t kind = 1; kind < goals.size(); ++kind) {
        const int left = goals[kind] - Value(Counters(), kind);
        if (popupType_ == kPanelFail)
            Show(CountOf(static_cast<int>(kind)), left <= 0 ? "OK" : std::to_string(left));
        else
            Show(CountOf(static_cast<int>(kind)), std::to_string(goals[kind]));
    }
}

// Counts down from the number on display rather than from the game's counter, so each call takes
// off exactly one: "3" becomes "2", and "1" becomes "OK".
void Goal_1::UpdateGoal_custom(int kind) {
    engine::Text* count = CountOf(kind);
    if (!count) return;
    char* end = nullptr;
    const long shown = std::strtol(count->text().c_str(), &end, 10);
    if (count->text().empty() || *end != '\0') return;  // "OK" or not a number: left alone
    const long left = shown - 1;
    count->SetText(left <= 0 ? "OK" : std::to_string(left));
    // Icon(kind) cannot be null here, since CountOf found its text under that icon.
    if (auto* animator = Icon(kind)->GetComponent<engine::Animator>()) animator->SetTrigger("SmallBlink");
}

// An unknown kind falls back to the panel's own position, so the caller still gets a place to aim
// at.
engine::Vec3 Goal_1::GetTarget(int targetType) const {
    engine::GameObject* icon = Icon(targetType);
    return icon ? icon->transform().position() : gameObject().transform().position();
}

void Goal_99::SetGoal() {
    engine::GameObject& self = gameObject();
    if (popupType_ == kPanelTopBar || popupType_ == kPanelFail) {
        // The profile's high score comes first, then the user info's, and 0 when neither is
        // loaded.
        const int best = MyProfile::myProfile ? MyProfile::myProfile->highScore
                         : UserInfo::userInfo ? UserInfo::userInfo->highScore
                                              : 0;
        Show(self.FindComponent<engine::Text>("Text_currScore"), std::to_string(Value(Counters(), 0)));
        Show(self.FindComponent<engine::Text>("Text_highScore"),
             DataProcesser::GetLocalizedString("최고 점수") + " " + std::to_string(best));
    } else if (popupType_ == kPanelStart) {
        Show(self.FindComponent<engine::Text>("Text_title"),
             DataProcesser::GetLocalizedString("최대한 많은 점수를 획득하세요!"));
    }
}

// The order is that of the goal values. Every line must contain "{0}": ShowLine replaces it
// unchecked, and std::string::replace throws when the search found nothing.
const std::vector<std::string>& Goal_2::Lines() {
    static const std::vector<std::string> lines = {"{0}점 달성하기 ", "5콤보 {0}번 달성하기 ",
                                                   "한번에 4줄 {0}번 부수기 ", "블럭을 {0}번 전부 없애기 ",
                                                   "{0}번 동안 살아남기 "};
    return lines;
}

// A child without a text still takes a null entry, so an index into texts_ stays the goal's index.
// Clearing first lets the panel be initialised again.
void Goal_2::InitGoal_custom() {
    texts_.clear();
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject* child = gameObject().GetChild(i);
        texts_.emplace_back(child->GetComponent<engine::Text>());
        child->SetActive(Value(GoalValues(), i) > 0);
    }
}

void Goal_2::ShowLine(size_t index, const std::string& progress) {
    if (index >= texts_.size() || index >= Lines().size() || !texts_[index]) return;
    std::string line = Lines()[index];
    line.replace(line.find("{0}"), 3, std::to_string(Value(GoalValues(), index)));
    const char* colour = PuzzleColor::ForPlace(PuzzleColor::COLOR_GOAL_PROGRESS_TEXT, CurrentPlaceNum());
    texts_[index]->SetText(line + "</color><" + colour + ">" + progress + "</color>");
}

// Writes the counts in full even for a met goal, such as "(5/5)"; the "OK" form comes from
// UpdateGoal_custom through Progress.
void Goal_2::SetGoal() {
    const bool withProgress = popupType_ == kPanelTopBar || popupType_ == kPanelFail;
    for (size_t i = 0; i < texts_.size(); ++i) {
        const std::string p = "(" + std::to_string(Value(Counters(), i)) + "/" +
                              std::to_string(Value(GoalValues(), i)) + ")";
        ShowLine(i, withProgress ? p : "");
    }
}

// A negative number turns into a huge index, for which Value answers 0 and ShowLine returns
// without a change.
void Goal_2::UpdateGoal_custom(int goalNum) {
    const size_t i = static_cast<size_t>(goalNum);
    ShowLine(i, Progress(Value(Counters(), i), Value(GoalValues(), i)));
}

}  // namespace qx
