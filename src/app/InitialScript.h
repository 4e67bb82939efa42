#pragma once

#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "routine/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qx {

class GameDataInitializer;

// The first scene's script: picks the display language, starts the platform
// services and the start-up chain, shows its progress, and leaves for the
// lobby, or for the tutorial game when the user is new to the server.
class InitialScript : public engine::Component {
  public:
    std::string fbToken;

    static constexpr const char* kCannotResume = "이어서 할 게임을 불러오지 못했어요";

    void OnFinished_initDataChain();

  protected:
    void Start() override;
    void Update() override;

  private:
    void StartPlatformServices();
    bool OfferGameInProgress();
    engine::Routine ClearRecordTokenOnceKnown();
    void ShowProgress(float done, bool downloadingSkins);

    engine::Ref<GameDataInitializer> initializer_;
    engine::Ref<engine::Image> progressFill_;
    engine::Ref<engine::Text> progressText_;
    int shownPercent_ = -1;
    bool shownDownloading_ = false;
    bool tokenRoutineStarted_ = false;
};

}  // namespace qx
