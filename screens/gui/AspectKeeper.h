#pragma once

#include "engine/core/Math.h"
#include "foundation/ANCHOR.h"

namespace bd {

class Camera;

// Keeps the scale between native GUI units (a virtual screen 768 units high whose width follows the
// screen's aspect) and screen pixels, and converts between GUI, screen and world positions.
class AspectKeeper final {
public:
    AspectKeeper() = delete;

    // Native size of the GUI layout.
    static constexpr float kNativeWidth = 1024;
    static constexpr float kNativeHeight = 768;
    // Orthographic size the layout was made for.
    static constexpr float kReferenceCameraSize = 5;

    // The GUI matrix every drawing pass sets: a scale by guiScale.
    static Mat4 guiMatrix;
    // Pixels per native unit: (screen height / native height, the same, 1).
    static Vec3 guiScale;
    // (native width, native height); zero until the first AdjustCameraAspect.
    static Vec2 nativeSize;
    // The visible screen in native units: (screen aspect × native height, native height).
    static Vec2 actualNativeSize;
    // World units per native unit, per axis.
    static Vec2 nativeToWorld;
    // The centred 4:3 column of the screen in native units.
    static Rect nativeCeneterRect4_3;

    // Recomputes the scale, the 4:3 column and the actual native size from the screen's size; nothing
    // while the screen is empty.
    static void AdjustCameraAspect();
    // `rect` offset to the anchor point of a rect-sized box on the visible screen (0, 0, actualNativeSize).
    static Rect CalcActualAnchorRect(ANCHOR anchor, Rect rect);
    // World position of a GUI point through a camera (with a GUI matrix, else guiMatrix); the origin
    // without a camera.
    static Vec3 GameGUIToWorld(const Camera* camera, Vec3 point);
    static Vec3 GameGUIToWorld(const Mat4& matrix, const Camera* camera, Vec3 point);
    // GUI point of a world position through a camera, or through the main camera; the origin without one.
    static Vec3 WorldToGameGUI(const Camera* camera, Vec3 position);
    static Vec3 WorldToGameGUI(Vec3 point);
};

} // namespace bd
