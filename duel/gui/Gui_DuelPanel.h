#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace bd {

class AvatarIcon;
class BallsGUI;
class DuelSystem;
class Spell;
class SpellInstance;
class SpriteText;
enum class SpellType;

// The duel panel beside the play zone: both sides' portraits, ball rows and the spell caster.
class Gui_DuelPanel final : public Component {
    BD_TYPE(Gui_DuelPanel, Component)

public:
    // One side's part of the panel.
    struct PlayerGui {
        Ref<AvatarIcon> avatar;
    };

    Gui_DuelPanel() = default;

    // Takes the spell caster on the panel's object (or below it) when none was set.
    void Awake() override;

    // The duel starts with these numbers; called once by the duel rules.
    void Init(DuelSystem* duelSystem);
    // The player's launcher changed: the panel shows the new numbers.
    void ReInitSystem(DuelSystem* duelSystem);
    // Refreshes both plates and shows the regeneration amount.
    void UpdateInfo(int regenHP);
    // The two ball rows' shot counters; the player's is bright when `is_player`.
    void UpdateStepCounters(int player_steps, int enemy_steps, bool is_player);
    // "Player Panel" to world x = left; "Enemy Panel" to world x = right unless right is 0.
    void DoReposition(float left, float right);

    PlayerGui playerGui;
    PlayerGui enemyGui;
    Ref<SpellInstance> spellInstance;
    Ref<BallsGUI> playerBallsGui;
    Ref<BallsGUI> enemyBallsGui;
    // GUI units the panel adds to the level's left and right curtains.
    float extraLeftShtorka = 0;
    float extraRightShtorka = 0;
    // The duel's numbers, set by Init.
    DuelSystem* system = nullptr;

    // --- What the spell visuals and the duel rules aim at ------------------------------------
    // World positions of a side's portrait, power-up plate and ball row; the origin here.
    Vec3 GetAvatarCenter(bool is_player) const;
    Vec3 GetPoweupPanelCenter(bool is_player) const;
    Vec3 GetBallsCenter(bool is_player) const;
    // The shield (and reflection) overlays over a portrait; the plates carry none here.
    void ShowShieldReflectIcons(bool /*is_player*/, bool /*show_reflection*/) {}
    void HideShieldReflectIcons(bool /*is_player*/) {}
    // The short-lived numbers rising from a portrait; the plates carry none here.
    void SpawnAvatarNumber(bool /*is_player*/, const Spell& /*spell*/) {}
    void SpawnAvatarNumber(bool /*is_player*/, int /*num*/, const std::string& /*prefix*/,
                           bool /*need_procent*/, SpellType /*spell*/) {}
    // The player's regeneration amount and the plus-one-to-all counter, either possibly absent.
    Ref<SpriteText> playerRegenHP;
    Ref<SpriteText> plusOneParameter;
};

} // namespace bd
