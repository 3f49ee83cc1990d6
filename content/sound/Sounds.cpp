/*
 * Registers a lazy maker for each sound clip and builds the resource paths that clips are asked
 * for by. Init pairs a path with a function that makes samples. When the maker runs, the samples
 * come from MadeCache or from that function, Add wraps them in a clip, and the finisher it returns
 * registers the clip with Resources. Get looks clips up by the same path, so the path builders and
 * Init must agree on the prefixes.
 */
#include "content/sound/Sounds.h"

#include "content/art/BallArt.h"
#include "content/art/MadeCache.h"
#include "content/sound/MusicLibrary.h"
#include "content/sound/SfxLibrary.h"
#include "content/sound/Synth.h"
#include "engine/resources/Prefetch.h"
#include "engine/resources/Resources.h"

#include <functional>

namespace bd {

namespace {

bool g_ready = false;

// The clip of `path` from its samples, registered by the main thread's part.
Prefetch::Finish Add(const std::string& path, std::vector<float> samples) {
    // The clip is built here so that the finisher has only the registration left to do.
    auto clip = std::make_shared<AudioClip>(std::string(Resources::BaseName(path)), Synth::kRate, 1,
                                            std::move(samples));
    // The finisher holds its own copy of the path and a share of the clip, because it runs after
    // Add has returned.
    return [path, clip] { Resources::Register<AudioClip>(path, clip); };
}

bool IsMusic(std::string_view name) {
    return name == "introMusic" || name == "menuMusic" || name == "mapMusic";
}

} // namespace

bool Sounds::IsReady() {
    return g_ready && Resources::Has<AudioClip>("Sounds/SFX/buttonClick");
}

std::string Sounds::TablePath(std::string_view name) {
    return (IsMusic(name) ? "Sounds/Music/" : "Sounds/SFX/") + std::string(name);
}

std::string Sounds::CollapsePath(int type) {
    return std::string("Sounds/Collapse/") + BallArt::ColorName(type);
}

std::string Sounds::SpellPath(int type) {
    return std::string("Sounds/Spells/") + BallArt::ColorName(type);
}

std::vector<std::string> Sounds::TableNames() {
    std::vector<std::string> out = {"introMusic", "menuMusic", "mapMusic"};
    const auto& sfx = SfxLibrary::TableNames();
    out.insert(out.end(), sfx.begin(), sfx.end());
    return out;
}

AudioClipPtr Sounds::Get(std::string_view path) {
    return Resources::Load<AudioClip>(path);
}

void Sounds::Init() {
    if (g_ready) return;
    // Every clip is made (or read back from the cache) when it is first asked for, or ahead of that
    // on a worker thread.
    auto lazy = [](std::string path, std::function<std::vector<float>()> make) {
        // The maker keeps its own path and function, since it outlives this call. The cache key is
        // the path behind a prefix: "Sounds/SFX/x" is kept as "sound/Sounds/SFX/x".
        Prefetch::Register<AudioClip>(path, Prefetch::Make([path, make = std::move(make)] {
                                          return Add(path, MadeCache::LoadSamples("sound/" + path, make));
                                      }));
    };
    for (const std::string& name : SfxLibrary::TableNames())
        lazy("Sounds/SFX/" + name, [name] { return SfxLibrary::Make(name); });
    for (const std::string& name : SfxLibrary::LevelNames())
        lazy("Sounds/SFX/" + name, [name] { return SfxLibrary::Make(name); });
    for (int i = 0; i < SfxLibrary::kNotes; ++i)
        lazy("Sounds/SFX/notes/" + std::to_string(i), [i] { return SfxLibrary::MakeNote(i); });
    for (const std::string& name : MusicLibrary::Names())
        lazy("Sounds/Music/" + name, [name] { return MusicLibrary::Make(name); });
    for (int type = 0; type < BallArt::kColors; ++type)
        lazy(CollapsePath(type), [type] { return SfxLibrary::MakeCollapse(type); });
    for (int type = 0; type < BallArt::kColors; ++type)
        lazy(SpellPath(type), [type] { return SfxLibrary::MakeSpell(type); });
    // Set last, so IsReady stays false until all the makers are registered.
    g_ready = true;
}

} // namespace bd
