/*
 * Draws the avatar portraits and their background frames from a small table of colours and styles,
 * and registers them as one atlas and as single textures. DrawPortrait, DrawHead and PaletteOf all
 * read their colours through LookOf, so a portrait and a head drawn elsewhere agree. Register only
 * installs a maker; the maker draws the pictures or reads them back, then returns a closure that
 * puts the results into Resources. Atlas and Prefetch call Register first, so callers need no
 * set-up of their own.
 */
#include "content/art/AvatarArt.h"

#include "content/art/MadeCache.h"
#include "content/art/Painter.h"
#include "engine/render/Texture.h"
#include "engine/resources/Prefetch.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <utility>
#include <vector>

namespace bd {

namespace {

// Also the prefix of the single textures' paths, as in "Avatars/Avatar_Mira".
constexpr const char* kAtlas = "Avatars";

// One portrait's recipe; frameId is both the lookup key and the name of its atlas frame.
struct Look {
    const char* frameId;
    Color skin;
    Color hair;
    Color cloth;
    // The eyes look right (+1) or left (-1).
    float gaze;
    // 0 plain, 1 spiky, 2 hood, 3 horns, 4 hat.
    int style;
};

const Look kLooks[] = {
    {"Avatar_Mira", {1.0f, 0.84f, 0.72f, 1}, {0.85f, 0.45f, 0.15f, 1}, {0.25f, 0.55f, 0.9f, 1}, 1, 0},
    {"Avatar_Grumble", {0.55f, 0.75f, 0.45f, 1}, {0.25f, 0.2f, 0.15f, 1}, {0.5f, 0.35f, 0.2f, 1}, -1, 1},
    {"Avatar_Pebble", {0.75f, 0.72f, 0.7f, 1}, {0.45f, 0.45f, 0.5f, 1}, {0.35f, 0.6f, 0.4f, 1}, -1, 4},
    {"Avatar_Thistle", {0.9f, 0.78f, 0.65f, 1}, {0.55f, 0.25f, 0.65f, 1}, {0.3f, 0.5f, 0.3f, 1}, -1, 1},
    {"Avatar_Saffron", {0.95f, 0.75f, 0.55f, 1}, {0.95f, 0.7f, 0.15f, 1}, {0.85f, 0.35f, 0.2f, 1}, -1, 0},
    {"Avatar_Cinder", {0.7f, 0.45f, 0.35f, 1}, {0.2f, 0.15f, 0.15f, 1}, {0.8f, 0.25f, 0.15f, 1}, -1, 3},
    {"Avatar_Hollow", {0.8f, 0.82f, 0.9f, 1}, {0.15f, 0.15f, 0.25f, 1}, {0.3f, 0.3f, 0.45f, 1}, -1, 2},
    {"Avatar_Brine", {0.6f, 0.8f, 0.85f, 1}, {0.15f, 0.45f, 0.55f, 1}, {0.2f, 0.35f, 0.6f, 1}, -1, 4},
    {"Avatar_Nox", {0.55f, 0.5f, 0.65f, 1}, {0.1f, 0.05f, 0.15f, 1}, {0.35f, 0.1f, 0.4f, 1}, -1, 3},
};

// Slot 0 belongs to "AvatarFone1": the names count from 1.
const Color kFoneColors[AvatarArt::kFoneCount] = {
    {0.3f, 0.55f, 0.95f, 1}, {0.85f, 0.3f, 0.25f, 1}, {0.35f, 0.75f, 0.4f, 1}, {0.7f, 0.4f, 0.85f, 1}};

Color Darker(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Finds the row by exact name. Both the table and the fallback have static storage, so the
// returned reference stays valid, and the fallback is initialised once even when threads race for
// it.
const Look& LookOf(const std::string& frameId) {
    for (const Look& l : kLooks)
        if (frameId == l.frameId) return l;
    static const Look plain{"", {0.9f, 0.8f, 0.7f, 1}, {0.4f, 0.3f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 1}, -1, 0};
    return plain;
}

} // namespace

Image AvatarArt::DrawPortrait(const std::string& frameId) {
    const Look& l = LookOf(frameId);
    const float s = kSize;
    Image img(kSize, kSize, 0);
    Painter p(img);
    // Shoulders.
    p.FillRoundRect({s * 0.16f, s * 0.72f, s * 0.68f, s * 0.4f}, s * 0.2f, Darker(l.cloth, 0.7f));
    // The shoulders run to 0.75 + 0.4 = 1.15 of the height, so the picture's bottom edge cuts them
    // off instead of showing a rounded base.
    p.FillRoundRect({s * 0.2f, s * 0.75f, s * 0.6f, s * 0.4f}, s * 0.18f, l.cloth);
    // The head goes on last because a hood reaches down to about 0.76 of the height, over the
    // shoulders' top at 0.72.
    DrawHead(img, frameId, {s * 0.5f, s * 0.45f}, s);
    return img;
}

AvatarArt::Palette AvatarArt::PaletteOf(const std::string& frameId) {
    const Look& l = LookOf(frameId);
    return Palette{l.skin, l.hair, l.cloth, l.gaze, l.style};
}

// Paints from back to front over whatever the image holds: back hair, face, eyes and mouth, then
// front hair or headwear. All measures are fractions of s, so the head scales with it; y grows
// downwards, so subtracting moves up.
void AvatarArt::DrawHead(Image& img, const std::string& frameId, Vec2 head, float s) {
    const Look& l = LookOf(frameId);
    Painter p(img);
    // Hair behind the head.
    if (l.style == 2)
        p.FillCircle({head.x, head.y - s / 64}, s * 0.33f, Darker(l.hair, 0.8f));
    else
        p.FillCircle({head.x, head.y - s * 0.05f}, s * 0.27f, l.hair);
    // The face.
    p.FillCircle(head, s * 0.23f, Darker(l.skin, 0.85f));
    // A smaller disc moved up and left leaves the darker one showing as a shadow, widest at the
    // lower right.
    p.FillCircle({head.x - s / 128, head.y - s / 128}, s * 0.215f, l.skin);
    // Eyes and mouth, turned by the gaze.
    const float g = l.gaze * s * 0.025f;
    // At s = 128 a gaze of +1 moves the eyes and mouth 3.2 pixels right, and the pupils about 2.6
    // more.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye{head.x + side * s * 0.085f + g, head.y - s * 0.02f};
        p.FillCircle(eye, s * 0.04f, Color{1, 1, 1, 1});
        p.FillCircle({eye.x + g * 0.8f, eye.y}, s * 0.022f, Color{0.1f, 0.1f, 0.15f, 1});
    }
    p.Line({head.x - s * 0.06f + g, head.y + s * 0.11f}, {head.x + s * 0.06f + g, head.y + s * 0.11f},
           s * 2.5f / 128, Darker(l.skin, 0.5f));
    // Hair and headwear in front.
    switch (l.style) {
    case 1:
        // Five spikes 0.1 s apart and 0.12 s wide at the base, so neighbours overlap and leave no
        // gaps.
        for (int i = 0; i < 5; ++i) {
            const float x = head.x - s * 0.2f + i * s * 0.1f;
            p.FillPolygon({{x - s * 0.06f, head.y - s * 0.14f},
                           {x + s * 0.06f, head.y - s * 0.14f},
                           {x, head.y - s * 0.32f}},
                          l.hair);
        }
        break;
    case 2:
        // The outline goes up over the head and returns along the brow, leaving the face open
        // below.
        p.FillPolygon({{head.x - s * 0.3f, head.y + s * 0.05f},
                       {head.x - s * 0.22f, head.y - s * 0.25f},
                       {head.x, head.y - s * 0.36f},
                       {head.x + s * 0.22f, head.y - s * 0.25f},
                       {head.x + s * 0.3f, head.y + s * 0.05f},
                       {head.x + s * 0.2f, head.y - s * 0.12f},
                       {head.x - s * 0.2f, head.y - s * 0.12f}},
                      l.hair);
        break;
    case 3:
        for (float side : {-1.0f, 1.0f})
            p.FillPolygon({{head.x + side * s * 0.12f, head.y - s * 0.16f},
                           {head.x + side * s * 0.22f, head.y - s * 0.12f},
                           {head.x + side * s * 0.3f, head.y - s * 0.38f}},
                          Color{0.9f, 0.85f, 0.7f, 1});
        // Drawn after the horns so that the hair overlaps their feet.
        p.FillRoundRect({head.x - s * 0.2f, head.y - s * 0.23f, s * 0.4f, s * 0.08f}, s * 0.04f, l.hair);
        break;
    case 4:
        p.FillRoundRect({head.x - s * 0.3f, head.y - s * 0.2f, s * 0.6f, s * 0.06f}, s * 0.03f,
                        Darker(l.cloth, 0.6f));
        // The crown's bottom lies 0.02 s below the brim's top, so the two join without a gap.
        p.FillRoundRect({head.x - s * 0.17f, head.y - s * 0.4f, s * 0.34f, s * 0.22f}, s * 0.05f,
                        Darker(l.cloth, 0.6f));
        break;
    // Style 0 and any number without a case get a plain fringe.
    default:
        p.FillRoundRect({head.x - s * 0.21f, head.y - s * 0.25f, s * 0.42f, s * 0.12f}, s * 0.06f, l.hair);
        break;
    }
}

Image AvatarArt::DrawFone(int index) {
    // Maps 1 to slot 0 and 4 to slot 3. Other numbers wrap: 0 gives slot 3 and 5 gives slot 0.
    const Color c = kFoneColors[(index - 1 + kFoneCount) % kFoneCount];
    Image img(kSize, kSize, 0);
    Painter p(img);
    const Rect r{3, 3, kSize - 6.0f, kSize - 6.0f};
    p.FillRoundRectGradient(r, 18, Color::Lerp(c, Color::White(), 0.25f), Darker(c, 0.55f));
    p.StrokeRoundRect(r, 18, 4, Color{1, 0.92f, 0.65f, 1});
    return img;
}

SpriteAtlasPtr AvatarArt::Atlas() {
    Register();
    return Resources::Load<SpriteAtlas>(kAtlas);
}

void AvatarArt::Prefetch() {
    Register();
    // Before "::" C++ lookup ignores functions, so Prefetch here names the engine's type and not
    // this method.
    Prefetch::Start<SpriteAtlas>(kAtlas);
}

void AvatarArt::Register() {
    if (Resources::Has<SpriteAtlas>(kAtlas)) return;
    // Drawn (or read back from the cache) when the atlas or one of the pictures is first asked for,
    // or ahead of that on a worker thread. Only the frames are read back then: the sheet and the
    // portraits' own textures are read (or drawn) when their pixels are first asked for.
    auto maker = Prefetch::Make([]() -> Prefetch::Finish {
        SpriteAtlasPtr atlas = MadeCache::LoadAtlas(
            "art/avatars", kAtlas,
            [] {
                MadeCache::Pictures out;
                for (const Look& l : kLooks)
                    out.emplace_back(l.frameId, DrawPortrait(l.frameId));
                // Starts at 1 because both the frame names and DrawFone count from 1. These frames
                // follow the portraits in the list.
                for (int i = 1; i <= kFoneCount; ++i)
                    out.emplace_back("AvatarFone" + std::to_string(i), DrawFone(i));
                return out;
            },
            kPixelsPerUnit, false);
        std::vector<std::pair<std::string, TexturePtr>> textures;
        // Goes through the atlas's own frames, not kLooks, so the textures match the atlas whether
        // it was drawn or read back.
        for (int i = 0; i < atlas->frameCount(); ++i) {
            const std::string path = std::string(kAtlas) + "/" + atlas->GetFrame(i)->name;
            textures.emplace_back(path, atlas->FrameTexture(i, path));
        }
        // The closure keeps the textures and the atlas until it runs, after the maker's locals are
        // gone. It registers the atlas last, when its textures are already in place.
        return [textures = std::move(textures), atlas] {
            for (const auto& [path, texture] : textures)
                Resources::Register<Texture>(path, texture);
            Resources::Register<SpriteAtlas>(kAtlas, atlas);
        };
    });
    Prefetch::Register<SpriteAtlas>(kAtlas, maker);
    // The same maker serves the atlas and any texture path under the prefix, so either request
    // brings in the whole group.
    Prefetch::Register<Texture>(std::string(kAtlas) + "/", maker);
}

} // namespace bd
