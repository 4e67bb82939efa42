#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "routine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
class ToggleGroup;
}  // namespace engine

namespace qx {

struct Profile;

// The player's profile, opened from the own card of the ranking: the
// nickname (editable), the picture, the cloud id, the best score and rank,
// and the owned profile pictures to choose from. "Btn_equip" saves: the
// nickname first (kept only once the server stored it), then the picture.
class Popup_Profile : public engine::Component {
  public:
    static constexpr const char* kRowTemplate = "Item/ProfileObject";
    static constexpr const char* kNothingChanged = "Nothing Changed";
    static constexpr const char* kNotRanked = "Not Ranked";
    static constexpr const char* kProfileChanged = "프로필이 성공적으로 변경되었습니다";
    static constexpr const char* kEquipFailed = "아이템 장착 실패";

    engine::Ref<engine::Button> btn_exit;
    engine::Ref<engine::Image> image_profile;
    engine::Ref<engine::InputField> input_nickname;
    engine::Ref<engine::Text> text_cloudId;
    engine::Ref<engine::Text> text_highScore;
    engine::Ref<engine::Text> text_rank;
    engine::Ref<engine::Button> btn_equip;
    engine::Ref<engine::GameObject> r_list;
    engine::Ref<engine::GameObject> touchGuard;

    std::map<int, engine::Ref<Profile>> profiles;
    engine::Ref<Profile> currSelectedProfile;
    engine::Ref<Profile> currEquipProfile;
    bool isProfileImageModified = false;
    bool isNicknameModified = false;

    // Shows the popup (and the screen's touch guard) with fresh information.
    void Show();
    void Hide();

    void ResetProfileList();
    void InitProfileList();
    void UpdateProfileList();
    void UpdateInformation();
    void OnSelect_profile(const Profile& row);
    void OnClick_btn_equip();
    bool IsModified() const { return isProfileImageModified || isNicknameModified; }
    engine::Routine UpdateProfile();
    void OnExitButtonPressed();
    void GoToCustomize();

  protected:
    void Awake() override;

  private:
    void FindObjects();
    engine::ToggleGroup* listGroup() const;
    void Toast(const std::string& text);
    bool saving_ = false;
};

}  // namespace qx
