#pragma once

namespace bd {

// The window's side of Application: links open in the browser through SDL, the cursor shows or hides.
class SdlApplication final {
public:
    static void Install();
};

} // namespace bd
