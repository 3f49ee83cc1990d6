/*
 * Builds the duel's resurrection offer as one object tree and registers the builder as a template.
 * MakeDieHeart creates a root under the object that carries Gui_DieHeart, hangs the sprites, price
 * text and buttons on it, and stores the pieces the component works with in its fields; the bar's
 * background is not among them. The bar and badge pictures are drawn on first use and then shared
 * through Resources by name.
 */
#include "content/duel/DieHeartTemplate.h"

#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "content/art/Painter.h"
#include "duel/gui/Gui_DieHeart.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "screens/gui/SpriteButton.h"

#include <memory>

namespace bd {

namespace {

using namespace kit;

// Over the duel panel (50 and up) and its numbers.
constexpr int kOrder = 70;
// World width of the filled part of the time bar; BarAtlas derives its pixels per unit from it.
constexpr float kBarWidth = 1.3f;

SpriteAtlasPtr BarAtlas() {
    constexpr const char* kName = "Duel/DieHeartBar";
    if (SpriteAtlasPtr atlas = Resources::Load<SpriteAtlas>(kName)) return atlas;
    Image back(136, 20, 0);
    Painter(back).FillRoundRect({0, 0, 136, 20}, 9, Color{0.08f, 0.05f, 0.1f, 0.85f});
    Image fill(128, 12, 0);
    Painter(fill).FillRoundRectGradient({0, 0, 128, 12}, 6, Color{1, 0.55f, 0.6f, 1},
                                        Color{0.85f, 0.1f, 0.2f, 1});
    // 128 / 1.3 is about 98.5 pixels per unit, so the 128-pixel fill comes out 1.3 units wide and
    // the 136-pixel background about 1.38.
    SpriteAtlasPtr atlas = SpriteAtlas::Pack(kName, {{"Back", back}, {"Fill", fill}}, 128 / kBarWidth, false);
    Resources::Register<SpriteAtlas>(kName, atlas);
    return atlas;
}

TexturePtr BadgeTexture() {
    constexpr const char* kName = "Duel/DieHeartBadge";
    if (TexturePtr t = Resources::Load<Texture>(kName)) return t;
    Image img(96, 48, 0);
    Painter p(img);
    // A grey plate with a white one 3 pixels inside it; the smaller corner radius, 19 against 22,
    // keeps the rim even around the corners.
    p.FillRoundRect(Rect(0, 0, 96, 48), 22, Color{0.35f, 0.35f, 0.35f, 1});
    p.FillRoundRect(Rect(3, 3, 90, 42), 19, Color{1, 1, 1, 1});
    auto t = std::make_shared<Texture>(kName, img);
    Resources::Register<Texture>(kName, t);
    return t;
}

GameObject* Child(GameObject* parent, const char* name, Vec3 at) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    go->transform().SetLocalPosition(at);
    return go;
}

Sprite* AddSprite(GameObject* go, const SpriteAtlasPtr& atlas, const char* frame, float scale, int order) {
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(atlas, frame);
    s->scale = Vec3{scale, scale, 1};
    s->sortingOrder = order;
    return s;
}

GameObject* MakeDieHeart() {
    GameObject* go = GameObject::Create(DieHeartTemplate::kTemplate);
    // Inactive until the fields below are set, so the offer becomes active only when fully wired.
    go->SetActive(false);
    go->transform().SetPosition(Vec3{0, 0, -6});
    auto* heart = go->AddComponent<Gui_DieHeart>();
    GameObject* root = Child(go, "Root", Vec3{});
    heart->root = root;

    GameObject* heartGo = Child(root, "Heart", Vec3{});
    // Sorting orders stack the parts: heart 70, bar background 71, price and bar fill 72, both
    // buttons 73.
    heart->heartSprite = AddSprite(heartGo, Art::Icons(), "Heart", 0.9f, kOrder);
    heart->heartMaxScale = 1.2f;
    heart->heartScalePeriod = 0.45f;
    heart->heartBeatEasyType = Ease::InOutSine;

    auto* price = Child(root, "Price", Vec3{0, 0.02f, -0.01f})->AddComponent<SpriteText>();
    price->size = 0.34f;
    price->topColor = Color::White();
    price->bottomColor = Color{1, 0.9f, 0.55f, 1};
    price->outline = true;
    price->outlineColor = Color{0.35f, 0.02f, 0.06f, 1};
    price->outlineWidth = 0.05f;
    price->sortingOrder = kOrder + 2;
    heart->price = price;

    GameObject* buttonGo = Child(root, "Button", Vec3{});
    auto* button = buttonGo->AddComponent<SpriteButton>();
    // The coin lies at the root's origin, on the heart itself, so its higher order is what puts it
    // in front.
    button->normalSprite = AddSprite(buttonGo, Art::Icons(), "Coin", 0.5f, kOrder + 3);
    heart->button = button;
    GameObject* videoGo = Child(root, "VideoButton", Vec3{0.8f, 0.8f, 0});
    auto* video = videoGo->AddComponent<SpriteButton>();
    video->normalSprite = AddSprite(videoGo, Art::Icons(), "Play", 0.5f, kOrder + 3);
    heart->videoButton = video;
    heart->videoText = Label(Rect(40, -80, 120, 32), "RESURRECT_VIDEO", 20, TextAnchor::MiddleLeft, kText);

    const SpriteAtlasPtr bars = BarAtlas();
    AddSprite(Child(root, "ProgressBack", Vec3{0, -0.72f, 0.01f}), bars, "Back", 1, kOrder + 1);
    heart->progress = AddSprite(Child(root, "Progress", Vec3{0, -0.72f, 0}), bars, "Fill", 1, kOrder + 2);

    const Rect badge(34, -78, 64, 32);
    heart->skidka.icon = Icon(badge, BadgeTexture());
    heart->skidka.label = Label(badge, "", 20, TextAnchor::MiddleCenter, kText);
    heart->skidka.label.style.fontStyle = FontStyle::Bold;
    heart->skidka.enableSaleLabel = false;
    // Init and UpdateStyles run after the icon, the label and its bold style are assigned, so they
    // work on the final values.
    heart->skidka.Init();
    heart->skidka.UpdateStyles();
    heart->topLeftOffset = Vec2{0, 0};
    go->SetActive(true);
    return go;
}

} // namespace

void DieHeartTemplate::Register() {
    if (!Resources::HasTemplate(kTemplate)) Resources::RegisterTemplate(kTemplate, MakeDieHeart);
}

} // namespace bd
