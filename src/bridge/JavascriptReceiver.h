#pragma once

#include <string>
#include <vector>

#include "core/Component.h"
#include "routine/Routine.h"

namespace qx {

// The mission results the partner shop's page sends. A message is one text of
// fields separated by ","; its last field is the status ("200": success). Each
// waits until the cross-scene canvas is ready, so results that arrive during
// start-up are shown, in order, as soon as it is. A message with fewer fields
// than its kind has is refused.
class JavascriptReceiver : public engine::Component {
  public:
    static constexpr int kResultFields = 4;  // type, title, description, code
    static constexpr int kInviteFields = 5;  // type, shareType, inviter, invitee, code

    void OnReceive_missionResult(const std::string& message);
    void OnReceive_missionResult_invite(const std::string& message);
    // A message named by its operation, as the platform delivers it.
    void Receive(const std::string& operation, const std::string& message);

    static std::vector<std::string> Fields(const std::string& message);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline JavascriptReceiver* active_ = nullptr;

    engine::Routine DeliverResult(std::vector<std::string> fields);
    engine::Routine DeliverInvite(std::vector<std::string> fields);
};

}  // namespace qx
