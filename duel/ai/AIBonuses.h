#pragma once

#include "editor/AIBonusParams.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "level/LogicEvent.h"

#include <optional>
#include <string>

namespace bd {

class AIBonusIcon;

// The AI opponent's periodic bonuses, on its launcher: up to two, each of a kind, a period in
// opponent turns and a value. When a slot's count runs out at the start of an opponent turn its
// icon pulses, a ray flies from it to the middle of the play zone and the duel applies the bonus
// for the opponent; the driver waits meanwhile.
class AIBonuses final : public Component {
    BD_TYPE(AIBonuses, Component)

public:
    AIBonuses() = default;

    // Listens to the change of side.
    void Start() override;
    void OnDestroy() override;

    // Checks both bonuses, sets up their icons and starts their countdowns; called after the
    // level's data is loaded.
    void InitBonuses();
    // A kind the AI may own: attack to life.
    static bool ValidBonus(BONUS bonus);
    // Counts the turns of both slots and starts the activation of those that run out.
    void OnChangePlayr(bool is_player);
    // One slot's count at the change of side; true when it fires.
    bool UpdateBonus(bool is_player, BONUS bonus, AIBonusIcon* icon, int& counter, int period);
    // The turn's bonuses, a `minimumPause` apart when both fire.
    Routine ActivateBonuses(bool first, bool second);
    Routine ActivateBonus(BONUS bonus, Ref<AIBonusIcon> icon, int bonusValue);
    // The icon of the slot holding `bonus`; none, with an error, for a kind of neither slot.
    AIBonusIcon* GetIcon(BONUS bonus) const;
    // The colour of the ball of the bonus's spell; white for other kinds.
    static Color GetColorForBonus(BONUS bonus);
    bool IsBusy() const { return busy; }

    // The two periodic bonuses; none (or NONE) for an empty slot.
    std::optional<AIBonusParams> bonus1;
    std::optional<AIBonusParams> bonus2;
    Ref<AIBonusIcon> icon1;
    Ref<AIBonusIcon> icon2;
    // Gap between two bonuses fired on the same turn, seconds.
    float minimumPause = 1;
    // Effect templates: the burst at the icon and the flying ray.
    std::string activatePS;
    std::string rayPS;
    // The icon's pulse.
    float activateScale = 2;
    int scaleCount = 2;
    float scalePeriod = 1;
    Ease scaleEasy = Ease::Linear;
    // The ray's flight.
    float flyTime = 0.8f;
    Ease flyEasy = Ease::InQuad;
    // Opponent turns left per slot.
    int counter1 = 0;
    int counter2 = 0;
    // Bonuses are being activated: the driver waits.
    bool busy = false;

private:
    BONUS KindOf(int slot) const;
    EventSubscription onChangePlayer_;
};

} // namespace bd
