#pragma once

#include "engine/core/Ref.h"
#include "foundation/JoyMap.h"

namespace bd {

class DialogShower;

// The dialog player's map: ready only while a dialog is shown.
class JoyMapDialog final : public JoyMap {
    BD_TYPE(JoyMapDialog, JoyMap)

public:
    // Finds the dialog player on the parent object.
    void Start() override;
    bool IsReady() const override;

    Ref<DialogShower> dlg;
};

} // namespace bd
