#pragma once

#include <string>
#include <string_view>

namespace engine {

// Reads code points from UTF-8; malformed bytes come out as U+FFFD one at a time,
// so broken text from outside never stalls or overruns a loop.
class Utf8Reader {
  public:
    explicit Utf8Reader(std::string_view text) : text_(text) {}
    bool Next(char32_t& codePoint);
    size_t position() const { return pos_; }

  private:
    std::string_view text_;
    size_t pos_ = 0;
};

void AppendUtf8(std::string& out, char32_t codePoint);
// Hangul, CJK ideographs, kana and full-width forms.
bool IsWideCharacter(char32_t c);
// Number of code points.
size_t Utf8Length(std::string_view text);
// Byte length of the first `count` code points.
size_t Utf8PrefixBytes(std::string_view text, size_t count);

}  // namespace engine
