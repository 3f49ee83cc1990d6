#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

namespace bd {

namespace enum_detail {

// True when `V` is a declared value of its enumeration: the compiler then prints its name
// in the function signature, and a cast such as "(Kind)7" otherwise.
template <auto V> constexpr bool IsDeclared() {
    std::string_view sig = __PRETTY_FUNCTION__;
    auto at = sig.find("V = ");
    if (at == std::string_view::npos) return false;
    char first = sig[at + 4];
    return first != '(' && first != '-' && (first < '0' || first > '9');
}

// Declared values are looked for from kMin to kMax.
inline constexpr int kMin = -128;
inline constexpr int kMax = 255;

template <class T> constexpr int Low() {
    using U = std::underlying_type_t<T>;
    return std::is_signed_v<U> ? kMin : 0;
}

template <class T, int... I> constexpr int CountDeclared(std::integer_sequence<int, I...>) {
    return (0 + ... + (IsDeclared<static_cast<T>(Low<T>() + I)>() ? 1 : 0));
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
