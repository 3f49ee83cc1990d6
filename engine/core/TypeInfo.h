#pragma once

#include <string_view>

namespace bd {

// Explicit run-time type of an engine object: the short class name and its base.
struct TypeInfo {
    std::string_view name;
    const TypeInfo* base = nullptr;
    // Attached components of this type or one derived from it that are not freed yet: zero means a
    // search by this type cannot find anything.
    mutable int live = 0;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
    void CountLive(int d) const {
        for (const TypeInfo* t = this; t; t = t->base)
            t->live += d;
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
