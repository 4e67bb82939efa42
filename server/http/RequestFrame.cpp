/*
 * Decides from the bytes received so far whether a whole HTTP request is there or must be refused,
 * and with which status. Scan finds the end of the head and hands each header to Note, which
 * gathers what concerns the body in a Framing; the verdict follows once all headers are read, so
 * their order does not matter. Scan remembers nothing, so each call needs the bytes from the start
 * of the request.
 */
#include "http/RequestFrame.h"

#include <charconv>

namespace qxs::http {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

RequestFrame Refuse(int status, const char* reason) {
    RequestFrame frame;
    frame.state = RequestFrame::State::Refused;
    frame.status = status;
    frame.reason = reason;
    return frame;
}

// Only `a` is lowered, so `b` must be given in lower case: "Content-Length" matches
// "content-length", but a capital in `b` would never match.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? char(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

struct Framing {
    int contentLengths = 0;
    size_t contentLength = 0;
    bool badLength = false;
    bool transferEncoding = false;
    bool contentEncoding = false;
    bool expectsContinue = false;
};

void Note(Framing& framing, std::string_view name, std::string_view value) {
    if (SameName(name, "content-length")) {
        // Counted, not just flagged, so that a repeated header can be refused even when both
        // values agree.
        ++framing.contentLengths;
        auto [end, ec] =
            std::from_chars(value.data(), value.data() + value.size(), framing.contentLength);
        // Catches a sign, as in "-1" or "+5", a list such as "12, 12", which stops at the comma,
        // and a number too large for size_t.
        if (value.empty() || ec != std::errc() || end != value.data() + value.size())
            framing.badLength = true;
    } else if (SameName(name, "transfer-encoding")) {
        framing.transferEncoding = true;
    } else if (SameName(name, "content-encoding")) {
        if (!SameName(value, "identity")) framing.contentEncoding = true;
    } else if (SameName(name, "expect")) {
        framing.expectsContinue = SameName(value, "100-continue");
    }
}

}  // namespace

RequestFrame RequestFrame::Scan(std::string_view bytes) {
    const size_t headEnd = bytes.find(kHeadEnd);
    if (headEnd == std::string_view::npos) {
        // Without this bound a head that never ends would be waited for indefinitely.
        if (bytes.size() > kMaxHeadBytes) return Refuse(431, "the request head is too large");
        return {};
    }
    if (headEnd + kHeadEnd.size() > kMaxHeadBytes)
        return Refuse(431, "the request head is too large");

    // Keeps the line break of the last header, so every line in `head` ends in one and the
    // searches below always find it. A request without headers leaves `head` empty and skips the
    // loop.
    std::string_view head = bytes.substr(0, headEnd + 2);
    const size_t requestLineEnd = head.find("\r\n");
    head.remove_prefix(requestLineEnd + 2);
    Framing framing;
    size_t headers = 0;
    while (!head.empty()) {
        const size_t lineEnd = head.find("\r\n");
        const std::string_view line = head.substr(0, lineEnd);
        head.remove_prefix(lineEnd + 2);
        if (++headers > kMaxHeaderCount) return Refuse(431, "too many headers");
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) return Refuse(400, "malformed header");
        Note(framing, line.substr(0, colon), Trim(line.substr(colon + 1)));
    }

    if (framing.transferEncoding && framing.contentLengths > 0)
        return Refuse(400, "both Content-Length and Transfer-Encoding");
    if (framing.transferEncoding) return Refuse(411, "a body needs a Content-Length");
    if (framing.contentLengths > 1) return Refuse(400, "Content-Length is repeated");
    if (framing.badLength) return Refuse(400, "Content-Length is not a number");
    if (framing.contentEncoding) return Refuse(415, "encoded bodies are not accepted");
    // Also keeps the sum for frame.length from wrapping on a huge Content-Length.
    if (framing.contentLength > kMaxBodyBytes) return Refuse(413, "the body is too large");

    RequestFrame frame;
    // With headEnd at 96 and a Content-Length of 20 the request is 96 + 4 + 20 = 120 bytes long;
    // without that header the body counts as 0.
    frame.length = headEnd + kHeadEnd.size() + framing.contentLength;
    frame.expectsContinue = framing.expectsContinue;
    // There may be more bytes than this request needs, and length tells where it stops. It is set
    // even while the body is still arriving.
    if (bytes.size() >= frame.length) frame.state = State::Complete;
    return frame;
}

}  // namespace qxs::http
