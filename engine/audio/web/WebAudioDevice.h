#pragma once

#include <memory>
#include <vector>

#include "audio/Audio.h"

namespace engine {

// Sounds through the browser's Web Audio (WebAudioLibrary.js): clips are
// decoded from the program's files on first play, each voice has its own gain.
// Open() answers null when the browser has no Web Audio, and the caller keeps
// the silent device.
class WebAudioDevice final : public AudioDevice {
  public:
    static std::shared_ptr<WebAudioDevice> Open();

    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;

  private:
    VoiceId next_ = 1;
    std::vector<VoiceId> live_;  // voices not yet known to be finished
};

}  // namespace engine
