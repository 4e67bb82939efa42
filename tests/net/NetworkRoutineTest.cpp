// The request object: states, the answer it keeps, what it sends and reports.
#include <gmock/gmock.h>

#include "NetFixture.h"
#include "core/Log.h"
#include "data/Scramble.h"
#include "net/NetworkRoutine.h"

namespace qx::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class NetworkRoutineTest : public NetTest {
  protected:
    // The path is handed over scrambled, as Create takes it, while the tests compare against clear
    // addresses. So a check on a sent URL or on an API call also proves that the request turned
    // the path back.
    std::shared_ptr<NetworkRoutine> MakeRequest(const std::string& path,
                                                const std::string& parameter = "",
                                                const std::string& content = "") {
        return NetworkRoutine::Create(sam, Scramble(path), parameter, content);
    }
};

TEST_F(NetworkRoutineTest, NewObjectHasNoData) {
    auto request = MakeRequest("v1/qx/game-info");
    std::string data = "untouched";
    EXPECT_FALSE(request->TryGetData(data));
    // A request that was never started already reads STATE_DONE. The state alone therefore does
    // not tell that an answer exists; TryGetData has to be asked.
    EXPECT_EQ(request->state(), NetworkRoutine::STATE_DONE);
    EXPECT_TRUE(http->sent.empty());
}

TEST_F(NetworkRoutineTest, GetSendsClearAddressAndKeepsTheAnswer) {
    http->Answer("GET", "v1/qx/user-info", "{\"resultData\":{}}");
    auto request = MakeRequest("v1/qx/user-info", "?userId=a%20b");
    Run(request->Get_json());

    ASSERT_EQ(http->sent.size(), 1u);
    EXPECT_EQ(http->sent[0].method, "GET");
    // The parameter is appended as it stands: "a%20b" stays "a%20b" and is not encoded again to
    // "a%2520b". Callers must pass text that is already escaped.
    EXPECT_EQ(http->sent[0].url, "http://game.test/v1/qx/user-info?userId=a%20b");
    // The API call event carries the bare path, without host or query.
    EXPECT_THAT(apiCalls, ElementsAre("v1/qx/user-info"));
    std::string data;
    EXPECT_TRUE(request->TryGetData(data));
    EXPECT_EQ(data, "{\"resultData\":{}}");
    EXPECT_TRUE(errors.empty());
}

TEST_F(NetworkRoutineTest, PostSendsTheBodyAsJson) {
    http->Answer("POST", "v1/qx/save-high-score", "ok");
    auto request = MakeRequest("v1/qx/save-high-score", "", "{\"qxLastScore\": 7}");
    Run(request->Post_json());

    ASSERT_EQ(http->sent.size(), 1u);
    EXPECT_EQ(http->sent[0].method, "POST");
    EXPECT_EQ(http->sent[0].contentType, "application/json");
    EXPECT_EQ(http->sent[0].body, "{\"qxLastScore\": 7}");
}

TEST_F(NetworkRoutineTest, FailureAfterSuccessHidesTheOldAnswer) {
    std::vector<std::string> logged;
    // The sink serves the whole process and this lambda writes into a local vector, so the
    // previous sink has to be kept and put back.
    auto previous = engine::Log::SetSink(
        [&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    http->Answer("GET", "v1/qx/mail", "first answer");
    auto request = MakeRequest("v1/qx/mail", "?userId=secret-id");
    Run(request->Get_json());

    http->Fail("GET", "v1/qx/mail", platform::HttpResult::ProtocolError, 500);
    Run(request->Get_json());
    // Restored before the first ASSERT, because a failing ASSERT leaves the function at once and
    // the sink would then point at a destroyed vector.
    engine::Log::SetSink(previous);

    std::string data;
    EXPECT_FALSE(request->TryGetData(data));
    EXPECT_EQ(request->state(), NetworkRoutine::STATE_PROTOCOL_ERROR);
    // The old text is still stored after the failure. It is the state that makes TryGetData refuse
    // it, so code that reads receiveData directly can see a stale answer.
    EXPECT_EQ(request->receiveData(), "first answer");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "");
    EXPECT_EQ(errors[0].type, 0);
    // An empty std::function converts to false: the request itself offers no retry with this
    // event.
    EXPECT_FALSE(errors[0].retry);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], HasSubstr("Error While Sending:http://game.test/v1/qx/mail / "));
    // The logged address stops before the query, which keeps the user id out of the log.
    EXPECT_THAT(logged[0], Not(HasSubstr("secret-id")));
}

TEST_F(NetworkRoutineTest, FailureKindsBecomeStates) {
    struct Case {
        platform::HttpResult result;
        int state;
    };
    // The states are written as plain numbers, so renumbering the constants fails here. For
    // example, ProtocolError must stay 3.
    for (auto [result, state] : {Case{platform::HttpResult::ConnectionError, 2},
                                 Case{platform::HttpResult::ProtocolError, 3},
                                 Case{platform::HttpResult::DataProcessingError, 4}}) {
        http->Fail("GET", "v1/qx/schedule", result, 404);
        auto request = MakeRequest("v1/qx/schedule");
        Run(request->Get_json());
        EXPECT_EQ(request->state(), state);
    }
    // The list is not cleared between the rounds: three failed requests with one event each make
    // 3.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(NetworkRoutineTest, EmptyBodyCountsAsNoData) {
    http->Answer("GET", "v1/qx/schedule", "");
    auto request = MakeRequest("v1/qx/schedule");
    Run(request->Get_json());
    std::string data;
    EXPECT_FALSE(request->TryGetData(data));
    // The transfer succeeded, so the state is the same as after a full answer; only TryGetData
    // shows that there is nothing to read.
    EXPECT_EQ(request->state(), NetworkRoutine::STATE_DONE);
}

TEST_F(NetworkRoutineTest, SecondStartWhileRunningSendsNothing) {
    http->Answer("GET", "v1/qx/schedule", "answer");
    // While hold is set the fake server does not answer, which leaves the first routine suspended
    // in the middle of its request.
    http->hold = true;
    auto request = MakeRequest("v1/qx/schedule");
    auto first = engine::StartRoutine(nullptr, request->Get_json());
    Step();
    EXPECT_TRUE(request->IsRunning());

    auto second = engine::StartRoutine(nullptr, request->Get_json());
    // The second routine has ended before any Step, so it gave up at its start instead of waiting
    // for the first one.
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(http->sent.size(), 1u);
    std::string data;
    EXPECT_FALSE(request->TryGetData(data));

    http->hold = false;
    Step();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(request->TryGetData(data));
}

TEST_F(NetworkRoutineTest, SetFinishEndsReadability) {
    http->Answer("GET", "v1/qx/schedule", "answer");
    auto request = MakeRequest("v1/qx/schedule");
    Run(request->Get_json());
    request->SetFinish();
    std::string data;
    EXPECT_FALSE(request->TryGetData(data));
    EXPECT_EQ(request->state(), NetworkRoutine::STATE_FINISHED);
}

TEST_F(NetworkRoutineTest, RequestOutlivesTheFieldThatHeldIt) {
    http->Answer("GET", "v1/qx/schedule", "answer");
    http->hold = true;
    auto request = MakeRequest("v1/qx/schedule");
    // A weak pointer watches the request without keeping it alive. After the reset below, the
    // running routine is what still owns it.
    std::weak_ptr<NetworkRoutine> watch = request;
    auto running = engine::StartRoutine(nullptr, request->Get_json());
    request.reset();  // an operation called again replaces its field
    EXPECT_FALSE(watch.expired());
    http->hold = false;
    Step();
    EXPECT_FALSE(running.IsRunning());
    // The handle still exists here, yet the request is gone: the end of the routine releases it,
    // not the end of the handle.
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace qx::testing
