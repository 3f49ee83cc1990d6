#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "profile/BONUS.h"
#include "screens/gui/SpriteButton.h"

#include <string>

namespace bd {

class Animation;
enum class BALL_TYPE : int32_t;
class GameObject;
class Sprite;
class SpriteText;
class TutorialTooltip;

// One button of the level's bonus chooser: the bonus icon, the profile's count, the strength text, a lock
// picture and message when the bonus is not open yet, a blink hint and a jitter while pulled out.
class BonusSpriteButton final : public SpriteButton {
    BD_TYPE(BonusSpriteButton, SpriteButton)

public:
    // Locks the button when its bonus is not valid at the player's level; otherwise shows icon, count and
    // strength text.
    void Init(const std::string& strBlockingMsg);
    // The lock picture replaces the button's sprites; the count and strength go; the message names the
    // unlock level in place of every "0" of the key's text.
    void SetBlocked(const std::string& strBlockingMsg);
    void SetIcon(BONUS b);
    // 0 or less hides the number and its frame.
    void SetCount(int count);
    // The strength text of ATTACK and LIFE.
    void InitButtonText();
    void SetState(STATE newState) override;
    bool IsValid() const { return bonusIsValid; }
    // Plays or stops the blink hint by the bonus's rule.
    void SetBlinkingBonus(bool enable);
    void startAnimationBlink();
    void stopAnimationBlink();
    void ShowActivateFX();
    void SetPressed() { SetState(STATE::PRESSED); }
    void SetNormal() { SetState(STATE::NORMAL); }
    void SetOverFX(bool flag);
    void SetPulloutMode(bool flag);
    void UpdateQuakeMode();
    // Hides the lock message after `time` seconds of real time or at the next press.
    void AutoHideTooltip(float time);
    // Hides the lock message, when shown.
    void HideBlockingMessage();
    // The duel's values the blink rules read.
    struct BlinkValues {
        int playerLife = 0, playerShield = 0, playerReflect = 0, playerPowerup = 0;
        int enemyLife = 0, enemyShield = 0, enemyReflect = 0, enemyPowerup = 0;
        int shotCounter = 0;
        bool playerTurn = false;
        int levelNum = 0;
        // A random integer in 0..99.
        int roll = 0;
        BALL_TYPE curBall{};
        BALL_TYPE nextBall{};
    };
    // Whether the rule of `b` asks for the blink; false for a bonus without a rule.
    static bool BlinkRule(BONUS b, const BlinkValues& v);
    // The rule of the button's bonus on the running duel's values.
    bool BlinkRuleHolds() const;

    void Update() override;

    // --- Set on the template
    Ref<Animation> animationNeedUsing;
    Ref<SpriteText> numberSprite;
    Ref<Sprite> plusSprite;
    Ref<Sprite> iconSprite;
    Ref<Sprite> disabledIcon;
    Ref<Sprite> buttonBackground;
    Ref<SpriteText> textSprite;
    BONUS bonus = BONUS::NONE;
    bool hideNumberPlusOnDisabled = false;
    std::string activateFX;
    Ref<TutorialTooltip> blockingMessage;
    Ref<GameObject> overFX;
    float overFXScale = 1.3f;

    // --- Run time
    bool isBlocked = false;
    bool hideNumber = false;
    Vec3 quakeRange{0.02f, 0.02f, 0};
    Vec3 curQuakeOffset{};
    bool isPulloutMode = false;
    bool bonusIsValid = false;
    bool overFXMode = false;

private:
    // Real time at which the lock message hides, or below 0 without one pending.
    float tooltipHideAt_ = -1;
};

} // namespace bd
