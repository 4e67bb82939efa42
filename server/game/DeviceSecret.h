#pragma once

#include <string>

namespace qxs::device {

// The header that carries a device's secret on every request that reads or changes a
// user's data (never the query: queries end up in logs).
inline constexpr const char* kSecretHeader = "X-Qx-Device-Secret";

// 32 random bytes as 64 hex digits.
std::string NewSecret();
// What the store keeps: a secret has full entropy, so a fast hash (BLAKE2b) is enough.
std::string HashSecret(const std::string& secret);
// The shape of an issued secret; anything else is refused before a look-up.
bool IsWellFormedSecret(const std::string& secret);

}  // namespace qxs::device
