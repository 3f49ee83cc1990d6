#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

#include <memory>
#include <string>

namespace bd {

class Sprite;
class SpriteText;

// The parameters that fade a sprite-font text out: its top, bottom and outline colours go to alpha 0.
struct TextFadeOutParms {
    Ref<SpriteText> text;

    // The three colour tweens over `time` with `ease`, as one playing sequence; none without a text.
    std::shared_ptr<Sequence> Play(float time, Ease ease) const;
    // The same three tweens put into `sequence` at `at` seconds.
    void InsertInto(Sequence& sequence, float at, float time, Ease ease) const;
};

// The flying icon of a duel spell: a number, the icon picture and an optional glow. It rises where the
// spell was made, may grow with a power-up, and flies to its target or fades away; the spell visuals
// make and destroy it.
class DuelSpellIcon final : public Component {
    BD_TYPE(DuelSpellIcon, Component)

public:
    DuelSpellIcon() = default;

    // The glow pulse, and the number's slow growth and rise, when there is a glow.
    void Start() override;

    // Appear routine (run it on the icon): layered nearer than the icons before, kept inside the play
    // zone, the number written, then scaled from `from_scale` to 1 while rising by `move_len` over
    // `life_time` seconds. `is_player` changes nothing on the icon.
    Routine StartIcon(int ammount, std::string prefix, bool is_procent, float life_time, float move_len,
                      bool is_player, float from_scale = 0.3f);
    // Fades the icon, its number and glow over `fade_time` while moving up by `move_len`; playing.
    std::shared_ptr<Sequence> FadeOut(float fade_time, float move_len, Ease ease_type);
    std::shared_ptr<Sequence> FadeOut(float fade_time, Vec3 fade_move, Ease ease_type);
    // Flies to `target_pos` (own depth kept) at `speed` world units per second while scaling to
    // `scale_out`; playing.
    std::shared_ptr<Sequence> MoveScaleOut(float speed, Vec3 target_pos, float scale_out);
    // Routine: the number grows by `powerup`, shrinks back from `powerupScale` times its size, and the
    // icon picture grows to `powerupScale` times its size, over `powerupTime`.
    Routine PowerupAttack(int powerup, float powerupTime, float powerupScale);
    // Rewrites the number from `ammount`.
    void UpdateNum(const std::string& prefix, bool is_procent);
    // The icon picture keeps turning to face `target` while the icon moves.
    void OrientTo(Vec3 target);
    // Turns the icon picture to `target_pos` now.
    void FaceTarget();
    // Moves the icon left or right so that its picture stays inside the classic level's play zone.
    void KeepInsidePlayZone();
    // Stops the glow's, the number's and the number transform's tweens.
    void StopAllAnimations();

    // The spells of a turn are cleared: the next icon starts at the base depth again.
    static void OnSpellsClear() { cur_icon_z_offset = 0; }
    // `prefix` + `ammount` in plain decimal, then "%" when `is_procent`.
    static void SetNumberText(SpriteText& numberText, const std::string& prefix, int ammount,
                              bool is_procent);
    static std::string NumberText(const std::string& prefix, int ammount, bool is_procent);
    // Quarters the outline's alpha at once and answers the fade of the text's colours.
    static TextFadeOutParms CreateFadeOutTweenParms(SpriteText& sprite_text);

    // --- Editor-set -------------------------------------------------------------------------
    Ref<SpriteText> numberText;
    Ref<Sprite> iconSprite;
    Ref<Sprite> glowSprite;
    float glowScaleTime = 1;
    float glowScaleFactor = 1.2f;
    float numAddY = 1;

    // --- Run time ---------------------------------------------------------------------------
    int ammount = 0;
    bool need_orient = false;
    Vec3 target_pos;

    // Depth of the next icon relative to the base, shared by all icons; each new icon is 0.01 nearer.
    static inline float cur_icon_z_offset = 0;
};

} // namespace bd
