#pragma once

#include <optional>
#include <string>

namespace qx {

struct PlainReply;

// The checks and messages of the home's cloud account popups. Ids and
// passwords follow the one account rule: 6 to 20 letters A-Z, a-z and digits.
class CloudForm {
  public:
    static constexpr const char* ID_FREE = "사용 가능한 아이디입니다.";
    static constexpr const char* ID_TAKEN = "사용할 수 없는 아이디입니다.";
    static constexpr const char* CHECK_ID_FIRST = "아이디 중복을 확인해 주세요";
    static constexpr const char* LINKED = "신규 연동이 완료되었습니다.";
    static constexpr const char* PW_CHANGED = "비밀번호 변경 완료.";
    static constexpr const char* RESTORED = "데이터 복원이 완료되었습니다.";
    static constexpr const char* WRONG_LOGIN = "아이디 혹은 비밀번호가 맞지 않습니다. ";
    static constexpr const char* LINKED_ELSEWHERE = "이미 사용 중인 아이디이거나, 다른 아이디와 연동된 계정입니다.";
    static constexpr const char* NOT_LINKED = "연동된 계정을 찾을 수 없습니다.";
    static constexpr const char* TRY_LATER = "잠시 후 다시 시도해 주세요.";

    // The rule's message for an id, or nothing when it passes.
    static std::optional<std::string> CheckId(const std::string& id);
    static std::optional<std::string> CheckPassword(const std::string& pw);
    // Linking: the id, the password, then the id check must have found it free.
    static std::optional<std::string> CheckLink(const std::string& id, const std::string& pw,
                                                bool idConfirmedFree);

    // The id check's answer: true when the server says the id is free, false
    // when it is taken, nothing when the answer cannot be read.
    static std::optional<bool> ReadIdFree(const std::string& replyText);

    // What the player reads when the server refused a link or a password
    // change (the reply of a request that did not succeed).
    static std::string RefusalMessage(const PlainReply& reply);
};

}  // namespace qx
