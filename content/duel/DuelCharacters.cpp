/*
 * Assembles the duel's two characters and the shot counters beside the launchers. A character is a
 * small tree of sprites whose parts a CharacterPuppet poses after a SkeletonAnimation; the
 * animations carry little more than names, lengths and loop flags, as the puppet computes the
 * movement itself. Both builders keep their object inactive until its components are wired and
 * then activate it. PrefetchArt is optional, since SetLook asks for the atlas anyway.
 */
#include "content/duel/DuelCharacters.h"

#include "content/duel/CharacterArt.h"
#include "content/duel/CharacterPuppet.h"
#include "content/duel/LauncherFollower.h"
#include "content/launchers/LauncherTemplates.h"
#include "content/levels/ClassicLevelScene.h"
#include "duel/BattleAnimations.h"
#include "duel/BattleAnimationsEnemy.h"
#include "duel/BattleAnimationsPlayer.h"
#include "duel/SearchHeads.h"
#include "duel/ShootCounterRocket.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"

namespace bd {

namespace {

// Over the ground and the road, under the balls and the effects.
constexpr int kOrder = -4;
constexpr int kCounterOrder = 40;
// World height of a character is about 1.45 times this.
constexpr float kCharacterScale = 0.78f;
// Feet of the characters, inside the field's corners beside the launcher rows.
constexpr float kInsetX = 0.55f;
constexpr float kPlayerFeetY = -4.95f;
constexpr float kEnemyFeetY = 3.75f;
// The counter beside its launcher.
constexpr float kCounterOffsetX = 1.05f;

GameObject* Child(Transform& parent, const char* name, Vec3 at) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    return go;
}

Sprite* AddPart(GameObject* go, int order) {
    auto* s = go->AddComponent<Sprite>();
    s->sortingOrder = order;
    return s;
}

} // namespace

std::shared_ptr<const SkeletonData> DuelCharacters::Skeleton() {
    // Built once on the first call and shared as const, so neither character can change the
    // other's animations.
    static const std::shared_ptr<const SkeletonData> data = [] {
        auto d = std::make_shared<SkeletonData>();
        d->name = "DuelCharacter";
        // The puppet divides the elapsed time by these lengths, so changing one stretches the
        // whole movement: the throw in the 0.7 long "attack" runs from 0.245 to 0.385. Idle alone
        // loops.
        d->animations = {
            {BattleAnimations::kOuch, 0.6f, false, {}}, {BattleAnimations::kAttack, 0.7f, false, {}},
            {BattleAnimations::kWin, 1.2f, false, {}},  {BattleAnimations::kLose, 0.9f, false, {}},
            {BattleAnimations::kIdle, 1.8f, true, {}},
        };
        return d;
    }();
    return data;
}

void DuelCharacters::PrefetchArt() {
    for (const char* look : {kPlayerLook, kEnemyLook})
        CharacterArt::Prefetch(look);
}

GameObject* DuelCharacters::MakeCharacter(bool player) {
    const Rect field = ClassicLevelScene::kField;
    GameObject* go = GameObject::Create(player ? kPlayerName : kEnemyName);
    go->SetActive(false);
    go->transform().SetPosition(player ? Vec3{field.xMin() + kInsetX, kPlayerFeetY, 0.5f}
                                       : Vec3{field.xMax() - kInsetX, kEnemyFeetY, 0.5f});
    go->transform().SetLocalScale(Vec3{kCharacterScale, kCharacterScale, 1});
    // The field stretch keeps the character beside the field's edge.
    go->AddComponent<SearchHeads>();

    auto* skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->data = Skeleton();
    skeleton->Play(BattleAnimations::kIdle);

    auto* puppet = go->AddComponent<CharacterPuppet>();
    puppet->player = player;
    puppet->skeleton = skeleton;
    Transform& root = go->transform();
    // The shadow sits on the root and not on the hip, so it stays on the ground while the hip
    // hops, leans or sinks.
    puppet->parts[CharacterPuppet::Shadow] = AddPart(go, kOrder);
    // Same height as kHipY in the puppet, which places the hip again at every pose, so a change
    // made here alone does not last.
    GameObject* hip = Child(root, "Hip", Vec3{0, 0.36f, 0});
    puppet->hip = hip;
    Transform& body = hip->transform();
    // The arms and the head are children of the hip, so they follow its lean and hops. Pose moves
    // the arms to the opposite sides for a look that faces left.
    GameObject* armBack = Child(body, "ArmBack", Vec3{-0.19f, 0.5f, 0});
    puppet->armBack = armBack;
    puppet->parts[CharacterPuppet::ArmBack] = AddPart(armBack, kOrder + 1);
    puppet->parts[CharacterPuppet::Body] = AddPart(hip, kOrder + 2);
    GameObject* head = Child(body, "Head", Vec3{0, 0.8f, 0});
    puppet->head = head;
    puppet->parts[CharacterPuppet::Head] = AddPart(head, kOrder + 4);
    GameObject* armFront = Child(body, "ArmFront", Vec3{0.19f, 0.5f, 0});
    puppet->armFront = armFront;
    puppet->parts[CharacterPuppet::ArmFront] = AddPart(armFront, kOrder + 5);
    // Comes after all parts are assigned: SetLook skips missing sprites and returns early when
    // asked for the same look again, so a part added later would have no picture until the look
    // changes.
    puppet->SetLook(player ? kPlayerLook : kEnemyLook);

    if (player)
        go->AddComponent<BattleAnimationsPlayer>();
    else
        go->AddComponent<BattleAnimationsEnemy>();
    go->SetActive(true);
    return go;
}

GameObject* DuelCharacters::MakeShootCounter(bool player) {
    GameObject* go = GameObject::Create(player ? kPlayerCounterName : kEnemyCounterName);
    go->SetActive(false);
    const float y = player ? LauncherTemplates::kLauncherY : LauncherTemplates::kEnemyLauncherY;
    go->transform().SetPosition(Vec3{kCounterOffsetX, y, -0.5f});
    auto* follower = go->AddComponent<LauncherFollower>();
    follower->player = player;
    // Same sideways distance as in the starting position above; the two should change together.
    follower->offset = Vec3{kCounterOffsetX, 0, 0};

    // The visible parts sit on a child, so they can be switched off while the follower and the
    // counter on the root stay active.
    GameObject* shown = Child(go->transform(), "Counter", Vec3{});
    auto* badge = shown->AddComponent<Sprite>();
    badge->SetSprite(CharacterArt::CounterAtlas(), "Back");
    badge->sortingOrder = kCounterOrder;
    auto* number = shown->AddComponent<SpriteText>();
    number->size = 0.42f;
    number->topColor = Color::White();
    number->bottomColor = Color{1, 0.92f, 0.6f, 1};
    number->outline = true;
    number->outlineColor = Color{0.05f, 0.03f, 0.08f, 1};
    number->outlineWidth = 0.05f;
    number->sortingOrder = kCounterOrder + 1;

    auto* counter = go->AddComponent<ShootCounterRocket>();
    counter->player = player;
    counter->GO = shown;
    counter->Number = number;
    go->SetActive(true);
    return go;
}

void DuelCharacters::AddToScene() {
    MakeCharacter(true);
    MakeCharacter(false);
    MakeShootCounter(true);
    MakeShootCounter(false);
}

} // namespace bd
