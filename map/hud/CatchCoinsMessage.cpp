/*
 * Draws a pulsing line of text with a shadow across the play zone while its object is active.
 * Awake builds an endless alpha tween on color and switches the object off; OnEnable and OnDisable
 * then resume and pause that tween, and OnGUI draws with whatever alpha it has reached.
 */
#include "map/hud/CatchCoinsMessage.h"

#include "duel/gui/Gui_TurnShower.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "level/BaseLevel.h"
#include "screens/gui/AspectKeeper.h"

namespace bd {

void CatchCoinsMessage::Awake() {
    const GameManager* gm = GameManager::instance.get();
    if (gm && gm->skin()) {
        if (const GUIStyle* white = gm->skin()->FindStyle("WhiteText")) {
            const int size = style.fontSize;
            const TextAnchor align = style.alignment;
            style = *white;
            // A template size of 0 or less leaves the skin's own size in force.
            if (size > 0) style.fontSize = size;
            style.alignment = align;
        }
    }
    tw = Tweens::FieldTo(TweenTarget(&color, this), &color, Color{color.r, color.g, color.b, fromAlpha},
                         blinkPeriod);
    // Reverses the tween so that it starts at fromAlpha: with the defaults alpha rises from 0 to
    // 1, and the yoyo loops take it back.
    tw->From();
    tw->SetEase(easyType).SetLoops(-1, LoopType::Yoyo).SetAutoKill(false);
    tw->Pause();
    gameObject()->SetActive(false);
    strLabel = LocDB::Get("CATCH_COINS");
}

void CatchCoinsMessage::OnEnable() {
    if (tw) tw->Play();
    // The coins' call replaces the turn announcement.
    Gui_TurnShower::HideAllTexts();
}

void CatchCoinsMessage::OnDisable() {
    if (tw) tw->Pause();
}

void CatchCoinsMessage::OnDestroy() {
    if (tw) tw->Kill();
    tw.reset();
}

void CatchCoinsMessage::OnGUI() {
    const GameManager* gm = GameManager::instance.get();
    if (gm && gm->skin()) GUI::skin = gm->skin();
    // GUI::matrix is shared by all GUI drawing, so it is put back at the end.
    const Mat4 saved = GUI::matrix;
    GUI::matrix = AspectKeeper::guiMatrix;
    const BaseLevel* level = BaseLevel::instance.get();
    const Rect zone = level ? level->guiPlayZoneRect : AspectKeeper::actualNativeRect();
    const Rect r{zone.x, rect.y, zone.width, rect.height};
    GUIStyle s = style;
    // The shadow uses the text's current alpha, so both fade together.
    s.normal.textColor = Color{0, 0, 0, color.a};
    GUI::Label(Rect{r.x + shadowOffset, r.y + shadowOffset, r.width, r.height}, GUIContent(strLabel), s);
    s.normal.textColor = color;
    GUI::Label(r, GUIContent(strLabel), s);
    GUI::matrix = saved;
}

} // namespace bd
