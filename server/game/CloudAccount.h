#pragma once

#include <string>

namespace qxs::cloud {

// Ids and passwords: 6 to 20 characters, letters A-Z, a-z and digits only.
bool IsValidCredential(const std::string& text);

// Argon2id through libsodium; the hash text carries its own salt and cost.
std::string HashPassword(const std::string& password);
bool VerifyPassword(const std::string& hash, const std::string& password);

}  // namespace qxs::cloud
