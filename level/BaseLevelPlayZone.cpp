/*
 * Lays out the 4:3 play zone of a level, derives the side strips from it, and draws the shutters
 * and the header over the game view. OnCalcPlayZone fills playZoneRect in world units and
 * OnCalcHideZones converts it to GUI units, so the zone has to be calculated first. SetShtorki
 * takes its targets from the strip widths and moves curLeftShtorka and curRightShtorka, which
 * OnGUI then draws. SetGuiVisible keeps hide_gui, which switches the header off, and also moves
 * the money panel out of view.
 */
#include "level/BaseLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/VideoModeSupport.h"
#include "level/LogicEvents.h"
#include "map/hud/MoneyPanel.h"
#include "screens/gui/AspectKeeper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace bd {

namespace {

// Moves `go` left until its sprites are off the main camera's view.
void MoveOffScreenLeft(GameObject* go) {
    const Camera* camera = Camera::main();
    if (!go || !camera) return;
    const float left = camera->transform().position().x - camera->orthographicSize * camera->aspect();
    // Without sprites this stays at minus infinity, the comparison below fails and the object is
    // not moved.
    float right = -std::numeric_limits<float>::infinity();
    for (const Sprite* s : go->GetComponentsInChildren<Sprite>(true))
        right = std::max(right, s->bounds().xMax());
    // With the view's edge at -8 and sprites reaching to -6 the shift is -2.1, which leaves them
    // 0.1 units outside.
    if (right > left) go->transform().Translate(Vec3{left - right - 0.1f, 0, 0});
}

} // namespace

const std::vector<int>& BaseLevel::WideLeftStripScenes() {
    static const std::vector<int> scenes{10, 24, 54, 61, 69, 91, 99};
    return scenes;
}

Rect BaseLevel::GetDefault43() const {
    const float k = AspectKeeper::nativeToWorld.y;
    const float h = AspectKeeper::actualNativeSize.y * k;
    const float zoneHeight = disableTopGuiLine ? h : h - realProgressRect.height * k;
    const float w = h * 4.0f / 3.0f;
    return Rect(-w / 2, -h / 2, w, zoneHeight);
}

void BaseLevel::OnCalcPlayZone() {
    playZoneRect = GetDefault43();
}

void BaseLevel::OnCalcHideZones() {
    const Rect& zone = playZoneRect;
    // Two opposite corners are converted; min and fabs below keep the size positive even if the
    // GUI's y axis runs the other way.
    const Vec3 left = AspectKeeper::WorldToGameGUI(Vec3{zone.x, zone.y + zone.height, 0});
    const Vec3 right = AspectKeeper::WorldToGameGUI(Vec3{zone.x + zone.width, zone.y, 0});
    guiPlayZoneRect = Rect(std::min(left.x, right.x), std::min(left.y, right.y), std::fabs(right.x - left.x),
                           std::fabs(right.y - left.y));
    hideZoneGuiRight = AspectKeeper::actualNativeSize.x - right.x;
    const std::vector<int>& wide = WideLeftStripScenes();
    const bool wideLeft =
        std::find(wide.begin(), wide.end(), SceneManager::GetActiveSceneIndex()) != wide.end();
    // The listed scenes replace just the left shutter's width; guiPlayZoneRect keeps the
    // calculated zone.
    hideZoneGuiLeft = wideLeft ? kHideZoneGuiLeftWide : left.x;
}

void BaseLevel::SetShtorki(bool flag, bool skipAnimation) {
    // Running tweens are killed before either branch, or they would go on overwriting the values
    // set here.
    Tweens::Kill(&curLeftShtorka);
    Tweens::Kill(&curRightShtorka);
    const float left = flag ? hideZoneGuiLeft : 0;
    const float right = flag ? hideZoneGuiRight : 0;
    if (skipAnimation) {
        curLeftShtorka = left;
        curRightShtorka = right;
        return;
    }
    if (left == curLeftShtorka && right == curRightShtorka) return;
    // Real time: the shutters also move while the game's time scale is 0.
    Tweens::FieldTo(TweenTarget(&curLeftShtorka, this), &curLeftShtorka, left, shtokriSpeed)->SetRealTime();
    Tweens::FieldTo(TweenTarget(&curRightShtorka, this), &curRightShtorka, right, shtokriSpeed)
        ->SetRealTime();
}

void BaseLevel::SetGuiVisible(bool flag) {
    // A repeated call must stop here, or a hidden panel would be shifted another five units and
    // the event raised again.
    if (hide_gui == !flag) return;
    hide_gui = !flag;
    LogicEvents::OnLevelGuiVisibility.Raise(flag);
    MoneyPanel* panel = moneyPanel.get();
    if (!panel) return;
    if (flag) {
        panel->ResetTween();
    } else {
        panel->StopTween();
        panel->transform().Translate(Vec3{-5, 0, 0});
        // On a screen wider than 4:3 five units may not take it off the screen.
        MoveOffScreenLeft(panel->gameObject());
    }
}

void BaseLevel::OnGUI() {
    // Both drawing methods work in GUI units and need this matrix first. The header comes second,
    // so it lies over the shutters.
    GUI::matrix = AspectKeeper::guiMatrix;
    DrawShtorki();
    DrawHeader();
}

void BaseLevel::DrawShtorki() const {
    if (curLeftShtorka == 0 && curRightShtorka == 0) return;
    // The game manager's video modes hold the shutter picture.
    const GameManager* gm = GameManager::instance.get();
    const VideoModeSupport* video =
        gm && gm->videoMode ? gm->videoMode.get() : World::FindObjectOfType<VideoModeSupport>(true);
    const TexturePtr shared = video ? video->shtorkaTexture : TexturePtr{};
    if (leftShtorkaTexture) {
        // Widths are rounded up, 12.3 to 13, so no fraction of a unit stays open beside the zone.
        // The own left picture needs two calls, each with the other side at 0.
        VideoModeSupport::DrawShtorki(std::ceil(curLeftShtorka), 0, leftShtorkaTexture);
        VideoModeSupport::DrawShtorki(0, std::ceil(curRightShtorka), shared);
        return;
    }
    VideoModeSupport::DrawShtorki(std::ceil(curLeftShtorka), std::ceil(curRightShtorka), shared);
}

void BaseLevel::DrawHeader() const {
    if (hide_gui || disableTopGuiLine) return;
    // The game skin of the game manager, else the GUI's own.
    const GameManager* gm = GameManager::instance.get();
    const std::shared_ptr<GUISkin> skin = gm && gm->skin() ? gm->skin() : GUI::skin;
    if (!skin) return;
    const GUIStyle* back = skin->FindStyle("LevelHeaderFone");
    const GUIStyle* fill = skin->FindStyle("LevelHeaderProgressFill");
    if (back) GUI::Box(realProgressRect, GUIContent{}, *back);
    if (!fill) return;
    // The fill's position is relative to realProgressRect. A fill 200 wide at show_progress 0.25
    // gets a clip 50 wide.
    const Rect& f = levelProgressFillRect;
    // The fill is revealed from the left: the clip grows, the label inside keeps its full size.
    GUI::BeginGroup(
        Rect(realProgressRect.x + f.x, realProgressRect.y + f.y, f.width * show_progress, f.height));
    GUI::Label(Rect(0, 0, f.width, f.height), GUIContent{}, *fill);
    GUI::EndGroup();
}

} // namespace bd
