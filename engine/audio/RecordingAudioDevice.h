#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <string>
#include <vector>

namespace bd {

// An audio device without sound: voices run for their clip's length in frame time, and every call is
// kept for tests. It also stands in when no audio device can be opened (the game then runs silently).
class RecordingAudioDevice final : public AudioDevice {
public:
    enum class Op { Play, Stop, Pause, Resume, Volume };
    struct Entry {
        Op op;
        int voice;
        std::string clip;
        float volume = 0;
        float pan = 0;
        bool loop = false;
    };

    // `record` off keeps no log (the silent stand-in).
    explicit RecordingAudioDevice(bool record = true) : record_(record) {}

    const char* name() const override { return record_ ? "recording" : "silent"; }
    int Play(const AudioClipPtr& clip, float volume, float pan, bool loop) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume, float pan) override;
    // Voices advance by their rate: a clip at pitch 2 ends in half its length.
    void SetPitch(int voice, float pitch) override;
    bool IsAlive(int voice) const override;
    void Update(float dt) override;

    const std::vector<Entry>& log() const { return log_; }
    void ClearLog() { log_.clear(); }
    // Names of the clips started, in order.
    std::vector<std::string> PlayedClips() const;
    // The present volume and pan of a live voice (-1 volume when it is gone).
    float VoiceVolume(int voice) const;
    float VoicePan(int voice) const;
    // The playback rate of a live voice (1 when it is gone).
    float VoicePitch(int voice) const;
    bool IsPaused(int voice) const;
    int liveVoices() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        std::string clip;
        float length = 0;
        float position = 0;
        float volume = 0;
        float pan = 0;
        bool loop = false;
        bool paused = false;
        float pitch = 1;
    };
    void Record(Entry e) {
        if (record_) log_.push_back(std::move(e));
    }

    bool record_;
    int next_ = 1;
    std::map<int, Voice> voices_;
    std::vector<Entry> log_;
};

} // namespace bd
