#include <deque>
#include <utility>

#include "platform/http/HttpClient.h"

namespace platform {

namespace {

// Stands in until a real client is installed: every request fails, reported on
// the next poll like any other failure.
class MissingHttpClient : public HttpClient {
  public:
    void Send(HttpRequest, Completion done) override { failed_.push_back(std::move(done)); }
    void Poll() override {
        // The list is emptied before the loop because a completion may call Send; that request
        // then waits for the next poll instead of changing the container being walked.
        auto failed = std::exchange(failed_, {});
        for (auto& done : failed) {
            HttpResponse response;
            response.result = HttpResult::ConnectionError;
            response.error = "no HTTP client installed";
            done(std::move(response));
        }
    }

  private:
    std::deque<Completion> failed_;
};

std::unique_ptr<HttpClient>& slot() {
    // Created on first use, so it is ready even for a call made during static initialisation.
    static std::unique_ptr<HttpClient> installed;
    return installed;
}

}  // namespace

std::string HeaderValue(const HttpHeaders& headers, const std::string& name) {
    auto lower = [](std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return text;
    };
    const std::string wanted = lower(name);
    for (const auto& [key, value] : headers)
        if (lower(key) == wanted) return value;
    return "";
}

HttpClient& Http::client() {
    auto& installed = slot();
    if (!installed) installed = std::make_unique<MissingHttpClient>();
    return *installed;
}

void Http::Install(std::unique_ptr<HttpClient> client) {
    slot() = std::move(client);
}

void Http::ResetForTest() {
    slot().reset();
}

}  // namespace platform
