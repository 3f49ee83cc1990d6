#pragma once

#include "engine/core/Math.h"
#include "foundation/Singleton.h"

#include <string_view>

namespace bd {

class JoyMap;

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
    // The named control of the current map was pressed with the pad this frame; false while no pad
    // is connected.
    static bool IsPressed(std::string_view controlName);
    // Puts a map on the stack of open screens; nothing while no pad is connected.
    static void Register(JoyMap* map);
    // Where the cursor shows the named control of the current map: a GUI point under a GUI matrix.
    static void SetGuiPositionForCurrentMap(std::string_view controlName, Vec3 position,
                                            const Mat4& guiMatrix);
};

} // namespace bd
