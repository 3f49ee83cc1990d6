#include "level/AddLifeNum.h"

#include "duel/DuelSpellIcon.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/tween/Tweens.h"
#include "foundation/ExtensionMethods.h"

namespace bd {

namespace {

// A fade of one colour field of `owner` to alpha 0.
void FadeField(Object* owner, Color* field, float time, Ease ease) {
    Tweens::AlphaTo(
        TweenTarget(field, owner), [field] { return *field; }, [field](const Color& c) { *field = c; }, 0,
        time)
        ->SetEase(ease);
}

} // namespace

void AddLifeNum::Start() {
    const Vec3 rise{0, yMove, 0};
    if (SpriteText* text = number.get()) {
        text->SetEnabled(true);
        Tween& move = Tweens::MoveLocalTo(text->transform(), rise, time)->SetRelative().SetEase(easeType);
        ExtensionMethods::OnCompleteDestroy(move, gameObject());
        DuelSpellIcon::CreateFadeOutTweenParms(*text).Play(time, Ease::InExpo);
    } else {
        // Nothing to carry the end of the rise: the object still goes after `time`.
        World::Destroy(gameObject(), time);
    }
    if (Sprite* icon = sprite.get()) {
        icon->SetEnabled(true);
        Tweens::MoveLocalTo(icon->transform(), rise, time)->SetRelative().SetEase(easeType);
        FadeField(icon, &icon->color, time, Ease::InExpo);
    }
    if (Sprite* back = fone.get()) {
        back->SetEnabled(true);
        FadeField(back, &back->color, time, easeType);
    }
}

} // namespace bd
