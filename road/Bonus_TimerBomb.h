#pragma once

#include "duel/Spell.h"
#include "engine/core/Math.h"
#include "level/LogicEvents.h"
#include "road/Bonus.h"

#include <string>

namespace bd {

// A chain ball of a normal colour that counts the duel's turns while on screen, then hits the
// player with a black spell.
class Bonus_TimerBomb final : public Bonus {
public:
    BONUS_TYPE GetBonusType() const override { return BONUS_TYPE::TIME_BOMB; }
    void SetBall(Ball* ball) override;
    // Sets the turns, subscribes to turn changes, takes the number sprite; the count is stopped.
    void SetTimer(int timer);
    void Update() override;
    void OnBallDie() override;

    void StartTimer();
    void StopTimer();
    // The turn handler.
    void OnChangePlayer(bool is_player);
    // The black spell the bomb hits the player with: TIME_BOMB_DAMAGE, or the player's life when
    // that is 0.
    Spell BlastSpell() const;

    int timer = 0;
    Ref<GameObject> number;
    bool enemyStepComplete = false;
    int initTimer = 0;
    bool isVisible = false;
    Ref<GameObject> fxGo;
    Rect playZoneRect;
    Vec3 numberOffset;
    float lastBallSplinePos = -1;

private:
    void ShowNumber();
    void PlaceNumber();
    void GoOff();
    void SpawnSwitchFx(bool visible);
    // The first particle system's object and the first text sprite's object under the ball.
    static GameObject* FindBonusFx(Ball* ball);
    static GameObject* FindNumber(Ball* ball);
    void SetNumberText(const std::string& text);

    EventSubscription turnSubscription_;
};

} // namespace bd
