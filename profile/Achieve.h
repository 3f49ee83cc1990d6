#pragma once

namespace bd {

// Achievement events and their records. Only what is sent so far.
class Achieve final {
public:
    enum class EVENT : int {
        COLLAPSE_COUNT,
    };
};

} // namespace bd
