#include "map/StarsProgress.h"

#include "engine/core/GameObject.h"

namespace bd {

// Init hides the bar: it shows no stars entry.
void StarsProgress::Init() {
    gameObject()->SetActive(false);
}

// The bar has no sprites: disabling it is all.
void StarsProgress::DisableProgress() {
    SetEnabled(false);
}

} // namespace bd
