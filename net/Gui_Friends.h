#pragma once

namespace bd {

// The friends window that sends lives and gifts.
class Gui_Friends {
public:
    // Friends on one page of the window.
    static constexpr int COUNT_GAMER_ON_PAGE = 5;
};

} // namespace bd
