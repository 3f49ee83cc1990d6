/*
 * Fills draw lists camera by camera. RenderCamera draws the background, gathers the registered
 * renderers that pass the layer, depth and view tests, sorts them, and lets each draw through one
 * shared RenderContext. RenderCameras runs it in two passes, first into the scene list and then
 * into the overlay, and clears render requests at the end.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <vector>

namespace bd {

namespace {

struct Item {
    Renderer* renderer;
    int queue;
    float depth;
    size_t order;
};

} // namespace

void SceneRenderer::RenderCamera(const Camera& camera, DrawList& out, int width, int height) {
    RenderContext ctx(camera, out, width, height);
    if (camera.clearFlags == CameraClear::SolidColor) {
        Rect p = camera.pixelRect();
        out.SetState(nullptr, std::nullopt);
        out.AddQuad(Rect{p.x, height - (p.y + p.height), p.width, p.height}, {0, 0}, {1, 1},
                    camera.backgroundColor);
    }
    Rect view = camera.WorldViewRect();
    bool unrotated = camera.transform().rotation() == Quat::Identity();
    std::vector<Item> items;
    const auto& all = Renderer::Registry();
    for (size_t i = 0; i < all.size(); ++i) {
        Renderer* r = all[i];
        if (!r->isActiveAndEnabled()) continue;
        int layer = r->gameObject()->layer;
        // The range test comes before the shift, since shifting a 32-bit value by 32 or more, or
        // by a negative count, is undefined.
        if (layer < 0 || layer > 31 || !(camera.cullingMask & (1u << layer))) continue;
        float z = camera.WorldToCameraPoint(r->transform().position()).z;
        if (z < camera.nearClipPlane || z > camera.farClipPlane) continue;
        // The view rectangle is aligned to the world axes, so bounds are compared with it only for
        // an unrotated camera; a rotated one skips this test.
        if (unrotated) {
            Rect b = r->bounds();
            if (b.width <= 0 && b.height <= 0) continue; // nothing to draw
            if (!(b.xMax() >= view.x && b.x <= view.xMax() && b.yMax() >= view.y && b.y <= view.yMax()))
                continue;
        }
        items.push_back(
            {r, r->sharedMaterial ? r->sharedMaterial->renderQueue : Material::kDefaultRenderQueue, z, i});
    }
    // The render queue outranks the sorting layer. The registry index breaks the last tie because
    // std::sort does not keep equal items in order, which could make overlapping renderers flicker
    // between frames.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.renderer->sortingLayer != b.renderer->sortingLayer)
            return a.renderer->sortingLayer < b.renderer->sortingLayer;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth; // farther first
        return a.order < b.order;
    });
    for (const Item& it : items) {
        Renderer* r = it.renderer;
        World::SafeCall(r, "Draw", [r, &ctx] { r->Draw(ctx); });
    }
}

void SceneRenderer::RenderCameras(DrawList& scene, DrawList& overlay) {
    for (Camera* c : Camera::allCameras()) {
        if (c->drawAfterGUI) continue;
        RenderCamera(*c, scene, Screen::width, Screen::height);
    }
    for (Camera* c : Camera::allCameras()) {
        // An ordinary camera with a request is drawn a second time here, so its request must
        // survive the first loop.
        if (c->drawAfterGUI || c->renderRequested()) RenderCamera(*c, overlay, Screen::width, Screen::height);
        c->ClearRenderRequest();
    }
    // A disabled camera's request is dropped too.
    for (Camera* c : Camera::Registry())
        c->ClearRenderRequest();
}

} // namespace bd
