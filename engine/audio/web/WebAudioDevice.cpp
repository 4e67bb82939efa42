/*
 * Maps the engine's voice calls onto C functions that do the browser playback. Play hands out
 * integer voice ids and records them in a list, Stop and a later Play take ids out again, and
 * StopAll walks what is left. Id 0 means no voice: Play returns it for a clip without a file, and
 * the calls that take an id do nothing with it.
 */
#include "audio/web/WebAudioDevice.h"

#include <algorithm>

extern "C" {
int qx_audio_available();
void qx_audio_play(int voice, unsigned clip, const char* path, int loop, float volume);
void qx_audio_stop(int voice);
void qx_audio_set_volume(int voice, float volume);
int qx_audio_is_playing(int voice);
}

namespace engine {

std::shared_ptr<WebAudioDevice> WebAudioDevice::Open() {
    if (!qx_audio_available()) return nullptr;
    return std::make_shared<WebAudioDevice>();
}

VoiceId WebAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    if (clip.file().empty()) return 0;
    // Finished one-shot voices are forgotten here, so the list stays short.
    live_.erase(std::remove_if(live_.begin(), live_.end(),
                               [](VoiceId v) { return !qx_audio_is_playing(v); }),
                live_.end());
    // Ids count up from 1, which keeps 0 free as the no-voice answer.
    const VoiceId voice = next_++;
    qx_audio_play(voice, clip.id(), clip.file().c_str(), loop ? 1 : 0,
                  std::clamp(volume, 0.0f, 1.0f));
    live_.push_back(voice);
    return voice;
}

void WebAudioDevice::Stop(VoiceId voice) {
    if (voice == 0) return;
    qx_audio_stop(voice);
    live_.erase(std::remove(live_.begin(), live_.end(), voice), live_.end());
}

void WebAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (voice != 0) qx_audio_set_volume(voice, std::clamp(volume, 0.0f, 1.0f));
}

bool WebAudioDevice::IsPlaying(VoiceId voice) const {
    return voice != 0 && qx_audio_is_playing(voice) != 0;
}

void WebAudioDevice::StopAll() {
    for (VoiceId v : live_) qx_audio_stop(v);
    live_.clear();
}

}  // namespace engine
