// Plain-path posts, picture downloads and archive downloads.
#include "core/Log.h"
#include "data/GameConstant.h"
#include "data/GameDataManager.h"
#include "data/ZipUtility.h"
#include "net/ApiPaths.h"
#include "net/HttpExchange.h"
#include "net/ServerAPIManager.h"
#include "platform/Image.h"
#include "platform/Services.h"
#include "routine/Waits.h"
#include "ui/EventHandler.h"

namespace qx {

namespace {

constexpr const char* kDiskSpaceLack =
    "리소스 다운로드를 위한 용량이 부족합니다.\n여유 공간을 확보한 후 돌아와주세요\n";
constexpr const char* kWriteFailed = "파일 쓰기 실패";
constexpr double kDiskSpaceRecheckSeconds = 1;

platform::HttpRequest GetRequest(const std::string& api, const std::string& parameter) {
    platform::HttpRequest request;
    request.url = GameConstant::API_COMMON() + api + parameter;
    return request;
}

// Passes null where a retry action could go, so failures reported here carry no way to repeat the
// request.
void ReportFailure(const platform::HttpResponse& response) {
    EventHandler::Get().onNetworkError.Raise(response.error, 0, nullptr);
}

// The whole image as a picture: pivot at the lower-left corner, one pixel a unit.
PictureRef PictureFromPng(const std::string& bytes) {
    auto image = platform::DecodePng(bytes);
    // Bytes that do not decode give null, which DownloadPicture logs instead of calling its
    // callback.
    if (!image) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->image = std::make_shared<const platform::Image>(std::move(*image));
    picture->pixelsPerUnit = 1;
    picture->pivot = {0, 0};
    return picture;
}

// Archive names become file names under "/Zips/" and folders under "/Images/".
bool IsPlainFileName(const std::string& name) {
    // Refusing both kinds of slash and the two dot names keeps a joined path inside its folder:
    // "57" passes, "../57" and "a\b" do not.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

// The callback runs only with a decoded picture. A transport failure raises onNetworkError, while
// an undecodable body only logs a warning, so a caller waiting on the callback hears nothing in
// either case.
engine::Routine DownloadPicture(platform::HttpRequest request,
                                ServerAPIManager::PictureCallback callback) {
    auto exchange = std::make_shared<HttpExchange>();
    co_await SendAndWait(std::move(request), exchange);
    if (exchange->response.result != platform::HttpResult::Success) {
        ReportFailure(exchange->response);
        co_return;
    }
    auto picture = PictureFromPng(exchange->response.body);
    if (!picture) {
        engine::Log::Warning("downloaded picture could not be decoded");
        co_return;
    }
    if (callback) callback(std::move(picture));
}

}  // namespace

// Returns without waiting for the answer; the routine it starts owns the moved strings and
// callbacks. Code that needs to wait uses Post_routine directly.
void ServerAPIManager::Post(std::string api, std::string content, TextCallback callback,
                            std::function<void()> chainCallback) {
    engine::StartRoutine(this, Post_routine(std::move(api), std::move(content), std::move(callback),
                                            std::move(chainCallback)));
}

engine::Routine ServerAPIManager::Post_routine(std::string api, std::string content,
                                               TextCallback callback,
                                               std::function<void()> chainCallback) {
    // GetRequest fills in only the address, with no query here; the method, body and content type
    // turn it into a JSON post.
    platform::HttpRequest request = GetRequest(api, "");
    request.method = "POST";
    request.body = std::move(content);
    request.contentType = "application/json";
    auto exchange = std::make_shared<HttpExchange>();
    co_await SendAndWait(std::move(request), exchange);
    if (exchange->response.result != platform::HttpResult::Success) {
        ReportFailure(exchange->response);
        co_return;
    }
    // The chained action follows the answer's callback directly, so it can rely on what that
    // callback did. After a transport failure neither of them runs.
    if (callback) callback(exchange->response.body);
    if (chainCallback) chainCallback();
}

engine::Routine ServerAPIManager::Get_resource_item_c(std::string api, std::string parameter,
                                                      PictureCallback callback, int itemId) {
    (void)itemId;  // the picture's owner keeps the id itself
    // Item pictures announce the call through onAPICall before the request goes out; work
    // pictures, below, do not.
    EventHandler::Get().onAPICall.Raise(api);
    co_await DownloadPicture(GetRequest(api, parameter), std::move(callback));
}

engine::Routine ServerAPIManager::Get_resource_work_c(std::string api, std::string parameter,
                                                      PictureCallback callback,
                                                      std::string workId) {
    (void)workId;
    co_await DownloadPicture(GetRequest(api, parameter), std::move(callback));
}

engine::Routine ServerAPIManager::GetSprite_work(std::string workId, int uploadNo,
                                                 PictureCallback callback) {
    // Only the upload number selects the picture: 57 asks for "?uploadNo=57". The work id is
    // handed on but plays no part in the request.
    co_await Get_resource_work_c(api::kDownloadItemFile, "?uploadNo=" + std::to_string(uploadNo),
                                 std::move(callback), std::move(workId));
}

engine::Routine ServerAPIManager::GetSkinArchive(int downloadNo) {
    // The number serves as both query and file name, so 57 is stored as "57.zip" and ZipToImage is
    // called with "57".
    co_await Get_zip_and_save_image_c(api::kDownloadItemFile,
                                      "?uploadNo=" + std::to_string(downloadNo),
                                      std::to_string(downloadNo), ZipUtility::ZipToImage);
}

// Checks the name before any traffic, downloads the archive into memory, waits for disk space,
// writes the zip, lets the callback use it and then deletes it. The callback is reached only if
// every earlier step succeeds.
engine::Routine ServerAPIManager::Get_zip_and_save_image_c(std::string api, std::string parameter,
                                                           std::string fileName,
                                                           TextCallback callback) {
    if (!IsPlainFileName(fileName)) {
        engine::Log::Error("archive name refused: " + fileName);
        co_return;
    }
    auto exchange = std::make_shared<HttpExchange>();
    co_await SendAndWait(GetRequest(api, parameter), exchange);
    if (exchange->response.result != platform::HttpResult::Success) {
        ReportFailure(exchange->response);
        co_return;
    }
    // This refers to the body inside exchange, which the routine holds until it ends, so the bytes
    // stay valid through the waits for space below.
    const std::string& bytes = exchange->response.body;
    auto& hub = EventHandler::Get();

    const auto size = static_cast<std::int64_t>(bytes.size());
    if (!GameDataManager::IsDownloadAvailable(size)) {
        // The shortage is reported once, then space is checked again every second for as long as
        // it takes. The downloaded bytes stay in memory meanwhile, so freeing space resumes the
        // work without a new download, and the resolved event fires only if a shortage was
        // reported.
        hub.onNetworkError.Raise(kDiskSpaceLack, 3, nullptr);
        while (!GameDataManager::IsDownloadAvailable(size)) {
            co_await engine::WaitRealtime(kDiskSpaceRecheckSeconds);
        }
        EventHandler::Get().onDiskSpaceLackResolved.Raise();
    }

    auto& files = platform::Services::files();
    const std::string folder = GameConstant::path_default() + "/Zips/";
    const std::string path = folder + fileName + ".zip";
    // The folder must exist before the write; if creating it fails, the write is not attempted.
    if (!files.CreateDirectories(folder) || !files.WriteFile(path, bytes)) {
        // The retry may run after this routine has ended, so it copies its arguments and looks up
        // sam at that moment instead of holding this. It does nothing when no manager exists, and
        // otherwise starts over, download included.
        auto retry = [api, parameter, fileName, callback] {
            if (sam) {
                engine::StartRoutine(
                    sam, sam->Get_zip_and_save_image_c(api, parameter, fileName, callback));
            }
        };
        EventHandler::Get().onNetworkError.Raise(kWriteFailed, 2, retry);
        co_return;
    }
    // The callback gets the bare name, without folder or extension, and runs while the zip is
    // still on disk. Removing the file first would leave an unpacking callback nothing to read;
    // anything it needs from the zip must be read before it returns.
    if (callback) callback(fileName);
    files.Remove(path);
}

}  // namespace qx
