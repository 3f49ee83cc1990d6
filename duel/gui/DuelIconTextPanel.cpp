/*
 * Writes a number or text onto an icon plate, switches the plate between its normal and grey
 * looks, and flashes it on request. SetNum formats and hands over to SetText, which starts the
 * flash first and then lets SetGray settle colours and visibility. The flash is a glow sprite and
 * two tweens, built at the first ping and replayed by later ones. Each change of look also flags
 * the manager on the parent for an update.
 */
#include "duel/gui/DuelIconTextPanel.h"

#include "duel/gui/RPGIconsManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace bd {

namespace {

const Color kGray{0.5f, 0.5f, 0.5f, 1};

// Sprites show at their frames' own size: the scale keeps only its mirroring.
void MakePixelPerfect(GameObject& root) {
    // Only the sign survives: a scale of (-2.5, 0.7) becomes (-1, 1).
    for (Sprite* s : root.GetComponentsInChildren<Sprite>(true))
        s->scale = Vec3{s->scale.x < 0 ? -1.0f : 1.0f, s->scale.y < 0 ? -1.0f : 1.0f, 1};
}

} // namespace

// With both marks 15 gives "+15%", while 0 stays a bare "0".
std::string DuelIconTextPanel::FormatNum(int num, bool plus, bool procent) {
    return std::string(num != 0 && plus ? "+" : "") + std::to_string(num) + (num != 0 && procent ? "%" : "");
}

void DuelIconTextPanel::Awake() {
    if (SpriteText* t = text.get()) {
        // SetGray restores this one colour to both top and bottom, so Awake has to run before the
        // plate first leaves grey.
        old_text_color = t->topColor;
        textScale_ = t->transform().localScale();
    }
    if (Transform* parent = transform().parent())
        manager = parent->gameObject()->GetComponent<RPGIconsManager>();
}

void DuelIconTextPanel::OnDestroy() {
    // The tweens are made with auto-kill off and outlive their last step, so they have to be
    // killed here.
    for (TweenPtr* t : {&icon_tweener, &text_tweener}) {
        if (*t) (*t)->Kill();
        t->reset();
    }
}

void DuelIconTextPanel::SetNum(int num, bool need_fx, bool gray_flag) {
    SetText(FormatNum(num, needPlusMark, needProcentMark), need_fx, gray_flag);
}

void DuelIconTextPanel::SetText(const std::string& s, bool need_fx, bool gray_flag) {
    if (SpriteText* t = text.get()) t->text = s;
    if (need_fx) PingFX();
    SetGray(gray_flag);
}

void DuelIconTextPanel::SetGray(bool flag) {
    if (Sprite* i = icon.get()) i->SetEnabled(!flag);
    if (SpriteText* t = text.get()) {
        t->topColor = flag ? kGray : old_text_color;
        t->bottomColor = flag ? kGray : old_text_color;
    }
    if (disableInGrayMode) SetPanelActive(!flag);
    if (RPGIconsManager* m = manager.get()) m->needUpdate = true;
}

void DuelIconTextPanel::SetPanelActive(bool flag) {
    gameObject()->SetActive(flag);
    if (!flag || activatedAllready) return;
    // Done once, so a scale given to a sprite after the first activation is kept.
    activatedAllready = true;
    MakePixelPerfect(*gameObject());
}

// Each ping calls this, but it builds only while no glow is alive. Without a material or an icon
// it builds nothing, and the pings then have no effect.
void DuelIconTextPanel::InitAdditiveIcon() {
    if (additive_icon.alive() || !additiveMaterial) return;
    Sprite* source = icon.get();
    if (!source) return;
    GameObject* go = GameObject::Create(source->gameObject()->name + "(Clone)", &source->transform());
    go->transform().SetLocalPosition(Vec3{0, 0, -0.001f});
    auto* glow = go->AddComponent<Sprite>(source->atlas(), source->frameIndex());
    glow->scale = source->scale;
    glow->flipX = source->flipX;
    glow->flipY = source->flipY;
    glow->color = source->color;
    glow->sortingLayer = source->sortingLayer;
    // One step above the icon, so the glow is drawn over it.
    glow->sortingOrder = source->sortingOrder + 1;
    glow->sharedMaterial = additiveMaterial;
    glow->SetEnabled(false);
    additive_icon = glow;

    // The callbacks hold a Ref instead of a raw pointer, so a step that runs after the sprite is
    // gone changes nothing.
    Ref<Sprite> clone(glow);
    icon_tweener = Tweens::ColorTo(
        TweenTarget(&glow->color, glow), [clone] { return clone ? clone->color : Color(); },
        [clone](const Color& c) {
            if (clone) clone->color = c;
        },
        Color{1, 1, 1, 0}, fxTime);
    // Auto-kill is off so that Restart can replay the tween; the glow is switched off at the end
    // of each flash.
    icon_tweener->SetAutoKill(false).OnComplete([clone] {
        if (clone) clone->SetEnabled(false);
    });
    icon_tweener->Rewind();

    if (SpriteText* t = text.get()) {
        Ref<SpriteText> label(t);
        const Vec3 base = textScale_;
        const float grow = fxTextScale;
        text_tweener = Tweens::FloatTo(
            TweenTarget(&t->transform(), t), [] { return 0.0f; },
            [label, base, grow](float k) {
                // With a base scale of 1 and `fxTextScale` 1.8 the number starts at 1.8, is 1.4 at
                // k = 0.5 and ends at 1.
                if (label) label->transform().SetLocalScale(Vec3::Lerp(base * grow, base, k));
            },
            1.0f, fxTime);
        text_tweener->SetAutoKill(false);
        text_tweener->Rewind();
    }
}

void DuelIconTextPanel::PingFX() {
    InitAdditiveIcon();
    if (!additive_icon.alive()) return;
    PingIcon();
    PingText();
}

void DuelIconTextPanel::PingIcon() {
    InitAdditiveIcon();
    Sprite* glow = additive_icon.get();
    if (!glow || !icon_tweener) return;
    glow->SetEnabled(true);
    icon_tweener->Restart();
}

void DuelIconTextPanel::PingText() {
    InitAdditiveIcon();
    if (text_tweener) text_tweener->Restart();
}

} // namespace bd
