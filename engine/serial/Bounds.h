#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace bd {

// The allowed range of one number field of a record, for the data file readers' tables of bounds.
template <class R> struct IntBound {
    const char* name;
    int32_t R::*field;
    int32_t lowest;
    int32_t highest;
};
template <class R> struct FloatBound {
    const char* name;
    float R::*field;
    float lowest;
    float highest;
};

// Throws std::runtime_error naming `where`/field and the value for the first field of `table` (an
// array of IntBound<R> or of FloatBound<R>) outside its range, a float that is not finite among them.
template <class R, class Bound, size_t N>
void CheckBounds(const R& r, const Bound (&table)[N], const std::string& where) {
    for (const Bound& b : table) {
        const auto v = r.*b.field;
        bool ok = v >= b.lowest && v <= b.highest;
        if constexpr (std::is_floating_point_v<decltype(v)>) ok = ok && std::isfinite(v);
        if (!ok)
            throw std::runtime_error(where + b.name + " is " + std::to_string(v) + ", not " +
                                     std::to_string(b.lowest) + " to " + std::to_string(b.highest));
    }
}

// Throws when a table the game needs is empty.
inline void CheckNotEmpty(size_t size, const std::string& what) {
    if (size == 0) throw std::runtime_error(what + " is empty");
}

} // namespace bd
