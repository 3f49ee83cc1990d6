/*
 * Fills in a gate's texts and switches it between its closed and open look. The two texts' first
 * colours are kept once, since SetValues may replace them with those of toPassStars. A closed gate
 * gets the kept colours back.
 */
#include "map/world/LevelBlockIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"

#include <string>

namespace bd {

namespace {

void Show(Renderer* r, bool on) {
    if (r) r->gameObject()->SetActive(on);
}

} // namespace

void LevelBlockIcon::Start() {
    KeepDisabledColors();
    LevelMapIcon::Start();
}

void LevelBlockIcon::KeepDisabledColors() {
    // A second run would store colours that SetValues may already have changed.
    if (colorsKept_) return;
    colorsKept_ = true;
    if (const SpriteText* s = currentStars.get()) {
        disabledColors[0] = s->topColor;
        disabledColors[1] = s->bottomColor;
    }
    if (const SpriteText* k = currentKeys.get()) {
        disabledColors[2] = k->topColor;
        disabledColors[3] = k->bottomColor;
    }
}

void LevelBlockIcon::SetValues(int stars, int keys, int starsToPass, bool isOk) {
    // May come before Start, so the colours are kept here, ahead of any change to them.
    KeepDisabledColors();
    SpriteText* cs = currentStars.get();
    SpriteText* tp = toPassStars.get();
    SpriteText* ck = currentKeys.get();
    if (cs) cs->text = std::to_string(stars);
    if (ck) ck->text = std::to_string(keys);
    if (tp) tp->text = "/" + std::to_string(starsToPass);
    if (cs && tp && stars >= starsToPass) {
        cs->topColor = tp->topColor;
        cs->bottomColor = tp->bottomColor;
    }
    if (isOk) {
        Show(zvezdaSprite.get(), false);
        Show(cs, false);
        Show(tp, false);
        Show(icon.get(), false);
        Show(okSprite.get(), true);
        // On an open gate the key count is recoloured from 3 keys up; with 2 it keeps the colour
        // it has.
        if (ck && tp && keys >= 3) {
            ck->topColor = tp->topColor;
            ck->bottomColor = tp->bottomColor;
        }
        return;
    }
    Show(zvezdaSprite.get(), true);
    Show(cs, true);
    Show(tp, true);
    Show(icon.get(), true);
    Show(okSprite.get(), false);
    if (cs) {
        cs->topColor = disabledColors[0];
        cs->bottomColor = disabledColors[1];
    }
    if (ck) {
        ck->topColor = disabledColors[2];
        ck->bottomColor = disabledColors[3];
    }
}

} // namespace bd
