#pragma once

#include <httplib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qxs::http {

// The web client's files as a browser wants them: a precompressed copy (name.br, name.gz,
// made at build time) when the request accepts it, the file's own content type, and cache
// headers. Content-hashed names (name.0123456789.ext) never change and are cached for a
// year; every other file (the page) is revalidated by its ETag or modification time.
class StaticSite {
  public:
    struct Request {
        std::string path;  // decoded, from "/"
        std::string acceptEncoding;
        std::string ifNoneMatch;
        std::string ifModifiedSince;
    };
    struct Answer {
        int status = 404;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string contentType;
        std::string body;
    };

    explicit StaticSite(std::string folder) : folder_(std::move(folder)) {}

    Answer Serve(const Request& request) const;

    // Registers GET (and so HEAD) for every path the routes before it left; answers the
    // server's usual 404 envelope for a file that is not there. False when the folder is
    // missing.
    static bool Mount(httplib::Server& server, const std::string& folder);

  private:
    std::optional<std::string> FileOf(const std::string& path) const;

    std::string folder_;
};

// Parts kept apart for their tests.
namespace site {
// "br" or "gzip" when the Accept-Encoding value allows it (q above 0), in that preference.
bool Accepts(const std::string& acceptEncoding, const std::string& coding);
std::string ContentTypeOf(const std::string& path);
bool IsContentHashed(const std::string& path);
std::string HttpDate(int64_t unixSeconds);
std::optional<int64_t> ParseHttpDate(const std::string& text);
}  // namespace site

}  // namespace qxs::http
