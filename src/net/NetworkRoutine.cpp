/*
 * Runs one GET or POST to the game server and keeps the outcome as a state and a body. Both entry
 * points go through Send, which builds the address, announces the call, waits for the exchange and
 * stores the result. The caller waits for that routine and then reads the answer with TryGetData.
 */
#include "net/NetworkRoutine.h"

#include <utility>

#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "net/HttpExchange.h"
#include "net/RequestLog.h"
#include "ui/EventHandler.h"

namespace qx {

std::shared_ptr<NetworkRoutine> NetworkRoutine::Create(const engine::Object* mono, std::string api,
                                                       std::string parameter, std::string content) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<NetworkRoutine> request(new NetworkRoutine());
    request->_mono = mono;
    request->api = std::move(api);
    request->parameter = std::move(parameter);
    request->content = std::move(content);
    return request;
}

engine::Routine NetworkRoutine::Get_json() {
    return Send(false);
}

engine::Routine NetworkRoutine::Post_json() {
    return Send(true);
}

bool NetworkRoutine::TryGetData(std::string& data) const {
    // The text is copied even when the result is false, so callers must test the result before
    // using `data`.
    data = _receiveData;
    return _state == STATE_DONE && !_receiveData.empty();
}

std::string NetworkRoutine::Address() const {
    // Base and path are stored scrambled each on their own, so each is
    // descrambled on its own.
    return GameConstant::API_COMMON() + DataProcesser::StartSomething(api) + parameter;
}

engine::Routine NetworkRoutine::Send(bool post) {
    if (_state == STATE_RUNNING) co_return;
    auto self = shared_from_this();  // the request outlives a replaced owner field
    _state = STATE_RUNNING;

    platform::HttpRequest request;
    request.url = Address();
    if (post) {
        request.method = "POST";
        request.body = content;
        request.contentType = "application/json";
    }
    EventHandler::Get().onAPICall.Raise(DataProcesser::StartSomething(api));

    auto exchange = std::make_shared<HttpExchange>();
    co_await SendAndWait(std::move(request), exchange);

    const auto& response = exchange->response;
    _state = static_cast<int>(response.result);
    if (response.result == platform::HttpResult::Success) {
        _receiveData = response.body;
    } else {
        // _receiveData keeps the body of an earlier success here; the state is what stops
        // TryGetData from reporting it as the new answer.
        RequestLog::SendError(Address(), response.error);
        EventHandler::Get().onNetworkError.Raise("", 0, nullptr);
    }
}

}  // namespace qx
