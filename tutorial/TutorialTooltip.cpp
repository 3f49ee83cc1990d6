/*
 * Places and draws a hint bubble. Start fits the text once, which fixes the box's size, and
 * UpdateWindowPosAndSize then turns the anchor into the rectangles for box, arrow and icon. OnGUI
 * draws those rectangles shifted by `offset`, the sway that Update advances, so swaying never
 * changes the stored places. Showing the object again or a subject moving under the box leads to a
 * new placement. In a level with usePlayZone the box also avoids the roads and its subjects.
 */
#include "tutorial/TutorialTooltip.h"

#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "level/BaseLevel.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "tutorial/TooltipPlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace bd {

namespace {

Vec2 PosToLang(const std::vector<ConsoleBtnIcon>& table) {
    const std::string lang = LocDB::curLangID();
    for (const ConsoleBtnIcon& entry : table)
        if (entry.Lang == lang) return entry.position;
    Log::Info(lang);
    Log::Error("Gamepad button positions do not match the language count");
    return {0, 0};
}

// Keeps the size as it is, including the negative widths and heights that mean a mirrored picture.
Rect Moved(Rect r, Vec2 by) {
    return Rect(r.x + by.x, r.y + by.y, r.width, r.height);
}

} // namespace

Vec3 TutorialTooltip::targetPos() const {
    return transform().position();
}

void TutorialTooltip::Awake() {
    // An icon set on the template is dropped here, so one appears only if it is assigned after
    // this step.
    ButtonTexture = nullptr;
    const GameManager* gm = GameManager::instance.get();
    if (gm && !gm->IsHD()) {
        label.style.fontSize = fontSizeMobile;
        label.rect.width = widthMobile + 50;
    }
}

void TutorialTooltip::Start() {
    FitText();
}

void TutorialTooltip::OnEnable() {
    // Each show places the bubble for where the chains are now.
    if (fitted_) UpdateWindowPosAndSize();
}

// The text and its style have to be ready before UpdateRectToText measures them, and the box is
// placed last because its size comes from the fitted height. The flag also lets OnEnable and
// Update place the box from now on.
void TutorialTooltip::FitText() {
    if (fitted_) return;
    fitted_ = true;
    label.Init();
    label.UpdateStyle();
    label.rect.height = 0;
    label.UpdateRectToText();
    label.rect.height += 20;
    UpdateWindowPosAndSize();
}

// With margins of 20 and 10 and a text of 600 by 100, the box is 680 wide and 170 high.
Rect TutorialTooltip::CalcWindowRect() const {
    return Rect(0, 0, 2 * label.rect.x + label.rect.width + 40, 2 * label.rect.y + label.rect.height + 50);
}

std::vector<Rect> TutorialTooltip::SubjectRects(Vec2 anchor) const {
    constexpr float kAnchorHalf = 6;
    std::vector<Rect> out{
        Rect(anchor.x - kAnchorHalf, anchor.y - kAnchorHalf, 2 * kAnchorHalf, 2 * kAnchorHalf)};
    for (const Ref<GameObject>& ref : keepClear) {
        const GameObject* go = ref.get();
        if (!go || !go->activeInHierarchy()) continue;
        for (const Renderer* r : go->GetComponentsInChildren<Renderer>()) {
            if (!r->enabled()) continue;
            const Rect b = r->bounds();
            if (b.width <= 0 || b.height <= 0) continue;
            // The conversion may turn an axis over, so the two corners are put in order again by
            // the minimum and the absolute difference.
            const Vec3 a = AspectKeeper::WorldToGameGUI(Vec3{b.x, b.y, 0});
            const Vec3 c = AspectKeeper::WorldToGameGUI(Vec3{b.x + b.width, b.y + b.height, 0});
            out.push_back(
                Rect(std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y)));
        }
    }
    return out;
}

void TutorialTooltip::UpdateWindowPosAndSize() {
    float left = 0, top = 0, width = AspectKeeper::actualNativeSize.x;
    float height = AspectKeeper::actualNativeSize.y;
    const BaseLevel* level = BaseLevel::instance.get();
    if (usePlayZone && level) {
        left = level->guiPlayZoneRect.x;
        top = level->guiPlayZoneRect.y;
        width = level->guiPlayZoneRect.width;
        height = level->guiPlayZoneRect.height;
    }

    Vec2 anchor;
    if (overrideGuiPos.Length() < 0.00001f) {
        const Vec3 gui = AspectKeeper::WorldToGameGUI(targetPos());
        anchor = {gui.x, gui.y};
    } else {
        anchor = overrideGuiPos;
        if (const Gui_WindowBase2* parent = parentGuiWindow.get())
            anchor = anchor + parent->windowRect.position();
    }

    const Rect size = CalcWindowRect();
    const float w = size.width, h = size.height;
    // GUI y grows downwards. For an anchor at (500, 400), an offset of (30, 20) and a 200 by 100
    // box, the place is (530, 280). In a zone ending at x 700 the box would reach 730, so it moves
    // by 260 to x 270, and its right edge is again 30 from the anchor.
    float x = anchor.x + fromTargetOffset.x;
    float y = anchor.y - fromTargetOffset.y - h;
    bool flipX = false, flipY = false;
    if (x + w > left + width) {
        x -= w + 2 * fromTargetOffset.x;
        flipX = true;
    }
    if (y < top) {
        y += h + 2 * fromTargetOffset.y;
        flipY = true;
    }
    bool withArrow = true;
    // A bubble in a level stands clear of the roads ahead of the chains and of what it points at:
    // on another side of its anchor, or else at the nearest clear place without its arrow.
    if (usePlayZone && level) {
        // The bubble's sway may carry it this far from its place.
        const float sx = std::fabs(moveAnimator.xRadius), sy = std::fabs(moveAnimator.yRadius);
        std::vector<Rect> roads = TooltipPlacement::RoadAhead();
        for (const Rect& r : SubjectRects(anchor))
            roads.push_back(r);
        // The obstacles grow instead of the box: with a sway of 10, one at x 100 and 50 wide
        // becomes x 90 and 70 wide, so a box clear of it stays clear while swaying.
        for (Rect& r : roads)
            r = Rect(r.x - sx, r.y - sy, r.width + 2 * sx, r.height + 2 * sy);
        if (!TooltipPlacement::IsClear(Rect(x, y, w, h), roads)) {
            // Tried in the order above right, above left, below right, below left; the first that
            // lies wholly in the zone and is clear wins, and its flips steer the arrow and icon.
            const float xs[2] = {anchor.x + fromTargetOffset.x, anchor.x - fromTargetOffset.x - w};
            const float ys[2] = {anchor.y - fromTargetOffset.y - h, anchor.y + fromTargetOffset.y};
            bool found = false;
            for (int iy = 0; iy < 2 && !found; ++iy)
                for (int ix = 0; ix < 2 && !found; ++ix) {
                    const Rect box(xs[ix], ys[iy], w, h);
                    if (box.x < left || box.x + w > left + width || box.y < top || box.y + h > top + height ||
                        !TooltipPlacement::IsClear(box, roads))
                        continue;
                    x = box.x;
                    y = box.y;
                    flipX = ix == 1;
                    flipY = iy == 1;
                    found = true;
                }
            if (!found) {
                // The nearest clear place in the play zone, else above it; the arrow would point
                // at nothing there.
                withArrow = false;
                const std::optional<Vec2> clear =
                    TooltipPlacement::NearestClear(Vec2{x, y}, w, h, Rect(left, top, width, height), roads);
                if (clear) {
                    x = clear->x;
                    y = clear->y;
                } else {
                    // The inner maximum keeps the clamp's bounds in order when the box is wider
                    // than the zone: left 100, width 500 and a 600 wide box give x 100.
                    x = std::clamp(anchor.x - w / 2, left, std::max(left, left + width - w));
                    y = std::max(0.0f, top - h);
                }
            }
        }
    }
    windowRect = Rect(x, y, w, h);

    // Emptied on every placement, since OnGUI takes a zero width as no arrow.
    arrowRect = Rect();
    if (arrowTexture && withArrow) {
        const float aw = static_cast<float>(arrowTexture->width());
        const float ah = static_cast<float>(arrowTexture->height());
        arrowRect = Rect(x + arrowToWindowOffset.x, y + h + arrowToWindowOffset.y, aw, ah);
        if (flipX) {
            arrowRect.x = x + w - arrowToWindowOffset.x - aw;
            arrowRect.width = -aw;
        }
        if (flipY) {
            arrowRect.y = y - arrowToWindowOffset.y;
            arrowRect.height = -ah;
        }
    }
    // The icon follows the flips too, but withArrow is not asked, so it stays when the arrow is
    // dropped.
    if (ButtonTexture) {
        const Rect& o = PS4ButtonToWindowOffset;
        PS4ButtonRect = Rect(x + o.x, y + h + o.y, o.width, o.height);
        if (flipX) {
            PS4ButtonRect.x = x + w - o.x - o.width;
            PS4ButtonRect.width = -o.width;
        }
        if (flipY) {
            PS4ButtonRect.y = y - o.y;
            PS4ButtonRect.height = -o.height;
        }
    }
}

Vec2 TutorialTooltip::UpdatePS4ButtonPosToLang() const {
    return PosToLang(PS4ButtonToLangOffset);
}

Vec2 TutorialTooltip::UpdateXboxOneButtonPosToLang() const {
    return PosToLang(XboxOneButtonToLangOffset);
}

void TutorialTooltip::Update() {
    if (moveAnimator.xRadius != 0 || moveAnimator.yRadius != 0)
        offset = moveAnimator.Update(useRealTimeDT ? Time::unscaledDeltaTime : GameManager::dt);
    if (debugRealUpdatePos && Platform::Build().debugBuild) UpdateWindowPosAndSize();
    // What the bubble points at may move under it (a launcher that follows its target).
    if (fitted_ && usePlayZone && !keepClear.empty()) {
        const Vec3 gui = AspectKeeper::WorldToGameGUI(targetPos());
        const Vec2 anchor = overrideGuiPos.Length() < 0.00001f ? Vec2{gui.x, gui.y} : overrideGuiPos;
        // Tests the subjects and not the roads, so chains rolling on do not make a shown bubble
        // jump.
        if (!TooltipPlacement::IsClear(windowRect, SubjectRects(anchor))) UpdateWindowPosAndSize();
    }
}

void TutorialTooltip::OnGUI() {
    GUI::depth = guiDepth;
    if (const GameManager* gm = GameManager::instance.get(); gm && gm->skin()) GUI::skin = gm->skin();
    GUI::matrix = AspectKeeper::guiMatrix;
    const GUIStyle* boxStyle = GUI::skin ? GUI::skin->FindStyle(windowStyle) : nullptr;
    // Inside the group the label's coordinates count from the box's corner; arrow and icon lie
    // outside the box and are drawn after the group ends.
    GUI::BeginGroup(Moved(windowRect, offset), {}, boxStyle ? *boxStyle : GUIStyle::none());
    label.Draw(25, labelTopOffset + 25);
    GUI::EndGroup();
    if (arrowTexture && arrowRect.width != 0) GUI::DrawTexture(Moved(arrowRect, offset), arrowTexture);
    if (ButtonTexture && (PS4ButtonRect.x != 0 || PS4ButtonRect.y != 0))
        GUI::DrawTexture(Moved(PS4ButtonRect, offset), ButtonTexture);
}

// Outlines a box 2 wide and 1 high in world units, centred on the anchor.
void TutorialTooltip::OnDrawGizmos() {
    const Vec3 p = targetPos();
    constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
    DebugDraw::Line({p.x - 1, p.y - 0.5f, p.z}, {p.x + 1, p.y - 0.5f, p.z}, kYellow);
    DebugDraw::Line({p.x + 1, p.y - 0.5f, p.z}, {p.x + 1, p.y + 0.5f, p.z}, kYellow);
    DebugDraw::Line({p.x + 1, p.y + 0.5f, p.z}, {p.x - 1, p.y + 0.5f, p.z}, kYellow);
    DebugDraw::Line({p.x - 1, p.y + 0.5f, p.z}, {p.x - 1, p.y - 0.5f, p.z}, kYellow);
}

} // namespace bd
