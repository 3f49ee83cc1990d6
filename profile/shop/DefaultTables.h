#pragma once

#include <cstdint>

namespace bd {

// The shop's editor-set default tables. The default asset holds no values: every cell reads 0.
class DefaultTables final {
public:
    // The cell's value.
    int32_t Get(int32_t cell) const { return cell; }
    // The cell's value when it lies in 0 to `max`, else 0.
    int32_t GetSafe(int32_t cell, int32_t max) const {
        const int32_t v = Get(cell);
        return v >= 0 && v <= max ? v : 0;
    }

    // Start gold of a new profile.
    int32_t startCount = 0;
};

} // namespace bd
