/*
 * Fills a table of SDL_mixer function pointers from the system's shared library at run time and
 * keeps it for the whole process. Get runs Open once, through a function-local static, and later
 * calls answer from that one result, whether it succeeded or failed.
 */
#include "engine/audio/sdl/MixerLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace bd {

namespace {

// The library's name with its ABI version, as the system's loader finds it.
constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

using Loaded = LoadedLibrary<MixerLibrary>;

Loaded Open() {
    Loaded l;
    SharedLibrary so;
    if (!so.Open(kSoname, l.why)) return l;
    MixerLibrary& m = l.lib;
    bool ok = so.Find("Mix_OpenAudio", m.openAudio, l.why);
    // The lookup stands left of `&& ok` so that it runs even after an earlier one has failed; the
    // other way round, the first miss would skip the rest.
    ok = so.Find("Mix_CloseAudio", m.closeAudio, l.why) && ok;
    ok = so.Find("Mix_QuerySpec", m.querySpec, l.why) && ok;
    ok = so.Find("Mix_AllocateChannels", m.allocateChannels, l.why) && ok;
    ok = so.Find("Mix_QuickLoad_RAW", m.quickLoadRaw, l.why) && ok;
    ok = so.Find("Mix_FreeChunk", m.freeChunk, l.why) && ok;
    ok = so.Find("Mix_PlayChannel", m.playChannel, l.why) && ok;
    ok = so.Find("Mix_HaltChannel", m.haltChannel, l.why) && ok;
    ok = so.Find("Mix_Pause", m.pause, l.why) && ok;
    ok = so.Find("Mix_Resume", m.resume, l.why) && ok;
    ok = so.Find("Mix_Volume", m.volume, l.why) && ok;
    ok = so.Find("Mix_SetPanning", m.setPanning, l.why) && ok;
    ok = so.Find("Mix_RegisterEffect", m.registerEffect, l.why) && ok;
    ok = so.Find("Mix_Playing", m.playing, l.why) && ok;
    // One missing name fails the whole load, and l.ok stays unset.
    if (!ok) {
        so.Close();
        return l;
    }
    // Kept open for the rest of the run.
    l.ok = true;
    return l;
}

} // namespace

const MixerLibrary* MixerLibrary::Get(std::string* why) {
    static const Loaded loaded = Open();
    return loaded.Get(why);
}

} // namespace bd
