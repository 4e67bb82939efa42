/*
 * Installs the hooks that let the server's equip step reach the puzzle's resources, and lets those
 * resources fetch missing skins through the server manager. A counter shared by the download
 * routines tells how many fetches are running.
 */
#include "app/ResourceWiring.h"

#include <memory>

#include "data/ItemInfo.h"
#include "data/LocalDataHandler.h"
#include "net/ServerAPIManager.h"
#include "puzzle/InGameResources.h"
#include "routine/Scheduler.h"

namespace qx {
namespace {

int downloadsUnderWay = 0;

engine::Routine DownloadSkin(ServerAPIManager* sam, int downloadNo,
                             std::function<void(bool)> done) {
    ++downloadsUnderWay;
    co_await sam->GetSkinArchive(downloadNo);
    // Lowered before `done` runs, so code called from there no longer counts this fetch.
    --downloadsUnderWay;
    done(true);  // the resources check the unpacked files themselves
}

}  // namespace

int SkinDownloadsUnderWay() { return downloadsUnderWay; }

void WireEquippedResources() {
    // A routine stopped in mid-fetch never reaches its decrement, so wiring anew starts from zero.
    downloadsUnderWay = 0;
    ServerAPIManager::equipBlockSkin = [](const ItemInfo& item) {
        // The routine can outlive the `item` reference, so it gets its own shared copy.
        engine::StartRoutine(ServerAPIManager::sam,
                             InGameResources::Equip_blockSkin(std::make_shared<const ItemInfo>(item)));
    };
    ServerAPIManager::equipPuzzleBackground = &InGameResources::Equip_puzzleBackground;
    // Read at every lookup, so the settings' switch takes effect with the next drawing.
    InGameResources::colorBlindSkinOn = &LocalDataHandler::IsColorBlindSkinOn;
    InGameResources::skinDownloader = [](int downloadNo, std::function<void(bool)> done) {
        ServerAPIManager* sam = ServerAPIManager::sam;
        if (!sam) {
            done(false);
            return;
        }
        engine::StartRoutine(sam, DownloadSkin(sam, downloadNo, std::move(done)));
    };
}

}  // namespace qx
