/*
 * Turns a key code into readable text. The lookup goes from fixed names to computed ones: a table
 * of single keys, the letters, the runs of numbered keys, then the pad buttons. A code that
 * matches none of these comes back as its decimal number, so the result is never empty.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace bd {

namespace {

struct NamedKey {
    KeyCode key;
    const char* name;
};

constexpr std::array kNamedKeys{
    NamedKey{KeyCode::None, "None"},
    NamedKey{KeyCode::Backspace, "Backspace"},
    NamedKey{KeyCode::Tab, "Tab"},
    NamedKey{KeyCode::Return, "Return"},
    NamedKey{KeyCode::Pause, "Pause"},
    NamedKey{KeyCode::Escape, "Escape"},
    NamedKey{KeyCode::Space, "Space"},
    NamedKey{KeyCode::Hash, "Hash"},
    NamedKey{KeyCode::Quote, "Quote"},
    NamedKey{KeyCode::Comma, "Comma"},
    NamedKey{KeyCode::Minus, "Minus"},
    NamedKey{KeyCode::Period, "Period"},
    NamedKey{KeyCode::Slash, "Slash"},
    NamedKey{KeyCode::Semicolon, "Semicolon"},
    NamedKey{KeyCode::Equals, "Equals"},
    NamedKey{KeyCode::LeftBracket, "LeftBracket"},
    NamedKey{KeyCode::Backslash, "Backslash"},
    NamedKey{KeyCode::RightBracket, "RightBracket"},
    NamedKey{KeyCode::BackQuote, "BackQuote"},
    NamedKey{KeyCode::Delete, "Delete"},
    NamedKey{KeyCode::KeypadEnter, "KeypadEnter"},
    NamedKey{KeyCode::UpArrow, "UpArrow"},
    NamedKey{KeyCode::DownArrow, "DownArrow"},
    NamedKey{KeyCode::RightArrow, "RightArrow"},
    NamedKey{KeyCode::LeftArrow, "LeftArrow"},
    NamedKey{KeyCode::Insert, "Insert"},
    NamedKey{KeyCode::Home, "Home"},
    NamedKey{KeyCode::End, "End"},
    NamedKey{KeyCode::PageUp, "PageUp"},
    NamedKey{KeyCode::PageDown, "PageDown"},
    NamedKey{KeyCode::RightShift, "RightShift"},
    NamedKey{KeyCode::LeftShift, "LeftShift"},
    NamedKey{KeyCode::RightControl, "RightControl"},
    NamedKey{KeyCode::LeftControl, "LeftControl"},
    NamedKey{KeyCode::RightAlt, "RightAlt"},
    NamedKey{KeyCode::LeftAlt, "LeftAlt"},
    NamedKey{KeyCode::Menu, "Menu"},
};

// Codes that follow on from `first` with a running number: "Alpha" 0..9 and so on.
struct KeyRun {
    KeyCode first;
    int count;
    const char* prefix;
    // The number printed for `first`: 1 for the function keys, which have no F0, and 0 for the
    // other runs.
    int firstNumber;
};

constexpr std::array kKeyRuns{
    KeyRun{KeyCode::Alpha0, 10, "Alpha", 0},
    KeyRun{KeyCode::Keypad0, 10, "Keypad", 0},
    KeyRun{KeyCode::F1, 12, "F", 1},
    KeyRun{KeyCode::Mouse0, 7, "Mouse", 0},
};

int Code(KeyCode k) {
    return static_cast<int>(k);
}

} // namespace

std::string KeyCodeName(KeyCode key) {
    const int code = Code(key);
    for (const NamedKey& k : kNamedKeys)
        if (k.key == key) return k.name;
    // The letters are contiguous from A = 97, so code 100 gives 'A' + 3, the letter D.
    if (code >= Code(KeyCode::A) && code <= Code(KeyCode::Z))
        return std::string(1, static_cast<char>('A' + code - Code(KeyCode::A)));
    // A run covers `count` codes from `first`, end excluded. F5 is 286, and 1 + 286 - 282 prints
    // 5. The runs do not overlap, so their order in the table does not matter.
    for (const KeyRun& r : kKeyRuns)
        if (code >= Code(r.first) && code < Code(r.first) + r.count)
            return r.prefix + std::to_string(r.firstNumber + code - Code(r.first));
    // Codes 330 to 349 mean a button on any pad, so the text carries no pad number.
    if (code >= Code(KeyCode::JoystickButton0) && code < Code(KeyCode::Joystick1Button0))
        return "JoystickButton" + std::to_string(code - Code(KeyCode::JoystickButton0));
    if (code >= Code(KeyCode::Joystick1Button0) && code < Code(KeyCode::Last)) {
        // Undoes the arithmetic of PadButtonKey, whose pad index counts from 0 while the printed
        // one counts from 1. Pad 1, button 5 is code 375, rel is 25, and the text becomes
        // Joystick2Button5.
        const int rel = code - Code(KeyCode::Joystick1Button0);
        return "Joystick" + std::to_string(rel / kPadButtons + 1) + "Button" +
               std::to_string(rel % kPadButtons);
    }
    return std::to_string(code);
}

} // namespace bd
