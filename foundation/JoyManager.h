#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/JoyMap.h"
#include "foundation/Singleton.h"

#include <string>
#include <vector>

namespace bd {

class GameObject;
class OverGUICamera;

// The gamepad navigation manager: one per run, found in the scene. It keeps the maps of the open
// screens on a stack (the current one first), shows the cursor over the current control, turns pad
// directions into moves with key repeat and remembers the pressed control for IsPressed. It connects
// when a game controller is present and disconnects (the disconnected icon shown) when it goes.
class JoyManager final : public Singleton<JoyManager> {
    BD_TYPE(JoyManager, Singleton<JoyManager>)
public:
    // Whose cursor set is shown.
    enum class Player { DEFAULT = 0, ONE = 1, TWO = 2 };

    void Awake() override;
    void Update() override;

    // Resource templates of the three cursor shapes and their instances under the manager.
    std::string cursorCirclePrefab;
    std::string cursorQuadPrefab;
    std::string cursorQuadQuadPrefab;
    Ref<GameObject> cursorCircle;
    Ref<GameObject> cursorQuad;
    Ref<GameObject> cursorQuadQuad;
    // The two players' cursors, set in the asset.
    Ref<GameObject> cursorCircleP1;
    Ref<GameObject> cursorQuadP1;
    Ref<GameObject> cursorQuadQuadP1;
    Ref<GameObject> cursorCircleP2;
    Ref<GameObject> cursorQuadP2;
    Ref<GameObject> cursorQuadQuadP2;
    // Templates of the connected and disconnected pad icons; the disconnected icon shown.
    std::string joyEnabledIcon;
    std::string joyDisabledIcon;
    Ref<GameObject> disableIcon;
    // Draws cursors and icons over the GUI.
    Ref<OverGUICamera> overGuiCamera;

    std::vector<Ref<JoyMap>> stack;
    // The map of the screen on top; none while no screen registered one.
    Ref<JoyMap> curMap;
    // The navigator is connected to a pad (starts false).
    bool joyConnected = false;
    Player curPlayer = Player::DEFAULT;
    // Key repeat: the first repeat after repeatFirstPuase seconds, then repeatFreq per second.
    float repeatFirstPuase = 1;
    int32_t repeatFreq = 10;
    bool isPrevDown = false;
    float repeatTimer = 0;
    // The pad was used since the keep-awake routine last looked.
    bool joyTouched = false;
    // The cursor was shown at the last check; it must be placed again in the next frame.
    bool oldCursorShow = false;
    bool invalidCursor = false;

    // A manager exists and is connected.
    static bool IsJoyConnected();
    // Connected, and the last button, key, click or touch came from the pad (a pad that connects
    // counts as used).
    static bool IsPadLastInput();
    bool padLastInput = false;
    // Marks the pad as used; nothing without a manager.
    static void SetJoyTouched();
    // The named control of the current map was pressed this frame; answers true once per press and
    // false without a connected pad, a current map, while that map is not ready, and in a GUI layout
    // pass or while the GUI is disabled (the press is kept for the next pass).
    static bool IsPressed(const std::string& control);
    // Connected with a current map whose object is named `mapName`.
    static bool IsCurMap(const std::string& mapName);
    // Puts `map` on top of the stack / takes it off; nothing without a manager.
    static void Register(JoyMap* map);
    static void Unregister(JoyMap* map);
    static void SetSkipFlagForCurrentMap(const std::string& controlName, bool skip);
    // Moves a control of the current map; with isGui `position` is a point of the GUI canvas.
    static void SetPositionForCurrentMap(const std::string& controlName, Vec3 position, bool isGui);
    // Places the named control of the current map at a GUI point drawn under `guiMatrix`.
    static void SetGuiPositionForCurrentMap(const std::string& controlName, Vec2 pos, const Mat4& guiMatrix);
    static void SetScaleForCurrentMap(const std::string& controlName, Vec3 scale);
    // Scales the current map's cursor places by a window's scale; nothing without a current map.
    static void ScaleCurControlls(float scale);
    // The cursor is placed again in the next frame; nothing without a manager.
    static void InvalidateCursor();
    // Shows the connected icon while a pad is connected.
    static void PingConnectIcon();

    GameObject* GetCursor(Player player, CURSOR_TYPE type) const;
    // Shows the cursors of `player`, taking the place of the set shown before.
    void SetCursorInst(Player player);
    // The named map skips (or again visits) the named control.
    void SetSkipFlag(const std::string& mapName, const std::string& controlName, bool skip);
    // Moves the current map's cursor as if `direction` was pressed.
    void CursorMoveForced(DIRECTION direction);

    // The pad list changed between present and absent: the navigator connects to a present pad
    // (connected icon, keep-awake, the current map shown) and disconnects from a gone one.
    void SwitchConnection();
    void ShowConnectedIcon();
    // The pad direction of this frame after key repeat; NONE when no move is due.
    DIRECTION GetCurrentDirection();
    // Key repeat of a held direction, in real time.
    bool IsCanFireEvent(bool down);
    void UpdateCursorShow();
    void UpdateCurrentCursor();

private:
    Routine ConnectionObserver();
    Routine KeepAwake();
    void PollConnection();
    void WatchInput();
    void RegisterMap(JoyMap* map);
    void UnregisterMap(JoyMap* map);
    void CursorMove();
    void CheckFire();
    JoyMap* FindMap(const std::string& mapName) const;
    GameObject* MakeIcon(const std::string& name);

    bool padSeen_ = false;
    RoutineHandle keepAwake_;
};

} // namespace bd
