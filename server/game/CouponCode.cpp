/*
 * Draws each symbol evenly from 32 and puts a dash before symbols 5, 9 and 13, giving 19
 * characters.
 */
#include "game/CouponCode.h"

#include <sodium.h>

namespace qxs {

std::string NewCouponCode() {
    static constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    std::string code;
    for (int i = 0; i < 16; ++i) {
        if (i > 0 && i % 4 == 0) code += '-';
        code += kAlphabet[randombytes_uniform(32)];
    }
    return code;
}

}  // namespace qxs
