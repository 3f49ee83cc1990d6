/*
 * Derives one set of class-wide scale values from the screen size and converts positions with
 * them. A scene load, or a size or keepAspect change seen by LateUpdate, leads to
 * AdjustCameraAspect, which rewrites the whole set and then raises the event. The conversions read
 * the stored scale, so until the first adjustment they work with a scale of 1 and an empty visible
 * rect.
 */
#include "screens/gui/AspectKeeper.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "foundation/ExtensionMethods.h"

#include <stdexcept>

namespace bd {

Mat4 AspectKeeper::guiMatrix = Mat4::Identity();
Vec3 AspectKeeper::guiScale{1, 1, 1};
Vec2 AspectKeeper::nativeSize{0, 0};
Vec2 AspectKeeper::actualNativeSize{0, 0};
Vec2 AspectKeeper::nativeToWorld{0, 0};
Rect AspectKeeper::nativeCeneterRect4_3{};
Rect AspectKeeper::screenCeneteredRect4_3{};
GuiEvent AspectKeeper::OnGUIMatrixChanged;
Ref<AspectKeeper> AspectKeeper::instance;

namespace {

Vec2 ToWorld(float width, float height, float cameraSize) {
    // Width cancels out, so both axes get the same factor: 1024 × 768 at camera size 5 gives 10 /
    // 768, about 0.013.
    return {2 * cameraSize * (width / height) / width, 2 * cameraSize / height};
}

} // namespace

void AspectKeeper::Awake() {
    nativeSize = {static_cast<float>(nativeWidth), static_cast<float>(nativeHeight)};
    nativeToWorld = ToWorld(nativeSize.x, nativeSize.y, referenceCameraSize);
    // Thrown before registration, so the first keeper stays in `instance` and no second listener
    // is added.
    if (instance) throw std::runtime_error("AspectKeeper allready exist");
    instance = Ref<AspectKeeper>(this);
    sceneListener_ =
        SceneManager::AddSceneLoadedListener([](int, const std::string&) { AdjustCameraAspect(); });
}

void AspectKeeper::OnDestroy() {
    if (sceneListener_) SceneManager::RemoveSceneLoadedListener(sceneListener_);
    sceneListener_ = 0;
    // A keeper that failed in Awake must not clear the registered one.
    if (instance.get() == this) instance = Ref<AspectKeeper>();
}

void AspectKeeper::LateUpdate() {
    if (Screen::fullScreen == last_fullscreen) {
        // The remembered size starts at 0 × 0, so the first comparison with a real screen counts
        // as a change and computes the scale.
        if (Screen::width == last_screen_width && Screen::height == last_screen_height &&
            keepAspect == last_keep_aspect)
            return;
        last_screen_width = Screen::width;
        last_screen_height = Screen::height;
        last_keep_aspect = keepAspect;
        AdjustCameraAspect();
        return;
    }
    // The new size shows in a later frame; the scale follows it then.
    last_fullscreen = Screen::fullScreen;
    if (keepAspect && !Screen::fullScreen && !disableLateAdjustResolution)
        Screen::SetResolution(nativeWidth, nativeHeight, false);
}

void AspectKeeper::AdjustCameraAspect() {
    const float screenWidth = static_cast<float>(Screen::width);
    const float screenHeight = static_cast<float>(Screen::height);
    if (screenWidth <= 0 || screenHeight <= 0) return;
    const AspectKeeper* keeper = instance.get();
    const float width = keeper ? static_cast<float>(keeper->nativeWidth) : kNativeWidth;
    const float height = keeper ? static_cast<float>(keeper->nativeHeight) : kNativeHeight;
    nativeSize = {width, height};
    nativeToWorld = ToWorld(width, height, keeper ? keeper->referenceCameraSize : kReferenceCameraSize);
    // Height alone sets the scale: on 1920 × 1080 with native height 768 it is 1.40625, and the
    // visible native width becomes about 1365.
    const float scale = screenHeight / height;
    guiScale = {scale, scale, 1};
    guiMatrix = Mat4::Scale(guiScale);
    const float aspect = 4.0f / 3.0f;
    // Needs the guiScale set above. On 1920 × 1080 the column is 1440 pixels wide at x = 240, or
    // 1024 native units at about 170.7.
    nativeCeneterRect4_3 = CalcCenterAspectRectGUI(aspect);
    screenCeneteredRect4_3 = CalcCenterAspectRectScreen(aspect);
    actualNativeSize = {screenWidth / screenHeight * nativeSize.y, nativeSize.y};
    // Raised last, so listeners read values that belong together.
    OnGUIMatrixChanged.Raise();
}

Vec3 AspectKeeper::ScreenToGameGUI(Vec3 screen) {
    // The y axis flips: at height 1080 and scale 1.40625, pixel y 1080 gives 0 and pixel y 0 gives
    // 768.
    return {screen.x / guiScale.x, (static_cast<float>(Screen::height) - screen.y) / guiScale.y, screen.z};
}

Rect AspectKeeper::CalcActualAnchorRect(ANCHOR anchor, Rect rect) {
    return ExtensionMethods::CalcGUIAnchorRect(actualNativeRect(), anchor, rect);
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
    return ScreenToGameGUI(camera->WorldToScreenPoint(position));
}

Vec3 AspectKeeper::WorldToGameGUI(Vec3 point) {
    return WorldToGameGUI(Camera::main(), point);
}

Mat4 AspectKeeper::WorldToGUIMatrix(Vec3 worldPosition) {
    const Vec3 gui = WorldToGameGUI(worldPosition);
    return guiMatrix * Mat4::Translate({gui.x, gui.y, 0});
}

Rect AspectKeeper::CalcCenterAspectRectScreen(float aspect) {
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    // A screen narrower than `aspect` gives a negative x: 900 × 900 at 4:3 is 1200 wide from x =
    // -150.
    return {(w - h * aspect) * 0.5f, 0, h * aspect, h};
}

Rect AspectKeeper::CalcCenterAspectRectGUI(float aspect) {
    const Rect r = CalcCenterAspectRectScreen(aspect);
    return {r.x / guiScale.x, r.y / guiScale.y, r.width / guiScale.x, r.height / guiScale.y};
}

Mat4 AspectKeeper::GetScaledGUIMatrix(Rect windowRect, Vec3 scale, ANCHOR scaleAnchor) {
    // Column and row of the anchor: 0 start, 1 middle, 2 end; an unknown anchor pivots on (0, 0).
    const int a = static_cast<int>(scaleAnchor);
    const bool known = a >= 0 && a <= 8;
    const auto place = [](int part, float start, float size) {
        return part == 0 ? start : part == 1 ? start + size * 0.5f : start + size;
    };
    // Anchor value 5 is column 2, row 1: a window at (100, 50) sized 200 × 100 pivots on (300,
    // 100).
    const float px = known ? place(a % 3, windowRect.x, windowRect.width) : 0;
    const float py = known ? place(a / 3, windowRect.y, windowRect.height) : 0;
    // Applied right to left: the pivot moves to the origin, the window is scaled there and moved
    // back, so the pivot stays put; guiMatrix then turns native units into pixels.
    return guiMatrix * Mat4::Translate({px, py, 0}) * Mat4::Scale(scale) * Mat4::Translate({-px, -py, 0});
}

} // namespace bd
