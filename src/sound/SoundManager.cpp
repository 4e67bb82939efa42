/*
 * Turns hub events into sound through a table of clips keyed by code. Awake loads the table, takes
 * the two players, subscribes and only then asks for the first music. Music requests go through
 * PlayBGM_new and effects through PlaySFX, both finding clips with ClipOf. A failed lookup sets
 * missedClip_, which makes the next scene change reload the table.
 */
#include "sound/SoundManager.h"

#include <algorithm>
#include <vector>

#include "audio/Audio.h"
#include "core/GameObject.h"
#include "core/Runtime.h"
#include "layout/Resources.h"
#include "layout/SceneManager.h"
#include "puzzle/GameScript.h"
#include "sound/ClipTable.h"
#include "sound/SceneMusic.h"
#include "sound/SoundSettings.h"
#include "ui/EventHandler.h"
#include "ui/PersistentInstance.h"

namespace qx {
namespace {

constexpr float kMusicVolume = 0.5f;
// Added to the combo count to give the effect code: combo 1 gives 22000011, and combo 7 is capped
// at 5 and gives 22000015.
constexpr int kComboBase = 22000010;
constexpr int kMaxComboSound = 5;

double Now() { return engine::Runtime::Current().time().realtimeSinceStartup(); }

}  // namespace

void SoundManager::Awake() {
    // An instance that fails to claim the slot stops here, so it never subscribes and no sound is
    // played twice.
    if (!ClaimPersistentInstance(soundManager, *this)) return;
    LoadClips();
    TakePlayers();
    Subscribe();
    SetBGMVolume();
    // Has to follow Subscribe, since this object is itself the listener that starts the music.
    EventHandler::Get().playBGM.Raise(1);
}

void SoundManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the live instance.
    if (soundManager == this) soundManager = nullptr;
}

void SoundManager::LoadClips() {
    dictionary_sound = BuildClipTable(engine::Resources::LoadAllAudio(dir_soundSource));
    missedClip_ = false;
}

// The web client receives part of its files after the first frame: a folder
// that lacked a clip is read again at the next scene change.
void SoundManager::OnSceneLoaded(const std::string& sceneName) {
    // Reloading comes first so that the music request below already searches the new table.
    if (missedClip_) LoadClips();
    if (auto mode = MusicModeOfScene(sceneName)) EventHandler::Get().playBGM.Raise(*mode);
}

void SoundManager::TakePlayers() {
    std::vector<engine::AudioSource*> players = gameObject().GetComponents<engine::AudioSource>();
    while (players.size() < 2) players.push_back(gameObject().AddComponent<engine::AudioSource>());
    bgmAudioSource = players[0];
    bgmAudioSource->loop = true;
    bgmAudioSource->playOnAwake = false;
    sfxAudioSource = players[1];
    sfxAudioSource->loop = false;
    sfxAudioSource->playOnAwake = false;
}

void SoundManager::Subscribe() {
    EventHandler& hub = EventHandler::Get();
    hub.onChange_bgmSetting.Subscribe(*this, [this] { SetBGMVolume(); });
    hub.onGameLevelStart.Subscribe(*this, [this] { PlaySFX(SFX::puzzleStart); });
    hub.onOpen_clearPopup.Subscribe(*this, [this] { PlaySFX(SFX::puzzleClear); });
    hub.onLineClear.Subscribe(*this, [this](int, int, const std::vector<engine::Vec3>&, engine::Vec2) {
        OnLineClear();
    });
    hub.playSFX.Subscribe(*this, [this](SFX code) { PlaySFX(code); });
    hub.playBGM.Subscribe(*this, [this](int mode) { PlayBGM_new(mode); });
    // Each scene has its music: a change of scene with another mode changes it.
    engine::SceneManager::Get().sceneLoaded.Subscribe(
        *this, [this](const std::string& scene) { OnSceneLoaded(scene); });
}

std::shared_ptr<engine::AudioClip> SoundManager::ClipOf(int code) {
    auto it = dictionary_sound.find(code);
    if (it != dictionary_sound.end()) return it->second;
    missedClip_ = true;
    return nullptr;
}

// A mode already playing keeps its music; one whose clip was missing starts
// once the clip is there.
void SoundManager::PlayBGM_new(int mode) {
    // The isPlaying test matters at the start: currPlayingBgmMode is 0 before anything plays, and
    // a first request for mode 0 must still go through.
    if (!bgmAudioSource || (mode == currPlayingBgmMode && bgmAudioSource->isPlaying())) return;
    currPlayingBgmMode = mode;
    bgmAudioSource->Stop();
    bgmAudioSource->loop = true;
    auto clip = ClipOf(mode == 1 ? BGM_LOBBY : BGM_OTHER);
    if (!clip) clip = ClipOf(BGM_FALLBACK);
    if (!clip) return;
    bgmAudioSource->clip = clip;
    bgmAudioSource->Play();
}

void SoundManager::SetBGMVolume() {
    // The switch changes only the volume: 1 gives 0.5 and 0 gives silence while the clip runs on,
    // so switching back needs no restart.
    if (bgmAudioSource) bgmAudioSource->SetVolume(static_cast<float>(SoundSetting("music")) * kMusicVolume);
}

void SoundManager::PlaySFX(SFX sfx) {
    if (SoundSetting("sound") == 0 || !sfxAudioSource) return;
    int code = static_cast<int>(sfx);
    // Code 0, prologueSound, is played as the furniture sound.
    if (code == 0) code = static_cast<int>(SFX::Interaction_furniture);
    const double now = Now();
    // Drops a repeat of the last effect within 0.1 seconds; a different effect passes at once, so
    // a line clear and its combo sound can overlap.
    if (code == lastSFXCode && now - lastSFXPlayedTime < SAME_SFX_INTERVAL) return;
    auto clip = ClipOf(code);
    if (!clip) return;
    sfxAudioSource->PlayOneShot(clip);
    // Noted only after a clip was played, so a missing clip doesn't hold back the next try.
    lastSFXPlayedTime = now;
    lastSFXCode = code;
}

std::vector<SFX> SoundManager::LineClearSounds(int combo) {
    std::vector<SFX> sounds{SFX::LineClear};
    if (combo > 0) sounds.push_back(static_cast<SFX>(kComboBase + std::min(combo, kMaxComboSound)));
    return sounds;
}

void SoundManager::OnLineClear() {
    const int combo = GameScript::gs ? GameScript::gs->comboCount() : 0;
    for (SFX sound : LineClearSounds(combo)) PlaySFX(sound);
}

}  // namespace qx
