/*
 * Serves a folder of web files over GET, with precompressed copies and conditional requests. Mount
 * registers one catch-all handler that passes the path and three request headers to Serve and
 * copies the answer into the response. Serve maps the path to a file through FileOf, picks a copy
 * the client accepts, builds the validators from that copy's size and time, and reads the body
 * only when a 304 will not do. Files are examined afresh on each request, with nothing cached in
 * memory.
 */
#include "http/StaticSite.h"

#include <sys/stat.h>

#include <cctype>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace qxs::http {
namespace {

constexpr const char* kForever = "public, max-age=31536000, immutable";
// Despite its name, no-cache lets a browser store the file but makes it ask again before each use.
constexpr const char* kRevalidate = "no-cache";

struct Variant {
    const char* coding;
    const char* suffix;
};
// In the order of preference: brotli is the smaller.
constexpr Variant kVariants[] = {{"br", ".br"}, {"gzip", ".gz"}};

// The nanoseconds let the ETag tell apart two writes within one second, even at equal size.
struct FileStat {
    int64_t size = 0;
    int64_t mtimeSeconds = 0;
    int64_t mtimeNanos = 0;
};

// stat follows symbolic links, so a link to a regular file counts; folders and missing paths give
// nullopt.
std::optional<FileStat> StatRegular(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileStat{st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Without this return, blank text would pass npos to substr, which throws.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values, which a plain char above 127 can be.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Blank parts are dropped: "br, ,gzip" gives "br" and "gzip".
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (auto trimmed = Trim(part); !trimmed.empty()) parts.push_back(trimmed);
    return parts;
}

bool MatchesETag(const std::string& ifNoneMatch, const std::string& etag) {
    for (auto tag : SplitList(ifNoneMatch)) {
        if (tag == "*") return true;
        // If-None-Match uses weak comparison, so the W/ mark, which a proxy may add, does not
        // count.
        if (tag.rfind("W/", 0) == 0) tag = tag.substr(2);
        if (tag == etag) return true;
    }
    return false;
}

std::string Hex(int64_t value) {
    std::ostringstream out;
    out << std::hex << value;
    return out.str();
}

// An empty file gives an empty string; nullopt means that it could not be opened.
std::optional<std::string> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

namespace site {

// An entry naming the coding decides at once, wherever a "*" stands: "*, br;q=0" refuses br but
// allows gzip. An empty header allows neither. `coding` must be lower case, since only the
// header's names are lowered.
bool Accepts(const std::string& acceptEncoding, const std::string& coding) {
    bool any = false;
    for (const auto& part : SplitList(acceptEncoding)) {
        const auto semicolon = part.find(';');
        const std::string name = Lower(Trim(part.substr(0, semicolon)));
        double q = 1;
        if (semicolon != std::string::npos) {
            const std::string parameter = Trim(part.substr(semicolon + 1));
            // "q=" without a number fails the size test and keeps the default of 1.
            if (parameter.size() > 2 && Lower(parameter.substr(0, 2)) == "q=")
                q = std::strtod(parameter.c_str() + 2, nullptr);
        }
        if (name == coding) return q > 0;
        if (name == "*") any = q > 0;
    }
    return any;
}

std::string ContentTypeOf(const std::string& path) {
    static const std::pair<const char*, const char*> kTypes[] = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".wasm", "application/wasm"},
        {".woff2", "font/woff2"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".txt", "text/plain; charset=utf-8"},
    };
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    // The dot must follow the last slash, or a folder such as "v1.2/readme" would lend its dot to
    // a file without an extension.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        const std::string extension = Lower(path.substr(dot));
        for (const auto& [suffix, type] : kTypes)
            if (extension == suffix) return type;
    }
    return "application/octet-stream";
}

// name.<at least 8 hex digits>.ext
bool IsContentHashed(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    const auto last = name.rfind('.');
    // A leading dot as the only one is refused here, which also keeps `last - 1` below from
    // wrapping around.
    if (last == std::string::npos || last == 0) return false;
    const auto before = name.rfind('.', last - 1);
    if (before == std::string::npos) return false;
    // In "app.0123abcd.js" the dots are at 3 and 12, so this takes 8 characters from 4.
    // "app.min.js" yields "min", too short to be a hash.
    const std::string hash = name.substr(before + 1, last - before - 1);
    if (hash.size() < 8) return false;
    for (char c : hash)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string HttpDate(int64_t unixSeconds) {
    const std::time_t t = unixSeconds;
    std::tm tm {};
    gmtime_r(&t, &tm);
    char text[64];
    // Day and month names follow the C locale, which is English unless the process calls
    // setlocale.
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return text;
}

// Accepts only the form that HttpDate writes, with nothing after it. An absent header arrives as
// empty text and gives nullopt, so Serve then sends the file in full.
std::optional<int64_t> ParseHttpDate(const std::string& text) {
    std::tm tm {};
    const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &tm);
    if (!end || *end != '\0') return std::nullopt;
    // timegm reads the fields as UTC; mktime would shift them by the server's time zone.
    return static_cast<int64_t>(timegm(&tm));
}

}  // namespace site

// Only plain names below the folder: no "..", no hidden files, no empty segments.
std::optional<std::string> StaticSite::FileOf(const std::string& path) const {
    if (path.empty() || path[0] != '/') return std::nullopt;
    std::string relative = path == "/" ? "index.html" : path.substr(1);
    // A NUL would end the name early in stat's C string, so the file opened would not be the one
    // checked.
    if (relative.find('\\') != std::string::npos || relative.find('\0') != std::string::npos)
        return std::nullopt;
    std::stringstream in(relative);
    std::string segment;
    size_t segments = 0;
    while (std::getline(in, segment, '/')) {
        // The leading dot covers ".", ".." and hidden names in one test; "/a//b" fails on its
        // empty segment.
        if (segment.empty() || segment[0] == '.') return std::nullopt;
        ++segments;
    }
    // getline yields no empty segment after a final slash, so "a/" passes the loop and must be
    // caught here.
    if (segments == 0 || relative.back() == '/') return std::nullopt;
    return folder_ + "/" + relative;
}

StaticSite::Answer StaticSite::Serve(const Request& request) const {
    Answer answer;
    const auto file = FileOf(request.path);
    // The plain file must exist even when only a compressed copy would be sent. The untouched
    // answer is a 404.
    if (!file || !StatRegular(*file)) return answer;
    std::string chosen = *file;
    std::string coding;
    bool hasVariants = false;
    for (const auto& variant : kVariants) {
        if (!StatRegular(*file + variant.suffix)) continue;
        // Set even when the client accepts no copy: Vary must accompany the plain file too, or a
        // shared cache could give one client's coding to another.
        hasVariants = true;
        // The first accepted variant wins, whatever the q values: "gzip, br;q=0.1" still gets br.
        if (coding.empty() && site::Accepts(request.acceptEncoding, variant.coding)) {
            chosen = *file + variant.suffix;
            coding = variant.coding;
        }
    }
    // The validators must describe the bytes sent, so the chosen copy is examined, and may have
    // vanished since the loop.
    const auto stat = StatRegular(chosen);
    if (!stat) return answer;
    // The coding keeps the tags of the copies distinct. A br copy of 4096 bytes, modified at
    // 1700000000 seconds and 0 nanoseconds, gets "1000-6553f100.0-br".
    const std::string etag = "\"" + Hex(stat->size) + "-" + Hex(stat->mtimeSeconds) + "." +
                             Hex(stat->mtimeNanos) + (coding.empty() ? "" : "-" + coding) + "\"";
    answer.headers = {{"ETag", etag},
                      {"Last-Modified", site::HttpDate(stat->mtimeSeconds)},
                      {"Cache-Control", site::IsContentHashed(*file) ? kForever : kRevalidate}};
    if (hasVariants) answer.headers.emplace_back("Vary", "Accept-Encoding");
    // Typed by the original name, since ".br" or ".gz" would fall to octet-stream.
    answer.contentType = site::ContentTypeOf(*file);

    bool unchanged = false;
    // When If-None-Match is present it alone decides: a mismatch sends the file even if the date
    // would have matched.
    if (!request.ifNoneMatch.empty()) {
        unchanged = MatchesETag(request.ifNoneMatch, etag);
    } else if (auto since = site::ParseHttpDate(request.ifModifiedSince)) {
        // Last-Modified has whole seconds, so equality means unchanged.
        unchanged = stat->mtimeSeconds <= *since;
    }
    if (unchanged) {
        answer.status = 304;
        return answer;
    }
    auto body = ReadAll(chosen);
    // A fresh answer drops the headers set so far, so the 404 carries no caching rules or ETag.
    if (!body) return Answer{};
    if (!coding.empty()) answer.headers.emplace_back("Content-Encoding", coding);
    answer.status = 200;
    answer.body = std::move(*body);
    return answer;
}

bool StaticSite::Mount(httplib::Server& server, const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // The handler holds a share of the site, which keeps it alive as long as the server keeps the
    // route.
    auto site = std::make_shared<StaticSite>(folder);
    server.Get(R"(/.*)", [site](const httplib::Request& req, httplib::Response& res) {
        Answer answer = site->Serve({req.path, req.get_header_value("Accept-Encoding"),
                                     req.get_header_value("If-None-Match"),
                                     req.get_header_value("If-Modified-Since")});
        res.status = answer.status;
        for (const auto& [name, value] : answer.headers) res.set_header(name.c_str(), value);
        if (answer.status != 200) return;  // 404 gets the server's envelope
        const bool encoded = res.has_header("Content-Encoding");
        if (!encoded) {
            res.set_content(std::move(answer.body), answer.contentType.c_str());
            return;
        }
        // A body of known length goes out as it is; httplib would compress set_content's
        // text types a second time.
        auto body = std::make_shared<std::string>(std::move(answer.body));
        // httplib asks for pieces by offset and length until the declared size is sent.
        res.set_content_provider(body->size(), answer.contentType.c_str(),
                                 [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                     sink.write(body->data() + offset, length);
                                     return true;
                                 });
    });
    return true;
}

}  // namespace qxs::http
