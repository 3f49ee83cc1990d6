#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <string>

namespace bd {

// A plate (avatar, rating) made from its template under `parent`; none when the name is empty, the
// template is missing, or it holds no T.
template <class T> T* MakePlate(const std::string& name, GameObject* parent) {
    if (name.empty()) return nullptr;
    GameObject* go = Resources::Instantiate(name);
    if (!go) return nullptr;
    T* plate = go->GetComponent<T>();
    if (!plate) {
        Log::Error("Template " + name + " holds no plate");
        World::Destroy(go);
        return nullptr;
    }
    go->transform().SetParent(&parent->transform());
    return plate;
}

} // namespace bd
