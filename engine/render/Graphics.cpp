/*
 * Keeps one process-wide state with the device, three draw lists and a pending capture, and turns
 * it into a presented frame once per render phase. Setting a device or asking for a list installs
 * the hook that calls RenderFrame. GUI code fills its list before that phase, while the scene and
 * overlay lists are refilled inside it.
 */
#include "engine/render/Graphics.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"

namespace bd {

namespace {

struct State {
    std::unique_ptr<RenderDevice> device;
    DrawList scene, gui, overlay;
    bool captureRequested = false;
    std::optional<Image> capture;
    bool hooked = false;
    // The vertical sync count the device was last set to.
    int deviceVSync = 1;
};

State& S() {
    static State s;
    return s;
}

} // namespace

Color Graphics::clearColor = Color::Black();
int Graphics::framesDrawn = 0;
int Graphics::vSyncCount = 1;

void Graphics::EnsureHook() {
    State& s = S();
    if (s.hooked) return;
    // The flag lets the hook be added once; a second one would render the frame twice, the second
    // time with the GUI list already cleared.
    s.hooked = true;
    World::Get().AddHook(FramePhase::Render, [] { RenderFrame(); });
}

void Graphics::SetDevice(std::unique_ptr<RenderDevice> device) {
    EnsureHook();
    S().device = std::move(device);
    // The current count is taken as already in effect, so SetVSync is called only after a later
    // change.
    S().deviceVSync = vSyncCount;
    S().capture.reset();
    S().captureRequested = false;
}

RenderDevice* Graphics::device() {
    return S().device.get();
}

DrawList& Graphics::GuiList() {
    EnsureHook();
    return S().gui;
}

DrawList& Graphics::SceneList() {
    EnsureHook();
    return S().scene;
}

DrawList& Graphics::OverlayList() {
    EnsureHook();
    return S().overlay;
}

void Graphics::RenderFrame() {
    State& s = S();
    s.scene.Clear();
    s.overlay.Clear();
    DebugDraw::CollectFrame();
    if (s.device) {
        if (vSyncCount != s.deviceVSync) {
            s.device->SetVSync(vSyncCount > 0);
            s.deviceVSync = vSyncCount;
        }
        SceneRenderer::RenderCameras(s.scene, s.overlay);
        // Debug shapes go into the scene list after the cameras have filled it, so they cover the
        // scene but lie under the GUI.
        if (const Camera* cam = Camera::main(); cam && !DebugDraw::Requests().empty())
            DebugDraw::Render(*cam, s.scene, Screen::height);
        s.device->BeginFrame(clearColor);
        s.device->Draw(s.scene);
        s.device->Draw(s.gui);
        s.device->Draw(s.overlay);
        // Read after all three lists are drawn and before EndFrame, so the picture includes GUI
        // and overlay. The request is used up even if the device returns no pixels.
        if (s.captureRequested) {
            s.capture = s.device->ReadPixels();
            s.captureRequested = false;
        }
        s.device->EndFrame();
        ++framesDrawn;
    }
    // Cleared without a device too, or the GUI list would grow with each frame.
    s.gui.Clear();
}

void Graphics::RequestCapture() {
    S().captureRequested = true;
}

std::optional<Image> Graphics::TakeCapture() {
    std::optional<Image> out = std::move(S().capture);
    // Moving from an optional leaves it engaged, so the reset is what makes a second call return
    // none.
    S().capture.reset();
    return out;
}

bool Graphics::SupportsRenderTargets() {
    return S().device && S().device->SupportsRenderTargets();
}

std::optional<Image> Graphics::RenderCameraToImage(Camera& camera, int width, int height) {
    State& s = S();
    if (!s.device || width <= 0 || height <= 0) return std::nullopt;
    // A local list keeps the frame's own lists untouched.
    DrawList list;
    camera.SetTargetSize(width, height);
    SceneRenderer::RenderCamera(camera, list, width, height);
    camera.SetTargetSize(0, 0);
    return s.device->RenderToImage(list, width, height, Color::Clear());
}

} // namespace bd
