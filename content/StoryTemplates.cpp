/*
 * Draws the story's pictures in code and registers three templates that use them: the player of
 * the level dialogs and two comics. A comics builder draws its pages, registers them as named
 * textures, makes a ComicsShower and adds ComicsShot children to it. The dialog builder looks its
 * ring up by name, so Register stores that texture before it registers the templates.
 * AddFirstMapComics instantiates by template name and therefore needs Register to have run.
 */
#include "content/StoryTemplates.h"

#include "content/art/AvatarArt.h"
#include "content/art/Painter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "tutorial/ComicsShot.h"
#include "tutorial/ComicsShower.h"
#include "tutorial/DialogShower.h"
#include "tutorial/IntroOutroSequences.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace bd {

namespace {

// The sun, the hills and the bead road are placed with literal pixel numbers that suit this page
// size, so a new size means moving them too.
constexpr int kFrameW = 1024;
constexpr int kFrameH = 768;

// A name keeps its first picture: later calls get the same shared texture back and their image is
// dropped. Give a different drawing a name of its own, or it will not appear.
TexturePtr RegisterTexture(const std::string& name, Image image) {
    if (TexturePtr t = Resources::Load<Texture>(name)) return t;
    auto t = std::make_shared<Texture>(name, std::move(image));
    Resources::Register<Texture>(name, t);
    return t;
}

// A comics page: a sky gradient, a sun or moon, rolling hills and a winding bead road.
Image DrawPage(const Color& top, const Color& bottom, const Color& hill, const Color& orb, float orbX) {
    Image img(kFrameW, kFrameH, 0);
    Painter p(img);
    p.FillRoundRectGradient(Rect(0, 0, kFrameW, kFrameH), 0, top, bottom);
    // The disc of radius 90 at a quarter of full opacity makes the glow, and the solid one of 64
    // is painted over its middle.
    p.FillCircle(Vec2{orbX, 170}, 90, Color{orb.r, orb.g, orb.b, 0.25f});
    p.FillCircle(Vec2{orbX, 170}, 64, orb);
    // The outline starts at the left edge, follows two sine waves and closes through the two
    // bottom corners. Steps of 32 divide 1024 evenly, so the last wave point lands exactly on the
    // right edge. The waves keep y between 470 - 60 = 410 and 470 + 60 = 530.
    std::vector<Vec2> hills{{0, 500}};
    for (int x = 0; x <= kFrameW; x += 32)
        hills.push_back(
            Vec2{static_cast<float>(x), 470 - 40 * std::sin(x * 0.008f) - 20 * std::sin(x * 0.021f)});
    hills.push_back(Vec2{kFrameW, kFrameH});
    hills.push_back(Vec2{0, kFrameH});
    p.FillPolygon(hills, hill);
    const Color beads[] = {
        {0.9f, 0.25f, 0.2f, 1}, {0.25f, 0.7f, 0.3f, 1}, {0.25f, 0.45f, 0.95f, 1}, {0.95f, 0.8f, 0.2f, 1}};
    // Dividing by 39 lets t run from 0 to exactly 1 over the 40 beads. The road goes from x = 80
    // to x = 940 and climbs 180 pixels with a sway of up to 40, while the bead radius shrinks from
    // 13 to 7 so that the road seems to recede.
    for (int i = 0; i < 40; ++i) {
        const float t = i / 39.0f;
        const float x = 80 + t * 860;
        const float y = 700 - t * 180 + 40 * std::sin(t * 9);
        p.FillCircle(Vec2{x, y}, 13 - t * 6, beads[i % 4]);
    }
    // A frame round the page, as on a printed comics.
    p.StrokeRoundRect(Rect(6, 6, kFrameW - 12, kFrameH - 12), 10, 8, Color{0.1f, 0.07f, 0.05f, 1});
    return img;
}

// Two portraits facing each other on a light panel.
Image DrawMeeting(const std::string& left, const std::string& right) {
    Image img(420, 220, 0);
    Painter p(img);
    p.FillRoundRect(Rect(0, 0, 420, 220), 18, Color{0.98f, 0.94f, 0.82f, 1});
    p.StrokeRoundRect(Rect(3, 3, 414, 214), 16, 5, Color{0.2f, 0.12f, 0.06f, 1});
    const Image a = AvatarArt::DrawPortrait(left);
    const Image b = AvatarArt::DrawPortrait(right);
    // Rows stop at the panel's lower edge: from y = 46 there is room for 220 - 46 = 174. The right
    // portrait is written from x = 380 leftwards, which mirrors it. Both are read with the bounds
    // of `a`, so this relies on DrawPortrait giving the two the same size.
    for (int y = 0; y < a.height && y + 46 < 220; ++y)
        for (int x = 0; x < a.width; ++x) {
            p.Blend(40 + x, 46 + y, Image::Unpack(a.at(x, y)));
            p.Blend(380 - x, 46 + y, Image::Unpack(b.at(x, y)));
        }
    return img;
}

// The icon that invites the player to go on: a golden arrow in a ring.
Image DrawNextIcon() {
    Image img(64, 64, 0);
    Painter p(img);
    p.FillCircle(Vec2{32, 32}, 30, Color{0.2f, 0.12f, 0.05f, 0.8f});
    p.Ring(Vec2{32, 32}, 28, 4, Color{1, 0.8f, 0.3f, 1});
    p.FillPolygon({{24, 18}, {46, 32}, {24, 46}}, Color{1, 0.85f, 0.35f, 1});
    return img;
}

// Makes one shot as a child object of the comics. A text-only shot passes a null picture and an
// empty position, and a shot without a background of its own leaves overrideBackground null.
void AddShot(GameObject& comics, const std::string& name, const std::string& textKey, TexturePtr picture,
             Vec2 pos, TexturePtr background = nullptr) {
    GameObject* go = GameObject::Create(name, &comics.transform());
    auto* shot = go->AddComponent<ComicsShot>();
    shot->textLocID = textKey;
    shot->picture = std::move(picture);
    shot->posPicture = pos;
    shot->overrideBackground = std::move(background);
}

// Holds the timings and layout that both comics share; the name and the opening page come from the
// caller. The result has no shots yet, so the caller adds them afterwards.
ComicsShower* MakeComics(const std::string& name, TexturePtr background) {
    GameObject* go = GameObject::Create(name);
    auto* comics = go->AddComponent<ComicsShower>();
    comics->backgroundTexture = std::move(background);
    comics->backgroundColor = Color{1, 1, 1, 1};
    comics->backFadeInTime = 1;
    comics->shotFadeTime = 0.5f;
    comics->textFateTime = 0.8f;
    comics->backFadeOutTime = 0.8f;
    // The rect is an offset from the anchored corner: x = -80 with a width of 64 leaves 16 to the
    // right edge, the same as the 16 from the top.
    comics->buttonRect = RelativeRect(Rect(-80, 16, 64, 64), ANCHOR::RIGHT_TOP);
    comics->textRectOffset = Rect(60, 40, 60, 40);
    // The name is the same for both comics, so they share one icon texture.
    comics->bookIcon = RegisterTexture("Story/NextIcon", DrawNextIcon());
    comics->bookIconRect = RelativeRect(Rect(-96, -200, 64, 64), ANCHOR::RIGHT_BOTTOM);
    comics->bookSpeed = 3;
    comics->bookRadius = 4;
    return comics;
}

// Dusk is the comics' own page; the second shot lays the meeting over it and the third brings in
// the night page.
GameObject* FirstMapComics() {
    const TexturePtr dusk =
        RegisterTexture("Story/Lv91Dusk", DrawPage({0.3f, 0.15f, 0.4f, 1}, {0.95f, 0.6f, 0.35f, 1},
                                                   {0.2f, 0.3f, 0.18f, 1}, {1, 0.8f, 0.4f, 1}, 760));
    const TexturePtr night =
        RegisterTexture("Story/Lv91Night", DrawPage({0.03f, 0.04f, 0.15f, 1}, {0.15f, 0.15f, 0.35f, 1},
                                                    {0.08f, 0.12f, 0.12f, 1}, {1, 0.97f, 0.8f, 1}, 240));
    const TexturePtr meeting = RegisterTexture("Story/Lv91Meeting", DrawMeeting("Avatar_Mira", "Avatar_Nox"));
    ComicsShower* comics = MakeComics(StoryTemplates::kFirstMapComics, dusk);
    AddShot(*comics->gameObject(), "Shot01", "COMICS_LV91_1", nullptr, {});
    // The picture is 420 wide, so x = (1024 - 420) / 2 = 302 centres it on a page 1024 wide.
    AddShot(*comics->gameObject(), "Shot02", "COMICS_LV91_2", meeting, Vec2{302, 180});
    AddShot(*comics->gameObject(), "Shot03", "COMICS_LV91_3", nullptr, {}, night);
    return comics->gameObject();
}

// Built like the first map's comics but with four shots: the portraits come first, and the third
// shot brings in the home page.
GameObject* FinalComics() {
    const TexturePtr dawn =
        RegisterTexture("Story/Lv180Dawn", DrawPage({0.5f, 0.75f, 1, 1}, {1, 0.9f, 0.65f, 1},
                                                    {0.25f, 0.6f, 0.25f, 1}, {1, 0.95f, 0.5f, 1}, 512));
    const TexturePtr home =
        RegisterTexture("Story/Lv180Home", DrawPage({0.35f, 0.6f, 0.95f, 1}, {0.95f, 0.95f, 0.8f, 1},
                                                    {0.3f, 0.55f, 0.2f, 1}, {1, 1, 0.7f, 1}, 820));
    const TexturePtr farewell =
        RegisterTexture("Story/Lv180Farewell", DrawMeeting("Avatar_Mira", "Avatar_Nox"));
    ComicsShower* comics = MakeComics(StoryTemplates::kFinalComics, dawn);
    AddShot(*comics->gameObject(), "Shot01", "COMICS_LV180_1", farewell, Vec2{302, 180});
    AddShot(*comics->gameObject(), "Shot02", "COMICS_LV180_2", nullptr, {});
    AddShot(*comics->gameObject(), "Shot03", "COMICS_LV180_3", nullptr, {}, home);
    AddShot(*comics->gameObject(), "Shot04", "COMICS_LV180_4", nullptr, {});
    return comics->gameObject();
}

// The dialog player of the level dialogs: the heroine in slot 0 at the top left, her opponent in
// slot 1 at the top right; slots 2 and 3 below.
GameObject* DialogTemplate() {
    GameObject* go = GameObject::Create(StoryTemplates::kDialogTemplate);
    auto* d = go->AddComponent<DialogShower>();
    d->backFoneColor = Color{0, 0, 0, 0.45f};
    d->avatarsAnchors = {ANCHOR::LEFT_TOP, ANCHOR::RIGHT_TOP, ANCHOR::RIGHT_BOTTOM, ANCHOR::LEFT_BOTTOM};
    d->playZoneOffset = Rect(0, 0, 0, 0);
    d->avatarRect = Rect(24, 24, 128, 128);
    // The portrait ends at 24 + 128 = 152, and the box starts 24 further on, at 176. The name line
    // below begins at y = 160, which is 8 under the portrait.
    d->dialogRect = Rect(176, 40, 400, 150);
    // The same margin on both sides, so a right-hand speaker's box leaves the left portrait free.
    d->dialogSideOffsetX = 176;
    d->nickRect = Rect(24, 160, 220, 36);
    d->skipBtnRect = RelativeRect(Rect(-80, -80, 64, 64), ANCHOR::RIGHT_BOTTOM);
    d->avatarTargetScale = 1.1f;
    d->avatarFromScale = 1;
    d->avatarScaleTime = 0.4f;
    // An OutBack ease runs a little past its end value before it settles, so the growth to 1.1
    // finishes with a small bounce.
    d->avatarScaleEaseType = Ease::OutBack;
    d->fadeSpeed = 3;
    d->startShowPause = 0.5f;
    d->topRing = Resources::Load<Texture>("Story/Ring");
    d->ringGrowX = 6;
    d->ringGrowY = -6;
    return go;
}

Image DrawRing() {
    Image img(140, 140, 0);
    Painter(img).Ring(Vec2{70, 70}, 66, 7, Color{0.85f, 0.65f, 0.25f, 1});
    return img;
}

} // namespace

void StoryTemplates::Register() {
    RegisterTexture("Story/Ring", DrawRing());
    // Always the story's own: a stand-in registered under the same name earlier does not stay.
    Resources::RegisterTemplate(kDialogTemplate, DialogTemplate);
    // The comics are registered without a check too, so a repeated call just puts the same
    // builders in again.
    Resources::RegisterTemplate(kFinalComics, FinalComics);
    Resources::RegisterTemplate(kFirstMapComics, FirstMapComics);
}

// Call it once for each `sequences`: nothing looks for an earlier copy, and a second call would
// append a second comics.
void StoryTemplates::AddFirstMapComics(IntroOutroSequences& sequences) {
    GameObject* comics = Resources::Instantiate(kFirstMapComics, &sequences.transform());
    // When the template cannot be instantiated, the win list stays as it was.
    if (!comics) return;
    // Switched off at once so that it does not start playing during the level; whoever runs the
    // win list has to switch it on.
    comics->SetActive(false);
    sequences.winSequence.emplace_back(comics);
}

} // namespace bd
