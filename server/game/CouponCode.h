#pragma once

#include <string>

namespace qxs {

// A shop discount code: 16 symbols of Crockford's base 32 (80 random bits from the
// operating system's source) in four groups, e.g. "7K2M-9QXD-4T8B-ZR1W".
std::string NewCouponCode();

}  // namespace qxs
