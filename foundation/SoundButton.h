#pragma once

namespace bd {

// Click sounds for immediate-mode buttons and check boxes: wrap the control's result.
//   if (SoundButton::BtnSnd(GUI::Button(rect, "OK"))) ...
class SoundButton final {
public:
    SoundButton() = delete;

    // Plays the table's buttonClick when `value` (the button fired) is true; answers `value`.
    static bool BtnSnd(bool value);
    // Plays the table's checkBoxClick when `value` differs from `old`; answers `value`.
    static bool CheckBoxSnd(bool value, bool old);
};

} // namespace bd
