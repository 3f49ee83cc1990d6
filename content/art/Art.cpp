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
#include "engine/resources/Resources.h"
#include "level/CausticSequencer.h"
#include "screens/gui/TiledTexture.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace bd {

namespace {

bool g_ready = false;

TexturePtr Register(const std::string& name, Image img, TextureWrapMode wrap = TextureWrapMode::Clamp) {
    auto t = std::make_shared<bd::Texture>("Art/" + name, std::move(img));
    t->wrapMode = wrap;
    Resources::Register<bd::Texture>("Art/" + name, t);
    return t;
}

void RegisterAtlas(const std::string& name, std::shared_ptr<SpriteAtlas> atlas) {
    Resources::Register<SpriteAtlas>("Art/" + name, std::move(atlas));
}

// The caustic frames under their own names.
void MakeCaustics() {
    auto caustics = MadeCache::LoadPictures("art/caustics", [] {
        MadeCache::Pictures out(WaterArt::kCausticFrames);
        ForEachInParallel(out.size(), [&out](size_t i) {
            out[i] = {CausticSequencer::FrameName(static_cast<int>(i)),
                      WaterArt::DrawCaustic(static_cast<int>(i))};
        });
        return out;
    });
    for (auto& [name, img] : caustics) {
        auto t = std::make_shared<bd::Texture>(name, std::move(img));
        t->wrapMode = TextureWrapMode::Repeat;
        Resources::Register<bd::Texture>(name, t);
    }
}

// The sea and sky pictures.
void MakeWater() {
    auto pictures = MadeCache::LoadPictures("art/water", [] {
        return MadeCache::Pictures{{"Water/Waves", WaterArt::DrawWaves()},
                                   {"Water/SeaFloor", WaterArt::DrawSeaFloor()},
                                   {"Water/Reflection", WaterArt::DrawReflection()},
                                   {"Sky/Sky", WaterArt::DrawSky()}};
    });
    for (auto& [name, img] : pictures)
        Register(name, std::move(img), TextureWrapMode::Repeat);
}

void MakeScenery() {
    auto pictures = MadeCache::LoadPictures("art/scenery", [] {
        return MadeCache::Pictures{{"Cloud", WaterArt::DrawCloud()},
                                   {"Hill", WaterArt::DrawHill()},
                                   {"Leaf", WaterArt::DrawLeaf()},
                                   {"Rock", WaterArt::DrawRock()}};
    });
    RegisterAtlas("Scenery", SpriteAtlas::Pack("Art/Scenery", pictures, 100));
}

void MakeBalls() {
    // The ball frames are drawn on worker threads, each on its own. The atlas's sheet and the pictures
    // of each colour are read back (or drawn) only when their pixels are first asked for.
    SpriteAtlasPtr atlas = MadeCache::LoadAtlas(
        "art/balls", "Art/Balls",
        [] {
            MadeCache::Pictures out(static_cast<size_t>(BallArt::kColors * BallArt::kFrames));
            ForEachInParallel(out.size(), [&out](size_t i) {
                const int type = static_cast<int>(i) / BallArt::kFrames,
                          phase = static_cast<int>(i) % BallArt::kFrames;
                out[i] = {Art::BallFrameName(type, phase), BallArt::DrawBall(type, phase)};
            });
            return out;
        },
        BallArt::kSize, false);
    for (int type = 0; type < BallArt::kColors; ++type) {
        const std::string name = std::string("Art/Balls/") + BallArt::ColorName(type);
        Resources::Register<bd::Texture>(name, atlas->FrameTexture(type * BallArt::kFrames, name));
    }
    RegisterAtlas("Balls", std::move(atlas));
}

// The atlases' sheets are read back (or drawn) only when their pixels are first asked for.
void MakeIcons() {
    auto draw = [] { return IconArt::DrawAll(); };
    for (auto& [name, img] : MadeCache::LoadPictures("art/icons", draw))
        Register("Icons/" + name, std::move(img));
    RegisterAtlas("Icons", MadeCache::LoadAtlas("art/icons", "Art/Icons", draw, IconArt::kSize, true));
}

void MakeBonusIcons() {
    RegisterAtlas("BonusIcons", MadeCache::LoadAtlas(
                                    "art/bonus", "Art/BonusIcons", [] { return BonusIconArt::DrawAll(); },
                                    BonusIconArt::kSize, true));
}

void MakeLaunchers() {
    auto draw = [] {
        MadeCache::Pictures out = {{"Player", FieldArt::DrawLauncher(false)},
                                   {"Enemy", FieldArt::DrawLauncher(true)}};
        for (auto& skin : BonusIconArt::DrawSkins())
            out.push_back(std::move(skin));
        return out;
    };
    for (auto& [name, img] : MadeCache::LoadPictures("art/launchers", draw))
        Register("Launchers/" + name, std::move(img));
    RegisterAtlas("Launchers", MadeCache::LoadAtlas("art/launchers", "Art/Launchers", draw, 96, true));
}

void MakeFx() {
    auto draw = [] {
        return MadeCache::Pictures{{"Dot", FieldArt::DrawParticleDot()},
                                   {"Spark", FieldArt::DrawSpark()},
                                   {"Glow", FieldArt::DrawGlow()},
                                   {"AimRay", FieldArt::DrawAimRay()},
                                   {"ProgressSector", FieldArt::DrawProgressSector()}};
    };
    for (auto& [name, img] : MadeCache::LoadPictures("art/fx", draw))
        Register("FX/" + name, std::move(img));
    RegisterAtlas("FX", MadeCache::LoadAtlas("art/fx", "Art/FX", draw, 64, false));
}

// The window kit: frames, buttons, toggles, the widget pictures and their atlases.
void MakeGui() {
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
        for (auto& picture : WidgetArt::DrawTextures())
            out.push_back(std::move(picture));
        return out;
    });
    for (auto& [name, img] : gui)
        Register("Gui/" + name, std::move(img));
    auto tiled = std::make_shared<TiledTexture>();
    tiled->texture = Art::Texture("Gui/Window");
    tiled->leftBorder = tiled->rightBorder = tiled->topBorder = tiled->bottomBorder = GuiArt::kWindowBorder;
    Resources::Register<TiledTexture>("Art/Gui/WindowTiled", tiled);
}

void MakeGuiKit() {
    RegisterAtlas("GuiKit",
                  SpriteAtlas::Pack(
                      "Art/GuiKit",
                      MadeCache::LoadPictures("art/guikit", [] { return GuiArt::DrawKitFrames(); }), 100));
}

void MakeWidgets() {
    RegisterAtlas("Widgets", SpriteAtlas::Pack("Art/Widgets",
                                               MadeCache::LoadPictures(
                                                   "art/widgets", [] { return WidgetArt::DrawSprites(); }),
                                               100, false));
}

void MakeRoad() {
    auto road = MadeCache::LoadPictures("art/road", [] {
        return MadeCache::Pictures{{"Band", FieldArt::DrawRoadBand()}, {"Hole", FieldArt::DrawHole()}};
    });
    Register("Road/Band", std::move(road[0].second), TextureWrapMode::Repeat);
    Register("Road/Hole", road[1].second);
    RegisterAtlas("Road", SpriteAtlas::Pack("Art/Road", {{"Hole", std::move(road[1].second)}}, 128));
}

// The ground and the left strip each on its own: most levels show no strip.
void MakeFieldBackground() {
    auto field = MadeCache::LoadPictures("art/field/background", [] {
        return MadeCache::Pictures{{"Background", FieldArt::DrawFieldBackground()}};
    });
    Register("Field/Background", std::move(field[0].second), TextureWrapMode::Repeat);
}

void MakeLeftStrip() {
    auto strip = MadeCache::LoadPictures("art/field/strip", [] {
        return MadeCache::Pictures{{"LeftStrip", FieldArt::DrawLeftStrip()}};
    });
    Register("Field/LeftStrip", std::move(strip[0].second));
}

} // namespace

bool Art::IsReady() {
    return g_ready && Resources::Has<SpriteAtlas>("Art/Balls");
}

namespace {

std::string FormatBallFrame(int type, int phase) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s_%02d", BallArt::ColorName(type), phase);
    return buf;
}

} // namespace

std::string Art::BallFrameName(int type, int phase) {
    // Balls turn every frame: the names of the drawn frames are made once.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int i = 0; i < BallArt::kColors * BallArt::kFrames; ++i)
            out.push_back(FormatBallFrame(i / BallArt::kFrames, i % BallArt::kFrames));
        return out;
    }();
    if (type >= 0 && type < BallArt::kColors && phase >= 0 && phase < BallArt::kFrames)
        return names[static_cast<size_t>(type * BallArt::kFrames + phase)];
    return FormatBallFrame(type, phase);
}

void Art::Init() {
    if (g_ready) return;
    // Each group is made (or read back from the cache) when one of its pictures is first asked for.
    using M = Resources::Maker;
    auto textures = [](std::initializer_list<const char*> paths, const M& maker) {
        for (const char* path : paths)
            Resources::RegisterMaker<bd::Texture>(path, maker);
    };
    auto atlas = [](const char* path, const M& maker) { Resources::RegisterMaker<SpriteAtlas>(path, maker); };
    const M balls = Resources::MakeMaker(MakeBalls), icons = Resources::MakeMaker(MakeIcons),
            launchers = Resources::MakeMaker(MakeLaunchers), fx = Resources::MakeMaker(MakeFx),
            gui = Resources::MakeMaker(MakeGui), road = Resources::MakeMaker(MakeRoad),
            water = Resources::MakeMaker(MakeWater);
    atlas("Art/Balls", balls);
    textures({"Art/Balls/"}, balls);
    atlas("Art/Icons", icons);
    textures({"Art/Icons/"}, icons);
    atlas("Art/BonusIcons", Resources::MakeMaker(MakeBonusIcons));
    atlas("Art/Launchers", launchers);
    textures({"Art/Launchers/"}, launchers);
    atlas("Art/FX", fx);
    textures({"Art/FX/"}, fx);
    textures({"Art/Gui/"}, gui);
    Resources::RegisterMaker<TiledTexture>("Art/Gui/WindowTiled", gui);
    atlas("Art/GuiKit", Resources::MakeMaker(MakeGuiKit));
    atlas("Art/Widgets", Resources::MakeMaker(MakeWidgets));
    atlas("Art/Road", road);
    textures({"Art/Road/"}, road);
    textures({"Art/Field/Background"}, Resources::MakeMaker(MakeFieldBackground));
    textures({"Art/Field/LeftStrip"}, Resources::MakeMaker(MakeLeftStrip));
    textures({"caustic/"}, Resources::MakeMaker(MakeCaustics));
    textures({"Art/Water/", "Art/Sky/"}, water);
    atlas("Art/Scenery", Resources::MakeMaker(MakeScenery));
    g_ready = true;
}

SpriteAtlasPtr Art::Scenery() {
    return Resources::Load<SpriteAtlas>("Art/Scenery");
}

SpriteAtlasPtr Art::GuiKit() {
    return Resources::Load<SpriteAtlas>("Art/GuiKit");
}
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
TexturePtr Art::Texture(std::string_view name) {
    return Resources::Load<bd::Texture>("Art/" + std::string(name));
}

} // namespace bd
