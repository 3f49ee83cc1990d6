/*
 * Holds one screen's pad controls as a list linked by name: an entry names its neighbour in each
 * direction, and a move follows those links from curControl. JoyManager drives it, moving the
 * cursor and recording a press, which IsControlPressed then hands out once. The lifecycle calls
 * put the map on the manager's stack and take it off. The setters look controls up by name, and an
 * unknown name changes nothing.
 */
#include "foundation/JoyMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "foundation/JoyManager.h"
#include "foundation/LoadingProgress.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/gui/ScreenAnchor.h"
#include "screens/states/BaseState.h"
#include "screens/states/States.h"

#include <cstdlib>

namespace bd {

void JoyMap::OnEnable() {
    if (!offOnEnableRegister) JoyManager::Register(this);
}

// Registers whatever offOnEnableRegister says; if OnEnable already made this map current, the call
// does nothing. An unknown StartState keeps the cursor where it is.
void JoyMap::Start() {
    JoyManager::Register(this);
    if (!StartState.empty()) SetCurrentCursor(StartState);
}

void JoyMap::OnDestroy() {
    JoyManager::Unregister(this);
}

void JoyMap::UpdateCursorTransform(const ControlEntry& entry, GameObject& cursor) {
    GameObject* place = entry.position.get();
    if (!place) return;
    Vec3 p = place->transform().position();
    Vec3 c = cursor.transform().position();
    // The cursor keeps its own depth and takes only x, y and scale from the place.
    cursor.transform().SetPosition({p.x, p.y, c.z});
    cursor.transform().SetLocalScale(place->transform().localScale());
}

// An empty stateName skips the state test. IsEmpty is asked first because the result of cur_state
// is dereferenced.
bool JoyMap::IsReady() const {
    if (!stateName.empty()) {
        if (States::root.IsEmpty() || States::root.cur_state()->name != stateName) return false;
    }
    return gameObject()->activeInHierarchy() && Gui_WindowBase2::globalSlideInProgress == 0 &&
           !LoadingProgress::is_exist;
}

void JoyMap::MoveCursor(DIRECTION direction) {
    int next = GetNextControl(curControl, direction);
    if (next != -1) curControl = next;
}

int JoyMap::FindControlIndex(const std::string& name) const {
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name == name) return static_cast<int>(i);
    return -1;
}

ControlEntry* JoyMap::GetCurControl() {
    if (curControl < 0 || curControl >= static_cast<int>(controls.size())) return nullptr;
    return &controls[static_cast<size_t>(curControl)];
}

void JoyMap::SetCurrentCursor(const std::string& name) {
    int i = FindControlIndex(name);
    if (i != -1) curControl = i;
}

// Walks past skipped controls in the same direction: with A right to B, B skipped and B right to
// C, a move from A gives C. The step limit ends a ring of skipped controls, and on -1 MoveCursor
// stays where it is.
int JoyMap::GetNextControl(int from, DIRECTION direction) const {
    for (size_t step = 0; step < controls.size(); ++step) {
        if (from < 0 || from >= static_cast<int>(controls.size())) return -1;
        const ControlEntry& e = controls[static_cast<size_t>(from)];
        const std::string* link = nullptr;
        switch (direction) {
        case DIRECTION::RIGHT:
            link = &e.right;
            break;
        case DIRECTION::UP:
            link = &e.up;
            break;
        case DIRECTION::LEFT:
            link = &e.left;
            break;
        case DIRECTION::DOWN:
            link = &e.down;
            break;
        case DIRECTION::NONE:
            break;
        }
        if (!link || link->empty()) return -1;
        from = FindControlIndex(*link);
        if (from == -1) return -1;
        if (!controls[static_cast<size_t>(from)].skip) return from;
    }
    return -1;
}

bool JoyMap::IsSkipped(int index) const {
    const ControlEntry& e = controls[static_cast<size_t>(index)];
    if (e.skip) return true;
    return gameObject()->name == "JMap_GetUpgrades" && e.name.find("HELP") != std::string::npos;
}

// Picks the closest usable control by list position, not by links; a tie goes to the lower index.
// From 3 with 1 and 5 usable it gives 1, with 0 and 4 usable it gives 4. When none is left it
// returns -1.
int JoyMap::FindNextValidControlForIndex(int index) const {
    int below = -1;
    for (int i = index - 1; i >= 0; --i)
        if (i < static_cast<int>(controls.size()) && !IsSkipped(i)) {
            below = i;
            break;
        }
    int above = -1;
    for (int i = index + 1; i < static_cast<int>(controls.size()); ++i)
        if (i >= 0 && !IsSkipped(i)) {
            above = i;
            break;
        }
    if (below == -1) return above;
    if (above == -1) return below;
    return std::abs(index - below) <= std::abs(above - index) ? below : above;
}

void JoyMap::ActivateCurrentControl() {
    const ControlEntry* e = GetCurControl();
    curPressedTrigger = e ? e->name : std::string();
}

bool JoyMap::IsControlPressed(const std::string& control) {
    // An empty trigger means no press is waiting, so an empty name must not match it.
    if (control.empty() || curPressedTrigger != control) return false;
    // One press answers once.
    curPressedTrigger.clear();
    return true;
}

// True only when the flag changed, which tells the manager to place the cursor again. Skipping the
// current control moves to the nearest usable one, or to -1, where GetCurControl gives null and
// the cursor is hidden.
bool JoyMap::SetSkipFlag(const std::string& control, bool skip) {
    int index = FindControlIndex(control);
    if (index == -1) return false;
    ControlEntry& e = controls[static_cast<size_t>(index)];
    if (e.skip == skip) return false;
    e.skip = skip;
    if (skip && index == curControl) {
        Log::Info("Skip, PrivControl=" + std::to_string(curControl));
        curControl = FindNextValidControlForIndex(index);
        Log::Info("curControl=" + std::to_string(curControl));
    }
    return true;
}

void JoyMap::SetWorldPosition(const std::string& control, Vec3 position) {
    int index = FindControlIndex(control);
    if (index == -1) return;
    GameObject* place = controls[static_cast<size_t>(index)].position.get();
    if (!place) return;
    Vec3 old = place->transform().position();
    place->transform().SetPosition({position.x, position.y, old.z});
}

// The matrix is applied first, as the camera converts canvas points. Without a manager or camera
// the canvas point itself is returned.
Vec3 JoyMap::GuiToWorld(Vec2 point, const Mat4& guiMatrix) {
    Vec3 gui = guiMatrix.MultiplyPoint(Vec3{point.x, point.y, 0});
    JoyManager* jm = JoyManager::instance();
    const OverGUICamera* cam = jm ? jm->overGuiCamera.get() : nullptr;
    return cam ? cam->ConverGuiToWold(gui) : gui;
}

Vec2 JoyMap::WorldToGui(Vec3 position) {
    JoyManager* jm = JoyManager::instance();
    const OverGUICamera* over = jm ? jm->overGuiCamera.get() : nullptr;
    const Camera* cam = over ? over->GetComponent<Camera>() : nullptr;
    if (!cam) return {position.x, position.y};
    Vec3 gui = AspectKeeper::WorldToGameGUI(cam, position);
    return {gui.x, gui.y};
}

int JoyMap::FindControlByPosition(const GameObject* place) const {
    // Entries without a place also hold null and would match.
    if (!place) return -1;
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].position.get() == place) return static_cast<int>(i);
    return -1;
}

void JoyMap::SetGuiPosition(const std::string& control, Vec2 point, const Mat4& guiMatrix) {
    SetWorldPosition(control, GuiToWorld(point, guiMatrix));
}

void JoyMap::SetScale(const std::string& control, Vec3 scale) {
    int index = FindControlIndex(control);
    if (index == -1) return;
    if (GameObject* place = controls[static_cast<size_t>(index)].position.get())
        place->transform().SetLocalScale(scale);
}

// Multiplies the present scales, so calls build on each other: 2 and then 0.5 ends where it began.
// A place shared by two entries is scaled twice.
void JoyMap::ScaleAllControlls(float scale) {
    for (ControlEntry& e : controls)
        if (GameObject* place = e.position.get())
            place->transform().SetLocalScale(place->transform().localScale() * scale);
}

// Reaches only the anchors present now; one added later needs another call.
void JoyMap::SetScreenAnchorCamera(Camera* camera) {
    for (ScreenAnchor* anchor : gameObject()->GetComponentsInChildren<ScreenAnchor>(true))
        anchor->forceCamera = camera;
}

} // namespace bd
