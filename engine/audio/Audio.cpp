/*
 * Sends the sounds of scene objects to the installed device, or to a shared silent one when none
 * is installed. An AudioSource keeps just the voice id of its last Play and looks up the current
 * device at every call, so an id is only meaningful to the device that gave it.
 */
#include "audio/Audio.h"

namespace engine {
namespace {

std::shared_ptr<AudioDevice>& Installed() {
    static std::shared_ptr<AudioDevice> device;
    return device;
}
AudioClipId gNextClip = 1;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::string file) {
    auto clip = std::make_shared<AudioClip>();
    clip->id_ = gNextClip++;
    clip->name_ = std::move(name);
    clip->file_ = std::move(file);
    return clip;
}

AudioDevice& AudioDevice::Current() {
    static SilentAudioDevice silent;
    auto& d = Installed();
    return d ? *d : static_cast<AudioDevice&>(silent);
}

void AudioDevice::Install(std::shared_ptr<AudioDevice> device) {
    Installed() = std::move(device);
}

VoiceId SilentAudioDevice::Play(const AudioClip&, bool loop, float) {
    ++plays_;
    const VoiceId id = next_++;
    // Only loops are remembered. With all 32 slots taken the voice still gets an id, but IsPlaying
    // reports it as finished.
    if (loop)
        for (VoiceId& slot : looping_.ids)
            if (slot == 0) {
                slot = id;
                break;
            }
    return id;
}

void SilentAudioDevice::Stop(VoiceId voice) {
    for (VoiceId& slot : looping_.ids)
        if (slot == voice) slot = 0;
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    // Zero marks a free slot, so without this test voice 0 would seem to play.
    if (voice == 0) return false;
    for (VoiceId slot : looping_.ids)
        if (slot == voice) return true;
    return false;
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    // Stopping first makes a second Play restart the sound instead of layering it.
    Stop();
    if (clip && !mute) voice_ = AudioDevice::Current().Play(*clip, loop, volume);
}

void AudioSource::Stop() {
    if (voice_) AudioDevice::Current().Stop(voice_);
    voice_ = 0;
}

// The voice id is dropped, so Stop and SetVolume do not reach a one-shot.
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (oneShot && !mute) AudioDevice::Current().Play(*oneShot, false, volume * volumeScale);
}

bool AudioSource::isPlaying() const {
    return voice_ && AudioDevice::Current().IsPlaying(voice_);
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (voice_) AudioDevice::Current().SetVolume(voice_, v);
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
