#pragma once

#include <memory>
#include <string>

#include "core/Object.h"
#include "routine/Routine.h"

namespace qx {

// One request to the game server and its last answer. The owner keeps the
// object of each operation so that callers read the answer after waiting.
// Objects live in shared pointers: a running request keeps its object alive.
class NetworkRoutine : public std::enable_shared_from_this<NetworkRoutine> {
  public:
    // Request states; the values follow the platform's request result codes.
    static constexpr int STATE_DONE = 1;  // also the state of a new object
    static constexpr int STATE_RUNNING = 0;
    static constexpr int STATE_CONNECTION_ERROR = 2;
    static constexpr int STATE_PROTOCOL_ERROR = 3;
    static constexpr int STATE_DATA_PROCESSING_ERROR = 4;
    static constexpr int STATE_FINISHED = 5;  // ended by the owner

    // `api` is the endpoint path as stored (scrambled); `parameter` the query
    // in the clear, beginning with "?" (may be empty); `content` the JSON body.
    static std::shared_ptr<NetworkRoutine> Create(const engine::Object* mono, std::string api,
                                                  std::string parameter = "",
                                                  std::string content = "");

    // Routines that wait for the answer. A second start while the object's
    // request runs ends at once and sends nothing.
    engine::Routine Get_json();
    engine::Routine Post_json();

    // The last answer; true exactly when the latest request succeeded with a
    // non-empty body.
    bool TryGetData(std::string& data) const;
    void SetFinish() { _state = STATE_FINISHED; }

    int state() const { return _state; }
    const std::string& receiveData() const { return _receiveData; }
    bool IsRunning() const { return _state == STATE_RUNNING; }
    // The clear address: base address, endpoint path, query.
    std::string Address() const;

    std::string api;
    std::string parameter;
    std::string content;
    const engine::Object* _mono = nullptr;

  private:
    NetworkRoutine() = default;
    engine::Routine Send(bool post);

    int _state = STATE_DONE;
    std::string _receiveData;
};

}  // namespace qx
