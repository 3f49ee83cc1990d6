#pragma once

namespace bd {

class Camera;
class DrawList;

// Turns cameras and renderers into draw lists.
class SceneRenderer final {
public:
    // Every enabled camera by depth: ordinary ones into `scene`, those drawn after the GUI (and cameras
    // asked to Render this frame) into `overlay`. Clears the render requests.
    static void RenderCameras(DrawList& scene, DrawList& overlay);
    // One camera into `out` over a target of `width` x `height` pixels (its clear, then its renderers).
    static void RenderCamera(const Camera& camera, DrawList& out, int width, int height);
};

} // namespace bd
