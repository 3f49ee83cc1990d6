/*
 * Paints duel characters as separate small pictures, coloured from a portrait's palette, and packs
 * them into one named sprite atlas per portrait. Register hands over a maker under the atlas's
 * name, Prefetch starts that maker early, and Atlas loads by the same name, so all three build the
 * name through AtlasName. The shot counter's badge takes a simpler path: it is drawn at once on
 * first request and then found again in Resources.
 */
#include "content/duel/CharacterArt.h"

#include "content/art/AvatarArt.h"
#include "content/art/Painter.h"
#include "engine/resources/Prefetch.h"
#include "engine/resources/Resources.h"

#include <utility>
#include <vector>

namespace bd {

namespace {

Color Darker(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Image DrawHead(const std::string& frameId) {
    Image img(96, 96, 0);
    AvatarArt::DrawHead(img, frameId, {48, 54}, 96);
    return img;
}

// The legs and the torso around the hip, which is the picture's centre.
Image DrawBody(const AvatarArt::Palette& l) {
    Image img(56, 118, 0);
    Painter p(img);
    const Color trousers = Darker(l.cloth, 0.4f);
    for (const float x : {13.0f, 29.0f}) {
        p.FillRoundRect({x, 56, 14, 32}, 6, trousers);
        p.FillRoundRect({x - 2, 84, 18, 11}, 5, Color{0.22f, 0.14f, 0.1f, 1});
    }
    p.FillRoundRect({2, 2, 52, 60}, 16, Darker(l.cloth, 0.6f));
    p.FillRoundRectGradient({5, 4, 46, 55}, 14, l.cloth, Darker(l.cloth, 0.8f));
    p.FillRoundRect({5, 40, 46, 7}, 3, Darker(l.hair, 0.7f));
    p.FillCircle({28, 43.5f}, 4, Color{0.95f, 0.8f, 0.35f, 1});
    return img;
}

// An arm hanging from the shoulder, which is the picture's centre.
Image DrawArm(const AvatarArt::Palette& l) {
    // The sleeve begins at row 45, just above the centre at row 48, and the rows over it stay
    // empty so that turning the picture about its centre swings the arm from the shoulder.
    Image img(20, 96, 0);
    Painter p(img);
    p.FillRoundRect({2, 45, 16, 34}, 8, Darker(l.cloth, 0.7f));
    p.FillRoundRect({4, 47, 12, 30}, 6, l.cloth);
    p.FillCircle({10, 83}, 7.5f, Darker(l.skin, 0.8f));
    p.FillCircle({9.5f, 82.5f}, 6.5f, l.skin);
    return img;
}

Image DrawShadow() {
    Image img(80, 24, 0);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Pixel centres are mapped to -1..1 on both axes, which makes d < 1 an ellipse. Pixel
            // (40, 12) gives d of about 0.002 and alpha of about 0.35, while the corner (0, 0)
            // gives about 1.89 and stays transparent.
            const float u = (x + 0.5f) / img.width * 2 - 1, v = (y + 0.5f) / img.height * 2 - 1;
            const float d = u * u + v * v;
            if (d < 1) img.at(x, y) = Image::Pack(Color{0, 0, 0, 0.35f * (1 - d)});
        }
    return img;
}

} // namespace

SpriteAtlasPtr CharacterArt::Atlas(const std::string& frameId) {
    const std::string name = AtlasName(frameId);
    Register(frameId);
    return Resources::Load<SpriteAtlas>(name);
}

std::string CharacterArt::AtlasName(const std::string& frameId) {
    return "Duel/Characters/" + frameId;
}

void CharacterArt::Register(const std::string& frameId) {
    const std::string name = AtlasName(frameId);
    // The frames are laid out here (on a worker thread when prefetched); the sheet is drawn again when
    // its pixels are first asked for.
    Prefetch::RegisterItem<SpriteAtlas>(name, [frameId, name] {
        // The palette and the id are captured by value because the drawing can run again after
        // this call has returned.
        auto draw = [frameId, look = AvatarArt::PaletteOf(frameId)] {
            std::vector<std::pair<std::string, Image>> parts;
            parts.emplace_back("Head", DrawHead(frameId));
            parts.emplace_back("Body", DrawBody(look));
            parts.emplace_back("Arm", DrawArm(look));
            parts.emplace_back("Shadow", DrawShadow());
            return parts;
        };
        return SpriteAtlas::PackLazy(name, draw, kPixelsPerUnit, false);
    });
}

void CharacterArt::Prefetch(const std::string& frameId) {
    Register(frameId);
    Prefetch::Start<SpriteAtlas>(AtlasName(frameId));
}

SpriteAtlasPtr CharacterArt::CounterAtlas() {
    constexpr const char* kName = "Duel/ShotCounter";
    if (SpriteAtlasPtr atlas = Resources::Load<SpriteAtlas>(kName)) return atlas;
    Image img(64, 64, 0);
    Painter p(img);
    p.FillCircle({32, 32}, 29, Color{0.1f, 0.08f, 0.16f, 0.85f});
    p.Ring({32, 32}, 28, 3.5f, Color{1, 0.85f, 0.45f, 1});
    SpriteAtlasPtr atlas = SpriteAtlas::Pack(kName, {{"Back", img}}, kPixelsPerUnit, false);
    Resources::Register<SpriteAtlas>(kName, atlas);
    return atlas;
}

} // namespace bd
