/*
 * Draws the background once into a texture, shows it on cachePlane and switches off the object's
 * other children. Start launches CaptureLater, which waits and then calls Capture; that frames a
 * temporary camera on the bounds of foneSprite and asks TextureSize for the pixel size. When the
 * picture cannot be made, Capture returns before hiding anything, so the live background stays.
 */
#include "level/FoneToTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "foundation/GameManager.h"
#include "foundation/VideoModeSupport.h"
#include "net/Connector.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace bd {

int FoneToTexture::NextPowerOfTwo(int v) {
    int p = 1;
    // The cap at 2^30 keeps the shift from overflowing an int; values of 1 or less give 1.
    while (p < v && p < (1 << 30))
        p <<= 1;
    return p;
}

int FoneToTexture::ClosestPowerOfTwo(int v) {
    const int next = NextPowerOfTwo(v);
    const int prev = std::max(1, next / 2);
    // 600 lies nearer to 512 than to 1024 and gives 512; a tie such as 768 goes up to 1024.
    return v - prev < next - v ? prev : next;
}

FoneToTexture::Size FoneToTexture::TextureSize(float width, float height, RT_SIZE mode, int rangeDPI,
                                               int dpi) {
    Size s{static_cast<int>(std::floor(std::max(0.0f, width))),
           static_cast<int>(std::floor(std::max(0.0f, height)))};
    // The automatic mode is resolved first, so the tests below see a concrete one. For 1000 x 600,
    // NEAR_POW2 gives 1024 x 512 and NEXT_POW2 gives 1024 x 1024.
    if (mode == RT_SIZE::AUTO_POW2_DPI) mode = dpi < rangeDPI ? RT_SIZE::NEXT_POW2 : RT_SIZE::NEAR_POW2;
    if (mode == RT_SIZE::NEAR_POW2) s = {ClosestPowerOfTwo(s.width), ClosestPowerOfTwo(s.height)};
    if (mode == RT_SIZE::NEXT_POW2) s = {NextPowerOfTwo(s.width), NextPowerOfTwo(s.height)};
    return s;
}

void FoneToTexture::Start() {
    StartRoutine(CaptureLater());
}

Routine FoneToTexture::CaptureLater() {
    // Two frames let other objects start and update before the picture is taken.
    co_await NextFrame{};
    co_await NextFrame{};
    Capture();
}

void FoneToTexture::Capture() {
    if (!Graphics::SupportsRenderTargets()) {
        Log::Warning("Not Supported Render to textures", this);
        return;
    }
    Sprite* sprite = foneSprite.get();
    Camera* main = Camera::main();
    if (!sprite || !main) {
        Log::Error(std::string("FoneToTexture: ") + (sprite ? "no main camera" : "no background sprite"),
                   this);
        return;
    }
    const Rect area = sprite->bounds();
    if (area.width <= 0 || area.height <= 0) return;

    GameObject* camGo = GameObject::Create("_TempFoneCacheCamera");
    auto* cam = camGo->AddComponent<Camera>();
    // Drawn only into the picture, never in the frame.
    cam->SetEnabled(false);
    // Copying comes before the mask, rectangle, size and position are set, or it would overwrite
    // them.
    cam->CopyFrom(*main);
    cam->cullingMask = layerToFone;
    cam->rect = Rect{0, 0, 1, 1};

    // The main camera's projection tells how many screen pixels the area covers.
    const Vec3 topLeft = main->WorldToScreenPoint(Vec3{area.x, area.yMax(), 0});
    const Vec3 bottomRight = main->WorldToScreenPoint(Vec3{area.xMax(), area.y, 0});
    const Size size = TextureSize(bottomRight.x - topLeft.x, topLeft.y - bottomRight.y, rtSize, rangeDPI,
                                  VideoModeSupport::GetDPI());

    // The orthographic size is half the view's height: an area of 16 x 9 gives 4.5, and the aspect
    // restores the width of 16.
    cam->orthographicSize = area.height / 2;
    cam->SetAspect(area.width / area.height);
    // Centred on the area, whatever the main camera looks at.
    const Vec3 from = cam->transform().position();
    cam->transform().SetPosition(Vec3{area.center().x, area.center().y, from.z});
    std::optional<Image> picture = Graphics::RenderCameraToImage(*cam, size.width, size.height);
    // Destroyed before the result is checked, so a failed drawing leaves no camera behind.
    World::Destroy(camGo);
    if (!picture) {
        Log::Warning("FoneToTexture: the background could not be drawn into a texture", this);
        return;
    }
    // An opaque picture: the cache has no alpha.
    for (uint32_t& p : picture->pixels)
        p |= 0xff000000u;
    auto texture = std::make_shared<Texture>("FoneCache", std::move(*picture));
    // An exact-size picture needs no smoothing, while the power-of-two sizes are stretched when
    // shown.
    texture->filterMode = rtSize == RT_SIZE::EXACT ? FilterMode::Point : FilterMode::Bilinear;

    if (Renderer* plane = cachePlane.get()) {
        plane->gameObject()->SetActive(true);
        plane->material()->SetMainTexture(texture);
        plane->transform().SetLocalScale(Vec3{area.width, area.height, 1});
        if (GameManager::netGame && !Connector::instance()->firstStep)
            plane->transform().SetLocalEulerAngles(Vec3{180, 0, 0});
    }
    std::vector<GameObject*> keep;
    for (const Ref<GameObject>& r : dontHideObjects)
        if (GameObject* go = r.get()) keep.push_back(go);
    // The plane may itself be a child and must stay active to show the picture.
    if (Renderer* plane = cachePlane.get()) keep.push_back(plane->gameObject());
    // The loop runs over a copy, so changes to the child list during SetActive cannot invalidate
    // it.
    for (Transform* child : std::vector<Transform*>(transform().children())) {
        GameObject* go = child->gameObject();
        if (std::find(keep.begin(), keep.end(), go) == keep.end()) go->SetActive(false);
    }
    captured_ = true;
}

} // namespace bd
