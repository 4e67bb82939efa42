#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Component.h"

namespace engine {

using AudioClipId = std::uint32_t;

// A sound file known by name; the audio device decodes it when first played.
class AudioClip {
  public:
    static std::shared_ptr<AudioClip> Create(std::string name, std::string file);
    AudioClipId id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }

  private:
    AudioClipId id_ = 0;
    std::string name_;
    std::string file_;
};

using VoiceId = int;  // a playing sound; 0 = none

// Where sounds play. The desktop uses SDL2_mixer; with no audio device (tests,
// servers, a machine without sound) the silent device keeps the bookkeeping so
// that the game behaves the same.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual VoiceId Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void StopAll() = 0;
    virtual bool isSilent() const { return false; }

    static AudioDevice& Current();
    // Null restores the silent device.
    static void Install(std::shared_ptr<AudioDevice> device);
};

// Plays nothing; a looping voice counts as playing until stopped, a one-shot
// voice as finished at once.
class SilentAudioDevice final : public AudioDevice {
  public:
    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override { looping_ = {}; }
    bool isSilent() const override { return true; }
    int playCount() const { return plays_; }

  private:
    struct Looping {
        VoiceId ids[32] = {};
    } looping_;
    VoiceId next_ = 1;
    int plays_ = 0;
};

// A sound player on an object: a clip, a volume, looping; one-shot sounds on
// top. Stops its sounds when disabled or destroyed.
class AudioSource final : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    bool isPlaying() const;
    void SetVolume(float v);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    VoiceId voice_ = 0;
};

}  // namespace engine
