#pragma once

#include <functional>

#include "core/Component.h"
#include "routine/Routine.h"
#include "routine/Scheduler.h"

namespace qx {

class ServerAPIManager;

// The start-up chain: the last local state, the user's data from the server
// merged with it, the current schedule's content fetched or reused, the
// content linked and the equipped pictures applied; then
// onFinished_initDataChain. A missing piece of content stops the chain at an
// error popup whose retry runs it again.
class GameDataInitializer : public engine::Component {
  public:
    // The steps of the chain in order, for the progress bar: (done, of).
    static constexpr int kServerSteps = 13;
    static constexpr int kContentSteps = 4;

    bool success_initServerData = false;
    bool success_initStaticData = false;
    bool isFinish_initSprite = false;
    bool canPassDownloadStaticData = false;

    void InitGameData();
    engine::Routine InitGameData_c();

    // 0..1: how far the chain has come.
    float progress() const;
    // True while the equipped skins are being fetched, the chain's last step.
    bool downloadingSkins() const;

  private:
    engine::Routine WaitInitializaion();
    engine::Routine InitServerData();
    engine::Routine InitStaticData_currSchedule();
    engine::Routine CheckDefaultItem();
    void ReadLocalFiles();
    void TakeServerGameInfo();
    void FailContent();

    ServerAPIManager& sam();
    int stepsDone_ = 0;
    bool downloadingSkins_ = false;
    engine::RoutineHandle serverRoutine_;
};

}  // namespace qx
