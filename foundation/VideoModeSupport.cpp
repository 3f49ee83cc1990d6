#include "foundation/VideoModeSupport.h"

#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "screens/gui/AspectKeeper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace bd {

namespace {

// The density of a screen that reports none.
constexpr int kUnknownDpi = 90;
// The tunables' default reference density, for a record that holds no usable one.
constexpr int kDefaultReferenceDpi = 260;

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

} // namespace

float VideoModeSupport::dpiFactor = 1;

int VideoModeSupport::GetDPI() {
    // Truncated as the platform reports whole dots; a fraction of a dot counts as unknown.
    int dpi = static_cast<int>(Screen::dpi);
    return dpi > 0 ? dpi : kUnknownDpi;
}

float VideoModeSupport::CalcPhysSize(float dpi, const Resolution& resolution) {
    float w = static_cast<float>(resolution.width) / dpi;
    float h = static_cast<float>(resolution.height) / dpi;
    return std::sqrt(w * w + h * h);
}

void VideoModeSupport::Init() {
    float aspect =
        Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 0;
    int dpi = GetDPI();
    int reference = GamePrefs::instance()->REFERENCE_DPI;
    if (reference <= 0) {
        Log::Error("REFERENCE_DPI must be above 0; " + std::to_string(reference) + " taken as " +
                       std::to_string(kDefaultReferenceDpi),
                   this);
        reference = kDefaultReferenceDpi;
    }
    dpiFactor = static_cast<float>(dpi) / static_cast<float>(reference);
    // Without a display (headless) the window stands for it.
    Resolution res = Screen::currentResolution;
    if (res.width <= 0 || res.height <= 0) res = {Screen::width, Screen::height, 0};
    float inches = CalcPhysSize(static_cast<float>(dpi), res);
    Log::Info("Resolution: " + std::to_string(Screen::width) + "x" + std::to_string(Screen::height), this);
    GameManager::DebugInfo("Device DPI: " + std::to_string(dpi));
    GameManager::DebugInfo("Aspect: " + Number(aspect));
    GameManager::DebugInfo("Display: " + std::to_string(res.width) + "x" + std::to_string(res.height));
    GameManager::DebugInfo("Physical inch size: " + Number(inches));
    int mode = (inches < maxInchSizeToMobile ? 2 : 0) + (aspect < minAspectToWide ? 1 : 0);
    screenAspectMode = static_cast<SCREEN_ASPECT_MODE>(mode);
}

bool VideoModeSupport::IsWide() const {
    return screenAspectMode == SCREEN_ASPECT_MODE::HD_WIDE ||
           screenAspectMode == SCREEN_ASPECT_MODE::MOBILE_WIDE;
}

bool VideoModeSupport::IsHD() const {
    return screenAspectMode == SCREEN_ASPECT_MODE::HD_WIDE || screenAspectMode == SCREEN_ASPECT_MODE::HD_QUAD;
}

void VideoModeSupport::DrawShtorki(float leftWidth, float rightWidth, const TexturePtr& picture) {
    if (!picture || picture->height() <= 0) return;
    float barHeight = AspectKeeper::nativeSize.y;
    float naturalWidth =
        static_cast<float>(picture->width()) / static_cast<float>(picture->height()) * barHeight;
    if (leftWidth > 0) {
        float w = std::max(leftWidth, naturalWidth);
        // Its right edge meets the play area; what is wider leaves the screen on the left.
        Rect r(leftWidth - w, 0, w, barHeight);
        GUI::DrawTexture(r, picture);
        GUI::DrawTexture(r, picture);
    }
    if (rightWidth > 0 && AspectKeeper::guiScale.x > 0) {
        float w = std::max(rightWidth, naturalWidth);
        float screenRight = static_cast<float>(Screen::width) / AspectKeeper::guiScale.x;
        // A negative width mirrors the picture over [E - rightWidth, E - rightWidth + w].
        GUI::DrawTexture(Rect(screenRight - rightWidth + w, 0, -w, barHeight), picture);
    }
}

} // namespace bd
