#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The web page that embeds the game, when there is one (the partner shop). The
// game asks it to run a mission with Call; the page answers with messages that
// name the game's receiver operation. Without an embedding page (the desktop,
// or the game opened on its own) calls do nothing and no message arrives.
class HostPage {
  public:
    using Receiver = std::function<void(const std::string& operation, const std::string& message)>;

    virtual ~HostPage() = default;
    // Asks the page to run `function` with `arguments`.
    virtual void Call(const std::string& function, const std::vector<std::string>& arguments) {
        (void)function, (void)arguments;
    }
    // Only messages from the embedding page at this origin ("https://shop.example.com")
    // are delivered; until it is set, none are.
    virtual void SetAllowedOrigin(const std::string& origin) { (void)origin; }

    void SetReceiver(Receiver receiver) { receiver_ = std::move(receiver); }
    // Hands a message that passed the page's checks to the game.
    void Deliver(const std::string& operation, const std::string& message) {
        if (receiver_) receiver_(operation, message);
    }

  private:
    Receiver receiver_;
};

// The origin ("scheme://host[:port]") of a web address; empty when it is not one.
std::string OriginOf(const std::string& url);

}  // namespace platform
