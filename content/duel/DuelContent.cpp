/*
 * Supplies the duel's spell icons, numbers, particle effects and launcher badges, and connects
 * them to the components that use them. Register puts makers for the icons and effects under
 * paths; SetUpSpellInstance and SetUpDuel then write those paths into the caster's and the duel's
 * fields, so the two sides are tied together by name. The badges go another way: their atlases are
 * prefetch items, which PrefetchDuel can start early, and SetUpDuel attaches the badges directly
 * to the rockets it finds in the world. It therefore has to run once the rockets exist.
 */
#include "content/duel/DuelContent.h"

#include "content/art/Art.h"
#include "content/art/Painter.h"
#include "content/duel/BotPersonalities.h"
#include "content/duel/UpgradesTemplates.h"
#include "content/fx/Emitter.h"
#include "duel/DuelComponent.h"
#include "duel/DuelSpellIcon.h"
#include "duel/RocketSpellVisualization.h"
#include "duel/SpellInstance.h"
#include "duel/ai/EnemyAI.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Prefetch.h"
#include "engine/resources/Resources.h"
#include "level/AddLifeNum.h"
#include "level/Rocket.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace bd {

namespace {

// A 96-pixel icon is therefore 0.75 units wide.
constexpr float kPixelsPerUnit = 128;
constexpr int kIconSize = 96;
// Icons and numbers sit above the balls and the effects.
constexpr int kOrderIcon = 40;

const Color kBlue{0.25f, 0.55f, 1.0f};
const Color kGreen{0.3f, 0.9f, 0.35f};
const Color kRed{1.0f, 0.25f, 0.2f};
const Color kYellow{1.0f, 0.85f, 0.2f};
const Color kViolet{0.75f, 0.35f, 1.0f};
const Color kDark{0.2f, 0.15f, 0.25f};
const Color kOrange{1.0f, 0.55f, 0.1f};

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

// A round badge of `fill` with a light rim; the picture of every spell icon.
Image DrawDisc(Color fill) {
    Image img(kIconSize, kIconSize, 0);
    Painter p(img);
    const Vec2 c{kIconSize * 0.5f, kIconSize * 0.5f};
    p.FillCircle(c, kIconSize * 0.42f, WithAlpha(fill * 0.55f, 1));
    p.FillCircle(c, kIconSize * 0.36f, WithAlpha(fill, 1));
    p.Ring(c, kIconSize * 0.42f, 3, Color{1, 1, 1, 0.85f});
    return img;
}

// An arrow pointing right (icons turned toward their target point along +x).
Image DrawArrow(Color fill) {
    Image img = DrawDisc(fill);
    Painter p(img);
    const float s = kIconSize;
    // Corner points are shares of the picture's size, symmetric about the middle line at 0.5, with
    // the tip at 0.8, or 76.8 pixels.
    p.FillPolygon({{s * 0.28f, s * 0.42f},
                   {s * 0.58f, s * 0.42f},
                   {s * 0.58f, s * 0.3f},
                   {s * 0.8f, s * 0.5f},
                   {s * 0.58f, s * 0.7f},
                   {s * 0.58f, s * 0.58f},
                   {s * 0.28f, s * 0.58f}},
                  Color{1, 1, 1, 0.95f});
    return img;
}

Image DrawGlow() {
    Image img(kIconSize, kIconSize, 0);
    const float r = kIconSize * 0.5f;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const float dx = (x + 0.5f - r) / r, dy = (y + 0.5f - r) / r;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Squaring the falloff gives a bright core and a soft edge: halfway out alpha is 0.6 *
            // 0.25 = 0.15, and from the radius on pixels stay clear.
            if (d < 1) img.at(x, y) = Image::Pack(Color{1, 1, 0.9f, 0.6f * (1 - d) * (1 - d)});
        }
    return img;
}

// A badge frame: a ring around the launcher, thicker and brighter with strength `k` (0..1].
Image DrawBadge(Color tint, float k) {
    Image img(kIconSize, kIconSize, 0);
    Painter p(img);
    const Vec2 c{kIconSize * 0.5f, kIconSize * 0.5f};
    // k = 0.5 gives a ring 5 pixels wide at alpha 0.625, k = 1 one of 8 pixels at 0.9.
    p.Ring(c, kIconSize * 0.44f, 2 + 6 * k, WithAlpha(tint, 0.35f + 0.55f * k));
    return img;
}

SpriteAtlasPtr IconsAtlas() {
    // Packed when the first icon is built and kept for the rest of the run. Register's table and
    // MakeIcon refer to these frame names, so a picture renamed here must be renamed there too.
    static SpriteAtlasPtr atlas = [] {
        std::vector<std::pair<std::string, Image>> pictures = {
            {"Life", DrawDisc(kGreen)},
            {"Shield", DrawDisc(kBlue)},
            {"Reflection", DrawDisc(kYellow)},
            {"Powerup", DrawDisc(kViolet)},
            {"Attack", DrawArrow(kRed)},
            {"AdwAttack", DrawArrow(kOrange)},
            {"AddShots", DrawDisc(Color{0.9f, 0.9f, 0.95f})},
            {"BlackSpell", DrawDisc(kDark)},
            {"Glow", DrawGlow()},
        };
        SpriteAtlasPtr a = SpriteAtlas::Pack("Duel/SpellIcons", pictures, kPixelsPerUnit, false);
        Resources::Register<SpriteAtlas>("Duel/SpellIcons", a);
        return a;
    }();
    return atlas;
}

constexpr const char* kShieldBadges = "Duel/ShieldBadge";
constexpr const char* kReflectBadges = "Duel/ReflectBadge";

// The frames are laid out here (on a worker thread when prefetched); the sheet is drawn again when its
// pixels are first asked for.
void RegisterBadges(const char* name, Color tint) {
    // The maker keeps name as a bare pointer, so the string passed in must outlive the
    // registration, as the two constants do; the drawing function holds its own copy.
    Prefetch::RegisterItem<SpriteAtlas>(name, [name, tint] {
        auto draw = [name = std::string(name), tint] {
            std::vector<std::pair<std::string, Image>> pictures;
            // Strength runs from 1 / kBadgeFrames to exactly 1, so frame 0 is already a visible
            // ring and a higher index is a stronger badge.
            for (int i = 0; i < DuelContent::kBadgeFrames; ++i)
                pictures.emplace_back(name + std::to_string(i),
                                      DrawBadge(tint, static_cast<float>(i + 1) / DuelContent::kBadgeFrames));
            return pictures;
        };
        // 128 / 1.4 is about 91 pixels per unit: the picture covers 1.05 units and its ring has a
        // radius of about 0.46.
        return SpriteAtlas::PackLazy(name, draw, kPixelsPerUnit / 1.4f, false);
    });
}

void RegisterBadges() {
    RegisterBadges(kShieldBadges, kBlue);
    RegisterBadges(kReflectBadges, kYellow);
}

SpriteAtlasPtr ShieldBadges() {
    // The comma operator registers the maker before loading, so the atlas can be had even if
    // PrefetchDuel was never called; the static then keeps the result for later calls.
    static SpriteAtlasPtr atlas = (RegisterBadges(), Resources::Load<SpriteAtlas>(kShieldBadges));
    return atlas;
}

SpriteAtlasPtr ReflectBadges() {
    static SpriteAtlasPtr atlas = (RegisterBadges(), Resources::Load<SpriteAtlas>(kReflectBadges));
    return atlas;
}

SpriteText* AddNumber(GameObject* parent, Color top, Color bottom, float size) {
    GameObject* go = GameObject::Create("Number", &parent->transform());
    go->transform().SetLocalPosition(Vec3{0, 0, -0.01f});
    auto* text = go->AddComponent<SpriteText>();
    text->size = size;
    text->topColor = top;
    text->bottomColor = bottom;
    text->outline = true;
    text->outlineColor = Color{0.05f, 0.05f, 0.1f, 1};
    text->sortingOrder = kOrderIcon + 2;
    return text;
}

// A spell icon: the picture `frame`, an optional glow behind it and the number in front.
GameObject* MakeIcon(const char* name, const char* frame, Color number, bool glow) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    auto* icon = go->AddComponent<DuelSpellIcon>();
    GameObject* pic = GameObject::Create("Icon", &go->transform());
    auto* sprite = pic->AddComponent<Sprite>();
    sprite->SetSprite(IconsAtlas(), frame);
    sprite->sortingOrder = kOrderIcon;
    icon->iconSprite = sprite;
    // The "Attack" and "BlackSpell" icons take no glow, and their glowSprite keeps its default.
    if (glow) {
        GameObject* g = GameObject::Create("Glow", &go->transform());
        g->transform().SetLocalPosition(Vec3{0, 0, 0.01f});
        auto* halo = g->AddComponent<Sprite>();
        halo->SetSprite(IconsAtlas(), "Glow");
        halo->sortingOrder = kOrderIcon - 1;
        icon->glowSprite = halo;
    }
    icon->numberText = AddNumber(go, Color::White(), number, 0.42f);
    icon->numAddY = 0.15f;
    go->SetActive(true);
    return go;
}

// A number that rises and fades by itself (the minus strength over a black ball, the combo icons).
GameObject* MakeFloatingNumber(const char* name, Color top, Color bottom, float size, float rise,
                               float time) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    auto* rising = go->AddComponent<AddLifeNum>();
    rising->number = AddNumber(go, top, bottom, size);
    rising->yMove = rise;
    rising->time = time;
    go->SetActive(true);
    return go;
}

GameObject* MakeComboIcon(int grade) {
    GameObject* go = GameObject::Create(std::string("Combo") + std::to_string(grade));
    // Grade 1 gives size 0.55 with a yellow lower colour, grade 4 size 0.85 with a red one; the
    // blend divides by 3 because three steps lie between them.
    const float size = 0.45f + 0.1f * static_cast<float>(grade);
    const Color bottom = Color::Lerp(kYellow, kRed, static_cast<float>(grade - 1) / 3.0f);
    AddNumber(go, Color::White(), bottom, size);
    return go;
}

GameObject* MakeEffect(const char* name, fx::Emitter e) {
    GameObject* go = GameObject::Create(name);
    e.name = name;
    fx::AddEmitter(go, e);
    return go;
}

fx::Emitter Ray(Color c, float size) {
    fx::Emitter e;
    e.texture = "FX/Glow";
    e.color = c;
    e.loop = true;
    // A rate of 60 and a life of 0.35 keep about 21 particles alive at a time.
    e.rate = 60;
    e.life = 0.35f;
    e.speed = 0.3f;
    e.size = size;
    e.endSize = size * 0.2f;
    e.radius = 0.05f;
    return e;
}

fx::Emitter BurstOf(Color c, int count, float life, float speed, float size,
                    const char* texture = "FX/Spark") {
    fx::Emitter e;
    e.texture = texture;
    e.color = c;
    e.loop = false;
    // No steady stream: all the particles come from the single burst, and without looping it is
    // not repeated.
    e.rate = 0;
    e.burst = count;
    e.life = life;
    e.speed = speed;
    e.size = size;
    e.endSize = size * 0.3f;
    e.radius = 0.1f;
    return e;
}

GameObject* MakeBadge(Transform& parent, const char* name, const SpriteAtlasPtr& atlas,
                      RocketSpellVisualization::SOURCE source, float scale) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(Vec3{0, 0, -0.05f});
    go->transform().SetLocalScale(Vec3{scale, scale, 1});
    auto* sprite = go->AddComponent<Sprite>();
    sprite->SetSprite(atlas, 0);
    sprite->sortingOrder = kOrderIcon - 5;
    // Hidden at first; the sprite is handed to the RocketSpellVisualization below, and nothing
    // here enables it again.
    sprite->SetEnabled(false);
    auto* badge = go->AddComponent<RocketSpellVisualization>();
    badge->source = source;
    badge->sprite = sprite;
    return go;
}

} // namespace

// kAttackRay stands for the whole set, so it must be registered nowhere else; otherwise the first
// call would return without adding the rest.
void DuelContent::Register() {
    // Once while its templates are registered.
    if (Resources::HasTemplate(kAttackRay)) return;
    const struct {
        const char* path;
        const char* frame;
        Color number;
        bool glow;
    } icons[] = {
        {kIconLife, "Life", kGreen, true},
        {kIconShield, "Shield", kBlue, true},
        {kIconReflection, "Reflection", kYellow, true},
        {kIconPowerup, "Powerup", kViolet, true},
        {kIconAttack, "Attack", kRed, false},
        {kIconAdwAttack, "AdwAttack", kOrange, true},
        {kIconAddShots, "AddShots", Color{0.9f, 0.9f, 1}, true},
        {kIconBlackSpell, "BlackSpell", Color{0.6f, 0.5f, 0.7f}, false},
    };
    for (const auto& i : icons) {
        const std::string path = i.path;
        // Takes what follows the last slash as the object's name: "A/B" gives "B". Without a slash
        // rfind yields npos, adding 1 wraps to 0 and the whole path is used.
        const std::string name = path.substr(path.rfind('/') + 1);
        // The lambda copies the table row, since the array ends with this call and the maker may
        // run later.
        Resources::RegisterTemplate(path,
                                    [i, name] { return MakeIcon(name.c_str(), i.frame, i.number, i.glow); });
    }
    Resources::RegisterTemplate(kBlackSpellDamage, [] {
        return MakeFloatingNumber("BlackSpellDamage", Color::White(), Color{0.6f, 0.3f, 0.8f}, 0.35f, 0.8f,
                                  1.2f);
    });
    for (int grade = 1; grade <= 4; ++grade)
        Resources::RegisterTemplate(kCombo[grade - 1], [grade] { return MakeComboIcon(grade); });

    // The five rays loop and take the colour of their spell's icon; the effects after them burst
    // once.
    Resources::RegisterTemplate(kAttackRay, [] { return MakeEffect("AttackRay", Ray(kRed, 0.35f)); });
    Resources::RegisterTemplate(kAdwAttackRay, [] { return MakeEffect("AdwAttackRay", Ray(kOrange, 0.5f)); });
    Resources::RegisterTemplate(kPowerupRay, [] { return MakeEffect("PowerupRay", Ray(kViolet, 0.3f)); });
    Resources::RegisterTemplate(kReflectRay, [] { return MakeEffect("ReflectRay", Ray(kYellow, 0.35f)); });
    Resources::RegisterTemplate(kBlackSpellRay,
                                [] { return MakeEffect("BlackSpellRay", Ray(kDark, 0.45f)); });
    Resources::RegisterTemplate(kHit, [] { return MakeEffect("Hit", BurstOf(kRed, 24, 0.5f, 3, 0.25f)); });
    Resources::RegisterTemplate(
        kShield, [] { return MakeEffect("Shield", BurstOf(kBlue, 16, 0.6f, 1.2f, 0.6f, "FX/Glow")); });
    Resources::RegisterTemplate(kPlayerRocketExplode, [] {
        return MakeEffect("PlayerRocketExplode", BurstOf(kOrange, 40, 0.9f, 4, 0.35f));
    });
    Resources::RegisterTemplate(kEnemyRocketExplode, [] {
        return MakeEffect("EnemyRocketExplode", BurstOf(kRed, 40, 0.9f, 4, 0.35f));
    });
    Resources::RegisterTemplate(
        kCoinsFromBall, [] { return MakeEffect("CoinsFromBall", BurstOf(kYellow, 10, 0.5f, 2, 0.18f)); });
    Resources::RegisterTemplate(
        kRegenHP, [] { return MakeEffect("RegenHP", BurstOf(kGreen, 14, 0.7f, 1.5f, 0.3f, "FX/Glow")); });
    Resources::RegisterTemplate(kPlusOne, [] {
        return MakeEffect("PlusOne", BurstOf(Color::White(), 14, 0.7f, 1.5f, 0.3f, "FX/Glow"));
    });
}

void DuelContent::SetUpSpellInstance(SpellInstance& caster) {
    // The fields are given template paths and not objects, so each path assigned here has to be
    // one that Register provides.
    caster.iconLifePrefab = kIconLife;
    caster.iconShieldPrefab = kIconShield;
    caster.iconReflectionPrefab = kIconReflection;
    caster.iconPowerupPrefab = kIconPowerup;
    caster.iconAttackPrefab = kIconAttack;
    caster.iconAdwAttackPrefab = kIconAdwAttack;
    caster.iconAddShots = kIconAddShots;
    caster.iconBlackSpell = kIconBlackSpell;
    caster.attackRayPS = kAttackRay;
    caster.adwAttackRayPS = kAdwAttackRay;
    caster.powerupRayPS = kPowerupRay;
    caster.reflectRayPS = kReflectRay;
    caster.hitPS = kHit;
    caster.shieldPS = kShield;
    caster.blackSpellPS = kBlackSpellRay;
    caster.blackSpellDamage = kBlackSpellDamage;
    caster.rocketExplodePS = kPlayerRocketExplode;
    caster.rocketEnemyExplodePS = kEnemyRocketExplode;
    // The bound is the caster's array, so kCombo needs at least as many entries, and Register has
    // to cover each of them; it registers four.
    for (size_t i = 0; i < caster.comboIconPrefabs.size(); ++i)
        caster.comboIconPrefabs[i] = kCombo[i];
}

void DuelContent::PrefetchDuel() {
    // The items are registered first so that Start finds them by name. The spell icons are not
    // part of this; IconsAtlas packs them on first use.
    RegisterBadges();
    for (const char* badges : {kShieldBadges, kReflectBadges})
        Prefetch::Start<SpriteAtlas>(badges);
}

void DuelContent::SetUpDuel(DuelComponent& duel) {
    duel.coinsFromBallPS = kCoinsFromBall;
    duel.addRegenHPFX = kRegenHP;
    duel.addPlusOneFX = kPlusOne;
    duel.showBallsPrefab = UpgradesTemplates::kStartDuelInfo;
    // A duel object without an EnemyAI is accepted; otherwise its whole set of personalities is
    // replaced.
    if (EnemyAI* ai = duel.GetComponent<EnemyAI>()) ai->botParams = BotPersonalities::Pool();
    // Each badge is looked up by its child name before being made, so a repeated call adds no
    // second one. The reflection badge is scaled by 1.2, which gives its ring a radius of about
    // 0.55 around the shield's 0.46.
    for (Rocket* rocket : World::FindObjectsOfType<Rocket>(true)) {
        Transform& at = rocket->transform();
        if (!at.Find(kShieldBadge))
            MakeBadge(at, kShieldBadge, ShieldBadges(), RocketSpellVisualization::SOURCE::Shield, 1.0f);
        if (!at.Find(kReflectBadge))
            MakeBadge(at, kReflectBadge, ReflectBadges(), RocketSpellVisualization::SOURCE::Reflection, 1.2f);
    }
}

} // namespace bd
