#pragma once

#include "engine/core/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace bd {

class Object;

// Shared between an object and every Ref to it; `object` is cleared when the object dies.
struct ObjectControl {
    Object* object = nullptr;
    bool alive = true;
};

// Base of everything that lives in the scene: game objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static const TypeInfo& StaticType() {
        static const TypeInfo info{"Object", nullptr};
        return info;
    }
    virtual const TypeInfo& GetType() const { return StaticType(); }
    std::string_view GetTypeName() const { return GetType().name; }

    // False once the object has been destroyed (at the end of the frame of its Destroy).
    bool alive() const { return control_->alive; }
    uint64_t GetInstanceID() const { return id_; }
    const std::shared_ptr<ObjectControl>& Control() const { return control_; }

    std::string name;

private:
    friend class World;
    void MarkDead();

    std::shared_ptr<ObjectControl> control_;
    uint64_t id_;
};

} // namespace bd
