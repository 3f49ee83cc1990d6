#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace bd {

class GameObject;
class Renderer;
class Routine;
class Sprite;

// How the cache texture's size is rounded.
enum class RT_SIZE : int32_t { EXACT = 0, NEAR_POW2 = 1, NEXT_POW2 = 2, AUTO_POW2_DPI = 3 };

// The level background's cache: two frames after it starts, the static background layers are drawn
// once into one picture shown on `cachePlane`, and the layers under this object are switched off
// (those in `dontHideObjects` stay). Without render targets everything stays as it was.
class FoneToTexture final : public Component {
    BD_TYPE(FoneToTexture, Component)

public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // Layers rendered into the cache.
    uint32_t layerToFone = 0;
    RT_SIZE rtSize = RT_SIZE::EXACT;
    // Screen density limit of AUTO_POW2_DPI.
    int rangeDPI = 160;
    // The background sprite whose bounds give the captured area.
    Ref<Sprite> foneSprite;
    // The plane that shows the captured picture.
    Ref<Renderer> cachePlane;
    // Children that stay active after the capture.
    std::vector<Ref<GameObject>> dontHideObjects;
    // The screen's aspect keeping leaves the background's scale alone.
    bool disableAutoScaleFone = false;

    void Start() override;
    // The capture itself (what the start runs after its two frames).
    void Capture();
    bool captured() const { return captured_; }

    // The cache texture's size for a pixel area of `width` x `height` at screen density `dpi`.
    static Size TextureSize(float width, float height, RT_SIZE mode, int rangeDPI, int dpi);
    static int ClosestPowerOfTwo(int v);
    static int NextPowerOfTwo(int v);

private:
    Routine CaptureLater();
    bool captured_ = false;
};

} // namespace bd
