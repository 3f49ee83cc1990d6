#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

#include <cstdint>

namespace bd {

struct Resolution;

// The screen's class: HD a large screen, MOBILE a small one; WIDE an aspect of at least the threshold,
// QUAD a narrower one.
enum class SCREEN_ASPECT_MODE : int32_t {
    NOT_INIT = -1,
    HD_WIDE = 0,
    HD_QUAD = 1,
    MOBILE_WIDE = 2,
    MOBILE_QUAD = 3
};

// Classifies the screen once at start-up, keeps the density factor that touch and drag distances
// scale by, and draws the bars beside a play area of fixed aspect. On the game manager's object.
class VideoModeSupport final : public Component {
    BD_TYPE(VideoModeSupport, Component)
public:
    // Screens of this width/height ratio or more are wide.
    float minAspectToWide = 1.5f;
    // Screens with a diagonal below this many inches are small.
    float maxInchSizeToMobile = 7;
    // The picture of the side bars, for the callers of DrawShtorki.
    TexturePtr shtorkaTexture;
    // The class found by Init.
    SCREEN_ASPECT_MODE screenAspectMode = SCREEN_ASPECT_MODE::NOT_INIT;
    // Not read by anything.
    SCREEN_ASPECT_MODE dbgForceScrAspectMode = SCREEN_ASPECT_MODE::NOT_INIT;
    float dbgForceInchSize = 0;

    // Screen density / the tunables' reference density; set by Init (1 before).
    static float dpiFactor;

    // The screen density in dots per inch: the engine's, truncated; 90 when the engine knows none.
    static int GetDPI();
    // Once, by the game manager at start-up: finds screenAspectMode and dpiFactor, and logs them.
    void Init();
    // The diagonal in inches of `resolution` (pixels) at `dpi`.
    static float CalcPhysSize(float dpi, const Resolution& resolution);
    // The class is HD_WIDE or MOBILE_WIDE / HD_WIDE or HD_QUAD; false before Init.
    bool IsWide() const;
    bool IsHD() const;

    // Immediate-mode GUI, in GUI units: the bar picture beside a play area, `leftWidth` wide on the
    // left and `rightWidth` on the right (mirrored), each at least the picture's natural width and
    // the reference canvas high. A width of 0 or less draws no bar.
    static void DrawShtorki(float leftWidth, float rightWidth, const TexturePtr& picture);
};

} // namespace bd
