/*
 * Draws one bonus slot's countdown as a label and a progress sector. Init must come before
 * SetCounter, since it stores the period by which the sector is divided. SetCounter places the
 * sector and starts a tween whose completion callback starts the next one, so the pulse goes on
 * until StopSector kills it. Each finished step raises `onLoopEnd`, which AIBonuses clears and
 * waits on before it fires a bonus.
 */
#include "duel/ai/AIBonusIcon.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/tween/Tweens.h"
#include "profile/BonusNames.h"
#include "profile/shop/ShopDB.h"

#include <algorithm>
#include <string>

namespace bd {

void AIBonusIcon::Init(BONUS bonus, int maxProgress_, int aiBonusValue) {
    maxProgress = maxProgress_;
    if (bonus == BONUS::NONE) {
        if (Sprite* s = activeIcon.get()) s->SetEnabled(false);
        if (Sprite* s = passiveIcon.get()) s->SetEnabled(false);
        if (SpriteText* t = counter.get()) t->SetEnabled(false);
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (SpriteText* t = counter.get()) t->SetEnabled(true);
    SetActive(false);
    std::string frameName = ShopDB::GetIconFrameName(bonus);
    Log::Info("frameName:" + frameName + " bonus:" + std::string(EnumTableOf(BONUS{}).Name(bonus)), this);
    if (!frameName.empty()) {
        if (bonus == BONUS::SHIELD || bonus == BONUS::REFLECT) frameName += "2";
        if (Sprite* s = activeIcon.get()) s->SetSprite(frameName);
        if (Sprite* s = passiveIcon.get()) s->SetSprite(frameName);
    }
    if (SpriteText* t = bonusValue.get()) t->text = std::to_string(aiBonusValue);
}

void AIBonusIcon::SetActive(bool flag) {
    if (Sprite* s = activeIcon.get()) s->SetEnabled(flag);
    if (Sprite* s = passiveIcon.get()) s->SetEnabled(!flag);
}

void AIBonusIcon::SetFloatProgress(float k) {
    floatProgress_ = k;
    Sprite* sector = circleProgress.get();
    if (!sector) return;
    // The cutoff runs against the progress: `k` 0.25 gives 0.75. At `k` 1 it stops at 1/256
    // instead of reaching 0.
    if (MaterialPtr m = sector->material()) m->SetFloat("_Cutoff", std::max(1 - k, 0.00390625f));
}

void AIBonusIcon::StopSector() {
    Tweens::Kill(this);
}

void AIBonusIcon::AnimateSector(float to, bool first) {
    // `this` is the tween's owner, the key by which StopSector finds it.
    TweenPtr t = Tweens::FloatTo(
        this, [this] { return floatProgress_; }, [this](float k) { SetFloatProgress(k); }, to,
        sectorAnimTime);
    t->SetEase(sectorEasy);
    if (first)
        t->OnComplete([this] { OnEndFirstLoop(); });
    else
        t->OnComplete([this] { OnProgressLoopEnd(); });
}

void AIBonusIcon::SetCounter(int p) {
    if (SpriteText* t = counter.get()) t->text = std::to_string(p == -1 ? 0 : p);
    if (!circleProgress) return;
    // The old pulse has to end first, or its next step would overwrite the fixed values set below.
    StopSector();
    if (p == -1) {
        SetFloatProgress(0);
        return;
    }
    if (p == 0) {
        SetFloatProgress(1);
        return;
    }
    // With a period of 4 and 3 turns left, `s` is 1: the sector jumps to 0.25, grows to 0.5, then
    // swings between 0.375 and 0.5. The max keeps a period of 0 from dividing by zero.
    const float m = static_cast<float>(std::max(maxProgress, 1));
    const float s = static_cast<float>(maxProgress - p);
    onLoopEnd = false;
    pulseHigh_ = (s + 1) / m;
    pulseLow_ = (s + 0.5f) / m;
    SetFloatProgress(s / m);
    AnimateSector(pulseHigh_, true);
}

void AIBonusIcon::OnEndFirstLoop() {
    onLoopEnd = true;
    SetFloatProgress(pulseHigh_);
    towardLow_ = true;
    AnimateSector(pulseLow_, false);
}

void AIBonusIcon::OnProgressLoopEnd() {
    onLoopEnd = true;
    // Back and forth between the two ends, for ever.
    towardLow_ = !towardLow_;
    AnimateSector(towardLow_ ? pulseLow_ : pulseHigh_, false);
}

} // namespace bd
