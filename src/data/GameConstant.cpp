/*
 * Holds the run-time side of the settings: the server address, ad unit ids and the user's
 * identity. The address stays scrambled in api_common and is turned into clear text on each
 * API_COMMON call. Identity values are built once, from the device id and gameType, and cached;
 * the web setters then overwrite parts of that cache. So gameType has to be set before the first
 * identity read, while buildMode is read at each ad id call.
 */
#include "data/GameConstant.h"

#include <optional>

#include "data/BuildConfig.h"
#include "data/DataProcesser.h"
#include "data/Localization.h"
#include "platform/Services.h"

namespace qx {

namespace {

// The identity values, computed together on first use, in this order.
struct Identity {
    std::string mobileUserId;
    std::string idAdder;
    std::string currId;
    std::string webUserName;
    std::string webUserId;
};

std::optional<Identity>& identitySlot() {
    // Built on the first call, so it does not depend on the order of static initialisation; the
    // optional lets ResetForTest empty it.
    static std::optional<Identity> slot;
    return slot;
}

Identity& identity() {
    auto& slot = identitySlot();
    // Runs once per fill: a later change of gameType does not reach idAdder or currId until
    // ResetForTest empties the slot.
    if (!slot) {
        Identity made;
        made.mobileUserId = platform::Services::device().UniqueId();
        made.idAdder = GameConstant::gameType == GameType::QX ? "_QX" : "";
        // With device id "abc" and the QX game type this is "abc_QX".
        made.currId = made.mobileUserId + made.idAdder;
        slot = std::move(made);
    }
    return *slot;
}

// The host page's id placeholder before it knows its user.
constexpr const char* kUnsetWebUserId = "setimmediate";

}  // namespace

const std::string GameConstant::API_TEST = config::kApiTest.str();
const std::string GameConstant::API = config::kApi.str();
const std::string GameConstant::API_TEST_ALWAYS = config::kApiTestAlways.str();
const std::string GameConstant::API_ALWAYS = config::kApiAlways.str();
const std::string GameConstant::url_homePage{config::kUrlHomePage};
const std::string GameConstant::url_download{config::kUrlDownload};

std::string GameConstant::API_COMMON() {
    // Still the scrambled form. An address stored earlier by SetApiCommon is kept.
    if (api_common.empty()) api_common = API;
    return DataProcesser::StartSomething(api_common);
}

void GameConstant::SetApiCommon(const std::string& clearAddress) {
    // Stored scrambled because API_COMMON descrambles whatever it finds here; a clear address
    // would come out garbled.
    api_common = Scramble(clearAddress);
}

std::string GameConstant::ADID_playContinue_AOS() {
    // Any mode other than BUILD_PROD selects the test unit, here and in the three methods below.
    return std::string(buildMode == BUILD_PROD ? config::kRewardedContinueAos
                                               : config::kTestRewardedAos);
}

std::string GameConstant::ADID_playContinue_IOS() {
    return std::string(buildMode == BUILD_PROD ? config::kRewardedContinueIos
                                               : config::kTestRewardedIos);
}

std::string GameConstant::INTERSTITIAL_AD_ID_AOS() {
    return std::string(buildMode == BUILD_PROD ? config::kInterstitialAos
                                               : config::kTestInterstitialAos);
}

std::string GameConstant::INTERSTITIAL_AD_ID_IOS() {
    return std::string(buildMode == BUILD_PROD ? config::kInterstitialIos
                                               : config::kTestInterstitialIos);
}

const std::string& GameConstant::mobileUserId() {
    return identity().mobileUserId;
}
const std::string& GameConstant::idAdder() {
    return identity().idAdder;
}
const std::string& GameConstant::currId() {
    // A reference into the cache: its text changes when SetWebUserId runs, and it dangles after
    // ResetForTest. Copy it to keep a value.
    return identity().currId;
}
const std::string& GameConstant::webUserName() {
    return identity().webUserName;
}
const std::string& GameConstant::webUserId() {
    return identity().webUserId;
}

void GameConstant::SetWebUserName(const std::string& name) {
    // An empty name leaves the earlier one in place.
    if (!name.empty()) identity().webUserName = name;
}

void GameConstant::SetWebUserId(const std::string& id) {
    // An empty id or the placeholder must not replace the device-based currId, which goes to the
    // server.
    if (id.empty() || id == kUnsetWebUserId) return;
    identity().webUserId = id;
    // The web id is used as it is, without idAdder: "u42" makes currId "u42". mobileUserId keeps
    // the device id.
    identity().currId = id;
}

std::string GameConstant::path_default() {
    return platform::Services::dataFolder();
}

void GameConstant::SetDataFolder(const std::string& folder) {
    platform::Services::SetDataFolder(folder);
}

bool GameConstant::IsKorean() {
    return Localization::IsKoreanSelected();
}

void GameConstant::ResetForTest() {
    // The next identity call asks the device again, and web names and ids set before are gone. The
    // data folder is not reset here.
    identitySlot().reset();
    api_common.clear();
    buildMode = BUILD_PROD;
    gameType = GameType::QX;
    ToDoTutorial = false;
}

}  // namespace qx
