#pragma once

#include <stdexcept>
#include <string>

namespace qxs {

// Input that breaks the protocol: a wrong type, a value out of range, a missing member.
// The HTTP layer answers it with 400 and the message in the envelope.
class InputError : public std::runtime_error {
  public:
    explicit InputError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace qxs
