#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "sound/SFX.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace qx {

// All music and effects of the run: one persistent object with two players,
// the first for the looping music, the second for effects. Screens ask for
// sound through the hub (playSFX, playBGM); the player's "music" and "sound"
// switches decide the music volume and whether effects play.
class SoundManager : public engine::Component {
  public:
    static constexpr int BGM_LOBBY = 11003001;     // music mode 1
    static constexpr int BGM_OTHER = 11001001;     // any other mode
    static constexpr int BGM_FALLBACK = 10000000;  // when a mode's clip is missing
    static constexpr double SAME_SFX_INTERVAL = 0.1;

    static inline SoundManager* soundManager = nullptr;
    static void ResetForTest() { soundManager = nullptr; }

    std::string dir_soundSource = "Sound/Audios";
    std::map<int, std::shared_ptr<engine::AudioClip>> dictionary_sound;
    engine::Ref<engine::AudioSource> bgmAudioSource;
    engine::Ref<engine::AudioSource> sfxAudioSource;
    double lastSFXPlayedTime = 0;
    int lastSFXCode = -1;
    int currPlayingBgmMode = 0;

    void PlayBGM_new(int mode);
    void PlaySFX(SFX code);
    void SetBGMVolume();
    void OnLineClear();
    // What a line clear plays: the clear, then the combo's sound from combo 1
    // (the fifth for combo 5 and more).
    static std::vector<SFX> LineClearSounds(int combo);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void LoadClips();
    void OnSceneLoaded(const std::string& sceneName);
    void TakePlayers();
    void Subscribe();
    std::shared_ptr<engine::AudioClip> ClipOf(int code);

    bool missedClip_ = false;  // a clip was asked for that the folder lacked
};

}  // namespace qx
