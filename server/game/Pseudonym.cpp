/*
 * Turns a user id into the prefix and 24 hex digits, the first 12 bytes of its keyed hash.
 */
#include "game/Pseudonym.h"

#include <sodium.h>

#include <stdexcept>

namespace qxs {

Pseudonym::Pseudonym(std::string secret) : secret_(std::move(secret)) {
    // crypto_auth takes no key length and reads exactly this many bytes, so a shorter secret would
    // be read past its end.
    if (secret_.size() < crypto_auth_KEYBYTES)
        throw std::invalid_argument("pseudonym secret is too short");
}

std::string Pseudonym::For(const std::string& userId) const {
    unsigned char mac[crypto_auth_BYTES];
    crypto_auth(mac, reinterpret_cast<const unsigned char*>(userId.data()), userId.size(),
                reinterpret_cast<const unsigned char*>(secret_.data()));
    char hex[2 * 12 + 1];
    sodium_bin2hex(hex, sizeof hex, mac, 12);
    return std::string(kPrefix) + hex;
}

}  // namespace qxs
