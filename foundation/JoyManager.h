#pragma once

#include "foundation/Singleton.h"

namespace bd {

// The gamepad navigation manager: one per run, found in the scene. This edition never switches it
// to the connected state, so every pad query answers false.
class JoyManager final : public Singleton<JoyManager> {
    BD_TYPE(JoyManager, Singleton<JoyManager>)
public:
    // The navigator is connected to a pad (starts false).
    bool joyConnected = false;
    // The pad was used since the keep-awake routine last looked.
    bool joyTouched = false;

    // A manager exists and is connected.
    static bool IsJoyConnected();
    // Marks the pad as used; nothing without a manager.
    static void SetJoyTouched();
};

} // namespace bd
