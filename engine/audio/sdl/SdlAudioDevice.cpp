/*
 * Plays clips through SDL_mixer on a fixed set of channels, decoding each file on first use and
 * keeping the chunk until the device is destroyed. Channels are reused, so a voice id also carries
 * the channel's play count, and ChannelOf turns away ids whose sound has since been replaced.
 */
#include "audio/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"

namespace engine {
namespace {
constexpr int kChannels = 32;
// A voice id packs the channel and that channel's play count.
VoiceId MakeVoice(int channel, int generation) {
    // Channel 3 on its second play gives (2 << 8 | 3) + 1 = 516. Adding one keeps 0 free for "no
    // voice", and the mask keeps the id positive.
    return ((generation & 0xFFFFF) << 8 | channel) + 1;
}
int Volume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("No audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    auto device = std::make_shared<SdlAudioDevice>();
    device->generation_.assign(kChannels, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Channels must be silent before their chunks are freed, and the chunks go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice <= 0) return -1;
    const int packed = voice - 1;
    const int channel = packed & 0xFF;
    if (channel >= static_cast<int>(generation_.size())) return -1;
    return (generation_[static_cast<size_t>(channel)] & 0xFFFFF) == (packed >> 8) ? channel : -1;
}

VoiceId SdlAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    Mix_Chunk*& chunk = chunks_[clip.id()];
    // A failed load leaves a null entry, so the next Play tries the file again.
    if (!chunk) {
        chunk = Mix_LoadWAV(clip.file().c_str());
        if (!chunk) {
            Log::Warning("Cannot play " + clip.file() + ": " + Mix_GetError());
            return 0;
        }
    }
    // The first -1 asks for any free channel, the second loops endlessly. With every channel busy
    // the call fails and the caller gets voice 0.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(generation_.size())) return 0;
    Mix_Volume(channel, Volume(volume));
    return MakeVoice(channel, ++generation_[static_cast<size_t>(channel)]);
}

void SdlAudioDevice::Stop(VoiceId voice) {
    if (const int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (const int c = ChannelOf(voice); c >= 0) Mix_Volume(c, Volume(volume));
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    const int c = ChannelOf(voice);
    return c >= 0 && Mix_Playing(c) != 0;
}

void SdlAudioDevice::StopAll() {
    Mix_HaltChannel(-1);
}

}  // namespace engine
