#pragma once

#include <cstddef>
#include <string_view>

namespace qxs::http {

// Where a request ends in the bytes read so far, decided from its head before anything
// else looks at it. Refuses what the game's clients never send and what would let a
// request grow past the caps: a head over kMaxHeadBytes or kMaxHeaderCount headers,
// a body over kMaxBodyBytes, two Content-Length headers, any Transfer-Encoding (chunked
// bodies included: every client sends Content-Length) and any Content-Encoding.
struct RequestFrame {
    static constexpr size_t kMaxHeadBytes = 16 * 1024;
    static constexpr size_t kMaxHeaderCount = 64;
    static constexpr size_t kMaxBodyBytes = 64 * 1024;

    enum class State { Incomplete, Complete, Refused };
    State state = State::Incomplete;
    size_t length = 0;  // of the whole request (head and body), once its head is in
    int status = 0;     // when Refused
    const char* reason = "";
    // The head has arrived and asks for "100 Continue" before its body is sent.
    bool expectsContinue = false;

    static RequestFrame Scan(std::string_view bytes);
};

}  // namespace qxs::http
