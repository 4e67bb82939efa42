/*
 * Makes random device secrets, hashes them for storage and checks their form, with secrets and
 * hashes both written as lower-case hex.
 */
#include "game/DeviceSecret.h"

#include <sodium.h>

namespace qxs::device {
namespace {

constexpr size_t kSecretBytes = 32;

std::string Hex(const unsigned char* bytes, size_t size) {
    // One extra character makes room for the closing zero that sodium_bin2hex writes; it is
    // removed again below.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

}  // namespace

std::string NewSecret() {
    unsigned char bytes[kSecretBytes];
    randombytes_buf(bytes, sizeof bytes);
    return Hex(bytes, sizeof bytes);
}

std::string HashSecret(const std::string& secret) {
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return Hex(digest, sizeof digest);
}

bool IsWellFormedSecret(const std::string& secret) {
    if (secret.size() != kSecretBytes * 2) return false;
    // Upper-case digits are refused, as Hex writes lower case and the hash depends on the exact
    // text.
    for (char c : secret)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace qxs::device
