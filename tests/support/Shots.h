#pragma once

#include <functional>
#include <string>

namespace bd::test {

// With BD_SCREENSHOT_DIR set: the frame after the next one (`frame` steps one) drawn offscreen at
// `width` x `height`, checked not blank and written there as `name`.png, a '/' written as '-'.
// Answers whether it drew; the offscreen device is then the frame's device.
bool WriteShot(std::string name, int width, int height, const std::function<void()>& frame);

} // namespace bd::test
