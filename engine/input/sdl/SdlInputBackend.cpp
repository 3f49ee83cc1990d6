/*
 * Drains SDL's event queue and translates what it finds into the engine's own InputEvent. The
 * constructor starts the SDL subsystems and switches typed text off; Poll then reads until the
 * queue is empty, with small mapping functions turning SDL's key, mouse and pad numbers into the
 * engine's. Controllers are opened and closed as they come and go, and pads_ owns the open handles
 * until removal or destruction. If SDL's events can't be started, Poll yields nothing.
 */
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/input/sdl/SdlInputFactory.h"

#include "engine/input/Utf8.h"
#include "engine/log/Log.h"

#include <SDL.h>

#include <string>

namespace bd {

namespace {

// Ranges that run in step on both sides are shifted by an offset: SDLK_c gives 97 + 2, which is
// KeyCode::C. The other keys go through the switch. None means that the engine has no code for the
// key, and Poll then drops the event.
KeyCode ToKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    // SDL orders the keypad digits 1 to 9 and then 0, while the engine starts at Keypad0. The zero
    // therefore can't share this offset and has its own case below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_PAUSE:
        return KeyCode::Pause;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_HASH:
        return KeyCode::Hash;
    case SDLK_QUOTE:
        return KeyCode::Quote;
    case SDLK_COMMA:
        return KeyCode::Comma;
    case SDLK_MINUS:
        return KeyCode::Minus;
    case SDLK_PERIOD:
        return KeyCode::Period;
    case SDLK_SLASH:
        return KeyCode::Slash;
    case SDLK_SEMICOLON:
        return KeyCode::Semicolon;
    case SDLK_EQUALS:
        return KeyCode::Equals;
    case SDLK_LEFTBRACKET:
        return KeyCode::LeftBracket;
    case SDLK_BACKSLASH:
        return KeyCode::Backslash;
    case SDLK_RIGHTBRACKET:
        return KeyCode::RightBracket;
    case SDLK_BACKQUOTE:
        return KeyCode::BackQuote;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_KP_0:
        return KeyCode::Keypad0;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_MENU:
    case SDLK_APPLICATION:
        return KeyCode::Menu;
    default:
        return KeyCode::None;
    }
}

// SDL counts left 1, middle 2, right 3, but the engine puts right before middle, so these three
// are mapped by name. Further buttons just move down by one: SDL's 4 becomes 3, in line with
// KeyCode::Mouse3.
int ToMouseButton(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return b - 1;
    }
}

// The engine's order differs from SDL's, which places back, guide and start straight after Y, so a
// plain cast would mix up the buttons. A button without an engine number gives -1, which Poll
// filters out.
int ToPadButton(Uint8 b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
        return 0;
    case SDL_CONTROLLER_BUTTON_B:
        return 1;
    case SDL_CONTROLLER_BUTTON_X:
        return 2;
    case SDL_CONTROLLER_BUTTON_Y:
        return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return 5;
    case SDL_CONTROLLER_BUTTON_BACK:
        return 6;
    case SDL_CONTROLLER_BUTTON_START:
        return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return 9;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return 10;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return 11;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return 12;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return 13;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return 14;
    default:
        return -1;
    }
}

// Appends the characters of typed UTF-8 text; a text with a broken sequence is refused whole.
void AppendUtf8(const char* s, std::vector<InputEvent>& out) {
    std::u32string chars;
    if (!utf8::Decode(s, chars)) return;
    for (char32_t c : chars) {
        InputEvent e;
        e.type = InputEventType::Text;
        e.character = c;
        out.push_back(e);
    }
}

} // namespace

SdlInputBackend::SdlInputBackend() {
    // If both subsystems can't be started together, the second try asks for events alone, so that
    // keyboard and mouse still work without controllers.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("No game controllers: ") + SDL_GetError());
        inited_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    } else {
        inited_ = true;
    }
    // Typed text comes only while a text field asks for it.
    SDL_StopTextInput();
}

// The controllers are closed first, while their subsystem is still running; after it has quit, the
// handles in pads_ could no longer be relied on.
SdlInputBackend::~SdlInputBackend() {
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
    pads_.clear();
    if (inited_) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

// Appends to `out` in the order of SDL's queue, without clearing it. Each SDL event starts with a
// fresh InputEvent, so no field carries over from the one before. A `break` ahead of push_back is
// how a case drops its event.
void SdlInputBackend::Poll(std::vector<InputEvent>& out) {
    if (!inited_) return;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        InputEvent e;
        switch (ev.type) {
        case SDL_QUIT:
            e.type = InputEventType::Quit;
            out.push_back(e);
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE)
                e.type = InputEventType::WindowClose;
            else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                e.type = InputEventType::WindowResized;
                // For a size change, data1 and data2 are the new width and height.
                e.position = {static_cast<float>(ev.window.data1), static_cast<float>(ev.window.data2)};
            } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                e.type = InputEventType::FocusGained;
            else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                e.type = InputEventType::FocusLost;
            else
                break;
            // Reached only by the four kinds handled above; other window events, such as a move,
            // have already left the switch.
            out.push_back(e);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.type = ev.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
            e.key = ToKey(ev.key.keysym.sym);
            // Auto-repeat arrives as further key-down events. They are passed on with this flag
            // set, so a reader that wants only the first press has to check it.
            e.repeat = ev.key.repeat != 0;
            if (e.key != KeyCode::None) out.push_back(e);
            break;
        case SDL_TEXTINPUT:
            // One SDL text event can hold several characters, so the helper pushes its own events
            // and `e` is not used here.
            AppendUtf8(ev.text.text, out);
            break;
        case SDL_MOUSEMOTION:
            // SDL can also report a touch as made-up mouse motion. The finger cases below already
            // deliver that touch, so letting both through would count it twice.
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            e.type = InputEventType::MouseMove;
            e.position = {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)};
            // Taken from SDL, not worked out from positions: in relative mouse mode the pointer
            // can stand still while the motion goes on.
            e.delta = {static_cast<float>(ev.motion.xrel), static_cast<float>(ev.motion.yrel)};
            out.push_back(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The same filter as for motion: a tap would otherwise arrive as both a touch and a
            // click.
            if (ev.button.which == SDL_TOUCH_MOUSEID) break;
            e.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
            e.position = {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
            e.button = ToMouseButton(ev.button.button);
            out.push_back(e);
            break;
        case SDL_MOUSEWHEEL:
            e.type = InputEventType::MouseWheel;
            // The precise values keep the fractions of a notch that smooth-scrolling devices send.
            e.delta = {ev.wheel.preciseX, ev.wheel.preciseY};
            out.push_back(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            e.type = ev.type == SDL_FINGERDOWN ? InputEventType::TouchDown
                     : ev.type == SDL_FINGERUP ? InputEventType::TouchUp
                                               : InputEventType::TouchMove;
            // Finger 0 is the mouse; real fingers count from 1.
            e.touchId = 1 + static_cast<int>(ev.tfinger.fingerId & 0xffff);
            int w = 0, h = 0;
            // SDL gives finger positions as fractions of the window, so they are scaled to its
            // size: x = 0.25 in a window 1280 wide becomes 320. If the window is not found, w and
            // h stay 0 and the position is (0, 0).
            if (SDL_Window* win = SDL_GetWindowFromID(ev.tfinger.windowID)) SDL_GetWindowSize(win, &w, &h);
            e.position = {ev.tfinger.x * w, ev.tfinger.y * h};
            out.push_back(e);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // In this event `which` is a device index, good for opening the pad but liable to
            // shift later. The removal, button and axis events carry the joystick instance id, so
            // that id is read from the opened pad and used as the key of pads_.
            SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which);
            if (!pad) break;
            int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            // The same pad can be announced again. SDL counts the opens of a device, so closing
            // once takes back only the extra open; the handle in pads_ stays valid and no second
            // PadAdded goes out.
            if (pads_.count(id)) {
                SDL_GameControllerClose(pad);
                break;
            }
            pads_[id] = pad;
            e.type = InputEventType::PadAdded;
            e.pad = id;
            const char* n = SDL_GameControllerName(pad);
            // SDL may have no name for the pad and return null, which must not be assigned to a
            // std::string.
            e.name = n ? n : "Controller";
            out.push_back(e);
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Here `which` is already the instance id. A pad that is not in pads_ is skipped, so
            // PadRemoved is sent only for a pad that was announced with PadAdded.
            auto it = pads_.find(ev.cdevice.which);
            if (it == pads_.end()) break;
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
            e.type = InputEventType::PadRemoved;
            e.pad = ev.cdevice.which;
            out.push_back(e);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            e.type = ev.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::PadButtonDown
                                                         : InputEventType::PadButtonUp;
            e.pad = ev.cbutton.which;
            e.button = ToPadButton(ev.cbutton.button);
            if (e.button >= 0) out.push_back(e);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            e.type = InputEventType::PadAxis;
            e.pad = ev.caxis.which;
            // The raw range is -32768 to 32767, so a stick pushed fully to the negative side gives
            // slightly less than -1; the clamp after the switch corrects that. Triggers start at 0
            // and so end up in 0..1.
            float v = ev.caxis.value / 32767.0f;
            switch (ev.caxis.axis) {
            case SDL_CONTROLLER_AXIS_LEFTX:
                e.axis = 0;
                break;
            case SDL_CONTROLLER_AXIS_LEFTY:
                // SDL's stick y grows downwards, while InputEvent wants up to be positive.
                e.axis = 1, v = -v;
                break;
            case SDL_CONTROLLER_AXIS_RIGHTX:
                e.axis = 2;
                break;
            case SDL_CONTROLLER_AXIS_RIGHTY:
                e.axis = 3, v = -v;
                break;
            case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                e.axis = 4;
                break;
            case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                e.axis = 5;
                break;
            default:
                // `continue` moves on to the next SDL event. A `break` would leave only the inner
                // switch, and an unknown axis would be pushed as axis 0.
                continue;
            }
            e.value = v < -1 ? -1 : (v > 1 ? 1 : v);
            out.push_back(e);
            break;
        }
        default:
            break;
        }
    }
}

// SDL queues typed text only between start and stop. On platforms with an on-screen keyboard,
// starting can also bring that up.
void SdlInputBackend::SetTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Returns the interface type, so callers can create the backend without including the class's
// header.
std::unique_ptr<InputBackend> MakeSdlInputBackend() {
    return std::make_unique<SdlInputBackend>();
}

} // namespace bd
