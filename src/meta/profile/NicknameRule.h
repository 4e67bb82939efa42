#pragma once

#include <string>

namespace qx {

// What a player may choose as a nickname: what the server stores (no control,
// bidirectional-control or invisible characters), not blank, and at most as
// long as the name fields show.
class NicknameRule {
  public:
    static constexpr size_t kMaxLength = 10;  // code points
    static constexpr const char* kTooLong = "닉네임은 1~10자로 입력해 주세요";
    static constexpr const char* kBadCharacter = "닉네임에 쓸 수 없는 문자가 있어요";

    // Empty when the name may be kept, otherwise the message to show.
    static std::string Check(const std::string& nickname);
    // Leading and trailing spaces removed.
    static std::string Trimmed(const std::string& nickname);
};

}  // namespace qx
