/*
 * Looks up the DialogShower on the parent object once, after the base start, and gates readiness
 * on its showDialog; while dlg is null the map is not ready.
 */
#include "foundation/JoyMapDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tutorial/DialogShower.h"

namespace bd {

void JoyMapDialog::Start() {
    JoyMap::Start();
    if (Transform* parent = transform().parent()) dlg = parent->gameObject()->GetComponent<DialogShower>();
}

bool JoyMapDialog::IsReady() const {
    return JoyMap::IsReady() && dlg && dlg->showDialog;
}

} // namespace bd
