#include "screens/gui/AspectKeeper.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/ExtensionMethods.h"

namespace bd {

Mat4 AspectKeeper::guiMatrix = Mat4::Identity();
Vec3 AspectKeeper::guiScale{1, 1, 1};
Vec2 AspectKeeper::nativeSize{0, 0};
Vec2 AspectKeeper::actualNativeSize{0, 0};
Vec2 AspectKeeper::nativeToWorld{0, 0};
Rect AspectKeeper::nativeCeneterRect4_3{};

void AspectKeeper::AdjustCameraAspect() {
    const float screenWidth = static_cast<float>(Screen::width);
    const float screenHeight = static_cast<float>(Screen::height);
    if (screenWidth <= 0 || screenHeight <= 0) return;
    nativeSize = {kNativeWidth, kNativeHeight};
    nativeToWorld = {2 * kReferenceCameraSize * (kNativeWidth / kNativeHeight) / kNativeWidth,
                     2 * kReferenceCameraSize / kNativeHeight};
    const float scale = screenHeight / nativeSize.y;
    guiScale = {scale, scale, 1};
    guiMatrix = Mat4::Scale(guiScale);
    // The 4:3 column in pixels, then divided by the scale.
    const float aspect = 4.0f / 3.0f;
    const Rect screenRect((screenWidth - screenHeight * aspect) * 0.5f, 0, screenHeight * aspect,
                          screenHeight);
    nativeCeneterRect4_3 = Rect(screenRect.x / guiScale.x, screenRect.y / guiScale.y,
                                screenRect.width / guiScale.x, screenRect.height / guiScale.y);
    actualNativeSize = {screenWidth / screenHeight * nativeSize.y, nativeSize.y};
}

Rect AspectKeeper::CalcActualAnchorRect(ANCHOR anchor, Rect rect) {
    return ExtensionMethods::CalcGUIAnchorRect(Rect(0, 0, actualNativeSize.x, actualNativeSize.y), anchor,
                                               rect);
}

Vec3 AspectKeeper::GameGUIToWorld(const Camera* camera, Vec3 point) {
    return GameGUIToWorld(guiMatrix, camera, point);
}

// GUI y grows downwards, screen y upwards.
Vec3 AspectKeeper::GameGUIToWorld(const Mat4& matrix, const Camera* camera, Vec3 point) {
    if (!camera) return {};
    const Vec3 p = matrix.MultiplyPoint({point.x, point.y, 0});
    return camera->ScreenToWorldPoint({p.x, static_cast<float>(Screen::height) - p.y, p.z});
}

Vec3 AspectKeeper::WorldToGameGUI(const Camera* camera, Vec3 position) {
    if (!camera) return {};
    const Vec3 s = camera->WorldToScreenPoint(position);
    return {s.x / guiScale.x, (static_cast<float>(Screen::height) - s.y) / guiScale.y, s.z};
}

Vec3 AspectKeeper::WorldToGameGUI(Vec3 point) {
    return WorldToGameGUI(Camera::main(), point);
}

} // namespace bd
