#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/Singleton.h"

#include <string>

namespace bd {

class JoyMap;

// The gamepad navigation manager: one per run, found in the scene. This edition never switches it
// to the connected state, so every pad query answers false and the cursor is never shown.
class JoyManager final : public Singleton<JoyManager> {
    BD_TYPE(JoyManager, Singleton<JoyManager>)
public:
    // Whose cursor set is shown.
    enum class Player { DEFAULT = 0, ONE = 1, TWO = 2 };

    // The navigator is connected to a pad (starts false).
    bool joyConnected = false;
    // The pad was used since the keep-awake routine last looked.
    bool joyTouched = false;
    // The map of the screen on top; none while no screen registered one.
    Ref<JoyMap> curMap;
    Player curPlayer = Player::DEFAULT;
    // The cursor must be placed again in the next frame.
    bool invalidCursor = false;

    // A manager exists and is connected.
    static bool IsJoyConnected();
    // Marks the pad as used; nothing without a manager.
    static void SetJoyTouched();
    // The named control of the current map was pressed this frame; false without a connected pad,
    // a current map, or while that map is not ready.
    static bool IsPressed(const std::string& control);
    // Makes `map` the current map; nothing without a manager.
    static void Register(JoyMap* map);
    // The cursor is placed again in the next frame; nothing without a manager.
    static void InvalidateCursor();
    // Shows the connected icon briefly while a pad is connected.
    static void PingConnectIcon();
    // Scales the current map's cursor places by a window's scale; nothing without a current map.
    static void ScaleCurControlls(float scale);
    // Places the named control of the current map at a GUI point drawn under `guiMatrix`.
    static void SetGuiPositionForCurrentMap(const std::string& controlName, Vec2 pos, const Mat4& guiMatrix);

    // Shows the cursors of `player`.
    void SetCursorInst(Player player);
    // The named map skips (or again visits) the named control.
    void SetSkipFlag(const std::string& mapName, const std::string& controlName, bool skip);
};

} // namespace bd
