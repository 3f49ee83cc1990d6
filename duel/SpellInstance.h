#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

#include <array>
#include <string>
#include <vector>

namespace bd {

class Ball;
class DuelComponent;
class DuelSpellIcon;
class GameObject;
class Personage;
class Spell;
enum class BALL_TYPE : int32_t;
enum class SpellType;

// Turns duel spells into what the player sees and applies them when their sequence arrives: an icon
// rises where the spell was made, flies to a portrait, the opponent or the ball row, rays and hits
// play, and only then do the duel's numbers change. Counts the sequences in flight; the duel waits
// while any is. Lives on the duel panel.
class SpellInstance final : public Component {
    BD_TYPE(SpellInstance, Component)

public:
    SpellInstance() = default;

    // Takes the running duel.
    void Start() override;

    // Starts the visual sequence of `spell` made by a side at `spawn_pos`; `afterBallCollapse` for spells
    // of collapses. A spell whose rounded value is 0 or less is dropped.
    void CastSpell(bool is_player, const Spell& spell, Vec3 spawn_pos, bool afterBallCollapse);
    // Gives that side `count` extra shots once the add-shots icon reaches its ball row.
    void AddShots(bool is_player, int count);
    // A floating "-" + strength number on every black ball of a run.
    void ShowBlackBalls(const std::vector<Ball*>& balls, int blackStrengh);
    // Shows the combo icon for `count` chained collapses near `position`; changes no game state.
    void ActivateComboShots(bool is_player, int count, Vec3 position);

    // The colour whose sound a spell type plays; -1 (logged) for a type without one.
    static BALL_TYPE ConvertSpellToBallType(SpellType type);
    // Thins the particle effects under `object` on low-quality settings: every emitter keeps its
    // maximum particle count times LOWRES_PS_EMIT_FACTOR, rounded half to even.
    static void AdjustLowRes(GameObject* object);

    // --- Editor-set: templates ------------------------------------------------------------------
    std::string iconLifePrefab;
    std::string iconShieldPrefab;
    std::string iconReflectionPrefab;
    std::string iconPowerupPrefab;
    std::string iconAttackPrefab;
    std::string iconAdwAttackPrefab;
    std::string iconAddShots;
    std::string iconBlackSpell;
    std::string attackRayPS;
    std::string adwAttackRayPS;
    std::string powerupRayPS;
    std::string reflectRayPS;
    std::string hitPS;
    std::string shieldPS;
    std::string blackSpellPS;
    std::string blackSpellDamage;
    std::string rocketExplodePS;
    std::string rocketEnemyExplodePS;
    // Combo icons of grades 1 to 4.
    std::array<std::string, 4> comboIconPrefabs;

    // --- Editor-set: timings ----------------------------------------------------------------------
    Ease rayAnimationEasing = Ease::InOutQuad;
    Ease addSpellFadeEasing = Ease::InQuad;
    float rayFlyTime = 1;
    float rayZOffset = -3;
    float reflectRayXOffset = 2;
    float iconRayFlyFactor = 0.3f;
    float iconMoveLen = 1;
    float iconLifeTime = 1;
    float iconFadeTime = 1;
    float iconFadeMoveLen = 1;
    float addShotIconScaleOut = 0.5f;
    float addShotIconSpeed = 1;
    // Rise of a combo icon, world units.
    float comboIconRise = 8;

    // --- Run time ---------------------------------------------------------------------------------
    // Spells and extra shots still in their visual sequence.
    int spells_count = 0;
    Ref<DuelComponent> duel_component;

private:
    DuelComponent* Duel();
    Personage* Side(bool is_player);
    // Avatar centre, power-up plate and ball row of a side on the duel panel.
    Vec3 AvatarCenter(bool is_player);
    Vec3 PowerupCenter(bool is_player);
    Vec3 BallsCenter(bool is_player);
    DuelSpellIcon* SpawnIcon(const std::string& prefab, Vec3 at);
    void DestroyIcon(Ref<DuelSpellIcon>& icon);
    void PlaySpellSound(SpellType type);
    // One sequence ended: the count falls, and at 0 the icons' layering starts again.
    void SpellDone();
    Routine AccumSpellSequence(bool is_player, Spell spell, Vec3 spawn_pos, std::string prefab);
    Routine AttackSequence(bool is_player, Spell spell, Vec3 spawn_pos);
    Routine AddShotsSequence(bool is_player, int count);
    Routine ComboSequence(int grade, int count, Vec3 position);
    // A ray flies from `from` to `to` and is removed 0.3 s after it arrives.
    Routine FireRay(Vec3 from, Vec3 to, std::string ps);
    // A curved reflection ray; its emitters stop when it arrives.
    Routine FireReflectRay(Vec3 from, Vec3 to, std::string ps);
    void SpawnAvatarPS(bool is_player, const std::string& ps);
};

} // namespace bd
