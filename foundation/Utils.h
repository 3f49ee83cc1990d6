#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace bd {

// Small shared helpers for making scene objects.
class Utils final {
public:
    Utils() = delete;

    // A new empty scene object called `name` carrying a new T; answers the component.
    template <class T> static T* CreateGO(std::string name) {
        return GameObject::Create(std::move(name))->AddComponent<T>();
    }
};

} // namespace bd
