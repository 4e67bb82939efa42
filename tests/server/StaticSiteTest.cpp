// The web client's files: the precompressed copy the request accepts, content types, cache
// headers and revalidation, and nothing outside the folder.
#include "http/StaticSite.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ServerProcess.h"

namespace qxs::http {
namespace {

// The first header whose name matches exactly, letter case included. A missing header gives an
// empty string, so an expected "" in the tests below means absent or empty.
std::string Header(const StaticSite::Answer& answer, const std::string& name) {
    for (const auto& [key, value] : answer.headers)
        if (key == name) return value;
    return "";
}

// Builds a small site in a temporary folder for each test. Each copy of the script holds the name
// of its own encoding instead of really compressed data, so the body alone tells which file was
// served.
class StaticSiteTest : public ::testing::Test {
  protected:
    StaticSiteTest() : site((folder.path() / "site").string()) {
        Write("index.html", "<!doctype html>");
        Write("qx-client.0123abcd.js", "plain");
        Write("qx-client.0123abcd.js.br", "brotli");
        Write("qx-client.0123abcd.js.gz", "gzip");
        Write("fonts/Face.woff2", "face");
        Write(".secret", "hidden");
    }
    // The name is relative to the site folder and may climb out of it with "..". The temporary
    // stream closes at the end of the statement, so the text is on disk before a request reads it.
    void Write(const std::string& name, const std::string& text) {
        const auto path = folder.path() / "site" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Sends no validators, so the answer is never a 304 for a matching tag or date.
    StaticSite::Answer Get(const std::string& path, const std::string& accept = "") {
        return site.Serve({path, accept, "", ""});
    }

    // Must stay declared before site: members are built in this order, and site takes its path
    // from folder.
    qxs::testing::TempFolder folder;
    StaticSite site;
};

TEST_F(StaticSiteTest, ServesTheVariantTheRequestAccepts) {
    struct Case {
        const char* acceptEncoding;
        const char* body;
        const char* encoding;
    };
    // Brotli wins where both are accepted. A q of 0 excludes a coding: "br;q=0, gzip;q=0.5" leaves
    // gzip, and "*;q=0" leaves only the plain file.
    const Case cases[] = {
        {"gzip, deflate, br", "brotli", "br"},
        {"gzip", "gzip", "gzip"},
        {"br;q=0, gzip;q=0.5", "gzip", "gzip"},
        {"BR", "brotli", "br"},
        {"*", "brotli", "br"},
        {"*;q=0", "plain", ""},
        {"deflate", "plain", ""},
        {"", "plain", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.acceptEncoding);
        const auto answer = Get("/qx-client.0123abcd.js", c.acceptEncoding);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, c.body);
        EXPECT_EQ(Header(answer, "Content-Encoding"), c.encoding);
        // Expected on the plain answer too, or a cache could hand that copy to clients that asked
        // differently.
        EXPECT_EQ(Header(answer, "Vary"), "Accept-Encoding");
        // The type is that of the script, not of the .br or .gz file that was read.
        EXPECT_EQ(answer.contentType, "text/javascript; charset=utf-8");
    }
    // Each variant has a tag of its own, so a cache never mixes them.
    EXPECT_NE(Header(Get("/qx-client.0123abcd.js", "br"), "ETag"),
              Header(Get("/qx-client.0123abcd.js", "gzip"), "ETag"));
}

TEST_F(StaticSiteTest, HashedNamesAreCachedForAYearThePageIsRevalidated) {
    const auto page = Get("/");
    EXPECT_EQ(page.body, "<!doctype html>");
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    EXPECT_EQ(Header(page, "Cache-Control"), "no-cache");
    // The page has no compressed copies, so nothing about it varies.
    EXPECT_EQ(Header(page, "Vary"), "");
    // The name changes with the content, so the copy can be kept for 365 * 86400 = 31536000
    // seconds. Face.woff2 has no hash in its name and must be revalidated.
    EXPECT_EQ(Header(Get("/qx-client.0123abcd.js"), "Cache-Control"),
              "public, max-age=31536000, immutable");
    EXPECT_EQ(Header(Get("/fonts/Face.woff2"), "Cache-Control"), "no-cache");
    EXPECT_EQ(Get("/fonts/Face.woff2").contentType, "font/woff2");

    const std::string etag = Header(page, "ETag");
    const std::string modified = Header(page, "Last-Modified");
    ASSERT_FALSE(etag.empty());
    struct Case {
        std::string ifNoneMatch, ifModifiedSince;
        int status;
    };
    // A tag matches anywhere in the list and with the weak prefix W/. A date counts only without a
    // tag: 100 seconds after the epoch is older than the file, and an unreadable date is ignored,
    // so both get the full answer.
    const Case cases[] = {
        {etag, "", 304},
        {"\"other\", W/" + etag, "", 304},
        {"\"other\"", modified, 200},  // the tag decides when there is one
        {"", modified, 304},
        {"", site::HttpDate(100), 200},
        {"", "yesterday", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ifNoneMatch + " / " + c.ifModifiedSince);
        // The validators came from "/", so this also requires "/index.html" to give the same tag
        // and date.
        const auto answer = site.Serve({"/index.html", "", c.ifNoneMatch, c.ifModifiedSince});
        EXPECT_EQ(answer.status, c.status);
        if (c.status == 304) {
            EXPECT_TRUE(answer.body.empty());
            EXPECT_EQ(Header(answer, "ETag"), etag);
        }
    }
}

// Through the running server, whose connection loop hands each request whole to
// httplib: a precompressed copy reaches the client byte for byte.
TEST_F(StaticSiteTest, TheRunningServerSendsThePrecompressedCopy) {
    qxs::testing::ServerProcess server(folder.path());
    server.extraOptions = {"--static", (folder.path() / "site").string()};
    server.Start();
    auto client = server.Client();
    // Otherwise httplib would try to decode bodies that are only the words "brotli" and "gzip".
    client.set_decompress(false);
    for (const auto& [accept, body] : {std::pair<std::string, std::string>{"br", "brotli"},
                                       {"gzip", "gzip"}, {"identity", "plain"}}) {
        SCOPED_TRACE(accept);
        auto answer = client.Get("/qx-client.0123abcd.js", {{"Accept-Encoding", accept}});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->body, body);
    }
}

TEST_F(StaticSiteTest, NothingOutsideTheFolderOrHidden) {
    // The file has to exist, or the climbing paths would get 404 merely because nothing is there.
    Write("../outside.txt", "outside");  // beside the site folder
    for (const char* path : {"/../outside.txt", "/fonts/../../outside.txt", "/.secret", "//index.html",
                             "/fonts/", "/fonts", "/missing.js", "index.html", "/fonts\\Face.woff2"})
        EXPECT_EQ(Get(path).status, 404) << path;
}

TEST(StaticSiteParts, ContentTypesHashedNamesAndDates) {
    EXPECT_EQ(site::ContentTypeOf("/a/qx-client.1234abcd.wasm"), "application/wasm");
    EXPECT_EQ(site::ContentTypeOf("/assets-first.1234abcd.pack"), "application/octet-stream");
    // The dot belongs to the folder, so the name has no extension.
    EXPECT_EQ(site::ContentTypeOf("/v.1/noextension"), "application/octet-stream");
    // Ten hex digits count as a hash here and eight do in the site's script, while four do not.
    EXPECT_TRUE(site::IsContentHashed("/fonts/NanumGothic.0123456789.woff2"));
    EXPECT_FALSE(site::IsContentHashed("/loader.js"));
    EXPECT_FALSE(site::IsContentHashed("/qx-client.1234.js"));     // too short
    EXPECT_FALSE(site::IsContentHashed("/qx-client.12345xyz.js"));  // not hex
    EXPECT_EQ(site::HttpDate(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(site::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
}

}  // namespace
}  // namespace qxs::http
