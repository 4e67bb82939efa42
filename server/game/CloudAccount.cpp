/*
 * Checks the form of ids and passwords, and hashes and verifies passwords through libsodium.
 */
#include "game/CloudAccount.h"

#include <sodium.h>

#include <stdexcept>

namespace qxs::cloud {

bool IsValidCredential(const std::string& text) {
    if (text.size() < 6 || text.size() > 20) return false;
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

// Each call draws a new salt, so hashing one password twice gives different texts; compare with
// VerifyPassword, never by equality. Throws when the memory for hashing can't be had.
std::string HashPassword(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(
            hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("password hashing ran out of memory");
    }
    return hash;
}

bool VerifyPassword(const std::string& hash, const std::string& password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace qxs::cloud
