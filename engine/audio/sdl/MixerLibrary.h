#pragma once

#include <SDL_mixer.h>

#include <string>

namespace bd {

// The calls of the system's SDL_mixer, opened when a sound device is first opened, so that a run
// with no sound does not map it (and the decoders and sound servers it pulls in).
struct MixerLibrary {
    int (*openAudio)(int frequency, Uint16 format, int channels, int chunkSize);
    void (*closeAudio)();
    int (*querySpec)(int* frequency, Uint16* format, int* channels);
    int (*allocateChannels)(int count);
    Mix_Chunk* (*quickLoadRaw)(Uint8* mem, Uint32 length);
    void (*freeChunk)(Mix_Chunk* chunk);
    int (*playChannel)(int channel, Mix_Chunk* chunk, int loops);
    int (*haltChannel)(int channel);
    void (*pause)(int channel);
    void (*resume)(int channel);
    int (*volume)(int channel, int volume);
    int (*setPanning)(int channel, Uint8 left, Uint8 right);
    int (*registerEffect)(int channel, Mix_EffectFunc_t effect, Mix_EffectDone_t done, void* arg);
    int (*playing)(int channel);

    // The library, opened at the first call; null when it cannot be opened, with the reason in `why`.
    static const MixerLibrary* Get(std::string* why = nullptr);
};

} // namespace bd
