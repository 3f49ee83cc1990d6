#include "engine/audio/sdl/MixerLibrary.h"

#include <dlfcn.h>

namespace bd {

namespace {

// The library's name with its ABI version, as the system's loader finds it.
constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

struct Loaded {
    MixerLibrary lib{};
    bool ok = false;
    std::string why;
};

template <typename F> bool Find(void* handle, const char* name, F& out, std::string& why) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    if (!out && why.empty()) why = std::string(kSoname) + " has no " + name;
    return out != nullptr;
}

Loaded Open() {
    Loaded l;
    void* h = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char* e = dlerror();
        l.why = std::string("cannot open ") + kSoname + ": " + (e ? e : "unknown error");
        return l;
    }
    MixerLibrary& m = l.lib;
    bool ok = Find(h, "Mix_OpenAudio", m.openAudio, l.why);
    ok = Find(h, "Mix_CloseAudio", m.closeAudio, l.why) && ok;
    ok = Find(h, "Mix_QuerySpec", m.querySpec, l.why) && ok;
    ok = Find(h, "Mix_AllocateChannels", m.allocateChannels, l.why) && ok;
    ok = Find(h, "Mix_QuickLoad_RAW", m.quickLoadRaw, l.why) && ok;
    ok = Find(h, "Mix_FreeChunk", m.freeChunk, l.why) && ok;
    ok = Find(h, "Mix_PlayChannel", m.playChannel, l.why) && ok;
    ok = Find(h, "Mix_HaltChannel", m.haltChannel, l.why) && ok;
    ok = Find(h, "Mix_Pause", m.pause, l.why) && ok;
    ok = Find(h, "Mix_Resume", m.resume, l.why) && ok;
    ok = Find(h, "Mix_Volume", m.volume, l.why) && ok;
    ok = Find(h, "Mix_SetPanning", m.setPanning, l.why) && ok;
    ok = Find(h, "Mix_RegisterEffect", m.registerEffect, l.why) && ok;
    ok = Find(h, "Mix_Playing", m.playing, l.why) && ok;
    if (!ok) {
        dlclose(h);
        return l;
    }
    // Kept open for the rest of the run.
    l.ok = true;
    return l;
}

} // namespace

const MixerLibrary* MixerLibrary::Get(std::string* why) {
    static const Loaded loaded = Open();
    if (!loaded.ok && why) *why = loaded.why;
    return loaded.ok ? &loaded.lib : nullptr;
}

} // namespace bd
