#pragma once

#include "duel/Personage.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/tween/Sequence.h"
#include "level/LogicEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace bd {

class AvatarIcon;
class BallsGUI;
class DuelIconTextPanel;
class DuelPanelProgress;
class DuelSystem;
class GameObject;
class JoyMap;
class Spell;
class SpellInstance;
class Sprite;
class SpriteText;
enum class SpellType;

// The duel panel beside the play zone: both sides' portraits, life gauges and number plates, their ball
// rows, the regeneration and plus-one counters, the spell caster, the shield and reflection overlays
// and the numbers that rise from a portrait when a side gains or loses something.
class Gui_DuelPanel final : public Component {
    BD_TYPE(Gui_DuelPanel, Component)

public:
    // One side's part of the panel.
    struct PlayerGui {
        Ref<DuelIconTextPanel> panelAttack;
        Ref<DuelIconTextPanel> panelReflect;
        Ref<DuelIconTextPanel> panelShield;
        Ref<DuelPanelProgress> progressBar;
        Ref<AvatarIcon> avatar;
        Ref<Sprite> shieldAvatar;
        Ref<Sprite> reflectAvatar;
        std::shared_ptr<Sequence> show_shieldSeq;
        std::shared_ptr<Sequence> hide_shieldSeq;
        std::shared_ptr<Sequence> show_reflectSeq;
        std::shared_ptr<Sequence> hide_reflectSeq;
        float showShieldReflectTime = 0.5f;
        float shieldReflectStartScale = 0.7f;

        // The gauge full, the plates at the side's power-up and 0, the overlays hidden and their
        // sequences built.
        void Init(const Personage& personage);
        // SHIELD, REFLECTION and POWERUP plates; null for any other kind.
        DuelIconTextPanel* GetPanelForSpell(SpellType spell) const;
        // Stops the four sequences.
        void KillSequences();
    };

    Gui_DuelPanel() = default;

    // Takes the spell caster on the panel's object (or below it) when none was set.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The duel starts with these numbers; called once by the duel rules.
    void Init(DuelSystem* duelSystem);
    // The player's launcher changed: the panel shows the new numbers.
    void ReInitSystem(DuelSystem* duelSystem);
    // Refreshes both plates from the duel's numbers and shows the regeneration amount.
    void UpdateInfo(int regenHP);
    // The two ball rows' shot counters; the player's is bright when `is_player`.
    void UpdateStepCounters(int player_steps, int enemy_steps, bool is_player);
    // "Player Panel" to world x = left; "Enemy Panel" to world x = right unless right is 0.
    void DoReposition(float left, float right);
    // The level-loaded handler of a duel against the AI: the opponent's portrait of that level.
    void InitEnemyAvatar(int level);
    // An animated portrait template by name over that side's portrait.
    void InitAnimAvatars(bool player, const std::string& name);

    // World positions of a side's portrait, power-up plate and ball row.
    Vec3 GetAvatarCenter(bool is_player) const;
    Vec3 GetPoweupPanelCenter(bool is_player) const;
    Vec3 GetBallsCenter(bool is_player) const;
    // The shield (and, with `show_reflection`, the reflection) overlay of a side whose values are up.
    void ShowShieldReflectIcons(bool is_player, bool show_reflection);
    // Hides the overlays of that side that are shown.
    void HideShieldReflectIcons(bool is_player);
    // A number rising from a side's portrait: the spell's value with "+" (and "%" for percentages).
    void SpawnAvatarNumber(bool is_player, const Spell& spell);
    void SpawnAvatarNumber(bool is_player, int num, const std::string& prefix, bool need_procent,
                           SpellType spell);
    // The flying-number template of a spell kind; empty (logged) for a kind without one.
    std::string GetNumPrefab(SpellType spell) const;

    // Colours of the portrait blink.
    static constexpr Color kLifeLost{1, 0, 0, 1};
    static constexpr Color kLifeGained{0, 1, 0, 1};
    static constexpr Color kPowerupRaised{1, 0, 1, 1};
    static constexpr Color kReflectRaised{1, 235.0f / 255, 4.0f / 255, 1};
    static constexpr Color kShieldRaised{0, 0, 1, 1};

    // --- Editor-set -----------------------------------------------------------------------------
    // A template of the spell caster made at Init under the panel, replacing the found one; empty keeps it.
    std::string spellInstancePrefab;
    PlayerGui playerGui;
    PlayerGui enemyGui;
    Ref<SpriteText> plusOneParameter;
    Ref<BallsGUI> playerBallsGui;
    Ref<BallsGUI> enemyBallsGui;
    Ref<SpriteText> playerRegenHP;
    float avatarNumberTime = 1;
    float avatarNumberOffset = 1;
    std::string attackNumber;
    std::string lifeNumber;
    std::string shieldNumber;
    std::string powerupNumber;
    std::string reflectionNumber;
    Ref<GameObject> jMap;
    Ref<Sprite> xButtonIcon;
    // GUI units the panel adds to the level's left and right curtains.
    float extraLeftShtorka = 0;
    float extraRightShtorka = 0;

    // --- Run time -------------------------------------------------------------------------------
    Ref<SpellInstance> spellInstance;
    DuelSystem* system = nullptr;
    Personage old_enemy;
    Personage old_player;
    Ref<GameObject> enemyFBAvatar;

private:
    // True when a value differed from `old`; animates what changed.
    bool UpdateGui(PlayerGui& gui, const Personage& personage, const Personage& old, bool is_player);
    void OnChangePlayer(bool is_player);
    // Portraits of a network game.
    void InitNetworkAvatars();
    void CreateFBAvatar(PlayerGui& gui, const TexturePtr& texture, bool isPlayer);
    PlayerGui& Gui(bool is_player) { return is_player ? playerGui : enemyGui; }
    const PlayerGui& Gui(bool is_player) const { return is_player ? playerGui : enemyGui; }

    EventSubscription changePlayerSub_;
    EventSubscription levelLoadedSub_;
};

} // namespace bd
