#include "map/StarsProgress.h"

#include "engine/core/GameObject.h"

namespace bd {

// The level's stars entries come with the level tables; with none the bar has nothing to show.
void StarsProgress::Init() {
    gameObject()->SetActive(false);
}

// The bar's sprites come with the 2D sprite kit.
void StarsProgress::DisableProgress() {
    SetEnabled(false);
}

} // namespace bd
