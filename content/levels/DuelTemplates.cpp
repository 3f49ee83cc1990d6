/*
 * Builds in code the objects a duel puts on the screen and registers each builder with Resources
 * under its path, so other code can ask for them like stored templates. The builders only make
 * sprites, texts and components and fill in their fields; showing, moving and updating them is
 * left to the gui components. For the panel, the helpers for one side write what they make into
 * that side's PlayerGui. Most roots are held inactive until their fields are set, so anything that
 * happens on activation finds them complete. Drawing depth is shared by all of them as offsets
 * from kOrder, and a new element needs a place in that sequence.
 */
#include "content/levels/DuelTemplates.h"

#include "content/OptionsTemplates.h"
#include "content/art/Art.h"
#include "content/art/AvatarArt.h"
#include "content/art/BallArt.h"
#include "content/art/Painter.h"
#include "content/duel/DuelContent.h"
#include "content/duel/DuelPanelArt.h"
#include "content/levels/ClassicLevelScene.h"
#include "duel/SpellInstance.h"
#include "duel/gui/AvatarIcon.h"
#include "duel/gui/BallSelector.h"
#include "duel/gui/BallsGUI.h"
#include "duel/gui/DuelIconTextPanel.h"
#include "duel/gui/DuelPanelProgress.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "duel/gui/Gui_TurnShower.h"
#include "duel/gui/RPGIconsManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "foundation/JoyMap.h"
#include "foundation/LocDB.h"
#include "road/Layer.h"
#include "screens/gui/CircleProgress.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace bd {

namespace {

// The panel draws over the field, the balls and the spell effects.
constexpr int kOrder = 50;
// Half the width of a side strip in world units (240 GUI units of a 1080 high GUI over 10 units).
constexpr float kColumn = 1.11f;
// The 4:3 panels stack both sides in the left strip, smaller.
constexpr float kQuadScale = 0.62f;

// Top and bottom colours of the plate texts. The gold one is also the bottom colour of the shots
// number under the ball row.
const Color kTextGold{1, 0.92f, 0.6f, 1};
const Color kTextOrange{1, 0.62f, 0.2f, 1};

Sprite* AddSprite(GameObject* go, const SpriteAtlasPtr& atlas, const char* frame, int order) {
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(atlas, frame);
    s->sortingOrder = order;
    return s;
}

// The place and scale are local to the parent, so nested scales multiply: a row ball of 0.34 under
// a 4:3 side of 0.62 ends at about 0.21. The z scale stays 1, so the small z offsets between the
// layers do not shrink with the picture.
GameObject* Child(Transform& parent, const char* name, Vec3 at, float scale = 1) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(Vec3{scale, scale, 1});
    return go;
}

// Sets only the look. The text stays as the component starts it until the caller or the owning gui
// writes it.
SpriteText* AddText(GameObject* go, float size, Color top, Color bottom, int order) {
    auto* t = go->AddComponent<SpriteText>();
    t->size = size;
    t->topColor = top;
    t->bottomColor = bottom;
    t->outline = true;
    t->outlineColor = Color{0.05f, 0.03f, 0.08f, 1};
    t->outlineWidth = 0.05f;
    t->sortingOrder = order;
    return t;
}

// One material for all plates, made at the first call and kept by the static pointer. A change to
// its settings would show on every plate that uses it.
MaterialPtr AdditiveMaterial() {
    static MaterialPtr m = [] {
        auto mat = std::make_shared<Material>("Particles/Additive");
        mat->blend = BlendMode::Additive;
        return mat;
    }();
    return m;
}

// The portrait: background, picture, blink, shield and reflection overlays.
void MakePortrait(Transform& side, float x, bool player, Gui_DuelPanel::PlayerGui& gui) {
    const SpriteAtlasPtr avatars = AvatarArt::Atlas();
    const SpriteAtlasPtr art = DuelPanelArt::Atlas();
    // `x` is the middle of the strip, measured from the side's origin at the strip's edge. The
    // object stays inactive until the icon has its atlas and its sprites.
    GameObject* go = Child(side, "Avatar", Vec3{x, 2.9f, 0}, 0.85f);
    go->SetActive(false);
    Sprite* picture = AddSprite(go, avatars, player ? "Avatar_Mira" : "Avatar_Grumble", kOrder + 2);
    auto* icon = go->AddComponent<AvatarIcon>();
    icon->avatarsAtlas = avatars;
    icon->sprite = picture;
    Sprite* fone =
        AddSprite(Child(go->transform(), "Fone", Vec3{0, 0, 0.01f}), avatars, "AvatarFone1", kOrder + 1);
    icon->foneSprite = fone;
    // The overlays stack over the picture in both sorting order and z: blink, then shield, then
    // reflection, the last two also a little larger. They start with the sprite disabled rather
    // than the object inactive, so showing one means enabling the sprite.
    Sprite* blink = AddSprite(Child(go->transform(), "Blink", Vec3{0, 0, -0.01f}), art, "Blink", kOrder + 3);
    blink->SetEnabled(false);
    icon->blinkFone = blink;
    gui.shieldAvatar = AddSprite(Child(go->transform(), "ShieldAvatar", Vec3{0, 0, -0.02f}, 1.1f), art,
                                 "ShieldOverlay", kOrder + 4);
    gui.reflectAvatar = AddSprite(Child(go->transform(), "ReflectAvatar", Vec3{0, 0, -0.03f}, 1.22f), art,
                                  "ReflectOverlay", kOrder + 5);
    gui.shieldAvatar->SetEnabled(false);
    gui.reflectAvatar->SetEnabled(false);
    gui.avatar = icon;
    go->SetActive(true);
    // Comes last because the icon needs its atlas and background sprite assigned first.
    icon->UpdateFone();
}

// The life gauge: the track, the fill halves, the turning covers and the number.
void MakeGauge(Transform& side, float x, Gui_DuelPanel::PlayerGui& gui) {
    const SpriteAtlasPtr art = DuelPanelArt::Atlas();
    GameObject* go = Child(side, "Life", Vec3{x, 1.15f, 0}, 0.85f);
    auto* gauge = go->AddComponent<DuelPanelProgress>();
    AddSprite(Child(go->transform(), "Track", Vec3{0, 0, 0.02f}), art, "Track", kOrder);
    // The ring is two halves, and the sorting order makes it work: each cover lies over its own
    // fill, and the left pair lies over the right pair. A right cover that turns into the left
    // half therefore slips under the left fill; with other orders it would hide it.
    GameObject* ring = Child(go->transform(), "Circle", Vec3{});
    auto* circle = ring->AddComponent<CircleProgress>();
    AddSprite(Child(ring->transform(), "FillRight", Vec3{}), art, "FillRight", kOrder + 1);
    circle->rightFone =
        AddSprite(Child(ring->transform(), "CoverRight", Vec3{}), art, "CoverRight", kOrder + 2);
    AddSprite(Child(ring->transform(), "FillLeft", Vec3{}), art, "FillLeft", kOrder + 3);
    circle->leftFone = AddSprite(Child(ring->transform(), "CoverLeft", Vec3{}), art, "CoverLeft", kOrder + 4);
    // The gauge starts full. The value is set after both covers are assigned, so it can be applied
    // to them.
    circle->set_curProgress(1);
    gauge->circleProgress = circle;
    gauge->textLife = AddText(Child(go->transform(), "LifeText", Vec3{0, 0, -0.02f}), 0.5f, Color::White(),
                              Color{1, 0.55f, 0.5f, 1}, kOrder + 6);
    gui.progressBar = gauge;
}

// `plus` and `procent` choose the marks the plate puts around its number: the attack plate asks
// for the plus alone, the other two for both.
DuelIconTextPanel* MakePlate(Transform& plates, const char* name, float y, const char* icon, bool plus,
                             bool procent) {
    const SpriteAtlasPtr art = DuelPanelArt::Atlas();
    GameObject* go = Child(plates, name, Vec3{0, y, 0});
    go->SetActive(false);
    AddSprite(Child(go->transform(), "Back", Vec3{0, 0, 0.01f}), art, "PlateBack", kOrder);
    auto* plate = go->AddComponent<DuelIconTextPanel>();
    plate->icon = AddSprite(Child(go->transform(), "Icon", Vec3{-0.65f, 0, 0}), art, icon, kOrder + 1);
    SpriteText* text = AddText(Child(go->transform(), "Text", Vec3{0.25f, 0, -0.01f}), 0.42f, kTextGold,
                               kTextOrange, kOrder + 2);
    text->text = "0";
    plate->text = text;
    plate->needPlusMark = plus;
    plate->needProcentMark = procent;
    plate->additiveMaterial = AdditiveMaterial();
    go->SetActive(true);
    return plate;
}

// The plates stand 0.68 apart before the 0.9 scale, about 0.61 within the side. The attack plate
// is the one with the powerup icon. The manager's list is filled from the top plate down, after
// all three are stored in `gui`.
void MakePlates(Transform& side, float x, Gui_DuelPanel::PlayerGui& gui) {
    GameObject* go = Child(side, "Plates", Vec3{x, -0.35f, 0}, 0.9f);
    go->SetActive(false);
    auto* manager = go->AddComponent<RPGIconsManager>();
    gui.panelAttack = MakePlate(go->transform(), "PowerupPlate", 0, "IconPowerup", true, false);
    gui.panelReflect = MakePlate(go->transform(), "ReflectPlate", -0.68f, "IconReflect", true, true);
    gui.panelShield = MakePlate(go->transform(), "ShieldPlate", -1.36f, "IconShield", true, true);
    for (const Ref<DuelIconTextPanel>& p : {gui.panelAttack, gui.panelReflect, gui.panelShield})
        manager->icons.emplace_back(p->gameObject());
    manager->tweenTime = 0.4f;
    manager->zOffset = 0.03f;
    go->SetActive(true);
}

BallsGUI* MakeBallRow(Transform& side, float x) {
    GameObject* go = Child(side, "Balls", Vec3{x, -3.55f, 0});
    go->SetActive(false);
    auto* row = go->AddComponent<BallsGUI>();
    const SpriteAtlasPtr balls = Art::Balls();
    // Balls are added in colour order, so entry i of the list is the ball of colour i; keep that
    // order when changing the loop. They are all created at the row's centre, and placing them is
    // left to BallsGUI.
    for (int colour = 0; colour < BallArt::kColors; ++colour) {
        GameObject* ball = Child(go->transform(), BallArt::ColorName(colour), Vec3{}, 0.34f);
        auto* s = ball->AddComponent<Sprite>();
        s->SetSprite(balls, Art::BallFrameName(colour, 0));
        s->sortingOrder = kOrder + 1;
        row->aviableBalls.emplace_back(s);
    }
    row->number = AddText(Child(go->transform(), "Shots", Vec3{0, 0.55f, -0.01f}), 0.55f, Color::White(),
                          kTextGold, kOrder + 2);
    row->number->text = "0";
    row->nonActiveColor = Color{0.45f, 0.45f, 0.5f, 1};
    row->maxBallDistance = 1.8f;
    row->maxBallSpace = 0.4f;
    go->SetActive(true);
    return row;
}

// One side of the panel; `dir` is the side of the strip's outer edge the content lies towards.
BallsGUI* MakeSide(Transform& side, bool player, float dir, Gui_DuelPanel::PlayerGui& gui) {
    // The side's origin is the outer edge of its strip, so one column inwards is the strip's
    // middle. On wide screens the player's origin is at -6.67 - 2.22 = -8.89 and the content at
    // -7.78; the opponent mirrors this with `dir` -1.
    const float x = kColumn * dir;
    MakePortrait(side, x, player, gui);
    MakeGauge(side, x, gui);
    MakePlates(side, x, gui);
    return MakeBallRow(side, x);
}

// `quad` chooses the 4:3 layout; `name` only names the root. The root is inactive from here to the
// end because the panel component is added first and its fields are filled step by step below.
GameObject* MakeDuelPanel(const std::string& name, bool quad) {
    GameObject* root = GameObject::Create(name);
    root->SetActive(false);
    auto* panel = root->AddComponent<Gui_DuelPanel>();
    // The duel's set replaces the level's corner options button with its own.
    OptionsTemplates::AddCallButton(OPTIONS_MODE::PLAY);
    GameObject* caster = GameObject::Create("SpellInstance", &root->transform());
    DuelContent::SetUpSpellInstance(*caster->AddComponent<SpellInstance>());

    GameObject* playerSide =
        Child(root->transform(), "Player Panel", Vec3{ClassicLevelScene::kField.xMin() - 2 * kColumn, 0, 0});
    GameObject* enemySide = nullptr;
    Transform* playerContent = &playerSide->transform();
    // On 4:3 the opponent's side hangs under the player's panel object, since both share the left
    // strip. The player's content gets an extra object of its own to carry the scale; scaling the
    // player's panel itself would shrink the opponent's side twice.
    if (quad) {
        // The shift keeps the shrunken column in the middle of the strip: 1.11 * 0.38 = 0.42 for
        // the side plus 1.11 * 0.62 = 0.69 for the content inside it gives 1.11 again. The
        // player's half is centred 2.5 below the middle, the opponent's 2.5 above.
        playerContent =
            &Child(playerSide->transform(), "Side", Vec3{kColumn * (1 - kQuadScale), -2.5f, 0}, kQuadScale)
                 ->transform();
        enemySide = Child(playerSide->transform(), "Enemy Panel", Vec3{kColumn * (1 - kQuadScale), 2.5f, 0},
                          kQuadScale);
    } else {
        enemySide = Child(root->transform(), "Enemy Panel",
                          Vec3{ClassicLevelScene::kField.xMax() + 2 * kColumn, 0, 0});
    }
    // In the 4:3 layout both sides use direction 1, because the opponent's origin is then in the
    // left strip too.
    panel->playerBallsGui = MakeSide(*playerContent, true, 1, panel->playerGui);
    panel->enemyBallsGui = MakeSide(enemySide->transform(), false, quad ? 1.0f : -1.0f, panel->enemyGui);

    // The regeneration and plus-one texts exist for the player alone. They sit right and left of
    // the column's middle, between portrait and gauge, and as children of the content they shrink
    // with it on 4:3. Both stay disabled until something has to be shown.
    GameObject* regen = Child(*playerContent, "RegenHP", Vec3{kColumn + 0.62f, 2.05f, -0.05f});
    panel->playerRegenHP =
        AddText(regen, 0.42f, Color{0.75f, 1, 0.7f, 1}, Color{0.2f, 0.85f, 0.3f, 1}, kOrder + 8);
    panel->playerRegenHP->SetEnabled(false);
    GameObject* plusOne = Child(*playerContent, "PlusOne", Vec3{kColumn - 0.62f, 2.05f, -0.05f});
    panel->plusOneParameter = AddText(plusOne, 0.5f, Color::White(), Color{0.7f, 0.85f, 1, 1}, kOrder + 8);
    panel->plusOneParameter->SetEnabled(false);

    // The panel gets the paths of its rising numbers, not the objects. They are the same constants
    // that Register uses, so a path changed in one place stays valid in the other.
    panel->attackNumber = DuelTemplates::kAttackNumber;
    panel->lifeNumber = DuelTemplates::kLifeNumber;
    panel->shieldNumber = DuelTemplates::kShieldNumber;
    panel->powerupNumber = DuelTemplates::kPowerupNumber;
    panel->reflectionNumber = DuelTemplates::kReflectionNumber;
    root->SetActive(true);
    return root;
}

// A number that rises from a portrait; the panel moves, fades and destroys it.
GameObject* MakeNumber(const char* name, Color bottom) {
    // The text is a child, so the root can be moved without touching the text's own place. Its
    // order, kOrder + 10, puts it over everything on the panel but under the turn banners.
    GameObject* go = GameObject::Create(name);
    SpriteText* text =
        AddText(Child(go->transform(), "Number", Vec3{}), 0.6f, Color::White(), bottom, kOrder + 10);
    text->outlineWidth = 0.06f;
    return go;
}

// A banner across the play zone for 1440 GUI units (13.33 world units at scale 1).
SpriteAtlasPtr BannerAtlas() {
    static SpriteAtlasPtr atlas = [] {
        auto draw = [](Color c) {
            Image img(512, 64, 0);
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x) {
                    // Samples at pixel centres. Opacity rises over the outer sixth of the width at
                    // each end and the outer fifth of the height at top and bottom, and is 0.85 in
                    // between. At u = 1/12, for example, `edge` is 0.5, so a pixel in the middle
                    // rows gets about 0.43.
                    const float u = (x + 0.5f) / img.width, v = (y + 0.5f) / img.height;
                    const float edge = std::min(u, 1 - u) * 6, band = 1 - std::abs(v - 0.5f) * 2;
                    Color p = c;
                    p.a = math::Clamp01(edge) * math::Clamp01(band * 2.5f) * 0.85f;
                    img.at(x, y) = Image::Pack(p);
                }
            return img;
        };
        // The sheet is drawn again when its pixels are first asked for.
        SpriteAtlasPtr a = SpriteAtlas::PackLazy(
            "Duel/Banner",
            [draw]() -> std::vector<std::pair<std::string, Image>> {
                return {{"Player", draw(Color{0.2f, 0.45f, 0.9f, 1})},
                        {"Enemy", draw(Color{0.85f, 0.25f, 0.2f, 1})}};
            },
            512 / (ClassicLevelScene::kField.width), false);
        Resources::Register<SpriteAtlas>("Duel/Banner", a);
        return a;
    }();
    return atlas;
}

// The banner of a side fades in, holds and fades out; its text pops in with it.
std::shared_ptr<AnimationClip> TurnClip(const char* name, const char* alphaProperty, const char* textPath) {
    // `alphaProperty` must be a name bound with BindFloat on the same Animation, and `textPath`
    // the name of the text's child object. Only the banner's alpha is animated: when the clip ends
    // the banner is clear, but the text is left at full size and has to be hidden by other means.
    auto clip = std::make_shared<AnimationClip>(name, 1.6f);
    clip->FloatTrack(alphaProperty, {{0, 0}, {0.25f, 1}, {1.2f, 1}, {1.6f, 0}});
    clip->LocalScale(textPath,
                     {{0, Vec3{0.6f, 0.6f, 1}}, {0.25f, Vec3{1.1f, 1.1f, 1}}, {0.4f, Vec3{1, 1, 1}}});
    return clip;
}

// The two announcements stand apart, the player's nearer the player's launcher: the opponent's text stays
// until the player's first input, so both may show at once.
constexpr float kTurnTextOffset = 0.6f;

GameObject* MakeTurnShower() {
    GameObject* go = GameObject::Create("TurnShower");
    go->SetActive(false);
    go->transform().SetPosition(Vec3{0, 0, -2});
    const SpriteAtlasPtr banners = BannerAtlas();
    auto* shower = go->AddComponent<Gui_TurnShower>();
    Sprite* player = AddSprite(Child(go->transform(), "PlayerBanner", Vec3{0, -kTurnTextOffset, 0}), banners,
                               "Player", kOrder + 20);
    Sprite* enemy = AddSprite(Child(go->transform(), "EnemyBanner", Vec3{0, kTurnTextOffset, 0}), banners,
                              "Enemy", kOrder + 20);
    shower->playerSprite = player;
    shower->enemySprite = enemy;
    SpriteText* mine = AddText(Child(go->transform(), "PlayerText", Vec3{0, -kTurnTextOffset, -0.01f}), 0.7f,
                               Color::White(), Color{0.7f, 0.85f, 1, 1}, kOrder + 21);
    // The words are looked up when the object is built, so a later change of language does not
    // reach an object that already exists.
    mine->text = LocDB::Get(DuelTemplates::kPlayerTurnKey);
    SpriteText* theirs = AddText(Child(go->transform(), "EnemyText", Vec3{0, kTurnTextOffset, -0.01f}), 0.7f,
                                 Color::White(), Color{1, 0.75f, 0.7f, 1}, kOrder + 21);
    theirs->text = LocDB::Get(DuelTemplates::kEnemyTurnKey);
    shower->playerTurnText = mine;
    shower->enemyTurnText = theirs;
    // These names must equal those given to TurnClip below, as the shower knows its clips by name
    // only.
    shower->playerTurnClip = "PlayerTurn";
    shower->enemyTurnClip = "EnemyTurn";
    shower->lastTextShowLevel = DuelTemplates::kLastTextShowLevel;
    auto* anim = go->AddComponent<Animation>();
    // Neither announcement may run just because the object appears; whose turn it is decides which
    // clip is played.
    anim->playAutomatically = false;
    // The setters outlive this function inside the Animation, so they hold their own references
    // and test them on each call; a reference that has become empty is skipped.
    Ref<Sprite> p(player), e(enemy);
    anim->BindFloat("playerAlpha", [p](float a) {
        if (p) p->SetAlpha(a);
    });
    anim->BindFloat("enemyAlpha", [e](float a) {
        if (e) e->SetAlpha(a);
    });
    anim->AddClip(TurnClip("PlayerTurn", "playerAlpha", "PlayerText"));
    anim->AddClip(TurnClip("EnemyTurn", "enemyAlpha", "EnemyText"));
    go->SetActive(true);
    return go;
}

// One ball per colour on the selectable-balls layer, with a gamepad map of controls "1" to "6".
GameObject* MakeBallSelector() {
    GameObject* go = GameObject::Create("BallSelector");
    go->SetActive(false);
    go->transform().SetPosition(Vec3{0, 0, -3});
    auto* selector = go->AddComponent<BallSelector>();
    const SpriteAtlasPtr balls = Art::Balls();
    const int layer = Layer::INDEX_ARKANOID_BALLS();
    for (int colour = 0; colour < BallArt::kColors; ++colour) {
        GameObject* ball = Child(go->transform(), BallArt::ColorName(colour), Vec3{}, 0.9f);
        // A negative index means there is no such layer, and the ball then keeps the layer it was
        // created with.
        if (layer >= 0) ball->layer = layer;
        auto* s = ball->AddComponent<Sprite>();
        s->SetSprite(balls, Art::BallFrameName(colour, 0));
        s->sortingOrder = kOrder + 30;
        ball->AddComponent<SphereCollider>();
        selector->allBalls.emplace_back(ball);
    }
    selector->offset = 0.25f;
    selector->showTime = 0.6f;
    selector->easeType = Ease::OutBack;
    GameObject* mapObject = Child(go->transform(), "JoyMapBallSelector", Vec3{});
    auto* map = mapObject->AddComponent<JoyMap>();
    // The controls form a chain without wrap-around: "3" leads left to "2" and right to "4", while
    // "1" has no left and the last has no right. Their position objects all start at the centre,
    // like the balls. The count comes from BallSelector, not from the number of ball colours.
    for (int k = 1; k <= BallSelector::kJoyControls; ++k) {
        ControlEntry entry;
        entry.name = std::to_string(k);
        entry.position = Child(mapObject->transform(), entry.name.c_str(), Vec3{});
        if (k > 1) entry.left = std::to_string(k - 1);
        if (k < BallSelector::kJoyControls) entry.right = std::to_string(k + 1);
        map->controls.push_back(std::move(entry));
    }
    map->StartState = "1";
    // The selector switches its map on once the balls are in place.
    map->SetEnabled(false);
    selector->jMap = map;
    go->SetActive(true);
    return go;
}

// A square picture of a network player's social avatar, as large as a portrait; the panel puts the
// picture on its material.
GameObject* MakeSocialAvatarIcon() {
    GameObject* go = GameObject::Create("SocialAvatarIcon");
    // Half the side of the square, so the picture is 0.9 of an avatar frame's unscaled size: a
    // frame 2 units wide would give h = 0.9 and a side of 1.8.
    const float h = AvatarArt::kSize / AvatarArt::kPixelsPerUnit * 0.45f;
    auto quad = std::make_shared<Mesh>();
    quad->name = "SocialAvatarIcon";
    quad->vertices = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    // The lower corners take v = 1 and the upper ones v = 0, so the picture's v = 0 edge is at the
    // top. Reordering the vertices means reordering these pairs as well.
    quad->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    quad->triangles = {0, 1, 2, 0, 2, 3};
    go->AddComponent<MeshFilter>()->sharedMesh = quad;
    auto* renderer = go->AddComponent<MeshRenderer>();
    // A new material for each icon, unlike the plates' shared one, so that a picture put on one
    // icon does not appear on another. The sorting order is that of the portrait's picture: over
    // its background, under the blink and the overlays.
    renderer->sharedMaterial = std::make_shared<Material>("Unlit/Transparent");
    renderer->sortingOrder = kOrder + 2;
    return go;
}

} // namespace

// The main panel's path stands for the whole set: if it is registered, the rest is skipped. Every
// template of this set must therefore be registered in this same function, and the set returns as
// a whole once that path is gone.
void DuelTemplates::Register() {
    // Once while its templates are registered.
    if (Resources::HasTemplate(kDuelPanel)) return;
    DuelContent::Register();
    AvatarArt::Register();
    Resources::RegisterTemplate(kDuelPanel, [] { return MakeDuelPanel(kDuelPanel, false); });
    // The variants differ only in name and layout; a mode with "Quad" in its name gets the stacked
    // 4:3 panel, the others the wide one. The lambda copies `name` and `quad`, as both are gone
    // when the template is built.
    for (const char* mode : {"HdWide", "HdQuad", "MobileWide", "MobileQuad", "Steam", "AppleTV"}) {
        const std::string name = std::string(kDuelPanel) + "_" + mode;
        const bool quad = std::string(mode).find("Quad") != std::string::npos;
        Resources::RegisterTemplate(name, [name, quad] { return MakeDuelPanel(name, quad); });
    }
    const struct {
        const char* path;
        Color bottom;
    } numbers[] = {
        {kAttackNumber, Color{1, 0.3f, 0.25f, 1}},      {kLifeNumber, Color{0.35f, 0.95f, 0.4f, 1}},
        {kShieldNumber, Color{0.4f, 0.65f, 1, 1}},      {kPowerupNumber, Color{0.85f, 0.45f, 1, 1}},
        {kReflectionNumber, Color{1, 0.88f, 0.25f, 1}},
    };
    for (const auto& n : numbers) {
        const std::string path = n.path;
        const Color bottom = n.bottom;
        // The object is named after the last part of its path: "a/b" gives "b". Without a slash,
        // rfind returns npos, adding 1 wraps to 0, and the whole path is used. The temporary
        // string lives only until MakeNumber returns.
        Resources::RegisterTemplate(
            path, [path, bottom] { return MakeNumber(path.substr(path.rfind('/') + 1).c_str(), bottom); });
    }
    Resources::RegisterTemplate(kTurnShower, [] { return MakeTurnShower(); });
    Resources::RegisterTemplate(kBallSelector, [] { return MakeBallSelector(); });
    Resources::RegisterTemplate(kSocialAvatarIcon, [] { return MakeSocialAvatarIcon(); });
}

} // namespace bd
