// The profile popup's list of owned pictures, built from the row template.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "data/ItemInfo.h"
#include "data/UserInvenInfo.h"
#include "layout/Resources.h"
#include "main/GameComponents.h"
#include "meta/profile/Popup_Profile.h"
#include "meta/profile/Profile.h"
#include "ui/RectTransform.h"
#include "ui/Toggle.h"

namespace qx {
namespace {

using nlohmann::json;

// Wraps rows in the reply form that FromJsonText reads, as text, so the test data takes the same
// parsing path as a server reply.
std::string Envelope(const json& data) {
    return json{{"resultCode", "0"}, {"resultMsg", "정상처리"}, {"resultData", data}}.dump();
}

class ProfileListTest : public ::testing::Test {
  protected:
    // Fills the shared item catalogue with five pictures. Ownership is separate and is set by each
    // test through Own.
    ProfileListTest() {
        engine::Resources::SetRoot(QX_ASSETS_DIR "/resources");
        RegisterGameComponents();
        json items = json::array();
        for (int id : {1, 11, 12, 101, 102})
            items.push_back({{"qxItemNo", id}, {"qxItemType", 0}, {"qxItemName", "사진"}, {"qxItemAmount", 500},
                             {"qxUploadNo", 0}, {"qxDownloadNo", 0}, {"qxItemExp", ""}});
        ItemInfoManager::iim = std::make_shared<ItemInfoManager>(*ItemInfoManager::FromJsonText(Envelope(items)));
    }
    // The catalogue and the inventory are static, so they are dropped here to keep one test's data
    // out of the next.
    ~ProfileListTest() override {
        ItemInfoManager::iim.reset();
        UserInvenInfo::userInvenInfo.reset();
        engine::Resources::ResetForTest();
    }
    // Replaces the whole inventory. It has to run before MakePopup, because the rows are built
    // from what is owned at that moment.
    void Own(const std::vector<std::pair<int, bool>>& owned) {
        json rows = json::array();
        for (auto [id, equipped] : owned)
            rows.push_back({{"qxItemNo", id}, {"qxItemType", 0}, {"qxItemGetDate", "2026-12-01T00:00:00"},
                            {"qxItemUseYn", equipped ? "Y" : "N"}});
        UserInvenInfo::userInvenInfo = std::make_shared<UserInvenInfo>(*UserInvenInfo::FromJsonText(Envelope(rows)));
    }
    Popup_Profile* MakePopup() {
        auto* popup = engine::GameObject::Create("Popup_profile");
        engine::RectTransform::Ensure(*popup);
        // The innermost call runs first, giving Popup_profile/Box/ProfileTable/Viewport/Content.
        auto* content = engine::GameObject::Create("Content", engine::GameObject::Create(
            "Viewport", engine::GameObject::Create("ProfileTable", engine::GameObject::Create("Box", popup))));
        content->AddComponent<engine::ToggleGroup>()->allowSwitchOff = true;
        // Added last: the list is built as the component is added, with no frame stepped, so
        // Content and its toggle group must already exist.
        return popup->AddComponent<Popup_Profile>();
    }

    engine::Runtime runtime;
};

TEST_F(ProfileListTest, OwnedPicturesGetRowsExceptTheHiddenOnesWhichDisableNothing) {
    Own({{1, false}, {11, true}, {101, false}, {102, false}});
    Popup_Profile* popup = MakePopup();
    ASSERT_EQ(popup->profiles.size(), 2u);  // 1 and 11; 12 is not owned, 101 and 102 never listed
    // Checks the keys before the subscripts below, which would insert a null entry for a missing
    // id and then dereference it.
    ASSERT_TRUE(popup->profiles.count(1) && popup->profiles.count(11));
    Profile& equipped = *popup->profiles[11];
    Profile& other = *popup->profiles[1];
    EXPECT_TRUE(equipped.image_equip->activeSelf());
    EXPECT_TRUE(equipped.toggle->isOn());
    EXPECT_FALSE(other.image_equip->activeSelf());
    // Owning 101 and 102 leaves every listed row selectable.
    EXPECT_TRUE(other.toggle->interactable);
    EXPECT_TRUE(equipped.toggle->interactable);
    // Compares addresses: the current picture must be the very row held in the map, not a copy of
    // it.
    EXPECT_EQ(popup->currEquipProfile.get(), &equipped);
}

}  // namespace
}  // namespace qx
