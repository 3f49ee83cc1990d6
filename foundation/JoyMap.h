#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace bd {

class Camera;
class GameObject;

// A pad direction as an angle in degrees.
enum class DIRECTION { NONE = -1, RIGHT = 0, UP = 90, LEFT = 180, DOWN = 270 };

// The cursor shape of a control.
enum class CURSOR_TYPE { CIRCLE = 0, QUAD = 1, QUADQUAD = 2 };

// One control of a map: where the cursor goes (and by its scale how large it is) and the names of
// its neighbours; an empty neighbour means no move that way.
struct ControlEntry {
    std::string name;
    CURSOR_TYPE cursorType = CURSOR_TYPE::CIRCLE;
    Ref<GameObject> position;
    std::string up;
    std::string left;
    std::string right;
    std::string down;
    // The cursor passes over this control.
    bool skip = false;
};

// A screen's gamepad navigation map; the object's name names the map. It registers itself with the
// navigation manager when enabled and at its first step, and unregisters when destroyed.
class JoyMap : public Component {
    BD_TYPE(JoyMap, Component)

public:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    // The control current at start; empty keeps index 0.
    std::string StartState;
    // Live only while the root host's current state has this name; empty for any state.
    std::string stateName;
    std::vector<ControlEntry> controls;
    // The map does not register itself when enabled: its window registers it.
    bool offOnEnableRegister = false;
    int32_t curControl = 0;
    // The control pressed this frame; empty when none.
    std::string curPressedTrigger;

    // Places `cursor` at the control's x and y (the cursor keeps its depth) with the control's scale.
    virtual void UpdateCursorTransform(const ControlEntry& entry, GameObject& cursor);
    // Not in another state than stateName, active, no window sliding in and no loading screen.
    virtual bool IsReady() const;
    // Moves to the neighbour in `direction` when there is one.
    virtual void MoveCursor(DIRECTION direction);

    // Index of the first control named `name`; -1 when none.
    int FindControlIndex(const std::string& name) const;
    // The current control; null when curControl is outside the list.
    ControlEntry* GetCurControl();
    void SetCurrentCursor(const std::string& name);
    // The control reached from `from` in `direction`, passing skipped controls; -1 when none. The walk
    // gives up after as many steps as the map has controls.
    int GetNextControl(int from, DIRECTION direction) const;
    // The nearest control below or above `index` that is not skipped (the lower one on a tie); -1.
    int FindNextValidControlForIndex(int index) const;

    void ActivateCurrentControl();
    void ResetCurrentControl() { curPressedTrigger.clear(); }
    // True once when `control` was pressed this frame.
    bool IsControlPressed(const std::string& control);
    // Some control was pressed this frame.
    bool IsCurrentControllPressed() const { return !curPressedTrigger.empty(); }
    // Answers whether the control's flag changed; skipping the current control moves the cursor on.
    bool SetSkipFlag(const std::string& control, bool skip);
    // Cursor places of the controls: only x and y change, the control keeps its depth.
    void SetWorldPosition(const std::string& control, Vec3 position);
    // A GUI point under `guiMatrix`, seen through the over-GUI camera.
    void SetGuiPosition(const std::string& control, Vec2 point, const Mat4& guiMatrix = Mat4::Identity());
    void SetScale(const std::string& control, Vec3 scale);
    void ScaleAllControlls(float scale);
    // Every screen anchor under the map places its object through `camera`.
    void SetScreenAnchorCamera(Camera* camera);

protected:
    // World position of a GUI point under `guiMatrix`, seen through the over-GUI camera.
    static Vec3 GuiToWorld(Vec2 point, const Mat4& guiMatrix);
    // GUI point of a world position seen through the over-GUI camera.
    static Vec2 WorldToGui(Vec3 position);
    // Index of the control placed by `place`; -1 when none.
    int FindControlByPosition(const GameObject* place) const;

private:
    bool IsSkipped(int index) const;
};

} // namespace bd
