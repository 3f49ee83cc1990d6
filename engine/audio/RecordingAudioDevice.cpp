/*
 * An audio device that makes no sound: it keeps a table of live voices, moves their positions on
 * in Update, and passes each operation that takes effect to Record. Calls for a voice that is no
 * longer in the table do nothing, and the queries then answer with a fixed value.
 */
#include "engine/audio/RecordingAudioDevice.h"

namespace bd {

int RecordingAudioDevice::Play(const AudioClipPtr& clip, float volume, float pan, bool loop) {
    if (!clip) return -1;
    int id = next_++;
    voices_[id] = {clip->name, clip->length(), 0, volume, pan, loop, false};
    Record({Op::Play, id, clip->name, volume, pan, loop});
    return id;
}

void RecordingAudioDevice::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Record({Op::Stop, voice, it->second.clip});
    voices_.erase(it);
}

void RecordingAudioDevice::SetPaused(int voice, bool paused) {
    auto it = voices_.find(voice);
    // Repeating the current state adds no entry.
    if (it == voices_.end() || it->second.paused == paused) return;
    it->second.paused = paused;
    Record({paused ? Op::Pause : Op::Resume, voice, it->second.clip});
}

void RecordingAudioDevice::SetVolume(int voice, float volume, float pan) {
    auto it = voices_.find(voice);
    // AudioSource::Refresh sends the volume every frame; without this test unchanged values would
    // be recorded each time.
    if (it == voices_.end() || (it->second.volume == volume && it->second.pan == pan)) return;
    it->second.volume = volume;
    it->second.pan = pan;
    Record({Op::Volume, voice, it->second.clip, volume, pan});
}

bool RecordingAudioDevice::IsAlive(int voice) const {
    return voices_.count(voice) != 0;
}

void RecordingAudioDevice::Update(float dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // A 2 s clip at pitch 2 ends after 1 s of unpaused updates. Voices that run out are erased
        // without a Stop entry.
        if (!v.paused) v.position += dt * v.pitch;
        if (!v.loop && v.position >= v.length)
            it = voices_.erase(it);
        else
            ++it;
    }
}

std::vector<std::string> RecordingAudioDevice::PlayedClips() const {
    std::vector<std::string> out;
    for (const Entry& e : log_)
        if (e.op == Op::Play) out.push_back(e.clip);
    return out;
}

float RecordingAudioDevice::VoiceVolume(int voice) const {
    auto it = voices_.find(voice);
    // -1 tells a voice that is gone from a live one at volume 0.
    return it == voices_.end() ? -1.0f : it->second.volume;
}

float RecordingAudioDevice::VoicePan(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.pan;
}

void RecordingAudioDevice::SetPitch(int voice, float pitch) {
    auto it = voices_.find(voice);
    // A pitch of zero or below is ignored, so positions never stall or run backwards because of
    // it.
    if (it != voices_.end() && pitch > 0) it->second.pitch = pitch;
}

float RecordingAudioDevice::VoicePitch(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 1.0f : it->second.pitch;
}

bool RecordingAudioDevice::IsPaused(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

} // namespace bd
