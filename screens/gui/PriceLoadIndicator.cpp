/*
 * Draws a turning picture, a still one above it and an optional number, all in drawRect. The
 * per-frame Update advances the angle, while the Update that takes a rectangle moves drawRect and
 * winRe with the owning window. OnGUI then combines both with the object's scale.
 */
#include "screens/gui/PriceLoadIndicator.h"

#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "foundation/ANCHOR.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "screens/gui/AspectKeeper.h"

namespace bd {

void PriceLoadIndicator::Awake() {
    const GameManager* gm = GameManager::instance.get();
    if (gm && gm->steam()) {
        const float k = GamePrefs::instance()->STEAM_SCALE_FACTOR;
        transform().SetLocalScale({k, k, 1});
    }
    Init();
}

void PriceLoadIndicator::Init() {
    // Awake and the window's Update both come here, in either order; the flag keeps a later call
    // from resetting drawRect to the unplaced rect.
    if (inited) return;
    inited = true;
    drawRect = rect;
    if (needCenterX) drawRect.x = (AspectKeeper::actualNativeSize.x - rect.width) * 0.5f;
    if (needProgressNumber) {
        progressNumber.Init();
        progressNumber.UpdateStyle();
    }
}

void PriceLoadIndicator::Update() {
    angle += speed * Time::unscaledDeltaTime;
}

void PriceLoadIndicator::Update(const Rect& windowRect) {
    winRe = windowRect;
    Init();
    // A window of zero width leaves drawRect at its last place.
    if (windowRect.width == 0) return;
    drawRect.x = windowRect.x + (needCenterX ? (windowRect.width - rect.width) * 0.5f : rect.x);
    drawRect.y = windowRect.y + rect.y;
}

void PriceLoadIndicator::OnGUI() {
    GUI::depth = guiDepth;
    const Vec3 scale = transform().localScale();
    const Mat4 matrix = AspectKeeper::GetScaledGUIMatrix(winRe, scale, ANCHOR::CENTER);
    GUI::matrix = matrix;
    // The pivot in screen pixels: the centre of drawRect after the window's scale about its centre.
    Vec2 pivot{-1000, -1000};
    const float nativeHeight = AspectKeeper::actualNativeSize.y;
    if (nativeHeight != 0) {
        const float k = static_cast<float>(Screen::height) / nativeHeight;
        const Vec2 c = winRe.center(), d = drawRect.center();
        // With window centre x 400, picture centre x 300, scale 0.5 and k 2, the pivot is (400 -
        // 100 * 0.5) * 2 = 700 pixels.
        pivot = {(c.x - (c.x - d.x) * scale.x) * k, (c.y - (c.y - d.y) * scale.y) * k};
    }
    GUI::RotateAroundPivot(angle, pivot);
    if (texture) GUI::DrawTexture(drawRect, texture);
    // Drops the rotation, so the front picture and the number stay upright.
    GUI::matrix = matrix;
    if (textureFront) GUI::DrawTexture(drawRect, textureFront);
    if (needProgressNumber) progressNumber.Draw(drawRect.x, drawRect.y);
}

} // namespace bd
