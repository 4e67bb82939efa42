/*
 * Receives the partner page's text messages and passes them to the super canvas once that is
 * ready. Awake registers one receiver with the host page, Receive picks the handler by the
 * operation's name, and the handler splits the text and checks the field count at once. A routine
 * then holds the fields until the canvas can take them. Unknown operations and messages with too
 * few fields end in a logged warning.
 */
#include "bridge/JavascriptReceiver.h"

#include "core/Log.h"
#include "platform/Services.h"
#include "popup/SuperCanvas.h"
#include "routine/Scheduler.h"
#include "routine/Waits.h"

namespace qx {
namespace {

engine::WaitUntil CanvasReady() {
    // The pointer is tested along with the flag because the routines dereference it right after
    // the wait.
    return engine::WaitUntil([] { return SuperCanvas::initialized && SuperCanvas::superCanvas; });
}

}  // namespace

void JavascriptReceiver::Awake() {
    if (active_) return;  // the first receiver of the run hears the page
    active_ = this;
    platform::Services::hostPage().SetReceiver(
        [self = engine::Ref<JavascriptReceiver>(this)](const std::string& operation,
                                                      const std::string& message) {
            if (self) self->Receive(operation, message);
        });
}

void JavascriptReceiver::OnDestroy() {
    // A receiver that never became active must not remove the active one's registration.
    if (active_ != this) return;
    active_ = nullptr;
    platform::Services::hostPage().SetReceiver(nullptr);
}

std::vector<std::string> JavascriptReceiver::Fields(const std::string& message) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = message.find(',', start);
        // For the last field `comma` is npos, and the oversized length makes substr take the rest.
        // So "a,b" gives two fields, "a," gives "a" and an empty one, and an empty message gives
        // one empty field.
        fields.push_back(message.substr(start, comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

void JavascriptReceiver::Receive(const std::string& operation, const std::string& message) {
    if (operation == "OnReceive_missionResult")
        OnReceive_missionResult(message);
    else if (operation == "OnReceive_missionResult_invite")
        OnReceive_missionResult_invite(message);
    else
        engine::Log::Warning("The page sent an unknown operation: " + operation);
}

void JavascriptReceiver::OnReceive_missionResult(const std::string& message) {
    auto fields = Fields(message);
    if (fields.size() < kResultFields) {
        engine::Log::Warning("A mission result needs type, title, description and code");
        return;
    }
    // The fields are moved into the routine, which must own them while it waits.
    engine::StartRoutine(this, DeliverResult(std::move(fields)));
}

void JavascriptReceiver::OnReceive_missionResult_invite(const std::string& message) {
    auto fields = Fields(message);
    if (fields.size() < kInviteFields) {
        engine::Log::Warning("An invitation result needs five fields");
        return;
    }
    engine::StartRoutine(this, DeliverInvite(std::move(fields)));
}

engine::Routine JavascriptReceiver::DeliverResult(std::vector<std::string> fields) {
    co_await CanvasReady();
    SuperCanvas::superCanvas->OnMissionDone(fields[0], fields[1], fields[2], fields[3] == "200");
}

engine::Routine JavascriptReceiver::DeliverInvite(std::vector<std::string> fields) {
    co_await CanvasReady();
    engine::Log::Info(" waitForInitLobby_inviteMission ");
    // Started with the canvas as its owner, so the invitation routine is tied to the canvas and
    // not to this receiver.
    engine::StartRoutine(SuperCanvas::superCanvas,
                         SuperCanvas::superCanvas->OnInviteMission(fields[0], fields[1], fields[2],
                                                                   fields[3], fields[4] == "200"));
}

}  // namespace qx
