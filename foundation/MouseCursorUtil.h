#pragma once

#include <cstdint>

namespace bd {

// Confines the mouse pointer to the window on one desktop system; nothing in this edition.
class MouseCursorUtil final {
public:
    MouseCursorUtil() = delete;

    struct RECT {
        int32_t Left = 0;
        int32_t Top = 0;
        int32_t Right = 0;
        int32_t Bottom = 0;
    };
    struct POINT {
        int32_t X = 0;
        int32_t Y = 0;
    };

    static void EnableClip() {}
    static void EnableClip(void* /*windowHandle*/) {}
    static void DisableClip() {}
};

} // namespace bd
