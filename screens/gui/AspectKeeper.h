#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/ANCHOR.h"
#include "screens/gui/GuiEvent.h"

namespace bd {

class Camera;

// Keeps the scale between native GUI units (a virtual screen 768 units high whose width follows the
// screen's aspect) and screen pixels, and converts between GUI, screen and world positions. One keeper
// lives on the game manager's object; the class-wide values work without it (at 1024 × 768).
class AspectKeeper final : public Component {
    BD_TYPE(AspectKeeper, Component)

public:
    // Native size of the GUI layout while no keeper exists.
    static constexpr float kNativeWidth = 1024;
    static constexpr float kNativeHeight = 768;
    // Orthographic size the layout was made for.
    static constexpr float kReferenceCameraSize = 5;

    // --- Set on the template
    // In a window, go back to the native resolution after leaving full screen.
    bool keepAspect = false;
    int nativeWidth = 1024;
    int nativeHeight = 768;
    // Never change the resolution.
    bool disableLateAdjustResolution = false;
    // Half the visible height in world units the layout was made for.
    float referenceCameraSize = kReferenceCameraSize;
    // What the previous late frame step saw.
    bool last_fullscreen = false;
    int last_screen_width = 0;
    int last_screen_height = 0;
    bool last_keep_aspect = false;

    // --- Class-wide values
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
    // The centred 4:3 column of the screen in native units, and in pixels.
    static Rect nativeCeneterRect4_3;
    static Rect screenCeneteredRect4_3;
    // Raised whenever the scale is recomputed.
    static GuiEvent OnGUIMatrixChanged;
    // The keeper of the run; cleared when it is destroyed.
    static Ref<AspectKeeper> instance;

    // (0, 0, actualNativeSize).
    static Rect actualNativeRect() { return {0, 0, actualNativeSize.x, actualNativeSize.y}; }

    // Recomputes the scale, the 4:3 column and the actual native size from the screen's size, with the
    // keeper's native size (1024 × 768 without one), and raises OnGUIMatrixChanged; nothing while the
    // screen is empty.
    static void AdjustCameraAspect();
    // A screen pixel (origin bottom-left) in native GUI units (origin top-left).
    static Vec3 ScreenToGameGUI(Vec3 screen);
    // `rect` offset to the anchor point of a rect-sized box on the visible screen (0, 0, actualNativeSize).
    static Rect CalcActualAnchorRect(ANCHOR anchor, Rect rect);
    // World position of a GUI point through a camera (with a GUI matrix, else guiMatrix); the origin
    // without a camera.
    static Vec3 GameGUIToWorld(const Camera* camera, Vec3 point);
    static Vec3 GameGUIToWorld(const Mat4& matrix, const Camera* camera, Vec3 point);
    // GUI point of a world position through a camera, or through the main camera; the origin without one.
    static Vec3 WorldToGameGUI(const Camera* camera, Vec3 position);
    static Vec3 WorldToGameGUI(Vec3 point);
    // guiMatrix moved to the GUI point of a world position, to draw GUI content at a scene point.
    static Mat4 WorldToGUIMatrix(Vec3 worldPosition);
    // The centred column of the given aspect over the whole screen height: in pixels, in native units.
    static Rect CalcCenterAspectRectScreen(float aspect);
    static Rect CalcCenterAspectRectGUI(float aspect);
    // The GUI matrix of a window scaled by `scale` about its anchor point (native units), then guiMatrix.
    static Mat4 GetScaledGUIMatrix(Rect windowRect, Vec3 scale, ANCHOR scaleAnchor);

    // A second keeper fails with "AspectKeeper allready exist".
    void Awake() override;
    // Watches the screen size, full screen and keepAspect.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    int sceneListener_ = 0;
};

} // namespace bd
