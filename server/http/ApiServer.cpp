/*
 * Registers routes on the HTTP engine and turns each handler's result or exception into an answer.
 * Handlers run inside Guarded, which picks the status and envelope for a failure; Wrap also puts a
 * plain result into the success envelope. Bind creates the connection loop and gives it a callback
 * into the engine, so limits have to be set before Bind, and Listen and Stop do nothing until it
 * has run.
 */
#include "http/ApiServer.h"

#include <iostream>

#include "game/InputError.h"
#include "http/Envelope.h"
#include "http/StaticSite.h"
#include "store/Database.h"

namespace qxs::http {
namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

void Answer(httplib::Response& res, int status, const json& envelope) {
    res.status = status;
    // Replaces invalid UTF-8 instead of throwing. Answer is also called from Guarded's catch
    // blocks, and an exception there would escape Guarded.
    res.set_content(envelope.dump(-1, ' ', false, json::error_handler_t::replace), kJson);
}

const char* StatusMessage(int status) {
    switch (status) {
        case 400:
            return "잘못된 요청입니다";
        case 401:
            return "인증이 필요합니다";
        case 404:
            return "없는 경로입니다";
        case 405:
            return "허용되지 않는 방식입니다";
        case 413:
            return "요청이 너무 큽니다";
        case 414:
            return "주소가 너무 깁니다";
        case 503:
            return "잠시 후 다시 시도해 주세요";
        default:
            return status >= 500 ? "서버 오류" : "요청을 처리할 수 없습니다";
    }
}

// Runs a handler and turns each kind of failure into its status. Messages of input
// errors go back to the caller; internal errors are logged without request data.
template <typename Body>
void Guarded(const httplib::Request& req, httplib::Response& res, Body body) {
    // The specific types must stand before std::exception, which would otherwise catch InputError
    // and JSON errors and answer 500 instead of 400.
    try {
        body();
    } catch (const ApiError& error) {
        if (error.retryAfterSeconds > 0)
            res.set_header("Retry-After", std::to_string(error.retryAfterSeconds));
        Answer(res, error.status, ErrorEnvelope(error.status, error.what(), error.data));
    } catch (const InputError& error) {
        Answer(res, 400, ErrorEnvelope(400, error.what()));
    } catch (const json::exception& error) {
        // The caller gets a fixed text here, not the JSON library's own message.
        Answer(res, 400, ErrorEnvelope(400, "malformed input"));
    } catch (const store::DatabaseError& error) {
        std::cerr << "qx-server: " << req.method << " " << req.path << ": " << error.what() << "\n";
        // A busy database is a passing state, so it answers 503, whose message asks the caller to
        // try again, and other database errors answer 500.
        const int status = error.busy ? 503 : 500;
        Answer(res, status, ErrorEnvelope(status, StatusMessage(status)));
    } catch (const std::exception& error) {
        std::cerr << "qx-server: " << req.method << " " << req.path << ": " << error.what() << "\n";
        Answer(res, 500, ErrorEnvelope(500, StatusMessage(500)));
    }
}

}  // namespace

ApiServer::ApiServer() {
    server_.set_payload_max_length(kMaxBodyBytes);
    // Statuses httplib decides itself (unknown path, body too large, bad request line)
    // get the same envelope as ours.
    server_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // httplib calls this for error answers from handlers too. Without the empty-body test,
        // their message and data would be overwritten by the general text for the status.
        if (res.body.empty())
            Answer(res, res.status, ErrorEnvelope(res.status, StatusMessage(res.status)));
    });
    // Guarded already answers everything derived from std::exception, so what reaches this from a
    // guarded route is something else, such as a thrown value of another type.
    server_.set_exception_handler(
        [](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
            std::cerr << "qx-server: " << req.method << " " << req.path << ": unexpected error\n";
            Answer(res, 500, ErrorEnvelope(500, StatusMessage(500)));
        });
}

httplib::Server::Handler ApiServer::Wrap(JsonHandler handler) {
    return [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        // The handler is called inside the lambda so that its exceptions reach Guarded. Capturing
        // by reference works because Guarded runs the lambda before it returns.
        Guarded(req, res, [&] { Answer(res, 200, Envelope(handler(req))); });
    };
}

void ApiServer::Get(const std::string& path, JsonHandler handler) {
    server_.Get(path, Wrap(std::move(handler)));
}

void ApiServer::Post(const std::string& path, JsonHandler handler) {
    server_.Post(path, Wrap(std::move(handler)));
}

void ApiServer::PostReplying(const std::string& path, ReplyingHandler handler) {
    server_.Post(path, [handler = std::move(handler)](const httplib::Request& req,
                                                     httplib::Response& res) {
        // The handler's result is sent without Envelope, as it is one already. A header set before
        // the handler throws stays on the error answer.
        Guarded(req, res, [&] { Answer(res, 200, handler(req, res)); });
    });
}

void ApiServer::GetRaw(const std::string& path, RawHandler handler) {
    server_.Get(
        path, [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
            Guarded(req, res, [&] {
                Raw raw = handler(req);
                res.status = 200;
                res.set_content(std::move(raw.body), raw.contentType.c_str());
            });
        });
}

bool ApiServer::ServeFolder(const std::string& folder) {
    return StaticSite::Mount(server_, folder);
}

int ApiServer::Bind(const std::string& host, int port, std::string& error) {
    // The callback holds `this`, so the server must stay in place while the loop exists. loop_ is
    // declared last and is therefore destroyed before the engine it calls.
    loop_ = std::make_unique<ConnectionLoop>(
        limits_, kWorkerThreads,
        [this](const std::string& request, const std::string& address, int remotePort,
               bool last) { return server_.Answer(request, address, remotePort, last); });
    return loop_->Bind(host, port, error);
}

bool ApiServer::Listen() {
    return loop_ && loop_->Run();
}

void ApiServer::Stop() {
    if (loop_) loop_->Stop();
}

}  // namespace qxs::http
