/*
 * Gathers the registration functions of the API's areas behind AddAllRoutes, so one call puts them
 * all on the same ApiServer with the same Services.
 */
#pragma once

#include "http/ApiServer.h"
#include "http/Services.h"

// Each area registers its paths (listed with their shapes in server/README.md).
namespace qxs::http {

void AddUserRoutes(ApiServer& api, Services& services);
void AddContentRoutes(ApiServer& api, Services& services);
void AddRankRoutes(ApiServer& api, Services& services);
void AddMailRoutes(ApiServer& api, Services& services);
void AddItemRoutes(ApiServer& api, Services& services);
void AddCloudRoutes(ApiServer& api, Services& services);
void AddMiscRoutes(ApiServer& api, Services& services);
void AddGameRoutes(ApiServer& api, Services& services);

// Handlers may keep a reference to `services`, as those in AddUserRoutes do, so it must outlive
// `api`. A new area needs its declaration above and a call here.
inline void AddAllRoutes(ApiServer& api, Services& services) {
    AddUserRoutes(api, services);
    AddContentRoutes(api, services);
    AddRankRoutes(api, services);
    AddMailRoutes(api, services);
    AddItemRoutes(api, services);
    AddCloudRoutes(api, services);
    AddMiscRoutes(api, services);
    AddGameRoutes(api, services);
}

}  // namespace qxs::http
