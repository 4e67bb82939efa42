#include "app/ResourceWiring.h"

#include <memory>

#include "data/ItemInfo.h"
#include "net/ServerAPIManager.h"
#include "puzzle/InGameResources.h"
#include "routine/Scheduler.h"

namespace qx {
namespace {

engine::Routine DownloadSkin(ServerAPIManager* sam, int downloadNo,
                             std::function<void(bool)> done) {
    co_await sam->GetSkinArchive(downloadNo);
    done(true);  // the resources check the unpacked files themselves
}

}  // namespace

void WireEquippedResources() {
    ServerAPIManager::equipBlockSkin = [](const ItemInfo& item) {
        engine::StartRoutine(ServerAPIManager::sam,
                             InGameResources::Equip_blockSkin(std::make_shared<const ItemInfo>(item)));
    };
    ServerAPIManager::equipPuzzleBackground = &InGameResources::Equip_puzzleBackground;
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
