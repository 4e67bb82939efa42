#include "ui/EventHandler.h"

namespace qx {

EventHandler* EventHandler::eventHandler = nullptr;

EventHandler& EventHandler::Get() {
    static EventHandler hub;
    eventHandler = &hub;
    return hub;
}

void EventHandler::ResetForTest() {
    // A fresh hub drops every subscription at once, whatever events exist.
    Get() = EventHandler{};
}

}  // namespace qx
