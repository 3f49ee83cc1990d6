#pragma once

namespace bd {

// Keys, mouse buttons and gamepad buttons. Pad buttons: 0 A, 1 B, 2 X, 3 Y, 4 left shoulder,
// 5 right shoulder, 6 back, 7 start, 8 left stick, 9 right stick, 10 guide, 11..14 d-pad up, down, left, right.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Hash = 35,
    Quote = 39,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Menu = 319,
    Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
    // Any pad's button n is JoystickButton0 + n; pad k's (1..4) is Joystick1Button0 + (k - 1) * 20 + n.
    JoystickButton0 = 330,
    Joystick1Button0 = 350,
    Joystick1Button4 = 354,
    Joystick1Button5 = 355,
    Joystick2Button0 = 370,
    Joystick3Button0 = 390,
    Joystick4Button0 = 410,
    Last = 430,
};

constexpr int kPadButtons = 20;

inline constexpr KeyCode PadButtonKey(int pad, int button) {
    return pad < 0 ? static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + button)
                   : static_cast<KeyCode>(static_cast<int>(KeyCode::Joystick1Button0) + pad * kPadButtons + button);
}

} // namespace bd
