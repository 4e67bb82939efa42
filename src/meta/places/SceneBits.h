#pragma once

#include <string>

#include "core/Component.h"
#include "core/Object.h"

namespace qx {

// A level of a toggle list: the current level is the one to choose, levels
// below show cleared and levels above locked.
class GameLevelContent : public engine::Component {
  public:
    int thisLevel = 0;
    void Init(int level, int currLevel);
    void OnSelected(bool on);
};

// An animal's short speech: it rises, grows and fades in, holds, fades out and goes.
class AnimalSpeech : public engine::Component {
  public:
    bool isPlaying = false;
    void InitSpeech(const std::string& text);
    void PlayAnim_speech();
};

// A number of coins won, shown for a moment.
class CoinGetScript : public engine::Component {
  public:
    void SetCoinNum(int coins);
    void f_destroy();
};

// The place background's animation: it leaves once its friend comes home.
class BGAnimation : public engine::Component {
  public:
    int placeNo = 0;
    int animNum = 0;
    void InitialSetting(int placeNo, int idx);
    void OnGetNewFriend(const std::string& id);

  protected:
    void Awake() override;
};

}  // namespace qx
