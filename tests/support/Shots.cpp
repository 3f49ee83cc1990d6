/*
 * Runs a test's scene offscreen, captures one frame through the engine and saves it as a PNG,
 * doing nothing when no output folder is set.
 */
#include "tests/support/Shots.h"

#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderDevice.h"
#include "tests/support/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace bd::test {

bool WriteShot(std::string name, int width, int height, const std::function<void()>& frame) {
    const char* dir = std::getenv("BD_SCREENSHOT_DIR");
    if (!dir) return false;
    std::replace(name.begin(), name.end(), '/', '-');
    if (!UseOffscreenDevice(width, height)) {
        ADD_FAILURE() << "no offscreen device for " << name;
        return false;
    }
    frame();
    // Requested after the first frame, so the capture is of the second.
    Graphics::RequestCapture();
    Graphics::device()->SyncScreen();
    frame();
    auto shot = Graphics::TakeCapture();
    if (!shot) {
        ADD_FAILURE() << "no picture of " << name;
        return true;
    }
    // A blank frame holds a single pixel value; more than eight distinct ones shows that something
    // was drawn.
    EXPECT_GT(std::set<uint32_t>(shot->pixels.begin(), shot->pixels.end()).size(), 8u) << name;
    EXPECT_TRUE(SavePng(*shot, std::string(dir) + "/" + name + ".png")) << name;
    return true;
}

} // namespace bd::test
