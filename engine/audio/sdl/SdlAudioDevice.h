#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "audio/Audio.h"

struct Mix_Chunk;

namespace engine {

// Sounds on SDL2_mixer: every voice on its own mixer channel, clips decoded on
// first play and kept. Open() answers null when there is no audio device, and
// the caller keeps the silent one.
class SdlAudioDevice final : public AudioDevice {
  public:
    static std::shared_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;

    SdlAudioDevice() = default;

  private:
    int ChannelOf(VoiceId voice) const;
    std::unordered_map<AudioClipId, Mix_Chunk*> chunks_;
    std::vector<int> generation_;  // per channel, so an old voice id cannot stop a newer sound
};

}  // namespace engine
