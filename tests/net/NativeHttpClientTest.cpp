// The cpp-httplib client against a small server on loopback: answers, error
// statuses, refused connections, and completions on the polling thread only.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "platform/http/native/NativeHttpClient.h"

namespace platform {
namespace {

class NativeHttpClientTest : public ::testing::Test {
  protected:
    NativeHttpClientTest() {
        server.Get("/v1/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server.Post("/v1/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        // Bound sockets already listen: connections wait in the backlog until
        // the accept loop runs.
        listening = std::thread([this] { server.listen_after_bind(); });
    }
    ~NativeHttpClientTest() override {
        // stop() is ignored until the accept loop runs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        server.stop();
        listening.join();
    }

    // Sends and polls until the completion has run (bounded by a generous deadline).
    HttpResponse SendAndPoll(HttpRequest request) {
        bool done = false;
        HttpResponse answer;
        std::thread::id completedOn;
        client.Send(std::move(request), [&](HttpResponse response) {
            answer = std::move(response);
            completedOn = std::this_thread::get_id();
            done = true;
        });
        EXPECT_FALSE(done);  // never from inside Send
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            std::this_thread::yield();
        }
        EXPECT_TRUE(done) << "no completion";
        EXPECT_EQ(completedOn, std::this_thread::get_id());
        return answer;
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    int port = 0;
    std::thread listening;
    NativeHttpClient client{2};
};

TEST_F(NativeHttpClientTest, GetAndPostSucceed) {
    HttpRequest get;
    get.url = Url("/v1/ok?userId=a");
    auto answer = SendAndPoll(get);
    EXPECT_EQ(answer.result, HttpResult::Success);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "hello");

    HttpRequest post;
    post.method = "POST";
    post.url = Url("/v1/echo");
    post.body = "{\"닉네임\":1}";
    post.contentType = "application/json";
    answer = SendAndPoll(post);
    EXPECT_EQ(answer.result, HttpResult::Success);
    EXPECT_EQ(answer.body, "application/json|{\"닉네임\":1}");
}

TEST_F(NativeHttpClientTest, ErrorStatusIsAProtocolErrorWithoutBody) {
    HttpRequest get;
    get.url = Url("/v1/missing");
    auto answer = SendAndPoll(get);
    EXPECT_EQ(answer.result, HttpResult::ProtocolError);
    EXPECT_EQ(answer.status, 404);
    EXPECT_TRUE(answer.body.empty());
}

TEST_F(NativeHttpClientTest, UnreachableAddressesAreConnectionErrors) {
    // Nothing listens on port 1 of the loopback.
    for (const std::string& url : {std::string("http://127.0.0.1:1/v1/ok"), std::string("nonsense"),
                                   std::string("http:///v1/ok")}) {
        HttpRequest get;
        get.url = url;
        auto answer = SendAndPoll(get);
        EXPECT_EQ(answer.result, HttpResult::ConnectionError) << url;
        EXPECT_FALSE(answer.error.empty()) << url;
    }
}

}  // namespace
}  // namespace platform
