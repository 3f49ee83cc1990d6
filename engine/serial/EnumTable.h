#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace bd {

// The value names of an enumeration, as its XML form spells them. An enumeration E takes part in XML
// records once a function `const EnumTable<E>& EnumTableOf(E)` is declared beside it, e.g.
//   inline const EnumTable<ROADMODE>& EnumTableOf(ROADMODE) {
//       static const EnumTable<ROADMODE> t{"ROADMODE", {{ROADMODE::KobKob, "KobKob"}, ...}};
//       return t;
//   }
template <class E> struct EnumTable {
    std::string_view typeName; // names the items of an array of E
    std::vector<std::pair<E, std::string_view>> values;

    // The name of `v`; empty when it has none.
    std::string_view Name(E v) const {
        for (const auto& [value, name] : values)
            if (value == v) return name;
        return {};
    }
    // The value called `name`; false when there is none.
    bool Find(std::string_view name, E& out) const {
        for (const auto& [value, n] : values)
            if (n == name) {
                out = value;
                return true;
            }
        return false;
    }
};

template <class E>
concept SerialEnum = std::is_enum_v<E> && requires(E e) {
    { EnumTableOf(e) } -> std::same_as<const EnumTable<E>&>;
};

} // namespace bd
