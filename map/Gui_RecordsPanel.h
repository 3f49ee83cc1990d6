#pragma once

namespace bd {

// The per-level records panel beside the win window.
class Gui_RecordsPanel final {
public:
    Gui_RecordsPanel() = delete;

    // The level's best score before the result just committed.
    static inline int prevLevelScore = 0;
};

} // namespace bd
