#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace bd {

// A handle to an engine object that knows whether the object still lives.
// Always check alive() (or the bool conversion) before use.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) {
        if (obj) {
            control_ = obj->Control();
            ptr_ = obj;
        }
    }
    template <class U> Ref(const Ref<U>& other) : control_(other.control_), ptr_(other.ptr_) {}

    bool alive() const { return control_ && control_->alive; }
    explicit operator bool() const { return alive(); }
    // The object, or null when it is gone.
    T* get() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() {
        control_.reset();
        ptr_ = nullptr;
    }

    // Same object, or both gone/empty.
    template <class U> bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return !alive(); }

private:
    template <class U> friend class Ref;
    std::shared_ptr<ObjectControl> control_;
    T* ptr_ = nullptr;
};

} // namespace bd
