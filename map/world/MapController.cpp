/*
 * Keeps a world-space view rectangle, targetRect, and makes the camera match it once a frame.
 * UpdateControlInfo gathers input into controlInfo, the Apply steps turn it into a wanted height
 * and a drag delta, the Update steps move the rectangle, the limits correct it, and
 * ResetCameraToTarget places the camera. Init must run first, since it sets the aspect, the zoom
 * bounds and the starting rectangle that the frame steps rely on.
 */
#include "map/world/MapController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "foundation/Utils.h"
#include "foundation/VideoModeSupport.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bd {

namespace {

// Compares the squared length, so a vector shorter than about 0.00001 counts as zero. This is what
// lets a fading fling come to an end.
bool IsZero(Vec3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f;
}

float Distance2D(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Shoulder-button zoom per frame.
constexpr float kPadZoomStep = 0.035f;

} // namespace

Camera* MapController::Cam() const {
    return targetCamera.get();
}

void MapController::Init() {
    Camera* cam = Cam();
    if (!cam) {
        Log::Error("MapController has no camera", this);
        return;
    }
    aspect = cam->aspect();
    // The largest view must fit the hard limit: a limit 100 high caps the orthographic size at 50,
    // as the size is half the height. The width is checked next and may lower it further: at
    // aspect 2, size 50 is 200 wide, so a limit 100 wide brings it down to 25.
    if (2 * minMaxCameraSize.y > maxLimitRect.height) minMaxCameraSize.y = maxLimitRect.height / 2;
    if (const GameManager* gm = GameManager::instance.get(); gm && gm->steam())
        cam->orthographicSize = steamCameraSizeY;
    minMaxCameraWidth = Vec2{2 * aspect * minMaxCameraSize.x, 2 * aspect * minMaxCameraSize.y};
    if (maxLimitRect.width < minMaxCameraWidth.y) {
        minMaxCameraWidth.y = maxLimitRect.width;
        minMaxCameraSize.y = minMaxCameraWidth.y / (2 * aspect);
    }
    // Reads the camera only after its size is settled above, then clamps the rectangle and writes
    // it back, so rectangle and camera agree from the first frame.
    ResetTargetToCamera();
    HardLimitTargetRectPos();
    ResetCameraToTarget();
}

// The order matters. Input is measured through the camera as the last frame left it, the hard
// limit runs after both motions so that neither can leave the view outside, and the camera is
// placed last.
void MapController::UpdateController() {
    if (!Cam()) return;
    const float dt = Time::deltaTime;
    UpdateControlInfo();
    ApplyZoomControl();
    ApplyDragControl();
    UpdateZoom(dt);
    UpdateDrag(dt);
    HardLimitTargetRectPos();
    if (!isDragging_) SoftLimitTartegRectPos(dt);
    ResetCameraToTarget();
}

// The exact comparison of heights works because UpdateZoom finally sets targetHeight to the very
// value it stored in the rectangle.
bool MapController::isZooming() const {
    return targetHeight != targetRect.height || controlInfo.pressedCount == 2;
}

bool MapController::isElasticDrag() const {
    return !IsZero(targetPosDelta);
}

bool MapController::IsBusy() const {
    return isDragging_ || isElasticDrag() || isZooming();
}

// Taking the present height as the wanted one freezes a zoom halfway instead of jumping to its
// end.
void MapController::Stop() {
    isDragging_ = false;
    targetHeight = targetRect.height;
    targetPosDelta = Vec3{};
}

Vec3 MapController::focusPointer() const {
    const Vec2 c = targetRect.center();
    return Vec3{c.x, c.y, 0};
}

void MapController::SetFocus(Vec3 position) {
    Stop();
    targetRect.x = position.x - targetRect.width / 2;
    targetRect.y = position.y - targetRect.height / 2;
    HardLimitTargetRectPos();
    ResetCameraToTarget();
}

void MapController::ResetTargetToCamera() {
    const Camera* cam = Cam();
    if (!cam) return;
    const float w = ExtensionMethods::OrhtoWidth(*cam), h = ExtensionMethods::OrhtoHeight(*cam);
    const Vec3 p = cam->transform().position();
    targetRect = Rect(p.x - w / 2, p.y - h / 2, w, h);
    targetHeight = h;
}

// Pushes the view back by the amount it sticks out and clears the fling on that axis only, so it
// can still slide along the border. With a right limit of 50, a view 20 wide at x 35 ends at 55
// and is moved to x 30.
void MapController::HardLimitTargetRectPos() {
    Rect& r = targetRect;
    const Rect& l = maxLimitRect;
    if (r.x < l.x) {
        r.x = l.x;
        targetPosDelta.x = 0;
    }
    if (r.y < l.y) {
        r.y = l.y;
        targetPosDelta.y = 0;
    }
    if (r.xMax() > l.xMax()) {
        r.x -= r.xMax() - l.xMax();
        targetPosDelta.x = 0;
    }
    if (r.yMax() > l.yMax()) {
        r.y -= r.yMax() - l.yMax();
        targetPosDelta.y = 0;
    }
}

void MapController::ResetCameraToTarget() {
    Camera* cam = Cam();
    if (!cam) return;
    const Vec2 c = targetRect.center();
    const float z = cam->transform().position().z;
    cam->transform().SetPosition(Vec3{c.x, c.y, z});
    // Only the height is passed on; the rectangle's width has to follow it through the aspect, as
    // UpdateZoom does.
    cam->orthographicSize = targetRect.height / 2;
}

// Does nothing during a drag, fling or zoom, so the pull towards the soft limit doesn't work
// against the player's own motion.
void MapController::SoftLimitTartegRectPos(float dt) {
    if (IsBusy()) return;
    const float step = softElasticSpeed * dt;
    Rect& r = targetRect;
    const Rect& s = softLimitRect;
    if (r.x < s.x)
        Utils::SmoothTimeChange(r.x, s.x, step);
    else if (r.xMax() > s.xMax())
        Utils::SmoothTimeChange(r.x, s.xMax() - r.width, step);
    if (r.y < s.y)
        Utils::SmoothTimeChange(r.y, s.y, step);
    else if (r.yMax() > s.yMax())
        Utils::SmoothTimeChange(r.y, s.yMax() - r.height, step);
}

void MapController::UpdateControlInfo() {
    const Camera* cam = Cam();
    ControlInfo& info = controlInfo;
    info.pressedCount = 0;
    info.nowPressed = 0;
    info.nowUp = 0;
    info.isZooming = false;
    info.deltaZoom = 0;
    const int touches = Input::touchCount();
    if (touches == 0) {
        info.pressedCount = Input::GetMouseButton(0) ? 1 : 0;
        info.nowPressed = Input::GetMouseButtonDown(0) ? 1 : 0;
        info.nowUp = Input::GetMouseButtonUp(0) ? 1 : 0;
        info.screenPos = Input::mousePosition();
        // Zero stands for no earlier distance, so the next pinch starts without a jump.
        info.touchLastZoomDistance = 0;
        // The left shoulder button wins when both are held.
        if (InputManager::IsL1()) {
            info.deltaZoom = -kPadZoomStep * zoomSpeed;
            info.isZooming = true;
        } else if (InputManager::IsR1()) {
            info.deltaZoom = kPadZoomStep * zoomSpeed;
            info.isZooming = true;
        }
    } else {
        for (int i = 0; i < std::min(touches, 2); ++i) {
            const Touch t = Input::GetTouch(i);
            switch (t.phase) {
            case TouchPhase::Began:
                ++info.nowPressed;
                ++info.pressedCount;
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                ++info.pressedCount;
                break;
            // A lifted finger is still among the touches in this frame but is not counted as
            // pressed, so a lone finger's release gives pressedCount 0 and ends the drag.
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                ++info.nowUp;
                break;
            }
        }
        if (touches >= 2) {
            const Vec2 a = Input::GetTouch(0).position, b = Input::GetTouch(1).position;
            info.screenPos = Vec3{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
            info.isZooming = true;
            const float d = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
            // Fingers moving apart give a positive delta, which lowers the wanted height and so
            // zooms in. Going from 200 to 230 apart gives 30 times touchZoomFactor.
            info.deltaZoom =
                info.touchLastZoomDistance != 0 ? (d - info.touchLastZoomDistance) * touchZoomFactor : 0;
            info.touchLastZoomDistance = d;
        } else {
            const Vec2 p = Input::GetTouch(0).position;
            info.screenPos = Vec3{p.x, p.y, 0};
            info.touchLastZoomDistance = 0;
        }
    }
    info.worldPos = cam ? cam->ScreenToWorldPoint(info.screenPos) : Vec3{};
    info.worldPos.z = 0;
}

void MapController::ApplyZoomControl() {
    if (!controlInfo.isZooming) return;
    // Heights are twice the orthographic size: bounds of 2 and 10 keep the wanted height between 4
    // and 20. Only the goal changes here; UpdateZoom moves the view towards it.
    targetHeight =
        std::clamp(targetHeight - controlInfo.deltaZoom, 2 * minMaxCameraSize.x, 2 * minMaxCameraSize.y);
    const std::pair<GameObject*, float> details[] = {{disableObject3.get(), disableZoom3},
                                                     {disableObject2.get(), disableZoom2},
                                                     {disableObject1.get(), disableZoom1}};
    for (const auto& [object, zoom] : details)
        if (object) object->SetActive(targetHeight <= 2 * zoom);
}

void MapController::ApplyDragControl() {
    if (isDragging_) {
        // A second finger ends the drag just as a release does. The last measured delta becomes
        // the fling, negated because the view moves against the pointer.
        if (controlInfo.pressedCount != 1) {
            isDragging_ = false;
            targetPosDelta = -dragDelta * moveDropSpeed;
            const float length = targetPosDelta.Length();
            if (length <= 1e-5f)
                targetPosDelta = Vec3{};
            else if (length > moveDropMaxSpeed)
                targetPosDelta = targetPosDelta * (moveDropMaxSpeed / length);
            return;
        }
    } else if (CheckDragStarted()) {
        isDragging_ = true;
        dragFrom = controlInfo.worldPos;
        // The camera may have moved since the last measure (a focus glide): the drag starts still.
        dragDelta = Vec3{};
        return;
    }
    // This delta is in world units since the last frame, and UpdateDrag applies it later in the
    // same frame.
    dragDelta = controlInfo.worldPos - dragFrom;
    dragFrom = controlInfo.worldPos;
}

void MapController::UpdateDrag(float dt) {
    rStick = Vec2{};
    if (isDragging_) {
        targetRect.x -= dragDelta.x;
        targetRect.y -= dragDelta.y;
        // Moving the view also shifts the world point under a still pointer. If the pointer goes
        // from 10 to 12, the view moves by -2 and the same screen spot reads 10 again, so dragFrom
        // must go back to 10 or the next frame would see a false move.
        dragFrom -= dragDelta;
        return;
    }
    if (!isElasticDrag()) return;
    const float step = moveElasticSpeed * dt;
    Utils::SmoothTimeChange(targetPosDelta.x, 0, step);
    Utils::SmoothTimeChange(targetPosDelta.y, 0, step);
    Utils::SmoothTimeChange(targetPosDelta.z, 0, step);
    targetRect.x += targetPosDelta.x;
    targetRect.y += targetPosDelta.y;
}

void MapController::UpdateZoom(float dt) {
    const float h = targetRect.height;
    if (targetHeight == h) return;
    // The step is proportional to the distance left, so the zoom slows down as it nears the wanted
    // height.
    const float e = std::fabs(h - targetHeight);
    float h2 = h;
    Utils::SmoothTimeChange(h2, targetHeight, e * zoomElasticSpeed * dt);
    const Rect old = targetRect;
    Rect r = old;
    r.height = h2;
    r.width = old.width + (h2 - h) * aspect;
    const Vec3 at = controlInfo.worldPos;
    // Keeps the pointer at the same fraction of the view. With x 0, width 20 and the pointer at 5,
    // it sits at a quarter; at width 16 the new x is 5 - 4 = 1, again a quarter.
    if (old.width > 0) r.x = at.x - (at.x - old.x) / old.width * r.width;
    if (old.height > 0) r.y = at.y - (at.y - old.y) / old.height * r.height;
    targetRect = r;
    // Close to the goal, the goal is moved to the reached height, which makes the two equal and
    // ends the zoom.
    if (e < 0.01f) targetHeight = h2;
}

// Works over several frames: a press is only remembered in the frame it begins, and turns into a
// drag once it has moved farther than the threshold. Until then it can still be a plain tap, and a
// change in the number of pressed pointers drops it.
bool MapController::CheckDragStarted() {
    const ControlInfo& info = controlInfo;
    if (isStartDragPressed) {
        if (info.pressedCount == 1) {
            if (Distance2D(startDragScreenPosition, info.screenPos) >
                minDistToDrag * VideoModeSupport::dpiFactor) {
                isStartDragPressed = false;
                return true;
            }
        } else {
            isStartDragPressed = false;
        }
        return false;
    }
    if (info.nowPressed == 1) {
        isStartDragPressed = true;
        startDragScreenPosition = info.screenPos;
    }
    return false;
}

} // namespace bd
