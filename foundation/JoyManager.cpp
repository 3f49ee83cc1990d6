/*
 * Runs pad navigation once per frame: input events settle whether a pad is present and was used
 * last, then the axes move the current map's cursor and the fire button presses its control. A
 * one-second poll and the pad events lead to the same connection switch, which shows or hides the
 * current map. Maps register on a stack whose front becomes curMap, and screens ask by control
 * name for a press. Cursor placement is lazy: code sets invalidCursor, or clears oldCursorShow so
 * that the next check sees a change, and Update then places the cursor.
 */
#include "foundation/JoyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIState.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "screens/gui/OverGUICamera.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

constexpr int kSleepNever = -1;
constexpr int kSleepSystem = -2;
// A repeat timer within a rounding error of 0 has run out.
constexpr float kTimerEpsilon = 1e-4f;
// A stick moved less than this is resting, not played.
constexpr float kStickDeadZone = 0.3f;

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// `to` takes the place, scale and rotation of `from`.
void CopyPlace(GameObject& to, const GameObject& from) {
    to.transform().SetPosition(from.transform().position());
    to.transform().SetRotation(from.transform().rotation());
    to.transform().SetLocalScale(from.transform().localScale());
}

} // namespace

// An empty path or a failed load leaves the cursor reference as it was. An instance starts hidden
// and takes the manager's z, keeping its own x and y. The observer starts last, when the cursors
// exist.
void JoyManager::Awake() {
    Vec3 here = transform().position();
    auto make = [&](const std::string& path, Ref<GameObject>& out) {
        if (path.empty()) return;
        GameObject* go = Resources::Instantiate(path, &transform());
        if (!go) return;
        Vec3 p = go->transform().position();
        go->transform().SetPosition({p.x, p.y, here.z});
        go->SetActive(false);
        out = go;
    };
    make(cursorCirclePrefab, cursorCircle);
    make(cursorQuadPrefab, cursorQuad);
    make(cursorQuadQuadPrefab, cursorQuadQuad);
    StartRoutine(ConnectionObserver());
}

Routine JoyManager::ConnectionObserver() {
    for (;;) {
        PollConnection();
        co_await WaitForRealSeconds{1};
    }
}

// Acts on changes only. Just the first name counts, and an empty one means no pad. padSeen_ starts
// false, so a run that begins without a pad makes no switch and shows no disconnected icon.
void JoyManager::PollConnection() {
    std::vector<std::string> names = Input::GetJoystickNames();
    bool present = !names.empty() && !names.front().empty();
    if (present == padSeen_) return;
    padSeen_ = present;
    SwitchConnection();
}

void JoyManager::SwitchConnection() {
    // This desktop build connects to the first game controller the platform lists.
    joyConnected = padSeen_;
    // The routine may be stopped in the middle of its wait, with sleep still turned off, so the
    // system timeout is put back here whether a pad came or went.
    if (keepAwake_.IsRunning()) StopRoutine(keepAwake_);
    keepAwake_ = {};
    Screen::sleepTimeout = kSleepSystem;
    if (joyConnected) {
        padLastInput = true;
        if (GameObject* old = disableIcon.get()) World::Destroy(old);
        ShowConnectedIcon();
        keepAwake_ = StartRoutine(KeepAwake());
    } else {
        padLastInput = false;
        disableIcon = MakeIcon(joyDisabledIcon);
    }
    if (JoyMap* map = curMap.get()) map->gameObject()->SetActive(joyConnected);
    invalidCursor = true;
    UpdateCursorShow();
}

// The flag is cleared before the wait, so a touch during those 10 seconds is found on the next
// round and sleep is turned off again at once. An idle pad is looked at every 10 seconds, so a
// first touch may take that long to count.
Routine JoyManager::KeepAwake() {
    for (;;) {
        if (joyTouched) {
            joyTouched = false;
            Screen::sleepTimeout = kSleepNever;
            co_await WaitForRealSeconds{10};
            Screen::sleepTimeout = kSleepSystem;
        } else {
            co_await WaitForRealSeconds{10};
        }
    }
}

void JoyManager::ShowConnectedIcon() {
    if (!joyConnected) return;
    MakeIcon(joyEnabledIcon);
    disableIcon = nullptr;
}

GameObject* JoyManager::MakeIcon(const std::string& name) {
    if (name.empty()) return nullptr;
    GameObject* icon = Resources::Instantiate(name);
    if (!icon) return nullptr;
    Vec3 p = icon->transform().position();
    icon->transform().SetPosition({p.x, p.y, transform().position().z});
    if (OverGUICamera* cam = overGuiCamera.get()) {
        cam->gameObject()->SetActive(true);
        cam->Take(icon);
    }
    return icon;
}

void JoyManager::WatchInput() {
    bool padChange = false;
    for (const InputEvent& e : Input::frameEvents()) {
        switch (e.type) {
        case InputEventType::PadAdded:
        case InputEventType::PadRemoved:
            padChange = true;
            break;
        case InputEventType::PadButtonDown:
            padLastInput = true;
            break;
        case InputEventType::PadAxis:
            if (std::fabs(e.value) > kStickDeadZone) padLastInput = true;
            break;
        case InputEventType::KeyDown:
        case InputEventType::MouseDown:
        case InputEventType::TouchDown:
            padLastInput = false;
            break;
        default:
            break;
        }
    }
    // A controller plugged in or out is seen in its frame, not at the next poll.
    if (padChange) PollConnection();
}

bool JoyManager::IsPadLastInput() {
    const JoyManager* jm = instance();
    return jm && jm->joyConnected && jm->padLastInput;
}

// The order matters: connection changes come first, then the move, then fire, so a press in the
// same frame acts on the control just moved to. The cursor is placed last, after the move has set
// invalidCursor.
void JoyManager::Update() {
    WatchInput();
    if (joyConnected) {
        UpdateCursorShow();
        if (JoyMap* map = curMap.get()) {
            map->ResetCurrentControl();
            if (map->IsReady()) {
                CursorMove();
                CheckFire();
            }
        }
        if (invalidCursor) UpdateCurrentCursor();
    } else {
        if (invalidCursor) UpdateCurrentCursor();
        OverGUICamera* cam = overGuiCamera.get();
        // The overlay camera stays on while the disconnected icon exists and is switched off once
        // it is gone.
        if (cam && cam->gameObject()->activeSelf() && !disableIcon) cam->gameObject()->SetActive(false);
    }
}

void JoyManager::UpdateCursorShow() {
    JoyMap* map = curMap.get();
    bool show = joyConnected && map && map->IsReady();
    if (show != oldCursorShow) {
        oldCursorShow = show;
        invalidCursor = true;
    }
}

// Shows at most one shape. With no visible map or no current control all three are hidden; a
// cursorType outside 0 to 2 hides them too, since no index matches.
void JoyManager::UpdateCurrentCursor() {
    invalidCursor = false;
    JoyMap* map = curMap.get();
    const ControlEntry* entry = oldCursorShow && map ? map->GetCurControl() : nullptr;
    GameObject* shapes[] = {cursorCircle.get(), cursorQuad.get(), cursorQuadQuad.get()};
    if (!entry) {
        for (GameObject* c : shapes)
            Show(c, false);
        return;
    }
    if (OverGUICamera* cam = overGuiCamera.get()) cam->gameObject()->SetActive(true);
    int shape = static_cast<int>(entry->cursorType);
    for (int i = 0; i < 3; ++i)
        Show(shapes[i], i == shape);
    if (shape >= 0 && shape < 3 && shapes[shape]) map->UpdateCursorTransform(*entry, *shapes[shape]);
}

void JoyManager::CursorMove() {
    DIRECTION d = GetCurrentDirection();
    if (d == DIRECTION::NONE) return;
    if (JoyMap* map = curMap.get()) map->MoveCursor(d);
    invalidCursor = true;
}

void JoyManager::CursorMoveForced(DIRECTION direction) {
    if (JoyMap* map = curMap.get()) map->MoveCursor(direction);
    invalidCursor = true;
}

void JoyManager::CheckFire() {
    JoyMap* map = curMap.get();
    if (!map) return;
    if (InputManager::IsFire1Down()) {
        joyTouched = true;
        // This only records the control's name; a screen learns of the press when it calls
        // IsPressed.
        map->ActivateCurrentControl();
    } else {
        map->ResetCurrentControl();
    }
}

// Horizontal wins over vertical: 0.2 across with -0.9 down gives RIGHT, as the dead zone of
// WatchInput is not applied here. IsCanFireEvent is called at rest too, because that call ends the
// hold.
DIRECTION JoyManager::GetCurrentDirection() {
    const GameManager* gm = GameManager::instance.get();
    float h = InputManager::GetHorizontal(gm && gm->LocalMP);
    float v = InputManager::GetVertical();
    if (h != 0 || v != 0) joyTouched = true;
    if (!IsCanFireEvent(h != 0 || v != 0)) return DIRECTION::NONE;
    if (h > 0) return DIRECTION::RIGHT;
    if (h < 0) return DIRECTION::LEFT;
    if (v > 0) return DIRECTION::UP;
    if (v < 0) return DIRECTION::DOWN;
    return DIRECTION::NONE;
}

// The first call with a direction answers at once and loads the long pause. Turning the stick
// without passing through rest continues the same hold, so the new direction waits for the timer.
bool JoyManager::IsCanFireEvent(bool down) {
    if (!isPrevDown && down) {
        isPrevDown = true;
        repeatTimer = repeatFirstPuase;
        return true;
    }
    if (isPrevDown && down) {
        repeatTimer -= Time::unscaledDeltaTime;
        if (repeatTimer > kTimerEpsilon) return false;
        // Adding the period instead of setting it keeps the overshoot: at 10 repeats per second a
        // timer of -0.02 becomes 0.08, so the average rate holds. After a long frame it may stay
        // below 0 and fire on the next frames until it has caught up. The max keeps a repeatFreq
        // of 0 from dividing by zero.
        repeatTimer += 1.0f / static_cast<float>(std::max(repeatFreq, 1));
        return true;
    }
    if (isPrevDown) isPrevDown = false;
    return false;
}

bool JoyManager::IsJoyConnected() {
    JoyManager* jm = instance();
    return jm && jm->joyConnected;
}

void JoyManager::SetJoyTouched() {
    if (JoyManager* jm = instance()) jm->joyTouched = true;
}

bool JoyManager::IsPressed(const std::string& control) {
    JoyManager* jm = instance();
    if (!jm || !jm->joyConnected) return false;
    JoyMap* map = jm->curMap.get();
    if (!map || !map->IsReady()) return false;
    // The GUI's layout pass and a disabled GUI leave the press for the next event.
    if (GUIState::Get().inPass && (Event::current().type == EventType::Layout || !GUI::enabled)) return false;
    return map->IsControlPressed(control);
}

bool JoyManager::IsCurMap(const std::string& mapName) {
    JoyManager* jm = instance();
    if (!jm || !jm->joyConnected) return false;
    JoyMap* map = jm->curMap.get();
    return map && map->gameObject()->name == mapName;
}

void JoyManager::Register(JoyMap* map) {
    if (JoyManager* jm = instance(); jm && map) jm->RegisterMap(map);
}

void JoyManager::Unregister(JoyMap* map) {
    if (JoyManager* jm = instance(); jm && map) jm->UnregisterMap(map);
}

// The stack holds a map once: registering B over [A, B] gives [B, A], and dead references are
// dropped on the way. A map that is already current returns at once, so repeated calls from
// OnEnable and Start change nothing.
void JoyManager::RegisterMap(JoyMap* map) {
    if (curMap.get() == map) return;
    if (JoyMap* old = curMap.get()) old->gameObject()->SetActive(false);
    std::erase_if(stack, [map](const Ref<JoyMap>& m) { return !m || m.get() == map; });
    stack.insert(stack.begin(), Ref<JoyMap>(map));
    // Set before the activation below, so a Register call made from OnEnable finds the map current
    // and stops at the first test.
    curMap = map;
    oldCursorShow = false;
    map->gameObject()->SetActive(joyConnected);
    // With oldCursorShow false this hides the three shapes; the cursor returns when
    // UpdateCursorShow finds the new map ready.
    UpdateCurrentCursor();
}

// Removing B from [B, A] makes A current again; removing A leaves B current. An unknown map
// changes nothing, and the removed map's own object is not touched.
void JoyManager::UnregisterMap(JoyMap* map) {
    auto it =
        std::find_if(stack.begin(), stack.end(), [map](const Ref<JoyMap>& m) { return m.get() == map; });
    if (it == stack.end()) return;
    stack.erase(it);
    std::erase_if(stack, [](const Ref<JoyMap>& m) { return !m; });
    curMap = stack.empty() ? nullptr : stack.front().get();
    if (JoyMap* top = curMap.get()) top->gameObject()->SetActive(joyConnected);
    oldCursorShow = false;
    invalidCursor = true;
    UpdateCursorShow();
}

JoyMap* JoyManager::FindMap(const std::string& mapName) const {
    for (const Ref<JoyMap>& m : stack)
        if (JoyMap* map = m.get(); map && map->gameObject()->name == mapName) return map;
    return nullptr;
}

void JoyManager::SetSkipFlag(const std::string& mapName, const std::string& controlName, bool skip) {
    JoyMap* map = FindMap(mapName);
    if (map && map->SetSkipFlag(controlName, skip)) invalidCursor = true;
}

void JoyManager::SetSkipFlagForCurrentMap(const std::string& controlName, bool skip) {
    JoyManager* jm = instance();
    JoyMap* map = jm ? jm->curMap.get() : nullptr;
    if (map && map->SetSkipFlag(controlName, skip)) jm->invalidCursor = true;
}

void JoyManager::SetPositionForCurrentMap(const std::string& controlName, Vec3 position, bool isGui) {
    JoyManager* jm = instance();
    JoyMap* map = jm ? jm->curMap.get() : nullptr;
    if (!map) return;
    if (isGui && jm->overGuiCamera) position = jm->overGuiCamera->ConverGuiToWold(position);
    map->SetWorldPosition(controlName, position);
    // If the cursor was shown, the next UpdateCursorShow takes this for a change and has it placed
    // again; the GUI position and scale setters below rely on the same.
    jm->oldCursorShow = false;
}

void JoyManager::SetGuiPositionForCurrentMap(const std::string& controlName, Vec2 pos,
                                             const Mat4& guiMatrix) {
    JoyManager* jm = instance();
    JoyMap* map = jm ? jm->curMap.get() : nullptr;
    if (!map) return;
    map->SetGuiPosition(controlName, pos, guiMatrix);
    jm->oldCursorShow = false;
}

void JoyManager::SetScaleForCurrentMap(const std::string& controlName, Vec3 scale) {
    JoyManager* jm = instance();
    JoyMap* map = jm ? jm->curMap.get() : nullptr;
    if (!map) return;
    map->SetScale(controlName, scale);
    jm->oldCursorShow = false;
}

void JoyManager::ScaleCurControlls(float scale) {
    JoyManager* jm = instance();
    if (JoyMap* map = jm ? jm->curMap.get() : nullptr) map->ScaleAllControlls(scale);
}

void JoyManager::InvalidateCursor() {
    if (JoyManager* jm = instance()) jm->invalidCursor = true;
}

void JoyManager::PingConnectIcon() {
    if (JoyManager* jm = instance()) jm->ShowConnectedIcon();
}

// The rows and columns of the table must follow the values of Player and CURSOR_TYPE; a value
// outside 0 to 2 gives null.
GameObject* JoyManager::GetCursor(Player player, CURSOR_TYPE type) const {
    const Ref<GameObject>* sets[3][3] = {{&cursorCircle, &cursorQuad, &cursorQuadQuad},
                                         {&cursorCircleP1, &cursorQuadP1, &cursorQuadQuadP1},
                                         {&cursorCircleP2, &cursorQuadP2, &cursorQuadQuadP2}};
    int p = static_cast<int>(player), t = static_cast<int>(type);
    if (p < 0 || p > 2 || t < 0 || t > 2) return nullptr;
    return sets[p][t]->get();
}

void JoyManager::SetCursorInst(Player player) {
    curPlayer = player;
    for (int t = 0; t < 3; ++t) {
        auto type = static_cast<CURSOR_TYPE>(t);
        GameObject* target = GetCursor(player, type);
        // The other two sets, in the order whose last shown one gives its place.
        Player others[2] = {Player::ONE, Player::TWO};
        switch (player) {
        case Player::DEFAULT:
            break;
        case Player::ONE:
            others[0] = Player::DEFAULT, others[1] = Player::TWO;
            break;
        case Player::TWO:
            others[0] = Player::DEFAULT, others[1] = Player::ONE;
            break;
        }
        GameObject* a = GetCursor(others[0], type);
        GameObject* b = GetCursor(others[1], type);
        bool aShown = a && a->activeSelf(), bShown = b && b->activeSelf();
        // Neither other set shows this shape, so the target keeps its own state.
        if (!aShown && !bShown) continue;
        if (target) {
            if (aShown) CopyPlace(*target, *a);
            if (bShown) CopyPlace(*target, *b);
        }
        Show(a, false);
        Show(b, false);
        Show(target, true);
    }
}

} // namespace bd
