/*
 * Writes the nickname into whichever widget its object carries, reading the shared records afresh
 * on each refresh. Start, OnEnable and the nickname event all lead to SetNickname.
 */
#include "meta/profile/Component_Nickname.h"

#include "core/GameObject.h"
#include "data/RankInfo.h"
#include "data/user/UserInfo.h"
#include "ui/EventHandler.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Utf8.h"

namespace qx {

std::string Component_Nickname::Shortened(const std::string& nickname) {
    // Cuts at a character boundary: ten Hangul syllables are kept as 30 bytes.
    return nickname.substr(0, engine::Utf8PrefixBytes(nickname, kShownLength));
}

void Component_Nickname::Start() {
    EventHandler::Get().onChange_nickname.Subscribe(*this, [this] { SetNickname(); });
    SetNickname();
}

void Component_Nickname::OnEnable() {
    SetNickname();
}

void Component_Nickname::SetNickname() {
    const UserInfo* user = UserInfo::userInfo.get();
    const std::string recorded = user ? user->nickname() : "";
    if (auto* field = gameObject().GetComponent<engine::InputField>()) {
        const auto& profile = MyProfile::myProfile;
        // Set without notifying, so a refresh is not taken for typing by listeners of
        // onValueChanged.
        field->SetTextWithoutNotify(profile && !profile->nickName.empty() ? profile->nickName : recorded);
        return;
    }
    if (auto* text = gameObject().GetComponentInChildren<engine::Text>()) text->SetText(Shortened(recorded));
}

}  // namespace qx
