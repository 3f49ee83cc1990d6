/*
 * Ties the paths of the game's drawn pictures to the code that makes them, and gives typed access
 * to the results. Art::Init records a maker for each group and draws nothing itself. When a group
 * is wanted, its Make function loads or draws the images, gathers them in a Made and returns a
 * closure that registers them. The Make functions may run on a worker thread, so they leave
 * registering in Resources to that closure. The accessors at the end simply load by path, so Init
 * has to come before them.
 */
#include "content/art/Art.h"

#include "content/Parallel.h"
#include "content/art/BallArt.h"
#include "content/art/BonusIconArt.h"
#include "content/art/FieldArt.h"
#include "content/art/GuiArt.h"
#include "content/art/IconArt.h"
#include "content/art/MadeCache.h"
#include "content/art/WaterArt.h"
#include "content/art/WidgetArt.h"
#include "engine/log/Log.h"
#include "engine/resources/Prefetch.h"
#include "engine/resources/Resources.h"
#include "level/CausticSequencer.h"
#include "screens/gui/TiledTexture.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace bd {

namespace {

// Set as the last step of Init; it tells that the makers are recorded, not that pictures have been
// drawn.
bool g_ready = false;

// What a group's maker made, registered on the main thread once it is loaded.
struct Made {
    // Full paths with their objects, kept in the order they were added until the closure from Done
    // registers them.
    std::vector<std::pair<std::string, TexturePtr>> textures;
    std::vector<std::pair<std::string, SpriteAtlasPtr>> atlases;

    // A texture under "Art/<name>" (or `path` itself when it is given whole).
    TexturePtr Texture(const std::string& name, Image img, TextureWrapMode wrap = TextureWrapMode::Clamp) {
        return Named("Art/" + name, std::move(img), wrap);
    }
    // Takes the path as it stands, with no "Art/" added. The texture is both queued for
    // registering and returned, so a caller can build something else on the same object, as
    // MakeGui does.
    TexturePtr Named(const std::string& path, Image img, TextureWrapMode wrap) {
        // Inside this struct the plain name Texture means the method above, so the type has to be
        // written with its namespace.
        auto t = std::make_shared<bd::Texture>(path, std::move(img));
        t->wrapMode = wrap;
        textures.emplace_back(path, t);
        return t;
    }
    // A texture made elsewhere, under `path`.
    void Shared(const std::string& path, TexturePtr t) { textures.emplace_back(path, std::move(t)); }
    void Atlas(const std::string& name, SpriteAtlasPtr atlas) {
        atlases.emplace_back("Art/" + name, std::move(atlas));
    }

    // Moves everything gathered into the returned closure and leaves this object empty, so it must
    // be the last call on a Made. The contents sit behind a shared pointer, so copies of the
    // closure share one set instead of copying the lists.
    Prefetch::Finish Done() {
        return [made = std::make_shared<Made>(std::move(*this))] {
            for (auto& [path, t] : made->textures)
                Resources::Register<bd::Texture>(path, t);
            for (auto& [path, a] : made->atlases)
                Resources::Register<SpriteAtlas>(path, a);
        };
    }
};

// The caustic frames under their own names.
Prefetch::Finish MakeCaustics() {
    auto caustics = MadeCache::LoadPictures("art/caustics", [] {
        // The list has its full size before the workers start. Each one writes only its own slot,
        // so no lock is needed and the frames stay in order.
        MadeCache::Pictures out(WaterArt::kCausticFrames);
        ForEachInParallel(out.size(), [&out](size_t i) {
            out[i] = {CausticSequencer::FrameName(static_cast<int>(i)),
                      WaterArt::DrawCaustic(static_cast<int>(i))};
        });
        return out;
    });
    Made made;
    for (auto& [name, img] : caustics)
        made.Named(name, std::move(img), TextureWrapMode::Repeat);
    return made.Done();
}

// The sea and sky pictures.
Prefetch::Finish MakeWater() {
    // The names carry their own subfolders, "Water/" and "Sky/", so Init has to record this one
    // maker under both.
    auto pictures = MadeCache::LoadPictures("art/water", [] {
        return MadeCache::Pictures{{"Water/Waves", WaterArt::DrawWaves()},
                                   {"Water/SeaFloor", WaterArt::DrawSeaFloor()},
                                   {"Water/Reflection", WaterArt::DrawReflection()},
                                   {"Sky/Sky", WaterArt::DrawSky()}};
    });
    Made made;
    for (auto& [name, img] : pictures)
        made.Texture(name, std::move(img), TextureWrapMode::Repeat);
    return made.Done();
}

// These pictures are offered only as frames of the "Art/Scenery" atlas; no single textures are
// registered for them.
Prefetch::Finish MakeScenery() {
    auto pictures = MadeCache::LoadPictures("art/scenery", [] {
        return MadeCache::Pictures{{"Cloud", WaterArt::DrawCloud()},
                                   {"Hill", WaterArt::DrawHill()},
                                   {"Leaf", WaterArt::DrawLeaf()},
                                   {"Rock", WaterArt::DrawRock()}};
    });
    Made made;
    made.Atlas("Scenery", SpriteAtlas::Pack("Art/Scenery", pictures, 100));
    return made.Done();
}

Prefetch::Finish MakeBalls() {
    // The ball frames are drawn on worker threads, each on its own. The atlas's sheet and the pictures
    // of each colour are read back (or drawn) only when their pixels are first asked for.
    SpriteAtlasPtr atlas = MadeCache::LoadAtlas(
        "art/balls", "Art/Balls",
        [] {
            MadeCache::Pictures out(static_cast<size_t>(BallArt::kColors * BallArt::kFrames));
            ForEachInParallel(out.size(), [&out](size_t i) {
                // One index runs through all frames of a colour before the next colour: i =
                // kFrames + 2 gives type 1, phase 2. The loop over the colours below and
                // Art::BallFrameName count on the same layout.
                const int type = static_cast<int>(i) / BallArt::kFrames,
                          phase = static_cast<int>(i) % BallArt::kFrames;
                out[i] = {Art::BallFrameName(type, phase), BallArt::DrawBall(type, phase)};
            });
            return out;
        },
        BallArt::kSize, false);
    Made made;
    for (int type = 0; type < BallArt::kColors; ++type) {
        const std::string name = std::string("Art/Balls/") + BallArt::ColorName(type);
        // Frame type * kFrames is phase 0 of that colour, so "Art/Balls/<colour>" shows the ball's
        // first frame.
        made.Shared(name, atlas->FrameTexture(type * BallArt::kFrames, name));
    }
    // The atlas pointer is moved away here, so the colour textures have to be taken from it before
    // this.
    made.Atlas("Balls", std::move(atlas));
    return made.Done();
}

// The atlases' sheets are read back (or drawn) only when their pixels are first asked for.
Prefetch::Finish MakeIcons() {
    // The same drawing lambda and cache key serve both the single textures and the atlas, so the
    // two hold the same pictures under the same names.
    auto draw = [] { return IconArt::DrawAll(); };
    Made made;
    for (auto& [name, img] : MadeCache::LoadPictures("art/icons", draw))
        made.Texture("Icons/" + name, std::move(img));
    made.Atlas("Icons", MadeCache::LoadAtlas("art/icons", "Art/Icons", draw, IconArt::kSize, true));
    return made.Done();
}

Prefetch::Finish MakeBonusIcons() {
    Made made;
    made.Atlas("BonusIcons", MadeCache::LoadAtlas(
                                 "art/bonus", "Art/BonusIcons", [] { return BonusIconArt::DrawAll(); },
                                 BonusIconArt::kSize, true));
    return made.Done();
}

// Offers the two standard launchers and the skins both as textures, such as
// "Art/Launchers/Player", and as frames of one atlas. The skins follow the standard pair under the
// names DrawSkins gives them.
Prefetch::Finish MakeLaunchers() {
    auto draw = [] {
        MadeCache::Pictures out = {{"Player", FieldArt::DrawLauncher(false)},
                                   {"Enemy", FieldArt::DrawLauncher(true)}};
        for (auto& skin : BonusIconArt::DrawSkins())
            out.push_back(std::move(skin));
        return out;
    };
    Made made;
    for (auto& [name, img] : MadeCache::LoadPictures("art/launchers", draw))
        made.Texture("Launchers/" + name, std::move(img));
    made.Atlas("Launchers", MadeCache::LoadAtlas("art/launchers", "Art/Launchers", draw, 96, true));
    return made.Done();
}

// Each effect can be had alone, as "Art/FX/Glow", or as a frame of the "Art/FX" atlas; both come
// from the one list below.
Prefetch::Finish MakeFx() {
    auto draw = [] {
        return MadeCache::Pictures{{"Dot", FieldArt::DrawParticleDot()},
                                   {"Spark", FieldArt::DrawSpark()},
                                   {"Glow", FieldArt::DrawGlow()},
                                   {"AimRay", FieldArt::DrawAimRay()},
                                   {"ProgressSector", FieldArt::DrawProgressSector()}};
    };
    Made made;
    for (auto& [name, img] : MadeCache::LoadPictures("art/fx", draw))
        made.Texture("FX/" + name, std::move(img));
    made.Atlas("FX", MadeCache::LoadAtlas("art/fx", "Art/FX", draw, 64, false));
    return made.Done();
}

// The window kit: frames, buttons, toggles, the widget pictures and their atlases.
Prefetch::Finish MakeGui() {
    auto gui = MadeCache::LoadPictures("art/gui", [] {
        MadeCache::Pictures out = {{"Window", GuiArt::DrawWindowFrame()},
                                   {"Panel", GuiArt::DrawPanel()},
                                   {"Button", GuiArt::DrawButton(GuiArt::ButtonState::Normal)},
                                   {"ButtonHover", GuiArt::DrawButton(GuiArt::ButtonState::Hover)},
                                   {"ButtonPressed", GuiArt::DrawButton(GuiArt::ButtonState::Pressed)},
                                   {"ButtonDisabled", GuiArt::DrawButton(GuiArt::ButtonState::Disabled)},
                                   {"WhiteBox", GuiArt::DrawWhiteBox()},
                                   {"ToggleOff", GuiArt::DrawToggle(false)},
                                   {"ToggleOn", GuiArt::DrawToggle(true)},
                                   {"Close", GuiArt::DrawCloseButton(GuiArt::ButtonState::Normal)},
                                   {"CloseHover", GuiArt::DrawCloseButton(GuiArt::ButtonState::Hover)},
                                   {"ClosePressed", GuiArt::DrawCloseButton(GuiArt::ButtonState::Pressed)}};
        // The widget pictures join the same list, so they too end up under "Art/Gui/", and their
        // names must not clash with the ones above.
        for (auto& picture : WidgetArt::DrawTextures())
            out.push_back(std::move(picture));
        return out;
    });
    Made made;
    TexturePtr window;
    for (auto& [name, img] : gui) {
        TexturePtr t = made.Texture("Gui/" + name, std::move(img));
        // The tiled window has to use the very texture registered as "Art/Gui/Window", so it is
        // picked out by name on the way. If that name left the list, window would stay null.
        if (name == "Window") window = t;
    }
    auto tiled = std::make_shared<TiledTexture>();
    tiled->texture = window;
    // All four borders get one width, taken from GuiArt, so the tiling follows the frame as it is
    // drawn there.
    tiled->leftBorder = tiled->rightBorder = tiled->topBorder = tiled->bottomBorder = GuiArt::kWindowBorder;
    Prefetch::Finish textures = made.Done();
    // Wraps the first closure to register one more kind of object than Made can hold. The plain
    // textures go in first, so the window's own texture is registered before the tiled form that
    // uses it.
    return [textures, tiled] {
        textures();
        Resources::Register<TiledTexture>("Art/Gui/WindowTiled", tiled);
    };
}

Prefetch::Finish MakeGuiKit() {
    Made made;
    made.Atlas("GuiKit",
               SpriteAtlas::Pack(
                   "Art/GuiKit",
                   MadeCache::LoadPictures("art/guikit", [] { return GuiArt::DrawKitFrames(); }), 100));
    return made.Done();
}

Prefetch::Finish MakeWidgets() {
    Made made;
    made.Atlas("Widgets", SpriteAtlas::Pack(
                              "Art/Widgets",
                              MadeCache::LoadPictures("art/widgets", [] { return WidgetArt::DrawSprites(); }),
                              100, false));
    return made.Done();
}

Prefetch::Finish MakeRoad() {
    auto road = MadeCache::LoadPictures("art/road", [] {
        return MadeCache::Pictures{{"Band", FieldArt::DrawRoadBand()}, {"Hole", FieldArt::DrawHole()}};
    });
    Made made;
    // The pictures are taken by position: 0 is the band and 1 the hole, so the order of the list
    // above must stay as it is. The band repeats so that it can run on along a road.
    made.Texture("Road/Band", std::move(road[0].second), TextureWrapMode::Repeat);
    // The hole is needed twice. It is copied here and moved only into the atlas on the next line;
    // moving it here would leave the atlas an emptied image.
    made.Texture("Road/Hole", road[1].second);
    made.Atlas("Road", SpriteAtlas::Pack("Art/Road", {{"Hole", std::move(road[1].second)}}, 128));
    return made.Done();
}

// The ground and the left strip each on its own: most levels show no strip.
Prefetch::Finish MakeFieldBackground() {
    auto field = MadeCache::LoadPictures("art/field/background", [] {
        return MadeCache::Pictures{{"Background", FieldArt::DrawFieldBackground()}};
    });
    Made made;
    // The ground repeats, while the left strip below keeps the default, Clamp.
    made.Texture("Field/Background", std::move(field[0].second), TextureWrapMode::Repeat);
    return made.Done();
}

Prefetch::Finish MakeLeftStrip() {
    auto strip = MadeCache::LoadPictures("art/field/strip", [] {
        return MadeCache::Pictures{{"LeftStrip", FieldArt::DrawLeftStrip()}};
    });
    Made made;
    made.Texture("Field/LeftStrip", std::move(strip[0].second));
    return made.Done();
}

} // namespace

// Needs both conditions: Init has run to its end, and Resources knows the ball atlas.
bool Art::IsReady() {
    return g_ready && Resources::Has<SpriteAtlas>("Art/Balls");
}

namespace {

// Pads the phase to two digits, so phase 3 ends in "_03"; a longer number is kept whole. Text
// beyond the 47 characters the buffer can hold is cut off.
std::string FormatBallFrame(int type, int phase) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s_%02d", BallArt::ColorName(type), phase);
    return buf;
}

} // namespace

// Answers from a table for the frames that exist and formats other numbers on the spot. MakeBalls
// calls this from several threads at once; that works because C++ builds a local static only once,
// with other threads waiting, and the table is not changed afterwards.
std::string Art::BallFrameName(int type, int phase) {
    // Balls turn every frame: the names of the drawn frames are made once.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int i = 0; i < BallArt::kColors * BallArt::kFrames; ++i)
            out.push_back(FormatBallFrame(i / BallArt::kFrames, i % BallArt::kFrames));
        return out;
    }();
    // Both numbers are checked separately, since a phase that is too large would otherwise land on
    // a frame of the next colour, and a negative one on the previous colour or outside the table.
    if (type >= 0 && type < BallArt::kColors && phase >= 0 && phase < BallArt::kFrames)
        return names[static_cast<size_t>(type * BallArt::kFrames + phase)];
    return FormatBallFrame(type, phase);
}

// Records which maker stands behind each path; calls after the first return at once. A path ending
// in a slash covers the pictures below it, while the others name a single object. A new group
// needs its paths added here, matching those its Make function registers.
void Art::Init() {
    if (g_ready) return;
    // Each group is made (or read back from the cache) when one of its pictures is first asked for,
    // or ahead of that on a worker thread (Prefetch::Start).
    using M = Prefetch::MakerPtr;
    auto textures = [](std::initializer_list<const char*> paths, const M& maker) {
        for (const char* path : paths)
            Prefetch::Register<bd::Texture>(path, maker);
    };
    auto atlas = [](const char* path, const M& maker) { Prefetch::Register<SpriteAtlas>(path, maker); };
    // Turns a plain Make function into a maker; the function is handed over here, not called.
    auto maker = [](Prefetch::Finish (*prepare)()) { return Prefetch::Make(prepare); };
    // These groups answer for more than one path, so their makers are kept and shared, and the
    // atlas and the single textures come from the same run. The groups with just one path create
    // theirs in place below.
    const M balls = maker(MakeBalls), icons = maker(MakeIcons), launchers = maker(MakeLaunchers),
            fx = maker(MakeFx), gui = maker(MakeGui), road = maker(MakeRoad), water = maker(MakeWater);
    atlas("Art/Balls", balls);
    textures({"Art/Balls/"}, balls);
    atlas("Art/Icons", icons);
    textures({"Art/Icons/"}, icons);
    atlas("Art/BonusIcons", maker(MakeBonusIcons));
    atlas("Art/Launchers", launchers);
    textures({"Art/Launchers/"}, launchers);
    atlas("Art/FX", fx);
    textures({"Art/FX/"}, fx);
    textures({"Art/Gui/"}, gui);
    // The same maker again, under another type: asking for the tiled window also brings in the
    // whole "Art/Gui/" group.
    Prefetch::Register<TiledTexture>("Art/Gui/WindowTiled", gui);
    atlas("Art/GuiKit", maker(MakeGuiKit));
    atlas("Art/Widgets", maker(MakeWidgets));
    atlas("Art/Road", road);
    textures({"Art/Road/"}, road);
    textures({"Art/Field/Background"}, maker(MakeFieldBackground));
    textures({"Art/Field/LeftStrip"}, maker(MakeLeftStrip));
    textures({"caustic/"}, maker(MakeCaustics));
    textures({"Art/Water/", "Art/Sky/"}, water);
    atlas("Art/Scenery", maker(MakeScenery));
    g_ready = true;
}

SpriteAtlasPtr Art::Scenery() {
    return Resources::Load<SpriteAtlas>("Art/Scenery");
}

SpriteAtlasPtr Art::GuiKit() {
    return Resources::Load<SpriteAtlas>("Art/GuiKit");
}
// Loads what MakeGui's closure registers after the textures, so the first request may have to draw
// or read back the whole window kit.
std::shared_ptr<TiledTexture> Art::WindowTiled() {
    return Resources::Load<TiledTexture>("Art/Gui/WindowTiled");
}

SpriteAtlasPtr Art::Balls() {
    return Resources::Load<SpriteAtlas>("Art/Balls");
}
SpriteAtlasPtr Art::Icons() {
    return Resources::Load<SpriteAtlas>("Art/Icons");
}
SpriteAtlasPtr Art::Launchers() {
    return Resources::Load<SpriteAtlas>("Art/Launchers");
}
SpriteAtlasPtr Art::Road() {
    return Resources::Load<SpriteAtlas>("Art/Road");
}
SpriteAtlasPtr Art::Fx() {
    return Resources::Load<SpriteAtlas>("Art/FX");
}
// The name is relative to "Art/": "Gui/Spinner" loads "Art/Gui/Spinner". The caustic frames lie
// outside that folder, so they are not reached through here.
TexturePtr Art::Texture(std::string_view name) {
    return Resources::Load<bd::Texture>("Art/" + std::string(name));
}

} // namespace bd
