/*
 * Keeps a registry of live cameras and converts points between world, camera, viewport and screen
 * space. The world-to-screen path goes through the viewport, and screen-to-world runs the same two
 * steps backwards. Both depend on pixelRect, which takes its size from the target when one is set
 * and from the screen otherwise. Constructor and destructor maintain the registry that main and
 * allCameras filter.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace bd {

namespace {

std::vector<Camera*>& Cameras() {
    // Never freed: objects may outlive static destruction at exit.
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

} // namespace

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    auto& c = Cameras();
    // The erase-remove pair keeps the order of the remaining cameras, which main and the tie order
    // in allCameras rely on.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

const std::vector<Camera*>& Camera::Registry() {
    return Cameras();
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    Rect p = pixelRect();
    return p.height > 0 && p.width > 0 ? p.width / p.height : 1.0f;
}

void Camera::SetAspect(float a) {
    // Zero is the mark for following the viewport, so a zero or negative argument acts like
    // ResetAspect.
    aspect_ = a > 0 ? a : 0;
}
void Camera::ResetAspect() {
    aspect_ = 0;
}

// The target size and a pending render request are not copied; they stay this camera's own.
void Camera::CopyFrom(const Camera& other) {
    orthographicSize = other.orthographicSize;
    rect = other.rect;
    depth = other.depth;
    cullingMask = other.cullingMask;
    clearFlags = other.clearFlags;
    backgroundColor = other.backgroundColor;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    drawAfterGUI = other.drawAfterGUI;
    aspect_ = other.aspect_;
    transform().SetPosition(other.transform().position());
    transform().SetRotation(other.transform().rotation());
}

Rect Camera::pixelRect() const {
    bool target = targetWidth_ > 0 && targetHeight_ > 0;
    float w = static_cast<float>(target ? targetWidth_ : Screen::width);
    float h = static_cast<float>(target ? targetHeight_ : Screen::height);
    // The edges are clamped, not the width, so a viewport hanging off the screen is cut: x -0.5
    // with width 1 on 800 pixels gives 0 to 400.
    float x0 = math::Clamp01(rect.x), y0 = math::Clamp01(rect.y);
    float x1 = math::Clamp01(rect.x + rect.width), y1 = math::Clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

void Camera::SetTargetSize(int w, int h) {
    // Both sides are kept or neither: 640 by 0 stores 0, 0 and selects the screen.
    targetWidth_ = w > 0 && h > 0 ? w : 0;
    targetHeight_ = w > 0 && h > 0 ? h : 0;
}

int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().width + 0.5f);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height + 0.5f);
}

Vec3 Camera::WorldToCameraPoint(Vec3 world) const {
    const Transform& t = transform();
    // Undoes the placement in reverse order, position before rotation; ViewportToWorldPoint
    // rotates first and then adds the position.
    return t.rotation().Inverse() * (world - t.position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 c = WorldToCameraPoint(world);
    // A size of 0 would divide by zero below, so it counts as 1.
    float halfH = orthographicSize != 0 ? orthographicSize : 1.0f;
    float halfW = halfH * aspect();
    // Maps -half..+half to 0..1: with size 5 and aspect 2, halfW is 10, and a point 5 to the right
    // lands at 0.75.
    return {(c.x / halfW + 1) * 0.5f, (c.y / halfH + 1) * 0.5f, c.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    float halfH = orthographicSize;
    float halfW = halfH * aspect();
    Vec3 c{(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * c;
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    Rect p = pixelRect();
    // An empty viewport has no inverse mapping, so that axis answers 0 instead of dividing by
    // zero.
    return {p.width > 0 ? (s.x - p.x) / p.width : 0.0f, p.height > 0 ? (s.y - p.y) / p.height : 0.0f, s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Rect Camera::WorldViewRect() const {
    Vec3 p = transform().position();
    float halfH = orthographicSize, halfW = halfH * aspect();
    return {p.x - halfW, p.y - halfH, halfW * 2, halfH * 2};
}

void Camera::Render() {
    // Only raises a flag, which stays up until ClearRenderRequest; nothing is drawn during this
    // call.
    renderRequested_ = true;
}

// Depth plays no part here: among several matches the earliest created wins.
Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->isActiveAndEnabled() && !c->IsDestroying() && c->gameObject()->CompareTag("MainCamera"))
            return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Cameras())
        if (c->isActiveAndEnabled() && !c->IsDestroying()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

} // namespace bd
