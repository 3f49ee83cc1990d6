#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace bd {

class Camera;
class GameObject;

// The world map's camera: the player drags the map with one finger or the mouse (with a fling after
// the release), zooms with two fingers or the pad's shoulder buttons about the pointer; the view stays
// inside the hard limit and glides back inside the soft one while idle. Positions and sizes are world
// units of the map scene.
class MapController final : public Component {
    BD_TYPE(MapController, Component)

public:
    // One frame's input.
    struct ControlInfo {
        int32_t pressedCount = 0;
        int32_t nowPressed = 0;
        int32_t nowUp = 0;
        Vec3 worldPos;
        Vec3 screenPos;
        bool isZooming = false;
        float deltaZoom = 0;
        float touchLastZoomDistance = 0;
    };

    // Sets up the bounds and the view from the camera; once, when the map screen starts.
    void Init();
    // One frame of input and motion.
    void UpdateController();
    // Dragging, flinging, zooming, or two pointers held.
    bool IsBusy() const;
    bool isZooming() const;
    bool isElasticDrag() const;
    bool isDragging() const { return isDragging_; }
    // Ends the drag, the zoom and the fling at once.
    void Stop();
    // The view's centre at depth 0; setting it goes through SetFocus.
    Vec3 focusPointer() const;
    void focusPointer(Vec3 position) { SetFocus(position); }
    // Stops, centres the view on the position (x, y), keeps it in the hard limit, places the camera.
    void SetFocus(Vec3 position);

    void ResetTargetToCamera();
    void HardLimitTargetRectPos();
    void ResetCameraToTarget();
    void SoftLimitTartegRectPos(float dt);
    void UpdateControlInfo();
    void ApplyZoomControl();
    void ApplyDragControl();
    void UpdateZoom(float dt);
    void UpdateDrag(float dt);
    // A pending press turned into a drag this frame.
    bool CheckDragStarted();

    Ref<Camera> targetCamera;
    // Screen units, times the display-density factor, a press moves before it drags.
    float minDistToDrag = 1;
    Rect maxLimitRect{-50, -50, 100, 100};
    Rect softLimitRect{-50, -50, 100, 100};
    // Smallest and largest orthographic size.
    Vec2 minMaxCameraSize{2, 10};
    // The orthographic size at start in the desktop build.
    float steamCameraSizeY = 5;
    // Detail objects shown only while the view height is at most twice their zoom value.
    Ref<GameObject> disableObject1, disableObject2, disableObject3;
    float disableZoom1 = 0, disableZoom2 = 0, disableZoom3 = 0;
    float softElasticSpeed = 1;
    float moveElasticSpeed = 1;
    float moveDropSpeed = 1;
    float moveDropMaxSpeed = 1;
    float zoomElasticSpeed = 1;
    float zoomSpeed = 1;
    float touchZoomFactor = 1;
    float zoomMoveSpeed = 1;

    // Run time.
    float aspect = 1;
    Vec2 minMaxCameraWidth;
    Rect targetRect;
    Vec3 dragFrom;
    Vec3 dragDelta;
    Vec3 targetPosDelta;
    float targetHeight = 0;
    bool isStartDragPressed = false;
    Vec3 startDragScreenPosition;
    ControlInfo controlInfo;
    Vec2 rStick;

private:
    Camera* Cam() const;
    bool isDragging_ = false;
};

} // namespace bd
