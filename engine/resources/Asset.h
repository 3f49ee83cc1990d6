#pragma once

#include "engine/core/Object.h"

#include <string_view>

namespace pugi {
class xml_node;
}

namespace bd {

// A data asset loaded by name from the assets folder (an XML file named after it).
class Asset : public Object {
public:
    static const TypeInfo& StaticType() {
        static const TypeInfo info{"Asset", &Object::StaticType()};
        return info;
    }
    const TypeInfo& GetType() const override { return StaticType(); }

    // Reads the asset's fields from its root element; throws on bad data.
    virtual void Read(const pugi::xml_node& root);
    // The name its file's root element must have: the type's name.
    virtual std::string_view RootName() const { return GetType().name; }
    // Called once after loading (or registering); asset kinds use it to register themselves.
    virtual void OnLoaded() {}
};

} // namespace bd
