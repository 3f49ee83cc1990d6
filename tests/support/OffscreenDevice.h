#pragma once

namespace bd::test {

// Makes the render device that draws offscreen with the software renderer, `width` x `height`, the
// frame's device. False when it cannot be made (the device stays as it was).
bool UseOffscreenDevice(int width, int height);

} // namespace bd::test
