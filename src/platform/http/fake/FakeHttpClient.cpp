/*
 * Plays a web server inside the process. Send records each request in `sent` and queues it with
 * its completion; Poll takes the queue and gets each answer from the matching route's handler.
 * Answer and Fail are shorthands that register such handlers through On. Routes are matched during
 * Poll, so one added after Send, while the request is still pending, can answer it.
 */
#include "platform/http/fake/FakeHttpClient.h"

#include <utility>

namespace platform {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string UrlDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Decodes only a "%" followed by two hex digits: "%41" gives 4 * 16 + 1 = 65, the letter
        // "A". A cut-off "%4" or an invalid "%zz" stays as it is.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

}  // namespace

void FakeHttpClient::On(const std::string& method, const std::string& path, Handler handler) {
    routes_.push_back({method, path, std::move(handler)});
}

void FakeHttpClient::Answer(const std::string& method, const std::string& path, std::string body) {
    On(method, path, [body = std::move(body)](const HttpRequest&) { return Ok(body); });
}

void FakeHttpClient::Fail(const std::string& method, const std::string& path, HttpResult result,
                          int status) {
    On(method, path, [result, status](const HttpRequest&) {
        HttpResponse response;
        response.result = result;
        response.status = status;
        response.error = result == HttpResult::ProtocolError ? "HTTP/1.1 " + std::to_string(status)
                                                             : "Cannot connect to destination host";
        return response;
    });
}

void FakeHttpClient::Send(HttpRequest request, Completion done) {
    sent.push_back(request);
    pending_.push_back({std::move(request), std::move(done)});
}

void FakeHttpClient::Poll() {
    if (hold) return;
    // Taking the whole queue first lets a completion send again without disturbing this loop; the
    // new request is answered by a later Poll.
    auto ready = std::exchange(pending_, {});
    for (auto& item : ready) item.done(Respond(item.request));
}

int FakeHttpClient::CountSent(const std::string& path) const {
    int count = 0;
    for (const auto& request : sent) count += PathOf(request.url) == path ? 1 : 0;
    return count;
}

HttpResponse FakeHttpClient::Respond(const HttpRequest& request) const {
    const std::string path = PathOf(request.url);
    // Walks backwards so that the newest of several matching routes is found first.
    for (auto route = routes_.rbegin(); route != routes_.rend(); ++route) {
        if (route->method == request.method && route->path == path) return route->handler(request);
    }
    HttpResponse missing;
    missing.result = HttpResult::ProtocolError;
    missing.status = 404;
    missing.error = "HTTP/1.1 404 Not Found";
    return missing;
}

std::string FakeHttpClient::PathOf(const std::string& url) {
    std::size_t start = 0;
    if (auto scheme = url.find("://"); scheme != std::string::npos) {
        start = url.find('/', scheme + 3);
        if (start == std::string::npos) return "";
        ++start;
    }
    // Without a "?" the length is computed from npos and still exceeds what is left, so substr
    // returns the whole rest.
    return url.substr(start, url.find('?', start) - start);
}

std::string FakeHttpClient::QueryValue(const std::string& url, const std::string& key) {
    auto query = url.find('?');
    if (query == std::string::npos) return "";
    std::size_t pos = query + 1;
    while (pos <= url.size()) {
        auto end = url.find('&', pos);
        if (end == std::string::npos) end = url.size();
        // The raw text is split at "&" and "=" before decoding, so an encoded "%26" inside a value
        // does not end it. For "?a=1&b=x%26y", the key "b" gives "x&y". The first matching pair
        // wins, and a pair without "=" is passed over.
        const std::string pair = url.substr(pos, end - pos);
        const auto equals = pair.find('=');
        if (equals != std::string::npos && UrlDecode(pair.substr(0, equals)) == key) {
            return UrlDecode(pair.substr(equals + 1));
        }
        pos = end + 1;
    }
    return "";
}

HttpResponse FakeHttpClient::Ok(std::string body) {
    HttpResponse response;
    response.result = HttpResult::Success;
    response.status = 200;
    response.body = std::move(body);
    return response;
}

}  // namespace platform
