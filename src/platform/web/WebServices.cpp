/*
 * Creates the browser's version of each service and gives its ownership to Services, or to Http
 * for the HTTP client. It has to run before code that expects these versions.
 */
#include "platform/web/WebServices.h"

#include <memory>

#include "platform/Services.h"
#include "platform/http/HttpClient.h"
#include "platform/web/FetchHttpClient.h"
#include "platform/web/WebAnalytics.h"
#include "platform/web/WebApp.h"
#include "platform/web/WebBrowser.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebFileSystem.h"
#include "platform/web/WebHostPage.h"
#include "platform/web/WebPreferences.h"
#include "platform/web/WebPushMessaging.h"

namespace platform {

void InstallWebServices() {
    Services::Install(std::make_unique<WebFileSystem>());
    Services::SetDataFolder("/data");
    Services::Install(std::make_unique<WebPreferences>());
    // WebDevice takes the data folder when it is built, so SetDataFolder has to come first;
    // otherwise it would get whatever folder was set before.
    Services::Install(std::make_unique<WebDevice>(Services::dataFolder()));
    Services::Install(std::make_unique<WebApp>());
    Services::Install(std::make_unique<WebAnalytics>());
    Services::Install(std::make_unique<WebPushMessaging>());
    Services::Install(std::make_unique<WebBrowser>());
    Services::Install(std::make_unique<WebHostPage>());
    Http::Install(std::make_unique<FetchHttpClient>());
}

}  // namespace platform
