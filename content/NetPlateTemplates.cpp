/*
 * Builds the two small plates that the lobby windows show for a player, one with the avatar and
 * name and one with the rating and its bar, and registers them as templates. Each builder draws
 * the plate's pictures and sets the rectangles they go into, measured from the plate's own top
 * left corner. Avatar, name and rating value are left empty here. The lobby lays out its windows
 * around these sizes with plain numbers, so a change of size has to be made there too.
 */
#include "content/NetPlateTemplates.h"

#include "content/WindowKit.h"
#include "content/art/Painter.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "net/NetAvatarWindow.h"
#include "net/RatingWindow.h"

#include <string>

namespace bd {

namespace {

using namespace kit;

constexpr int kAvatar = 100;
constexpr int kRatingWidth = 360;
constexpr int kRatingHeight = 64;
// Lies to the right of the gold disc, which ends at x 57, and ends at 344 of the 360 width.
constexpr Rect kBar{64, 24, 280, 30};

TexturePtr Picture(const std::string& name, int w, int h, const std::function<void(Painter&)>& draw) {
    return DrawnPicture("Art/NetPlates/" + name, w, h, draw);
}

GameObject* AvatarPlate() {
    GameObject* go = GameObject::Create(NetPlateTemplates::kAvatarPlate);
    auto* plate = go->AddComponent<NetAvatarWindow>();
    plate->fone = Picture("AvatarFone", kAvatar, kAvatar, [](Painter& p) {
        p.FillRoundRectGradient(Rect(2, 2, kAvatar - 4, kAvatar - 4), 14, Color{0.42f, 0.55f, 0.75f, 1},
                                Color{0.18f, 0.26f, 0.42f, 1});
    });
    plate->foneRect = Rect(0, 0, kAvatar, kAvatar);
    plate->avatarIcon.rect = Rect(8, 8, kAvatar - 16, kAvatar - 16);
    // The mask has the same 84 x 84 size as the avatar's rectangle, so its circle is centred on
    // the avatar. Its radius is 42 less 1, which keeps the edge inside the picture.
    plate->avatarIcon.maskMaterial.mask = Picture("AvatarMask", kAvatar - 16, kAvatar - 16, [](Painter& p) {
        p.FillCircle({(kAvatar - 16) / 2.0f, (kAvatar - 16) / 2.0f}, (kAvatar - 16) / 2.0f - 1,
                     Color::White());
    });
    plate->ramka = Picture("AvatarFrame", kAvatar, kAvatar, [](Painter& p) {
        // At radius 43 the ring runs along the edge of the mask's circle of 41.
        p.Ring({kAvatar / 2.0f, kAvatar / 2.0f}, (kAvatar - 16) / 2.0f + 1, 5, Color{0.95f, 0.78f, 0.3f, 1});
        p.StrokeRoundRect(Rect(2, 2, kAvatar - 4, kAvatar - 4), 14, 3, Color{0.3f, 0.18f, 0.08f, 1});
    });
    // 20 wider than the plate and starting 10 to its left, so the name stays centred under the
    // avatar.
    plate->gamerNameRect = Rect(-10, kAvatar + 2, kAvatar + 20, 26);
    plate->fontName = "Label";
    plate->gamerNameStyle.fontSize = 18;
    plate->gamerNameStyle.textAnchor = TextAnchor::MiddleCenter;
    plate->gamerNameStyle.textColor = kText;
    plate->gamerNameStyle.wordWrap = false;
    plate->overColor = Color{1.2f, 1.2f, 1.2f, 1};
    return go;
}

GameObject* RatingPlate() {
    GameObject* go = GameObject::Create(NetPlateTemplates::kRatingPlate);
    auto* plate = go->AddComponent<RatingWindow>();
    plate->size = Vec2{kRatingWidth, kRatingHeight};
    plate->fone = Picture("RatingFone", kRatingWidth, kRatingHeight, [](Painter& p) {
        p.FillRoundRectGradient(Rect(1, 1, kRatingWidth - 2, kRatingHeight - 2), 12,
                                Color{0.36f, 0.24f, 0.14f, 1}, Color{0.2f, 0.12f, 0.06f, 1});
        p.FillCircle({32, kRatingHeight / 2.0f}, 25, Color{0.95f, 0.78f, 0.3f, 1});
        p.FillCircle({32, kRatingHeight / 2.0f}, 21, Color{0.75f, 0.5f, 0.15f, 1});
    });
    // Back, fill and front are all drawn at the size of the bar, so they cover each other exactly
    // in one rectangle. The lambdas copy the two sizes and so don't depend on these locals.
    const int bw = static_cast<int>(kBar.width), bh = static_cast<int>(kBar.height);
    plate->progressRect = kBar;
    plate->progressBack = Picture("RatingBarBack", bw, bh, [bw, bh](Painter& p) {
        p.FillRoundRect(Rect(0, 0, static_cast<float>(bw), static_cast<float>(bh)), bh / 2.0f,
                        Color{0.08f, 0.05f, 0.03f, 1});
    });
    plate->progress = Picture("RatingBar", bw, bh, [bw, bh](Painter& p) {
        p.FillRoundRectGradient(Rect(0, 0, static_cast<float>(bw), static_cast<float>(bh)), bh / 2.0f,
                                Color{0.55f, 0.95f, 0.4f, 1}, Color{0.2f, 0.6f, 0.15f, 1});
    });
    plate->progressFront = Picture("RatingBarFront", bw, bh, [bw, bh](Painter& p) {
        p.StrokeRoundRect(Rect(1, 1, static_cast<float>(bw - 2), static_cast<float>(bh - 2)), bh / 2.0f - 1,
                          3, Color{0.95f, 0.78f, 0.3f, 1});
        // The shine starts and ends half a bar height from the sides, x 15 to 265 of 280, and so
        // keeps clear of the rounded ends.
        p.Line({bh / 2.0f, 6}, {bw - bh / 2.0f, 6}, 2, Color{1, 1, 1, 0.35f});
    });
    // Centred at (32, 32), the middle of the gold disc.
    plate->ratingValueLabel = Label(Rect(4, 8, 56, 48), "", 26, TextAnchor::MiddleCenter, kText);
    plate->ratingCaptionLabel =
        Label(Rect(kBar.x, 2, kBar.width, 20), "NET_RATING", 14, TextAnchor::MiddleLeft, kText);
    plate->pulsePeriod = 0.15f;
    plate->pulseScale = 1.15f;
    plate->pulseCount = 2;
    plate->overColor = Color{1.2f, 1.2f, 1.2f, 1};
    return go;
}

} // namespace

void NetPlateTemplates::Register() {
    // A name that already has a template is skipped, so the lobby can call this on each of its own
    // registrations.
    if (!Resources::HasTemplate(kAvatarPlate)) Resources::RegisterTemplate(kAvatarPlate, AvatarPlate);
    if (!Resources::HasTemplate(kRatingPlate)) Resources::RegisterTemplate(kRatingPlate, RatingPlate);
}

} // namespace bd
