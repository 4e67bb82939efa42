#pragma once

#include <functional>
#include <optional>
#include <string>

#include "routine/Routine.h"

namespace qx {

// Restoring the progress of a cloud account on this device: the id and
// password rule shared by every account screen, and the login sequence.
class CloudLogin {
  public:
    static constexpr const char* ID_RULE_MESSAGE =
        "6자~20자의 영문, 숫자 아이디만 사용 가능합니다.";
    static constexpr const char* PW_RULE_MESSAGE =
        "6자~20자의 영문, 숫자 비밀번호만 사용 가능합니다.";
    static constexpr const char* WRONG_LOGIN_MESSAGE = "아이디 또는 비밀번호가 맞지 않습니다.";
    static constexpr const char* TOO_MANY_TRIES_MESSAGE =
        "로그인 시도가 너무 많습니다. 잠시 후 다시 시도해 주세요.";
    static constexpr const char* NO_CONNECTION_MESSAGE =
        "서버에 연결할 수 없습니다. 연결을 확인한 후 다시 시도해 주세요.";
    static constexpr const char* LOGIN_FAILED_MESSAGE =
        "로그인하지 못했습니다. 잠시 후 다시 시도해 주세요.";
    static constexpr const char* HOME_SCENE = "HomeScene";

    // The message for a login the server did not answer with a record.
    static const char* FailureMessage(int httpStatus);

    // 6 to 20 characters, each A-Z, a-z or 0-9.
    static bool IsValidCredential(const std::string& text);
    // The message of the first rule broken (the id is checked first), or nothing.
    static std::optional<std::string> CheckCredentials(const std::string& id,
                                                       const std::string& pw);

    // What the login screen lends the sequence.
    struct Screen {
        std::function<void(const std::string&)> showMessage;  // a short text message
        std::function<void()> showConnecting;
    };

    // The login button: checks the rule, then runs AccessCloud.
    static engine::Routine TryLogin(std::string id, std::string pw, Screen screen);
    // Logs in; on success the account's record becomes current, the push token
    // is sent, the local data files are removed (the next start takes everything
    // from the server) and the home scene is loaded.
    static engine::Routine AccessCloud(std::string id, std::string pw, Screen screen);

    // The platform's push token: the request answers once, with the token or
    // with nothing when it failed or was cancelled. Unset means no token.
    using TokenCallback = std::function<void(std::optional<std::string>)>;
    static inline std::function<void(TokenCallback)> requestPushToken;
    // Loads a scene by name with the engine's loader (not through the scene handler).
    static inline std::function<void(const std::string&)> loadScene;

    static void ResetForTest() {
        requestPushToken = nullptr;
        loadScene = nullptr;
    }
};

}  // namespace qx
