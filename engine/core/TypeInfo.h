#pragma once

#include <string_view>

namespace bd {

// Explicit run-time type of an engine object: the short class name and its base.
struct TypeInfo {
    std::string_view name;
    const TypeInfo* base = nullptr;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
};

} // namespace bd

// Declares the type of a component class: BD_TYPE(Ball, Component) inside the class body.
#define BD_TYPE(Class, Base)                                                                                 \
public:                                                                                                      \
    static const ::bd::TypeInfo& StaticType() {                                                              \
        static const ::bd::TypeInfo info{#Class, &Base::StaticType()};                                       \
        return info;                                                                                         \
    }                                                                                                        \
    const ::bd::TypeInfo& GetType() const override {                                                         \
        return StaticType();                                                                                 \
    }                                                                                                        \
                                                                                                             \
private:
