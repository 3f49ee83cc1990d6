/*
 * Plays clips on SDL_mixer's channels and hands out voice numbers that go stale once their channel
 * is used again. Play converts the clip to the device's rate and channel count, starts it on a
 * free channel and readies that channel's PitchState. The other voice calls first turn the voice
 * back into a channel through Channel. A voice given another rate gets PitchEffect, which the
 * mixer then runs while it fills the channel's stream. Open must succeed before a clip can play;
 * g_mix and g_pitch are shared by the whole process.
 */
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/audio/sdl/MixerLibrary.h"
#include "engine/audio/sdl/SdlAudioFactory.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

namespace bd {

namespace {

// A voice number keeps its channel in the low 8 bits, so this must not go above 256.
constexpr int kChannels = 32;

// The mixer's calls, set when a device opens; every other use follows an open device.
const MixerLibrary* g_mix = nullptr;

// A clip converted to the device's format; the chunk points into `pcm`.
struct SdlChunk {
    std::vector<int16_t> pcm;
    Mix_Chunk* chunk = nullptr;
    // Tied to the token of the device that made the chunk. Once it has expired the mixer is closed
    // or closing, and the destructor leaves the chunk alone.
    std::weak_ptr<void> owner;
    int frequency = 0;
    size_t sourceSize = 0;
    ~SdlChunk() {
        if (chunk && !owner.expired()) g_mix->freeChunk(chunk);
    }
};

// A channel playing at another rate: an effect that writes the channel's stream from its own read
// position in the chunk, stepping `pitch` source frames per output frame. The main thread sets the
// chunk and position only while no effect runs on the channel; rate and gains are atomic.
struct PitchState {
    const int16_t* pcm = nullptr;
    size_t frames = 0;
    int channels = 2;
    bool loop = false;
    double pos = 0;
    std::atomic<float> pitch{1};
    std::atomic<float> left{1};
    std::atomic<float> right{1};
    std::atomic<bool> registered{false};
    Uint32 startTicks = 0;
};

PitchState g_pitch[kChannels];

// Blends linearly between neighbouring source frames. At pitch 1.5 the output frames read
// positions 0, 1.5 and 3, and the second is half of frame 1 and half of frame 2.
void PitchEffect(int chan, void* stream, int len, void* /*udata*/) {
    if (chan < 0 || chan >= kChannels) return;
    PitchState& s = g_pitch[chan];
    auto* out = static_cast<int16_t*>(stream);
    const int ch = std::max(1, s.channels);
    const int frames = len / static_cast<int>(sizeof(int16_t) * static_cast<size_t>(ch));
    for (int i = 0; i < frames; ++i) {
        // A one-shot clip that has run out fills the rest of the buffer with silence, so no old
        // stream data is heard.
        if (!s.pcm || s.frames == 0 || (!s.loop && s.pos >= static_cast<double>(s.frames))) {
            std::fill(out + static_cast<size_t>(i) * ch, out + static_cast<size_t>(frames) * ch, int16_t{0});
            return;
        }
        // A step can pass the end by a fraction, which is kept: in a loop of 100 frames, position
        // 100.5 becomes 0.5.
        if (s.loop) s.pos = std::fmod(s.pos, static_cast<double>(s.frames));
        const size_t i0 = static_cast<size_t>(s.pos);
        // The last frame blends into frame 0 in a loop and into itself otherwise, so the read
        // stays inside the clip.
        const size_t i1 = i0 + 1 < s.frames ? i0 + 1 : (s.loop ? 0 : i0);
        const float t = static_cast<float>(s.pos - static_cast<double>(i0));
        for (int c = 0; c < ch; ++c) {
            const float a = s.pcm[i0 * ch + c], b = s.pcm[i1 * ch + c];
            // Samples come straight from the chunk, without any panning done earlier on the
            // stream, so the pan gains are applied here.
            const float gain = ch == 2 ? (c == 0 ? s.left.load() : s.right.load()) : 1.0f;
            out[static_cast<size_t>(i) * ch + c] =
                static_cast<int16_t>(std::clamp((a + (b - a) * t) * gain, -32768.0f, 32767.0f));
        }
        s.pos += s.pitch;
    }
}

// The mixer calls this when it drops the effect, as when the channel ends. Clearing the flag lets
// SetPitch register again for the channel's next voice.
void PitchDone(int chan, void* /*udata*/) {
    if (chan >= 0 && chan < kChannels) g_pitch[chan].registered = false;
}

} // namespace

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    g_mix->haltChannel(-1);
    // Goes before closeAudio: clips may outlive the device, and with the token gone their chunks
    // no longer call into the closed mixer.
    token_.reset();
    g_mix->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open() {
    if (open_) return true;
    std::string why;
    g_mix = MixerLibrary::Get(&why);
    if (!g_mix) {
        Log::Warning("No sound: " + why);
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return false;
    }
    if (g_mix->openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    // The card may run at another rate or channel count than was asked for, so Convert works from
    // the values read back here.
    g_mix->querySpec(&frequency_, &format, &outChannels_);
    if (format != AUDIO_S16SYS || outChannels_ < 1 || outChannels_ > 2) {
        Log::Warning("No sound: the device's format is not 16-bit mono or stereo");
        g_mix->closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_mix->allocateChannels(kChannels);
    generation_.assign(kChannels, 0);
    token_ = std::make_shared<Token>();
    open_ = true;
    return true;
}

// Resamples the clip and caches the result in clip.backendHandle. A 22050 Hz clip of 1000 frames
// on a 44100 Hz device gives 2000 frames with a step of 0.5, so output frame 3 lies halfway
// between source frames 1 and 2.
void* SdlAudioDevice::Convert(AudioClip& clip) {
    auto* have = static_cast<SdlChunk*>(clip.backendHandle.get());
    // The cached chunk serves again only for the same open device, the same rate and an unchanged
    // sample count.
    if (have && have->owner.lock().get() == token_.get() && have->frequency == frequency_ &&
        have->sourceSize == clip.samples.size())
        return have->chunk;
    if (clip.frequency <= 0 || clip.channels <= 0 || clip.samples.empty()) return nullptr;
    auto made = std::make_shared<SdlChunk>();
    size_t inFrames = clip.samples.size() / clip.channels;
    size_t outFrames = static_cast<size_t>(static_cast<double>(inFrames) * frequency_ / clip.frequency);
    made->pcm.resize(outFrames * outChannels_);
    double step = static_cast<double>(clip.frequency) / frequency_;
    for (size_t i = 0; i < outFrames; ++i) {
        double at = i * step;
        size_t i0 = std::min(inFrames - 1, static_cast<size_t>(at));
        size_t i1 = std::min(inFrames - 1, i0 + 1);
        float t = static_cast<float>(at - i0);
        for (int c = 0; c < outChannels_; ++c) {
            // A mono clip feeds both outputs from its one channel; a stereo clip on a mono device
            // uses its first channel alone.
            int src = std::min(c, clip.channels - 1);
            float a = clip.samples[i0 * clip.channels + src], b = clip.samples[i1 * clip.channels + src];
            float v = std::clamp(a + (b - a) * t, -1.0f, 1.0f);
            made->pcm[i * outChannels_ + c] = static_cast<int16_t>(std::lround(v * 32767.0f));
        }
    }
    // The mixer does not copy this memory, so `pcm` must not be resized from here on.
    made->chunk = g_mix->quickLoadRaw(reinterpret_cast<Uint8*>(made->pcm.data()),
                                      static_cast<Uint32>(made->pcm.size() * sizeof(int16_t)));
    if (!made->chunk) return nullptr;
    made->owner = token_;
    made->frequency = frequency_;
    made->sourceSize = clip.samples.size();
    clip.backendHandle = made;
    return made->chunk;
}

// Splits a voice into channel and generation, and gives -1 when the channel has since been started
// again. Voice 515 (0x203) is channel 3, generation 2; it goes stale when channel 3 reaches
// generation 3.
int SdlAudioDevice::Channel(int voice) const {
    if (!open_ || voice < 0) return -1;
    int ch = voice & 0xff;
    unsigned gen = static_cast<unsigned>(voice) >> 8;
    if (ch >= kChannels || generation_[ch] != gen) return -1;
    return ch;
}

int SdlAudioDevice::Play(const AudioClipPtr& clip, float volume, float pan, bool loop) {
    if (!open_ || !clip) return -1;
    auto* chunk = static_cast<Mix_Chunk*>(Convert(*clip));
    if (!chunk) return -1;
    // Channel -1 asks for the first free one, and the call fails when all are busy. Loops -1
    // repeats without end; 0 plays once.
    int ch = g_mix->playChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return -1;
    // Keeping 23 bits leaves the generation, shifted up by 8, clear of the sign bit, so a voice is
    // never negative.
    generation_[ch] = (generation_[ch] + 1) & 0x7fffff;
    PitchState& state = g_pitch[ch];
    state.pcm = reinterpret_cast<const int16_t*>(chunk->abuf);
    state.channels = outChannels_;
    state.frames = chunk->alen / (sizeof(int16_t) * static_cast<size_t>(std::max(1, outChannels_)));
    state.loop = loop;
    state.pos = 0;
    state.pitch = 1;
    state.startTicks = SDL_GetTicks();
    int voice = static_cast<int>((generation_[ch] << 8) | static_cast<unsigned>(ch));
    // Goes through Channel, so the new generation must already be stored.
    SetVolume(voice, volume, pan);
    return voice;
}

void SdlAudioDevice::Stop(int voice) {
    int ch = Channel(voice);
    if (ch >= 0) g_mix->haltChannel(ch);
}

void SdlAudioDevice::SetPaused(int voice, bool paused) {
    int ch = Channel(voice);
    if (ch < 0) return;
    if (paused)
        g_mix->pause(ch);
    else
        g_mix->resume(ch);
}

void SdlAudioDevice::SetVolume(int voice, float volume, float pan) {
    int ch = Channel(voice);
    if (ch < 0) return;
    g_mix->volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    float p = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, and the centre gives
    // 255 for both.
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p)));
    g_mix->setPanning(ch, left, right);
    g_pitch[ch].left = static_cast<float>(left) / 255.0f;
    g_pitch[ch].right = static_cast<float>(right) / 255.0f;
}

void SdlAudioDevice::SetPitch(int voice, float pitch) {
    int ch = Channel(voice);
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (ch < 0 || !(pitch > 0)) return;
    PitchState& s = g_pitch[ch];
    // Going back to pitch 1 keeps a registered effect running, since it holds the read position;
    // only the rate changes.
    const bool start = !s.registered && pitch != 1;
    if (start) {
        // Carry on from where plain playback has got to.
        const double played = static_cast<double>(SDL_GetTicks() - s.startTicks) * frequency_ / 1000.0;
        // Milliseconds since Play become frames: 500 ms at 44100 Hz is 22050 frames, which in a
        // loop of 10000 frames is position 2050.
        s.pos = s.loop && s.frames > 0 ? std::fmod(played, static_cast<double>(s.frames)) : played;
    }
    s.pitch = pitch;
    if (!start) return;
    // Set before registering, because PitchDone can run on the audio thread soon after and its
    // false must not be overwritten. A return of 0 means the effect was refused.
    s.registered = true;
    if (g_mix->registerEffect(ch, PitchEffect, PitchDone, nullptr) == 0) s.registered = false;
}

bool SdlAudioDevice::IsAlive(int voice) const {
    int ch = Channel(voice);
    // The mixer counts a paused channel as playing, so a paused voice is still alive.
    return ch >= 0 && g_mix->playing(ch) != 0;
}

std::unique_ptr<AudioDevice> OpenSdlAudioDevice() {
    auto device = std::make_unique<SdlAudioDevice>();
    if (!device->Open()) return nullptr;
    return device;
}

} // namespace bd
