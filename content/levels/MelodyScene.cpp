/*
 * Builds the melody level from a special level's section: MakeLevel adds the level component with
 * its timings and melodies, and MakeObjects then places crystals, cages and symbols and links them
 * to that component. The objects come from templates registered once by name, which hold the
 * shared look and wiring; what differs per object, such as colour, id or reward, is set after
 * instantiation. Without a `melody` part in the section the level keeps its defaults and gets no
 * objects.
 */
#include "content/levels/MelodyScene.h"

#include "content/art/Art.h"
#include "content/levels/SpecialLevelSection.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "level/PingSpriteColor.h"
#include "level/Rocket.h"
#include "level/RocketFilter.h"
#include "level/special/Kletka.h"
#include "level/special/MelodyCrystal.h"
#include "level/special/MelodyLevel.h"
#include "level/special/MelodySymbol.h"

#include <array>
#include <memory>
#include <string>

namespace bd {

namespace {

constexpr int kOrderObjects = -1;
constexpr int kOrderFx = 25;
constexpr float kCrystalRadius = 0.45f;

// The note colours, crystal 1 to 7.
constexpr std::array<Color, 7> kNoteColors{{{1, 0.35f, 0.35f, 1},
                                            {1, 0.65f, 0.25f, 1},
                                            {1, 0.95f, 0.3f, 1},
                                            {0.4f, 1, 0.45f, 1},
                                            {0.35f, 0.85f, 1, 1},
                                            {0.45f, 0.5f, 1, 1},
                                            {0.85f, 0.45f, 1, 1}}};

// The sprite is added even when the art is not ready, just without a frame, so callers can still
// wire its pointer into pings and cages.
Sprite* AddIcon(GameObject* go, const char* frame, float size, Color tint) {
    auto* sprite = go->AddComponent<Sprite>();
    if (Art::IsReady()) sprite->SetSprite(Art::Icons(), frame);
    sprite->scale = Vec3{size, size, 1};
    sprite->sortingOrder = kOrderObjects;
    sprite->color = tint;
    return sprite;
}

// Makes a one-shot effect on a child object: with a zero rate, the particles come from the single
// burst. The particle limit leaves 8 to spare, so a burst of 24 gets a limit of 32. The tint is
// multiplied by a white that fades to clear, so sparks vanish by the end of their 0.8 second life.
ParticleSystem* AddBurst(GameObject* root, const char* name, Color color, int count, bool playOnAwake) {
    GameObject* go = GameObject::Create(name, &root->transform());
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->texture = Art::IsReady() ? Art::Texture("FX/Spark") : nullptr;
    ps->loop = false;
    ps->playOnAwake = playOnAwake;
    ps->duration = 0.8f;
    ps->rateOverTime = 0;
    ps->burstCount = count;
    ps->maxParticles = count + 8;
    ps->startLifetime = 0.8f;
    ps->startSpeed = 2.5f;
    ps->startSize = 0.3f;
    ps->endSizeFactor = 0.2f;
    ps->startColor = color;
    ps->shapeRadius = 0.2f;
    ps->useColorOverLifetime = true;
    ps->colorOverLifetimeStart = Color::White();
    ps->colorOverLifetimeEnd = Color{1, 1, 1, 0};
    ps->sortingOrder = kOrderFx;
    ps->sharedMaterial = std::make_shared<Material>("Particles/Additive");
    ps->sharedMaterial->blend = BlendMode::Additive;
    return ps;
}

// One object can carry several of these components, as crystals and symbols do for right and
// wrong, so callers must keep the returned pointer rather than look the component up by type.
PingSpriteColor* AddPing(GameObject* go, Sprite* sprite, Color from, Color to, float onTime) {
    auto* ping = go->AddComponent<PingSpriteColor>();
    ping->spritesArray.push_back(PingSpriteColor::Entry{sprite, false, from, to, onTime});
    return ping;
}

} // namespace

void MelodyScene::RegisterTemplates() {
    // Once while its templates are registered.
    if (Resources::HasTemplate(kCrystal)) return;

    Resources::RegisterTemplate(kCrystal, [] {
        GameObject* go = GameObject::Create("Crystal");
        Sprite* sprite = AddIcon(go, "Crystal", 1.0f, Color{0.75f, 0.75f, 0.8f, 1});
        go->AddComponent<SphereCollider>()->SetRadius(kCrystalRadius);
        go->GetComponent<SphereCollider>()->SetTrigger(true);
        auto* crystal = go->AddComponent<MelodyCrystal>();
        // Both pings start from the sprite's idle grey. MakeObjects replaces that start colour
        // when it gives the crystal its note colour.
        crystal->okPing = AddPing(go, sprite, sprite->color, Color::White(), 0.2f);
        crystal->failPing = AddPing(go, sprite, sprite->color, Color{1, 0.1f, 0.1f, 1}, 0.2f);
        crystal->okEmitter = AddBurst(go, "OkEmitter", Color{1, 1, 0.7f, 1}, 24, false);
        crystal->failEmitter = AddBurst(go, "FailEmitter", Color{1, 0.2f, 0.2f, 1}, 16, false);
        return go;
    });
    Resources::RegisterTemplate(kSymbol, [] {
        GameObject* go = GameObject::Create("Symbol");
        const Color idle{0.55f, 0.55f, 0.6f, 1};
        Sprite* sprite = AddIcon(go, "MusicOn", 0.55f, idle);
        auto* symbol = go->AddComponent<MelodySymbol>();
        symbol->goodPing = AddPing(go, sprite, idle, Color{0.4f, 1, 0.45f, 1}, 0.25f);
        symbol->failPing = AddPing(go, sprite, idle, Color{1, 0.25f, 0.25f, 1}, 0.25f);
        return go;
    });
    Resources::RegisterTemplate(kKletka, [] {
        GameObject* go = GameObject::Create("Kletka");
        // The caged bird has the same frame, size and tint as the separate kPtica template below;
        // change both together to keep them looking alike.
        GameObject* bird = GameObject::Create("Bird", &go->transform());
        AddIcon(bird, "Heart", 0.5f, Color::White());
        auto* cage = go->AddComponent<Kletka>();
        // The cage sprite sits on the root and the bird on a child, so flipping the cage sprite
        // leaves the bird's own flip setting alone.
        cage->kletaSprite = AddIcon(go, "Lock", 1.1f, Color{0.85f, 0.8f, 0.6f, 1});
        cage->ptica = kPtica;
        GameObject* fx = GameObject::Create("CrackFX", &go->transform());
        AddBurst(fx, "Shards", Color{1, 0.9f, 0.5f, 1}, 30, true);
        // The shards are the one burst set to play on awake, so their parent is left inactive and
        // handed to the cage as `crackFX`.
        fx->SetActive(false);
        cage->crackFX = fx;
        return go;
    });
    Resources::RegisterTemplate(kPtica, [] {
        GameObject* go = GameObject::Create("Ptica");
        AddIcon(go, "Heart", 0.5f, Color::White());
        return go;
    });
}

BaseLevel* MelodyScene::MakeLevel(GameObject& go, const SpecialLevelSection& scene) {
    auto* level = go.AddComponent<MelodyLevel>();
    level->helpGui = "Gui_MelodyHelp";
    // The component is returned even without a melody part, with only the help screen set.
    if (!scene.melody) return level;
    const SpecialLevelSection::Melody& m = *scene.melody;
    level->afterWrongPause = m.afterWrongPause;
    level->melodyStartPause = m.melodyStartPause;
    level->noteDelayFactor = m.noteDelayFactor;
    // Maps a list position to a numbered field: `melodies[0]` goes to `melody1`, `melodies[1]` to
    // `melody2`. Fields past the end of the list keep their defaults.
    std::string* texts[] = {&level->melody1, &level->melody2, &level->melody3,
                            &level->melody4, &level->melody5, &level->melody6};
    for (size_t i = 0; i < m.melodies.size(); ++i)
        *texts[i] = m.melodies[i];
    return level;
}

void MelodyScene::MakeObjects(BaseLevel& base, const SpecialLevelSection& scene) {
    // Must come before the Instantiate calls below, which find the templates by name.
    RegisterTemplates();
    // Expects the level made by MakeLevel; any other level type gets no objects and no rocket
    // filter.
    auto* level = dynamic_cast<MelodyLevel*>(&base);
    if (!level || !scene.melody) return;
    const SpecialLevelSection::Melody& m = *scene.melody;
    for (size_t i = 0; i < m.crystals.size(); ++i) {
        GameObject* go = Resources::Instantiate(kCrystal, m.crystals[i]);
        MelodyCrystal* crystal = go ? go->GetComponent<MelodyCrystal>() : nullptr;
        if (!crystal) continue;
        go->name = "Crystal" + std::to_string(i + 1);
        // Ids count from 1 and follow the position in the section, not in `level->crystals`: if
        // the second crystal could not be made, the third would still have id 3.
        crystal->id = static_cast<int>(i) + 1;
        crystal->level = level;
        // Colours repeat after seven crystals: the eighth has i = 7, and 7 % 7 = 0 gives it the
        // first colour again.
        if (Sprite* sprite = go->GetComponent<Sprite>()) sprite->color = kNoteColors[i % kNoteColors.size()];
        // The pings hold their own copy of the start colour, so it is changed along with the
        // sprite; otherwise they would still start from the template's grey.
        for (PingSpriteColor* ping : {crystal->okPing.get(), crystal->failPing.get()})
            if (ping && !ping->spritesArray.empty())
                ping->spritesArray.front().fromColor = kNoteColors[i % kNoteColors.size()];
        level->crystals.emplace_back(crystal);
    }
    for (size_t i = 0; i < m.cells.size(); ++i) {
        const SpecialLevelSection::Melody::Cage& c = m.cells[i];
        GameObject* go = Resources::Instantiate(kKletka, c.position);
        Kletka* cage = go ? go->GetComponent<Kletka>() : nullptr;
        if (!cage) continue;
        go->name = "Kletka" + std::to_string(i + 1);
        cage->coinsReward = c.coinsReward;
        cage->pticaFlyOutSpeed = c.pticaFlyOutSpeed;
        if (Sprite* sprite = cage->kletaSprite.get()) sprite->flipX = c.flipped;
        level->cells.emplace_back(cage);
    }
    for (size_t i = 0; i < m.symbols.size(); ++i) {
        GameObject* go = Resources::Instantiate(kSymbol, m.symbols[i]);
        MelodySymbol* symbol = go ? go->GetComponent<MelodySymbol>() : nullptr;
        if (!symbol) continue;
        go->name = "Symbol" + std::to_string(i + 1);
        // Symbols are added in section order, so their order in the level is the one written in
        // the source.
        level->symbols.emplace_back(symbol);
    }
    // No chain balls here: the launcher deals the section's colours.
    if (Rocket* rocket = World::FindObjectOfType<Rocket>()) {
        // This needs the launcher's rocket to be in the world already; with no rocket found, no
        // filter is added.
        auto* filter = rocket->gameObject()->AddComponent<RocketFilter>();
        filter->onlyTrajectoryBalls = false;
        // The section's ball list wins when it has entries; a missing launcher or an empty list
        // falls back to the four basic colours, so the filter's list is not left empty.
        filter->overrideBalls.types =
            scene.launcher && !scene.launcher->balls.empty()
                ? scene.launcher->balls
                : std::vector<BALL_TYPE>{BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR2_GREEN,
                                         BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR4_YELLOW};
        // Init comes last, once the flag and the ball list are in place.
        filter->Init();
    }
}

} // namespace bd
