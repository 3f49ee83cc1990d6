#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace bd {

enum class CameraClear { SolidColor, Nothing };

// An orthographic camera looking along its object's forward axis (+z unrotated).
// Screen points are pixels with the origin at the bottom-left, y up, z = depth from the camera.
// Viewport points run 0..1 across the camera's viewport rectangle.
class Camera final : public Component {
    BD_TYPE(Camera, Component)
public:
    Camera();
    ~Camera() override;

    // Half the visible height in world units.
    float orthographicSize = 5;
    // Viewport on the screen, normalised (0, 0, 1, 1 is the whole screen; origin bottom-left).
    Rect rect{0, 0, 1, 1};
    // Cameras draw in increasing depth order.
    float depth = 0;
    // Layers of game objects this camera draws (bit n = layer n).
    uint32_t cullingMask = 0xffffffffu;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    float nearClipPlane = -1000;
    float farClipPlane = 1000;
    // Drawn over the immediate-mode GUI instead of under it.
    bool drawAfterGUI = false;

    // Takes the other camera's settings (size, viewport, depth, layers, clearing, clip planes, aspect)
    // and its object's placement.
    void CopyFrom(const Camera& other);

    // Width / height of the view; follows the viewport unless set.
    float aspect() const;
    void SetAspect(float a);
    void ResetAspect();

    // The viewport in screen pixels (origin bottom-left).
    Rect pixelRect() const;
    // Renders into a picture of this size instead of the screen (0, 0: the screen again).
    void SetTargetSize(int w, int h);
    int pixelWidth() const;
    int pixelHeight() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // The point in camera space (x right, y up, z forward from the camera), in world units.
    Vec3 WorldToCameraPoint(Vec3 world) const;

    // The world rectangle the camera sees at its depth (x, y minimum corner), for an unrotated camera.
    Rect WorldViewRect() const;

    // Draws this camera once more over the GUI in the present frame (after everything else).
    void Render();
    bool renderRequested() const { return renderRequested_; }
    void ClearRenderRequest() { renderRequested_ = false; }

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, in depth order (creation order among equal depths).
    static std::vector<Camera*> allCameras();
    // Every live camera component, enabled or not, in creation order.
    static const std::vector<Camera*>& Registry();

private:
    float aspect_ = 0; // 0: follow the viewport
    int targetWidth_ = 0, targetHeight_ = 0;
    bool renderRequested_ = false;
};

} // namespace bd
