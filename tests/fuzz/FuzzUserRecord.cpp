// The user record from a server answer or from the local file, then the reads
// that apply the passage of time and the upload body built from it.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "data/TotalInfo.h"
#include "data/user/UserInfo.h"
#include "data/user/UserInfoHandler.h"
#include "data/user/UserInfoSaver.h"
#include "data/user/UserInfo_temp.h"
#include "data/user/UserState.h"

using namespace qx;

namespace {

void Exercise(UserInfo record) {
    UserInfo::SetCurrent(std::move(record));
    UserState::heartTimeRemain();
    UserState::feverTimeRemain();
    UserState::progress_maximumPlace();
    UserState::IsDailyFirst(UserInfo::userInfo->shareRewardTime);
    UserInfoHandler::ChangeHeartNum(-1, 0, false);
    UserInfoHandler::UseTicket(UserInfo::userInfo->coinNum);
    // The body must stay valid JSON whatever the texts hold.
    if (!nlohmann::json::accept(UserInfoSaver::GetJson_uploadBody())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& fakes = fuzz::Setup();
    const std::string text = fuzz::Text(data, size);

    if (auto temp = UserInfo_temp::FromJsonText(text)) Exercise(UserInfo(*temp));

    fakes.files->WriteFile("/data/UserInfo.json", text);
    if (auto local = UserInfoHandler::LoadUserInfo_inLocal()) {
        Exercise(std::move(*local));
        // What was saved reads back as the record in memory.
        UserInfoHandler::SaveUserInfo_inLocal();
        auto reloaded = UserInfoHandler::LoadUserInfo_inLocal();
        if (!reloaded || *reloaded != UserInfo::CopyOf(*UserInfo::userInfo)) std::abort();
    }

    UserInfo::ResetForTest();
    TotalInfo::ResetForTest();
    return 0;
}
