#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

namespace bd {

namespace enum_detail {

// True when `V` is a declared value of its enumeration: the compiler then prints its name in the
// function signature, and a number or a cast such as "(Kind)7" otherwise.
template <auto V> constexpr bool IsDeclared() {
    std::string_view sig = __PRETTY_FUNCTION__;
    auto at = sig.find("V = ");
    if (at == std::string_view::npos) return false;
    std::string_view value = sig.substr(at + 4);
    value = value.substr(0, value.find_first_of("];"));
    // A name may hold parentheses ("(anonymous namespace)::Kind::A"); a cast ends in its number.
    auto close = value.rfind(')');
    std::string_view tail = close == std::string_view::npos ? value : value.substr(close + 1);
    for (char c : tail) {
        if (c != '-' && (c < '0' || c > '9')) return true;
    }
    return false;
}

// Declared values are looked for from kMin to kMax.
inline constexpr int kMin = -128;
inline constexpr int kMax = 255;

template <class T> constexpr int Low() {
    using U = std::underlying_type_t<T>;
    return std::is_signed_v<U> ? kMin : 0;
}

template <class T, int... I> constexpr int CountDeclared(std::integer_sequence<int, I...>) {
    // An array, not a fold: a fold over 384 values passes some compilers' nesting limits.
    constexpr bool declared[] = {IsDeclared<static_cast<T>(Low<T>() + I)>()...};
    int count = 0;
    for (bool d : declared)
        count += d ? 1 : 0;
    return count;
}

} // namespace enum_detail

// The number of declared values of enumeration T (values from -128, or 0 when unsigned, to 255;
// names sharing a value count once).
template <class T> struct ENUM {
    static_assert(std::is_enum_v<T>, "ENUM<T> needs an enumeration");
    static constexpr int COUNT = enum_detail::CountDeclared<T>(
        std::make_integer_sequence<int, enum_detail::kMax - enum_detail::Low<T>() + 1>{});
};

} // namespace bd
