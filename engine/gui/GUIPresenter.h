#pragma once

namespace bd {

// Joins the GUI to the input and render modules: each frame the input events become the GUI's
// input, and the GUI's drawing goes to the frame's GUI draw list. Installs the GUI too.
class GUIPresenter final {
public:
    // Safe to call more than once.
    static void Install();
};

} // namespace bd
