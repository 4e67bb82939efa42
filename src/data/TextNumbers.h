#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

// Reads a whole decimal int: optional blanks around it, an optional sign, digits.
// Nothing for anything else, including a value out of the int range.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseInt64(std::string_view text);

// Text with the ASCII white space removed at both ends.
std::string_view TrimSpaces(std::string_view text);

// Splits at every `separator`; empty parts are kept.
std::vector<std::string> SplitText(std::string_view text, char separator);

}  // namespace qx
