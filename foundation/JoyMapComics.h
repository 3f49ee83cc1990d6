#pragma once

#include "engine/core/Ref.h"
#include "foundation/JoyMap.h"

namespace bd {

class ComicsShower;

// The comics player's map: ready only while the comics can be closed.
class JoyMapComics final : public JoyMap {
    BD_TYPE(JoyMapComics, JoyMap)

public:
    // Finds the comics player on the parent object.
    void Start() override;
    bool IsReady() const override;

    Ref<ComicsShower> comics;
};

} // namespace bd
