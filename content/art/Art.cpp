#include "content/art/Art.h"

#include "content/Parallel.h"
#include "content/art/BallArt.h"
#include "content/art/BonusIconArt.h"
#include "content/art/FieldArt.h"
#include "content/art/GuiArt.h"
#include "content/art/IconArt.h"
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

// The caustic frames under their own names, the sea and sky pictures, and the scenery atlas.
void RegisterWater() {
    std::vector<Image> caustics(WaterArt::kCausticFrames);
    ForEachInParallel(caustics.size(),
                      [&caustics](size_t i) { caustics[i] = WaterArt::DrawCaustic(static_cast<int>(i)); });
    for (size_t i = 0; i < caustics.size(); ++i) {
        const std::string name = CausticSequencer::FrameName(static_cast<int>(i));
        auto t = std::make_shared<bd::Texture>(name, std::move(caustics[i]));
        t->wrapMode = TextureWrapMode::Repeat;
        Resources::Register<bd::Texture>(name, t);
    }
    Register("Water/Waves", WaterArt::DrawWaves(), TextureWrapMode::Repeat);
    Register("Water/SeaFloor", WaterArt::DrawSeaFloor(), TextureWrapMode::Repeat);
    Register("Water/Reflection", WaterArt::DrawReflection(), TextureWrapMode::Repeat);
    Register("Sky/Sky", WaterArt::DrawSky(), TextureWrapMode::Repeat);
    RegisterAtlas("Scenery", SpriteAtlas::Pack("Art/Scenery",
                                               {{"Cloud", WaterArt::DrawCloud()},
                                                {"Hill", WaterArt::DrawHill()},
                                                {"Leaf", WaterArt::DrawLeaf()},
                                                {"Rock", WaterArt::DrawRock()}},
                                               100));
}

} // namespace

bool Art::IsReady() {
    return g_ready && Resources::Load<SpriteAtlas>("Art/Balls") != nullptr;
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
    if (IsReady()) return;
    // The ball frames are drawn on worker threads, each on its own.
    std::vector<std::pair<std::string, Image>> balls(
        static_cast<size_t>(BallArt::kColors * BallArt::kFrames));
    ForEachInParallel(balls.size(), [&balls](size_t i) {
        const int type = static_cast<int>(i) / BallArt::kFrames,
                  phase = static_cast<int>(i) % BallArt::kFrames;
        balls[i] = {BallFrameName(type, phase), BallArt::DrawBall(type, phase)};
    });
    for (int type = 0; type < BallArt::kColors; ++type)
        Register(std::string("Balls/") + BallArt::ColorName(type),
                 balls[static_cast<size_t>(type * BallArt::kFrames)].second);
    RegisterAtlas("Balls", SpriteAtlas::Pack("Art/Balls", balls, BallArt::kSize, false));

    auto icons = IconArt::DrawAll();
    for (auto& [name, img] : icons)
        Register("Icons/" + name, img);
    RegisterAtlas("Icons", SpriteAtlas::Pack("Art/Icons", icons, IconArt::kSize));
    RegisterAtlas("BonusIcons",
                  SpriteAtlas::Pack("Art/BonusIcons", BonusIconArt::DrawAll(), BonusIconArt::kSize));

    std::vector<std::pair<std::string, Image>> launchers = {{"Player", FieldArt::DrawLauncher(false)},
                                                            {"Enemy", FieldArt::DrawLauncher(true)}};
    for (auto& skin : BonusIconArt::DrawSkins())
        launchers.push_back(std::move(skin));
    for (auto& [name, img] : launchers)
        Register("Launchers/" + name, img);
    RegisterAtlas("Launchers", SpriteAtlas::Pack("Art/Launchers", launchers, 96));

    std::vector<std::pair<std::string, Image>> fx = {{"Dot", FieldArt::DrawParticleDot()},
                                                     {"Spark", FieldArt::DrawSpark()},
                                                     {"Glow", FieldArt::DrawGlow()},
                                                     {"AimRay", FieldArt::DrawAimRay()},
                                                     {"ProgressSector", FieldArt::DrawProgressSector()}};
    for (auto& [name, img] : fx)
        Register("FX/" + name, img);
    RegisterAtlas("FX", SpriteAtlas::Pack("Art/FX", fx, 64, false));

    Register("Gui/Window", GuiArt::DrawWindowFrame());
    Register("Gui/Panel", GuiArt::DrawPanel());
    Register("Gui/Button", GuiArt::DrawButton(GuiArt::ButtonState::Normal));
    Register("Gui/ButtonHover", GuiArt::DrawButton(GuiArt::ButtonState::Hover));
    Register("Gui/ButtonPressed", GuiArt::DrawButton(GuiArt::ButtonState::Pressed));
    Register("Gui/ButtonDisabled", GuiArt::DrawButton(GuiArt::ButtonState::Disabled));
    Register("Gui/WhiteBox", GuiArt::DrawWhiteBox());
    Register("Gui/ToggleOff", GuiArt::DrawToggle(false));
    Register("Gui/ToggleOn", GuiArt::DrawToggle(true));
    Register("Gui/Close", GuiArt::DrawCloseButton(GuiArt::ButtonState::Normal));
    Register("Gui/CloseHover", GuiArt::DrawCloseButton(GuiArt::ButtonState::Hover));
    Register("Gui/ClosePressed", GuiArt::DrawCloseButton(GuiArt::ButtonState::Pressed));
    auto tiled = std::make_shared<TiledTexture>();
    tiled->texture = Texture("Gui/Window");
    tiled->leftBorder = tiled->rightBorder = tiled->topBorder = tiled->bottomBorder = GuiArt::kWindowBorder;
    Resources::Register<TiledTexture>("Art/Gui/WindowTiled", tiled);
    RegisterAtlas("GuiKit", SpriteAtlas::Pack("Art/GuiKit", GuiArt::DrawKitFrames(), 100));
    for (auto& [name, img] : WidgetArt::DrawTextures())
        Register("Gui/" + name, img);
    RegisterAtlas("Widgets", SpriteAtlas::Pack("Art/Widgets", WidgetArt::DrawSprites(), 100, false));
    Register("Road/Band", FieldArt::DrawRoadBand(), TextureWrapMode::Repeat);
    Image hole = FieldArt::DrawHole();
    Register("Road/Hole", hole);
    RegisterAtlas("Road", SpriteAtlas::Pack("Art/Road", {{"Hole", hole}}, 128));
    Register("Field/Background", FieldArt::DrawFieldBackground(), TextureWrapMode::Repeat);
    Register("Field/LeftStrip", FieldArt::DrawLeftStrip());
    RegisterWater();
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
