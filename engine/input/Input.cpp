/*
 * Turns the backend's events into per-frame input state and answers the game's questions from it.
 * Questions about a frame first call Sync, which works once per frame number: it polls, applies
 * the events through Process, builds the touches and advances the smoothed axes. All of it lives
 * in one State, made on first use together with the hooks that reset it with the world and sync it
 * at the end of a frame. Presses and releases are stored as frame numbers, so "down this frame" is
 * a comparison and nothing has to be cleared afterwards.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputBackend.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>

namespace bd {

namespace {

// Size of the key table and exclusive upper bound of the codes Key accepts.
constexpr int kKeys = static_cast<int>(KeyCode::Last);
constexpr int kMaxPads = 4;
constexpr int kPadAxes = 6;

// A frame of -1 means not yet. A press and release taken in by one Sync leave `held` false with
// both frames equal, so the key still reads down and up in that frame.
struct KeyState {
    bool held = false;
    int downFrame = -1;
    int upFrame = -1;
};

// `id` is the backend's number for the pad. Its index in State::pads is the slot, which picks the
// pad's own key codes.
struct Pad {
    int id = -1;
    std::string name;
    std::array<float, kPadAxes> axes{};
};

// Positions stay in window pixels, y down; BuildTouches flips them on the way out. An ended finger
// stays in the map until BuildTouches has shown it once.
struct TouchState {
    Touch touch;
    Vec2 lastPosition;
    bool moved = false;
    bool ended = false;
};

// A press or release of the left button, waiting to become the mouse touch's phase.
struct MouseStep {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position; // window pixels, y down
};

struct State {
    std::unique_ptr<InputBackend> backend;
    // The frame number the state was taken for. During the look-ahead of NewFrame it is one more
    // than Time::frameCount.
    int frame = -1;
    bool everSynced = false;
    bool ahead = false; // taken by NewFrame for the frame about to start
    std::array<KeyState, kKeys> keys{};
    Vec2 mouse;      // window pixels, y down
    Vec2 mouseDelta; // this frame, y down
    Vec2 scroll;
    std::u32string text;
    std::vector<InputEvent> events;
    std::vector<Pad> pads; // connection order
    std::map<int, TouchState> fingers;
    std::vector<Touch> touches;
    std::vector<InputAxis> axes = InputAxis::Defaults();
    // GroupAxes keeps pointers to these values, which works because a std::map does not move its
    // elements on insertion. The transparent compare lets GetAxis look up a string_view without
    // building a string.
    std::map<std::string, float, std::less<>> smoothed;
    // The frame ResetInputAxes was called in; see Suppressed.
    int resetFrame = -1;
    bool quit = false;
    // The mouse touch: presses and releases not shown yet (one a frame), whether it is down, where.
    std::deque<MouseStep> mouseSteps;
    bool mouseTouching = false;
    Vec2 mouseTouchPosition;
    bool keyboardTaken = false;
    bool textInput = false;
    // Held keys and the frame of the latest press, on the keyboard [0] and from the mouse on [1].
    std::array<int, 2> heldCount{};
    std::array<int, 2> lastDownFrame{-1, -1};
    // Each smoothed value with the axes of its name (the last one configures it); made again
    // when the axes change.
    struct AxisGroup {
        // Points into `smoothed`, as the pointers below point into State::axes. Whoever changes
        // either container must clear axisGroupsValid.
        float* value;
        std::vector<const InputAxis*> axes;
    };
    std::vector<AxisGroup> axisGroups;
    bool axisGroupsValid = false;
};

void Sync();

State* g_state = nullptr;

[[gnu::noinline]] State& FirstState() {
    static State s;
    g_state = &s;
    // Reset assigns a new value to the same State object, so g_state stays valid.
    World::Get().AddResetListener([] { Input::Reset(); });
    // A frame nobody asked about still takes its events, so they are not merged into the next one.
    World::Get().AddHook(FramePhase::EndOfFrame, [] { Sync(); });
    return s;
}

// Read by every question about the input: one load once made.
inline State& S() {
    return g_state ? *g_state : FirstState();
}

int CurrentFrame() {
    return Time::frameCount;
}

// Null for index 0 and for codes out of range; callers take null as a key that is up.
KeyState* Key(KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < kKeys ? &S().keys[i] : nullptr;
}

// The first key index the game reads: past the keyboard while a text field has it.
int FirstReadKey(const State& s) {
    return s.keyboardTaken ? static_cast<int>(KeyCode::Mouse0) : 1;
}

// A key as the game reads it: none while a text field has the keyboard (mouse and pads stay).
const KeyState* Read(KeyCode k) {
    if (S().keyboardTaken && static_cast<int>(k) < static_cast<int>(KeyCode::Mouse0)) return nullptr;
    return Key(k);
}

// Only real changes count: down, down, up takes heldCount through 1, 1, 0 and leaves downFrame at
// the first press. Without the `held` tests the counts would drift and anyKey would go wrong.
void SetKey(KeyCode k, bool down, int frame) {
    KeyState* s = Key(k);
    if (!s) return;
    State& st = S();
    const size_t range = static_cast<int>(k) < static_cast<int>(KeyCode::Mouse0) ? 0 : 1;
    if (down && !s->held) {
        s->held = true;
        s->downFrame = frame;
        ++st.heldCount[range];
        st.lastDownFrame[range] = frame;
    } else if (!down && s->held) {
        s->held = false;
        s->upFrame = frame;
        --st.heldCount[range];
    }
}

int PadSlot(int id) {
    auto& pads = S().pads;
    for (size_t i = 0; i < pads.size(); ++i)
        if (pads[i].id == id) return static_cast<int>(i);
    return -1;
}

// Each button sets two keys: the one shared by the pads (pad -1) and the one of its slot. A fifth
// pad (slot 4) or an unknown one (slot -1) sets only the shared key.
void SetPadButton(int slot, int button, bool down, int frame) {
    if (button < 0 || button >= kPadButtons) return;
    SetKey(PadButtonKey(-1, button), down, frame);
    if (slot >= 0 && slot < kMaxPads) SetKey(PadButtonKey(slot, button), down, frame);
}

void Process(const InputEvent& e, int frame) {
    State& s = S();
    switch (e.type) {
    case InputEventType::KeyDown:
        // After a Reset a key still pressed no longer counts as held, so a repeat let through here
        // would read as a new press.
        if (!e.repeat) SetKey(e.key, true, frame);
        break;
    case InputEventType::KeyUp:
        SetKey(e.key, false, frame);
        break;
    case InputEventType::Text:
        s.text.push_back(e.character);
        break;
    case InputEventType::MouseDown:
    case InputEventType::MouseUp: {
        bool down = e.type == InputEventType::MouseDown;
        // Summed, since one frame can bring several events: x going 10, 14, 11 gives 4 - 3 = 1.
        // The old position must be read before it is replaced.
        s.mouseDelta += e.position - s.mouse;
        s.mouse = e.position;
        if (e.button >= 0 && e.button <= 6)
            SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + e.button), down, frame);
        // Queued with its own position, because the pointer may have moved on by the time
        // BuildTouches shows the step.
        if (e.button == 0) s.mouseSteps.push_back({down ? TouchPhase::Began : TouchPhase::Ended, e.position});
        break;
    }
    case InputEventType::MouseMove:
        s.mouseDelta += e.position - s.mouse;
        s.mouse = e.position;
        break;
    case InputEventType::MouseWheel:
        s.scroll += e.delta;
        break;
    case InputEventType::TouchDown: {
        TouchState& t = s.fingers[e.touchId];
        // Starts afresh, so nothing of an earlier touch with the same id carries over.
        t = {};
        t.touch.fingerId = e.touchId;
        t.touch.phase = TouchPhase::Began;
        t.touch.position = e.position;
        t.lastPosition = e.position;
        break;
    }
    case InputEventType::TouchMove: {
        auto it = s.fingers.find(e.touchId);
        // A finger that has lifted keeps its final position; late moves and unknown ids are
        // ignored.
        if (it != s.fingers.end() && !it->second.ended) {
            it->second.touch.position = e.position;
            it->second.moved = true;
        }
        break;
    }
    case InputEventType::TouchUp: {
        auto it = s.fingers.find(e.touchId);
        if (it != s.fingers.end()) {
            it->second.touch.position = e.position;
            it->second.ended = true;
        }
        break;
    }
    case InputEventType::PadAdded:
        if (PadSlot(e.pad) < 0) s.pads.push_back({e.pad, e.name, {}});
        break;
    case InputEventType::PadRemoved: {
        int slot = PadSlot(e.pad);
        if (slot < 0) break;
        // Lets go of every button while the slot is known. Once the pad is off the list a release
        // event finds no slot, and the slot's own key would stay held.
        for (int b = 0; b < kPadButtons; ++b)
            SetPadButton(slot, b, false, frame);
        s.pads.erase(s.pads.begin() + slot);
        break;
    }
    case InputEventType::PadButtonDown:
    case InputEventType::PadButtonUp:
        SetPadButton(PadSlot(e.pad), e.button, e.type == InputEventType::PadButtonDown, frame);
        break;
    case InputEventType::PadAxis: {
        int slot = PadSlot(e.pad);
        if (slot >= 0 && e.axis >= 0 && e.axis < kPadAxes)
            s.pads[slot].axes[e.axis] = std::clamp(e.value, -1.0f, 1.0f);
        break;
    }
    case InputEventType::WindowClose:
    case InputEventType::Quit:
        s.quit = true;
        break;
    default:
        break;
    }
}

// Touches as the game sees them: real fingers, plus the left mouse button as finger 0.
void BuildTouches() {
    State& s = S();
    s.touches.clear();
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        TouchState& t = it->second;
        Touch out = t.touch;
        // Flips to y up: at a height of 600, window y 100 becomes 500.
        Vec2 cur{t.touch.position.x, Screen::height - t.touch.position.y};
        Vec2 last{t.lastPosition.x, Screen::height - t.lastPosition.y};
        out.position = cur;
        out.deltaPosition = out.phase == TouchPhase::Began ? Vec2{} : cur - last;
        // Ended wins over the other phases, and Began over Moved, so a finger that lands and moves
        // in one frame shows as Began with no delta.
        if (t.ended)
            out.phase = TouchPhase::Ended;
        else if (t.touch.phase != TouchPhase::Began)
            out.phase = t.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        s.touches.push_back(out);
        // The copy is already out, so the stored touch is made ready for the next frame. Setting
        // Stationary here is what makes Began show only once.
        t.lastPosition = t.touch.position;
        t.moved = false;
        t.touch.phase = TouchPhase::Stationary;
        if (t.ended)
            it = s.fingers.erase(it);
        else
            ++it;
    }
    // Waiting steps are dropped too, or turning the simulation on again would replay old clicks.
    if (!Input::simulateTouchWithMouse) {
        s.mouseSteps.clear();
        s.mouseTouching = false;
        return;
    }
    // Each press and release shows for one frame, so a click inside one frame still begins and ends.
    Touch t;
    t.fingerId = 0;
    Vec2 pos = s.mouse;
    // One step is taken per call: a press and release that both arrive in frame 10 show as Began
    // in 10 and Ended in 11.
    if (!s.mouseSteps.empty()) {
        MouseStep step = s.mouseSteps.front();
        s.mouseSteps.pop_front();
        pos = step.position;
        t.phase = step.phase;
        // Makes the delta below zero for a press, however far the pointer travelled since the last
        // touch.
        if (step.phase == TouchPhase::Began) s.mouseTouchPosition = pos;
        s.mouseTouching = step.phase == TouchPhase::Began;
    } else if (s.mouseTouching) {
        t.phase = pos == s.mouseTouchPosition ? TouchPhase::Stationary : TouchPhase::Moved;
    } else {
        return;
    }
    // Taken in window pixels; for a difference the screen height cancels out, so flipping y is
    // only a change of sign.
    Vec2 delta = pos - s.mouseTouchPosition;
    t.position = {pos.x, Screen::height - pos.y};
    t.deltaPosition = {delta.x, -delta.y};
    s.mouseTouchPosition = pos;
    // Put first, so the mouse is touch 0 even while real fingers are down.
    s.touches.insert(s.touches.begin(), t);
}

// Entries are made for all names before pointers to them are taken. Two axes of the same name
// share one value and one group, in table order, so `back()` is the last one. An existing value is
// kept by try_emplace.
void GroupAxes(State& s) {
    s.axisGroups.clear();
    for (const InputAxis& a : s.axes)
        s.smoothed.try_emplace(a.name, 0.0f);
    for (auto& [name, value] : s.smoothed) {
        State::AxisGroup g{&value, {}};
        for (const InputAxis& a : s.axes)
            if (a.name == name) g.axes.push_back(&a);
        if (!g.axes.empty()) s.axisGroups.push_back(std::move(g));
    }
    s.axisGroupsValid = true;
}

void Sync() {
    State& s = S();
    // `everSynced` makes the first call do the work whatever the frame number is.
    if (s.everSynced && s.frame == CurrentFrame()) return;
    // Between NewFrame and the start of the frame it prepared.
    if (s.everSynced && s.ahead && s.frame == CurrentFrame() + 1) return;
    s.everSynced = true;
    s.ahead = false;
    s.frame = CurrentFrame();
    // From here on, what belongs to a single frame is emptied; keys, fingers, pads and the mouse
    // position carry over.
    s.events.clear();
    s.text.clear();
    s.mouseDelta = {};
    s.scroll = {};
    s.quit = false;
    // Without a backend the list stays empty, but the touches and smoothed axes below still
    // advance.
    if (s.backend) s.backend->Poll(s.events);
    for (const InputEvent& e : s.events)
        Process(e, s.frame);
    // Needs all events applied, and must run once per frame, since it uses up mouse steps and
    // phases.
    BuildTouches();
    // Smoothed axes advance once per frame.
    if (!s.axisGroupsValid) GroupAxes(s);
    auto held = [](KeyCode k) {
        const KeyState* ks = Read(k);
        return ks && ks->held;
    };
    // With no key held an axis at rest stays at rest.
    const bool anyHeld = s.heldCount[0] + s.heldCount[1] > 0;
    for (State::AxisGroup& g : s.axisGroups) {
        float& value = *g.value;
        // A value still above or below zero goes on, so that it can fall back after the last key
        // is up.
        if (!anyHeld && value == 0) continue;
        float target = 0;
        bool keyed = false, reversed = false;
        for (const InputAxis* a : g.axes) {
            float v = 0;
            if (held(a->positive) || held(a->altPositive) ||
                (a->padPositive >= 0 && held(PadButtonKey(-1, a->padPositive))))
                v += 1;
            if (held(a->negative) || held(a->altNegative) ||
                (a->padNegative >= 0 && held(PadButtonKey(-1, a->padNegative))))
                v -= 1;
            if (v != 0) keyed = true;
            // With `snap`, pressing the other way drops the old value: at 0.6, a press of the
            // negative key restarts from 0 instead of first working down from 0.6.
            if (v != 0 && value != 0 && (v > 0) != (value > 0) && a->snap) reversed = true;
            // The first binding with a direction wins; a later one of equal size does not replace
            // it. Opposite keys of one binding cancel to 0 and count as no key, so the value falls
            // by gravity.
            if (std::fabs(v) > std::fabs(target)) target = v;
        }
        const InputAxis* cfg = g.axes.back();
        if (reversed) value = 0;
        // A frame without a measured time counts as a sixtieth of a second, so a press still has
        // an effect.
        float dt = Time::unscaledDeltaTime > 0 ? Time::unscaledDeltaTime : 1.0f / 60.0f;
        // The rates are per second: a sensitivity of 3 with dt 0.02 allows a step of 0.06 in this
        // frame.
        if (keyed)
            value = math::MoveTowards(value, target, cfg->sensitivity * dt);
        else
            value = math::MoveTowards(value, 0, cfg->gravity * dt);
    }
}

// Compares with the synced frame, not Time::frameCount, so it also holds during the look-ahead.
// Call Sync first: both numbers start at -1 and would match.
bool Suppressed() {
    return S().resetFrame == S().frame;
}

bool IsDown(KeyCode k) {
    Sync();
    const KeyState* ks = Read(k);
    return ks && !Suppressed() && ks->downFrame == S().frame;
}

// The strongest deflection among all pads. The dead zone cuts without rescaling: with `dead` 0.25,
// 0.24 reads 0 and 0.25 reads 0.25.
float PadAxisValue(const InputAxis& a) {
    if (a.padAxis < 0 || a.padAxis >= kPadAxes) return 0;
    float best = 0;
    for (const Pad& p : S().pads) {
        float v = p.axes[a.padAxis];
        if (std::fabs(v) < a.dead) v = 0;
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

// Raw value of one binding: keys and pad buttons -1/0/1, the stick or the mouse as they are.
float RawValue(const InputAxis& a) {
    auto held = [](KeyCode k) {
        const KeyState* ks = Read(k);
        return ks && ks->held;
    };
    float v = 0;
    if (held(a.positive) || held(a.altPositive) ||
        (a.padPositive >= 0 && held(PadButtonKey(-1, a.padPositive))))
        v += 1;
    if (held(a.negative) || held(a.altNegative) ||
        (a.padNegative >= 0 && held(PadButtonKey(-1, a.padNegative))))
        v -= 1;
    float pad = PadAxisValue(a);
    // The stick replaces the keys only when it is stronger; the two are not added.
    if (std::fabs(pad) > std::fabs(v)) v = pad;
    // Mouse movement is added on top and can pass 1 either way; the callers clamp.
    if (a.mouse == InputAxis::Mouse::X) v += S().mouseDelta.x * a.mouseScale;
    // Subtracted because mouseDelta is y down: moving up 10 pixels gives -10 and so raises the
    // value.
    if (a.mouse == InputAxis::Mouse::Y) v -= S().mouseDelta.y * a.mouseScale;
    return v;
}

// Applies `test` to the positive bindings of every axis with that name; negative keys do not count
// as buttons. One match is enough, so GetButtonUp is true when one binding is released even if
// another is still held.
template <class Fn> bool AnyButton(std::string_view name, Fn&& test) {
    Sync();
    if (Suppressed()) return false;
    for (const InputAxis& a : S().axes) {
        if (a.name != name) continue;
        for (KeyCode k : {a.positive, a.altPositive})
            if (k != KeyCode::None && test(k)) return true;
        if (a.padPositive >= 0 && test(PadButtonKey(-1, a.padPositive))) return true;
    }
    return false;
}

} // namespace

bool Input::simulateTouchWithMouse = true;

void Input::SetBackend(std::unique_ptr<InputBackend> backend) {
    S().backend = std::move(backend);
}
InputBackend* Input::backend() {
    return S().backend.get();
}

void Input::NewFrame() {
    // The frame about to run has the next frame number; questions in it then find the events taken.
    int next = Time::frameCount + 1;
    // Sync reads the frame number from Time, so the number is raised for the call and then put
    // back. With frameCount at 7 the state is taken for frame 8; until the count moves on, Sync
    // sees 8 == 7 + 1 and keeps it instead of polling again.
    int saved = Time::frameCount;
    Time::frameCount = next;
    Sync();
    Time::frameCount = saved;
    // Set after Sync, which clears it.
    S().ahead = true;
}

// Text input is switched off at the backend first, since the new State starts with it off and a
// later SetTextInput(false) would see no change. The backend is carried over. `everSynced` is
// cleared as well, so the next question polls again even within the same frame.
void Input::Reset() {
    if (S().textInput && S().backend) S().backend->SetTextInput(false);
    auto backend = std::move(S().backend);
    S() = State{};
    S().backend = std::move(backend);
}

bool Input::GetKey(KeyCode key) {
    Sync();
    const KeyState* ks = Read(key);
    return ks && !Suppressed() && ks->held;
}

bool Input::GetKeyDown(KeyCode key) {
    return IsDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    Sync();
    const KeyState* ks = Read(key);
    return ks && !Suppressed() && ks->upFrame == S().frame;
}

// Uses the running counts instead of scanning the key table; mouse and pad keys count even while
// the keyboard is taken.
bool Input::anyKey() {
    Sync();
    if (Suppressed()) return false;
    const State& s = S();
    return s.heldCount[1] > 0 || (!s.keyboardTaken && s.heldCount[0] > 0);
}

// A held pad button can be listed under both keys that SetPadButton sets.
std::vector<KeyCode> Input::HeldKeys() {
    Sync();
    std::vector<KeyCode> out;
    if (Suppressed()) return out;
    const State& s = S();
    for (int k = FirstReadKey(s); k < kKeys; ++k)
        if (s.keys[k].held) out.push_back(static_cast<KeyCode>(k));
    return out;
}

bool Input::anyKeyDown() {
    Sync();
    if (Suppressed()) return false;
    const State& s = S();
    return s.lastDownFrame[1] == s.frame || (!s.keyboardTaken && s.lastDownFrame[0] == s.frame);
}

// The same range 0 to 6 that Process accepts; other numbers give None.
static KeyCode MouseKey(int button) {
    return button >= 0 && button <= 6 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button)
                                      : KeyCode::None;
}

bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}

Vec3 Input::mousePosition() {
    Sync();
    return {S().mouse.x, Screen::height - S().mouse.y, 0};
}

Vec2 Input::mouseScrollDelta() {
    Sync();
    return S().scroll;
}

const std::u32string& Input::inputString() {
    Sync();
    // Static, because the method returns a reference. The typed text itself is replaced at the
    // next Sync.
    static const std::u32string none;
    return S().keyboardTaken ? none : S().text;
}

// Changes only how keys are read; Process goes on tracking them. A key pressed while taken and
// still down afterwards then reads as held.
void Input::SetKeyboardTaken(bool taken) {
    S().keyboardTaken = taken;
}

bool Input::keyboardTaken() {
    return S().keyboardTaken;
}

void Input::SetTextInput(bool on) {
    State& s = S();
    if (s.textInput == on) return;
    s.textInput = on;
    if (s.backend) s.backend->SetTextInput(on);
}

int Input::touchCount() {
    Sync();
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
    Sync();
    auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}

// The list is rebuilt by the next Sync that does its work, so copy what must outlive the frame.
const std::vector<Touch>& Input::touches() {
    Sync();
    return S().touches;
}

// Among bindings of the same name the one furthest from 0 wins, whatever its sign; they are not
// summed.
float Input::GetAxisRaw(std::string_view name) {
    Sync();
    if (Suppressed()) return 0;
    float best = 0;
    for (const InputAxis& a : S().axes) {
        if (a.name != name) continue;
        float v = RawValue(a);
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return std::clamp(best, -1.0f, 1.0f);
}

float Input::GetAxis(std::string_view name) {
    Sync();
    if (Suppressed()) return 0;
    float best = 0;
    auto it = S().smoothed.find(name);
    if (it != S().smoothed.end()) best = it->second;
    for (const InputAxis& a : S().axes) {
        if (a.name != name) continue;
        // Sticks and the mouse are not smoothed.
        float pad = PadAxisValue(a);
        if (std::fabs(pad) > std::fabs(best)) best = pad;
        // Replaces what came before, even if that was stronger; a stick of a later binding can
        // still beat it. The clamp below limits fast movement: 30 pixels at a scale of 0.1 give 3
        // and read as 1.
        if (a.mouse != InputAxis::Mouse::None) best = RawValue(a);
    }
    return std::clamp(best, -1.0f, 1.0f);
}

bool Input::GetButton(std::string_view name) {
    return AnyButton(name, [](KeyCode k) {
        const KeyState* ks = Read(k);
        return ks && ks->held;
    });
}

bool Input::GetButtonDown(std::string_view name) {
    return AnyButton(name, [](KeyCode k) {
        const KeyState* ks = Read(k);
        return ks && ks->downFrame == S().frame;
    });
}

bool Input::GetButtonUp(std::string_view name) {
    return AnyButton(name, [](KeyCode k) {
        const KeyState* ks = Read(k);
        return ks && ks->upFrame == S().frame;
    });
}

// Sync comes first so that the current frame is the one marked. Zeroing the values makes the axes
// climb from 0 again; keys still held read as held from the next frame on.
void Input::ResetInputAxes() {
    Sync();
    S().resetFrame = S().frame;
    for (auto& [n, v] : S().smoothed)
        v = 0;
}

// Both calls leave the pointers in axisGroups dangling. The cleared flag makes the next Sync
// regroup before it follows them; until then GetAxis finds no smoothed value and starts from 0.
void Input::SetAxes(std::vector<InputAxis> axes) {
    S().axes = std::move(axes);
    S().smoothed.clear();
    S().axisGroupsValid = false;
}

const std::vector<InputAxis>& Input::axes() {
    return S().axes;
}

std::vector<std::string> Input::GetJoystickNames() {
    Sync();
    std::vector<std::string> out;
    for (const Pad& p : S().pads)
        out.push_back(p.name);
    return out;
}

const std::vector<InputEvent>& Input::frameEvents() {
    Sync();
    return S().events;
}

// Holds for one frame only, since the next Sync clears it.
bool Input::quitRequested() {
    Sync();
    return S().quit;
}

} // namespace bd
