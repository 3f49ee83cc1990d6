#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/audio/sdl/SdlAudioFactory.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace bd {

namespace {

constexpr int kChannels = 32;

// A clip converted to the device's format; the chunk points into `pcm`.
struct SdlChunk {
    std::vector<int16_t> pcm;
    Mix_Chunk* chunk = nullptr;
    std::weak_ptr<void> owner;
    int frequency = 0;
    size_t sourceSize = 0;
    ~SdlChunk() {
        if (chunk && !owner.expired()) Mix_FreeChunk(chunk);
    }
};

} // namespace

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    token_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("No sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &outChannels_);
    if (format != AUDIO_S16SYS || outChannels_ < 1 || outChannels_ > 2) {
        Log::Warning("No sound: the device's format is not 16-bit mono or stereo");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    generation_.assign(kChannels, 0);
    token_ = std::make_shared<Token>();
    open_ = true;
    return true;
}

void* SdlAudioDevice::Convert(AudioClip& clip) {
    auto* have = static_cast<SdlChunk*>(clip.backendHandle.get());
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
            int src = std::min(c, clip.channels - 1);
            float a = clip.samples[i0 * clip.channels + src], b = clip.samples[i1 * clip.channels + src];
            float v = std::clamp(a + (b - a) * t, -1.0f, 1.0f);
            made->pcm[i * outChannels_ + c] = static_cast<int16_t>(std::lround(v * 32767.0f));
        }
    }
    made->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made->pcm.data()),
                                    static_cast<Uint32>(made->pcm.size() * sizeof(int16_t)));
    if (!made->chunk) return nullptr;
    made->owner = token_;
    made->frequency = frequency_;
    made->sourceSize = clip.samples.size();
    clip.backendHandle = made;
    return made->chunk;
}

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
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return -1;
    generation_[ch] = (generation_[ch] + 1) & 0x7fffff;
    int voice = static_cast<int>((generation_[ch] << 8) | static_cast<unsigned>(ch));
    SetVolume(voice, volume, pan);
    return voice;
}

void SdlAudioDevice::Stop(int voice) {
    int ch = Channel(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudioDevice::SetPaused(int voice, bool paused) {
    int ch = Channel(voice);
    if (ch < 0) return;
    if (paused)
        Mix_Pause(ch);
    else
        Mix_Resume(ch);
}

void SdlAudioDevice::SetVolume(int voice, float volume, float pan) {
    int ch = Channel(voice);
    if (ch < 0) return;
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    float p = std::clamp(pan, -1.0f, 1.0f);
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p)));
    Mix_SetPanning(ch, left, right);
}

bool SdlAudioDevice::IsAlive(int voice) const {
    int ch = Channel(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

std::unique_ptr<AudioDevice> OpenSdlAudioDevice() {
    auto device = std::make_unique<SdlAudioDevice>();
    if (!device->Open()) return nullptr;
    return device;
}

} // namespace bd
