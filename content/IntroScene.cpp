/*
 * Builds the opening cut-scene out of pictures drawn in code. Build creates the camera and the
 * player, then makes four scene objects and gives them to SceneManager in story order with
 * matching captions. Each scene comes from Scene, which adds a backdrop and a clip that does not
 * start by itself; Piece then adds the parts that the clip moves by name. The first Piece call
 * draws the shared atlas, which later calls reuse. Names must therefore agree in two places:
 * picture names between Atlas and Piece, and object names between the clips and Piece.
 */
#include "content/IntroScene.h"

#include "content/art/AvatarArt.h"
#include "content/art/Painter.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "tutorial/FadeOverrides.h"
#include "tutorial/IntroEffects.h"
#include "tutorial/SceneManager.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bd {

namespace {

// At 50 pixels per unit a backdrop of 720 by 520 covers 14.4 by 10.4 world units.
constexpr float kPixelsPerUnit = 50;
constexpr int kBackW = 720;
constexpr int kBackH = 520;

// Linear blend of the four channels, alpha included: k = 0 gives a, k = 1 gives b. k is not
// clamped, so keep it within 0 to 1.
Color Mix(const Color& a, const Color& b, float k) {
    return Color{a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

// A sky from `top` to `bottom` with hills in `hill` along the lower part.
Image DrawLandscape(const Color& top, const Color& bottom, const Color& hill, bool stars) {
    // Picture coordinates grow downwards: the sky fills the canvas and larger y values lie nearer
    // the ground.
    Image img(kBackW, kBackH, 0);
    Painter p(img);
    p.FillRoundRectGradient(Rect(0, 0, kBackW, kBackH), 0, top, bottom);
    if (stars)
        for (int i = 0; i < 70; ++i) {
            // Multiplying by 137 and 71 and wrapping scatters the stars without a random
            // generator, so each run draws the same sky. Star 6 lands at x = 822 % 720 = 102, y =
            // 426 % 260 = 166, and is a large one since 6 % 3 is 0. The y wrap keeps star centres
            // in the upper half.
            const float x = static_cast<float>((i * 137) % kBackW);
            const float y = static_cast<float>((i * 71) % (kBackH / 2));
            p.FillCircle(Vec2{x, y}, (i % 3 == 0) ? 2.2f : 1.4f, Color{1, 1, 0.9f, 0.8f});
        }
    // The outline runs left to right along the ridge and closes through the two bottom corners.
    // The step of 40 divides 720 evenly, so the last ridge point falls exactly on the right edge;
    // the near hills' step of 30 does as well.
    std::vector<Vec2> far{{0, 380}};
    for (int x = 0; x <= kBackW; x += 40)
        far.push_back(
            Vec2{static_cast<float>(x), 360 - 30 * std::sin(x * 0.012f) - 18 * std::sin(x * 0.031f)});
    far.push_back(Vec2{kBackW, kBackH});
    far.push_back(Vec2{0, kBackH});
    // The far ridge is blended 45% towards the lower sky colour to look distant, and is painted
    // first so that the near hills cover its foot.
    p.FillPolygon(far, Mix(hill, bottom, 0.45f));
    std::vector<Vec2> near{{0, 440}};
    for (int x = 0; x <= kBackW; x += 30)
        near.push_back(Vec2{static_cast<float>(x), 430 - 25 * std::sin(x * 0.02f + 1.3f)});
    near.push_back(Vec2{kBackW, kBackH});
    near.push_back(Vec2{0, kBackH});
    p.FillPolygon(near, hill);
    return img;
}

Image DrawMoon() {
    Image img(90, 90, 0);
    Painter p(img);
    // A faint wider disc first, as a halo, then the solid moon over it and two darker spots on
    // top.
    p.FillCircle(Vec2{45, 45}, 42, Color{1, 0.97f, 0.8f, 0.25f});
    p.FillCircle(Vec2{45, 45}, 34, Color{1, 0.96f, 0.78f, 1});
    p.FillCircle(Vec2{34, 38}, 6, Color{0.9f, 0.85f, 0.65f, 1});
    p.FillCircle(Vec2{55, 55}, 8, Color{0.9f, 0.85f, 0.65f, 1});
    return img;
}

// A small house with a round door and one window (the lit window is its own picture).
Image DrawHouse() {
    // Painted back to front: the wall overlaps the roof's lower edge by 4 pixels, so no gap shows
    // between them.
    Image img(160, 150, 0);
    Painter p(img);
    p.FillPolygon({{10, 70}, {80, 8}, {150, 70}}, Color{0.45f, 0.18f, 0.12f, 1});
    p.FillRoundRect(Rect(25, 66, 110, 80), 6, Color{0.62f, 0.45f, 0.3f, 1});
    p.FillRoundRect(Rect(66, 96, 30, 50), 14, Color{0.3f, 0.17f, 0.08f, 1});
    p.FillRoundRect(Rect(36, 84, 24, 24), 4, Color{0.15f, 0.1f, 0.08f, 1});
    return img;
}

// A soft round light made of eight concentric discs, painted from the largest to the smallest so
// that the centre ends up strongest.
Image DrawGlow(const Color& c, int size) {
    Image img(size, size, 0);
    Painter p(img);
    const float r = size * 0.5f;
    for (int i = 8; i >= 1; --i) {
        Color k = c;
        // Opacity grows inwards. For the 48-pixel window glow with alpha 0.9, the outer disc has
        // radius 24 and alpha 0.9 * 0.14 = 0.126, the innermost radius 3 and alpha 0.9 * 0.84 =
        // 0.756.
        k.a = c.a * (0.14f + 0.1f * (8 - i));
        p.FillCircle(Vec2{r, r}, r * i / 8.0f, k);
    }
    return img;
}

Image DrawBolt() {
    Image img(120, 300, 0);
    Painter p(img);
    const std::vector<Vec2> pts{{70, 0}, {40, 110}, {72, 118}, {30, 220}, {58, 226}, {20, 300}};
    // Six points give five segments. Each gets a wide translucent bluish line and then a thin
    // white core on top.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        p.Line(pts[i], pts[i + 1], 14, Color{0.7f, 0.8f, 1, 0.35f});
        p.Line(pts[i], pts[i + 1], 5, Color{1, 1, 1, 1});
    }
    return img;
}

// Coloured beads along a widening spiral, growing in size towards the outside.
Image DrawSpiral() {
    Image img(260, 260, 0);
    Painter p(img);
    const Color beads[] = {{0.9f, 0.25f, 0.2f, 1},
                           {0.25f, 0.7f, 0.3f, 1},
                           {0.25f, 0.45f, 0.95f, 1},
                           {0.95f, 0.8f, 0.2f, 1},
                           {0.75f, 0.3f, 0.85f, 1}};
    for (int i = 0; i < 46; ++i) {
        // A step of 0.42 radians puts about 15 beads on a turn, so 46 beads make about three
        // turns.
        const float a = i * 0.42f;
        const float r = 12 + i * 2.5f;
        p.FillCircle(Vec2{130 + std::cos(a) * r, 130 + std::sin(a) * r}, 4 + i * 0.12f, beads[i % 5]);
    }
    return img;
}

// The shelter: a hut under a great tree, where the heroine's road begins.
Image DrawShelter() {
    Image img(300, 260, 0);
    Painter p(img);
    // The trunk goes first: the crown covers its top and the hut its lower part.
    p.FillRoundRect(Rect(132, 60, 36, 200), 12, Color{0.35f, 0.22f, 0.12f, 1});
    p.FillCircle(Vec2{150, 70}, 70, Color{0.18f, 0.45f, 0.2f, 1});
    p.FillCircle(Vec2{95, 95}, 50, Color{0.2f, 0.5f, 0.22f, 1});
    p.FillCircle(Vec2{205, 95}, 50, Color{0.2f, 0.5f, 0.22f, 1});
    p.FillPolygon({{60, 190}, {150, 130}, {240, 190}}, Color{0.55f, 0.35f, 0.15f, 1});
    p.FillRoundRect(Rect(80, 186, 140, 74), 6, Color{0.7f, 0.55f, 0.35f, 1});
    p.FillRoundRect(Rect(136, 206, 28, 54), 12, Color{0.3f, 0.17f, 0.08f, 1});
    return img;
}

SpriteAtlasPtr Atlas() {
    // The static's initializer runs on the first call alone, so the pictures are drawn and packed
    // once and then shared by the scenes.
    static SpriteAtlasPtr atlas = [] {
        std::vector<std::pair<std::string, Image>> pictures;
        // The four colours and flag are the sky's top, the sky's bottom, the hills and whether
        // there are stars.
        pictures.emplace_back("Night", DrawLandscape({0.04f, 0.05f, 0.18f, 1}, {0.2f, 0.22f, 0.45f, 1},
                                                     {0.07f, 0.12f, 0.14f, 1}, true));
        pictures.emplace_back("Storm", DrawLandscape({0.1f, 0.1f, 0.14f, 1}, {0.32f, 0.3f, 0.36f, 1},
                                                     {0.1f, 0.12f, 0.1f, 1}, false));
        pictures.emplace_back("Dusk", DrawLandscape({0.2f, 0.08f, 0.3f, 1}, {0.85f, 0.45f, 0.3f, 1},
                                                    {0.18f, 0.1f, 0.2f, 1}, true));
        pictures.emplace_back("Dawn", DrawLandscape({0.45f, 0.7f, 0.95f, 1}, {1, 0.85f, 0.6f, 1},
                                                    {0.25f, 0.55f, 0.25f, 1}, false));
        pictures.emplace_back("Moon", DrawMoon());
        pictures.emplace_back("House", DrawHouse());
        pictures.emplace_back("WindowGlow", DrawGlow(Color{1, 0.85f, 0.4f, 0.9f}, 48));
        // 200 pixels make 4 units, which the scenes enlarge further through Piece's scale.
        pictures.emplace_back("GreenGlow", DrawGlow(Color{0.4f, 1, 0.5f, 0.7f}, 200));
        pictures.emplace_back("Bolt", DrawBolt());
        pictures.emplace_back("Spiral", DrawSpiral());
        pictures.emplace_back("Shelter", DrawShelter());
        pictures.emplace_back("Mira", AvatarArt::DrawPortrait("Avatar_Mira"));
        SpriteAtlasPtr a = SpriteAtlas::Pack("Intro/Atlas", pictures, kPixelsPerUnit, false);
        // Registration also makes the atlas available by name, beside the static that keeps it
        // here.
        Resources::Register<SpriteAtlas>("Intro/Atlas", a);
        return a;
    }();
    return atlas;
}

// A plain white 4 by 4 picture, created once; being white and opaque, it takes on whatever colour
// it is multiplied by.
TexturePtr OverlayTexture() {
    static TexturePtr t = [] {
        auto tex = std::make_shared<Texture>("Intro/Overlay", Image(4, 4, 0xFFFFFFFFu));
        Resources::Register<Texture>("Intro/Overlay", tex);
        return tex;
    }();
    return t;
}

// Position and scale are relative to the parent, so a piece of a piece follows it. The name is
// what clips look up; the frame is the picture's name in Atlas.
Sprite* Piece(GameObject& parent, const std::string& name, const char* frame, Vec3 pos, int order,
              float scale = 1) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(pos);
    go->transform().SetLocalScale(Vec3{scale, scale, 1});
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(Atlas(), frame);
    s->sortingOrder = order;
    return s;
}

// A scene object with its backdrop and its one clip.
GameObject* Scene(const std::string& name, const char* backdrop, std::shared_ptr<AnimationClip> clip) {
    // The clip's targets are not there yet when this returns; the caller adds them. That is why
    // automatic playing is off.
    GameObject* go = GameObject::Create(name);
    Piece(*go, "Backdrop", backdrop, Vec3{0, 0, 0}, 0, 1.0f);
    auto* anim = go->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip(std::move(clip));
    return go;
}

GameObject* NightScene() {
    auto clip = std::make_shared<AnimationClip>("IntroNight", 6.0f);
    // The first keys repeat the positions given to Piece below, so nothing jumps when the clip
    // starts. Change both together. The last keys fall on the clip's length, 6 seconds.
    clip->LocalPosition("Moon", {{0, Vec3{-4.5f, 2.2f, 0}}, {6, Vec3{-1.5f, 3.4f, 0}}});
    clip->LocalPosition("House", {{0, Vec3{3.2f, -2.6f, 0}}, {6, Vec3{2.6f, -2.6f, 0}}});
    GameObject* go = Scene("SceneNight", "Night", clip);
    Piece(*go, "Moon", "Moon", Vec3{-4.5f, 2.2f, 0}, 1);
    Sprite* house = Piece(*go, "House", "House", Vec3{3.2f, -2.6f, 0}, 2);
    // A child of the house, not of the scene, so the light stays in its window while the house
    // drifts.
    Sprite* glow = Piece(*house->gameObject(), "WindowGlow", "WindowGlow", Vec3{-0.9f, -0.4f, 0}, 3);
    auto* lamp = glow->gameObject()->AddComponent<intro::LampScript>();
    lamp->alphaRange = Vec2{0.55f, 1};
    lamp->scaleRange = Vec2{0.9f, 1.1f};
    return go;
}

GameObject* StormScene() {
    auto clip = std::make_shared<AnimationClip>("IntroStorm", 5.5f);
    clip->LocalPosition("House", {{0, Vec3{2.6f, -2.6f, 0}}, {5.5f, Vec3{2.0f, -2.7f, 0}}});
    // Each pair is a time in seconds and the index of a bolt: 0 strikes at 1.4, 1 at 2.3 and 0
    // again at 3.6. The indices refer to the order in which bolts are added to lightings below.
    for (auto [time, bolt] : {std::pair{1.4f, 0}, std::pair{2.3f, 1}, std::pair{3.6f, 0}}) {
        AnimationEvent e;
        e.time = time;
        e.name = "StartLighting";
        e.intParameter = bolt;
        clip->AddEvent(e);
    }
    GameObject* go = Scene("SceneStorm", "Storm", clip);
    auto* lighting = go->AddComponent<intro::LightingManager>();
    // Relies on Scene having already made a child with exactly this name; the result is used
    // without a null check.
    lighting->sky = go->transform().Find("Backdrop")->gameObject()->GetComponent<Sprite>();
    lighting->flashTimer = 0.6f;
    for (const Vec3 pos : {Vec3{-3.0f, 1.0f, 0}, Vec3{1.0f, 1.6f, 0}}) {
        Sprite* bolt = Piece(*go, "Bolt", "Bolt", pos, 1);
        // Bolts start fully transparent, so the sky is clear until an event fires.
        bolt->SetAlpha(0);
        lighting->lightings.emplace_back(bolt);
    }
    Piece(*go, "House", "House", Vec3{2.6f, -2.6f, 0}, 2);
    Ref<intro::LightingManager> ref(lighting);
    // Connects the clip's events to the lightning manager, passing the bolt index along. The ref
    // is tested first, so an event does nothing if it no longer holds a manager.
    go->GetComponent<Animation>()->OnEvent("StartLighting", [ref](const AnimationEvent& e) {
        if (ref) ref->StartLighting(e.intParameter);
    });
    return go;
}

GameObject* SpiralScene() {
    auto clip = std::make_shared<AnimationClip>("IntroSpiral", 5.0f);
    // Starts at 0.3, the scale given to the Spiral piece below, and grows to 2.2. The picture is
    // 260 / 50 = 5.2 units wide, so it ends about 11.4 units across.
    clip->LocalScale("Spiral",
                     {{0, Vec3{0.3f, 0.3f, 1}}, {3.5f, Vec3{1.6f, 1.6f, 1}}, {5, Vec3{2.2f, 2.2f, 1}}});
    GameObject* go = Scene("SceneSpiral", "Dusk", clip);
    Sprite* glow = Piece(*go, "Glow", "GreenGlow", Vec3{0, 0.5f, 0}, 1, 1.4f);
    auto* light = glow->gameObject()->AddComponent<intro::GreenLight>();
    light->duration = 0.8f;
    light->alphaRange = Vec2{0.2f, 0.9f};
    Sprite* spiral = Piece(*go, "Spiral", "Spiral", Vec3{0, 0.5f, 0}, 2, 0.3f);
    spiral->gameObject()->AddComponent<intro::Spirall>()->speed = 2.5f;
    return go;
}

GameObject* ShelterScene() {
    auto clip = std::make_shared<AnimationClip>("IntroShelter", 6.5f);
    // Mira covers 4.9 units in the first 3 seconds, then drifts just 0.3 more, so she arrives
    // beside the shelter and nearly stops.
    clip->LocalPosition(
        "Mira", {{0, Vec3{-7.5f, -2.0f, 0}}, {3, Vec3{-2.6f, -2.0f, 0}}, {6.5f, Vec3{-2.3f, -2.0f, 0}}});
    GameObject* go = Scene("SceneShelter", "Dawn", clip);
    auto* overrides = go->AddComponent<intro::FadeOverrides>();
    // Longer than the 0.8 seconds that Build gives SceneManager for the scenes in general.
    overrides->fadeInTime = 1.5f;
    Sprite* glow = Piece(*go, "Glow", "GreenGlow", Vec3{2.2f, -0.4f, 0}, 1, 1.8f);
    auto* light = glow->gameObject()->AddComponent<intro::GreenLight>();
    light->duration = 1.4f;
    light->alphaRange = Vec2{0.1f, 0.5f};
    Piece(*go, "Shelter", "Shelter", Vec3{2.2f, -1.4f, 0}, 2);
    // The clip moves position alone, so the 1.2 scale set here stays for the whole scene.
    Piece(*go, "Mira", "Mira", Vec3{-7.5f, -2.0f, 0}, 3, 1.2f);
    return go;
}

} // namespace

void IntroScene::Build() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    // Ten units in front of the scene pieces, which lie at z = 0.
    cam->transform().SetPosition(Vec3{0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color{0, 0, 0, 1};
    cam->AddComponent<AudioListener>();

    GameObject* player = GameObject::Create("IntroPlayer");
    auto* manager = player->AddComponent<intro::SceneManager>();
    // A braced list is evaluated from left to right, so the scenes are created and stored in story
    // order. All four exist from the start.
    for (GameObject* scene : {NightScene(), StormScene(), SpiralScene(), ShelterScene()})
        manager->scenes.emplace_back(scene);
    // One key per scene in the same order as above; adding or moving a scene means changing both
    // lists.
    manager->captionKeys = {"INTRO_TIMEAGO", "INTRO_STORM", "INTRO_SPIRAL", "INTRO_SHELTER"};
    manager->fadeInTime = 0.8f;
    manager->fadeOutTime = 0.8f;
    manager->texture = OverlayTexture();
    // Two lines of story at the top.
    manager->longTimeAgo.rect = Rect(62, 24, 900, 100);
    manager->longTimeAgo.fontSize = 32;
    manager->shelterName.rect = Rect(62, 640, 900, 70);
    manager->shelterName.fontSize = 40;
    manager->shelterNameShowPause = 2.5f;
    manager->shelterNameFadeInTime = 2;
    manager->introMusicPause = 0.5f;
    manager->buttonAnchor = ANCHOR::RIGHT_TOP;
    // With the anchor at the right edge, x = -80 and a width of 64 leave a margin of 16, equal to
    // the one at the top.
    manager->buttonRect = Rect(-80, 16, 64, 64);
}

} // namespace bd
