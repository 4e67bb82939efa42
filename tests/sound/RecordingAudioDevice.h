/*
 * Appends a record to a list for each sound started, and lets later stops and volume changes edit
 * that record in place. A voice id is the record's position plus one, so a test that clears the
 * list also starts the ids again from 1.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "audio/Audio.h"

// An audio device that plays nothing and remembers every sound started: the
// clip's name, looping or not, and the volume (also after a change).
class RecordingAudioDevice final : public engine::AudioDevice {
  public:
    struct Played {
        std::string clip;
        bool loop = false;
        float volume = 0;
        bool stopped = false;
    };
    std::vector<Played> played;

    engine::VoiceId Play(const engine::AudioClip& clip, bool loop, float volume) override {
        played.push_back({clip.name(), loop, volume, false});
        return static_cast<engine::VoiceId>(played.size());
    }
    void Stop(engine::VoiceId voice) override { At(voice).stopped = true; }
    void SetVolume(engine::VoiceId voice, float volume) override { At(voice).volume = volume; }
    bool IsPlaying(engine::VoiceId voice) const override {
        // No time passes for a recorded sound: an effect counts as over at once, and a loop plays
        // until it is stopped.
        return voice > 0 && !played[voice - 1].stopped && played[voice - 1].loop;
    }
    void StopAll() override {
        for (auto& p : played) p.stopped = true;
    }

    std::vector<std::string> Effects() const { return Names(false); }
    std::vector<std::string> Music() const { return Names(true); }

  private:
    // An id without a record throws std::out_of_range rather than being ignored.
    Played& At(engine::VoiceId voice) { return played.at(voice - 1); }
    // Keeps the order of starting and includes stopped sounds.
    std::vector<std::string> Names(bool loop) const {
        std::vector<std::string> out;
        for (const auto& p : played)
            if (p.loop == loop) out.push_back(p.clip);
        return out;
    }
};
