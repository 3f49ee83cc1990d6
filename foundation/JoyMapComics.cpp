/*
 * Looks up the ComicsShower on the parent object once, after the base start, and gates readiness
 * on its showCloseButton; while comics is null the map is not ready.
 */
#include "foundation/JoyMapComics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tutorial/ComicsShower.h"

namespace bd {

void JoyMapComics::Start() {
    JoyMap::Start();
    if (Transform* parent = transform().parent()) comics = parent->gameObject()->GetComponent<ComicsShower>();
}

bool JoyMapComics::IsReady() const {
    return JoyMap::IsReady() && comics && comics->showCloseButton;
}

} // namespace bd
