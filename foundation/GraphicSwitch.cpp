/*
 * Asks the world to destroy each component of its object whose type name matches either listed
 * image effect.
 */
#include "foundation/GraphicSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace bd {

void GraphicSwitch::Start() {
    for (const auto& c : gameObject()->Components()) {
        const std::string_view type = c->GetTypeName();
        if (type == kBloom || type == kColorCorrection) World::Destroy(c.get());
    }
}

} // namespace bd
