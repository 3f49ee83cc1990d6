/*
 * Replaces an object made for one screen mode by the template named for the current mode.
 * TrySwitch decides and DoSwitch creates the variant with the same position, rotation and parent,
 * then destroys this object. The static switching_ is shared by all instances and must be raised
 * around the creation.
 */
#include "foundation/LocalTemplateSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "foundation/TemplateSetSwitcher.h"

namespace bd {

void LocalTemplateSwitcher::TrySwitch() {
    if (switching_ > 0 || !enabled()) return;
    const SCREEN_ASPECT_MODE mode = TemplateSetSwitcher::CalcVideoMode();
    if (mode == curTemplateMode) return;
    const std::string& wanted = GetModeTemplate(mode);
    // Two modes may name the same template; replacing the object would then gain nothing.
    if (wanted.empty() || wanted == GetModeTemplate(curTemplateMode)) return;
    DoSwitch(wanted);
}

const std::string& LocalTemplateSwitcher::GetModeTemplate(SCREEN_ASPECT_MODE mode) const {
    static const std::string none;
    switch (mode) {
    case SCREEN_ASPECT_MODE::HD_WIDE:
        return hdWide;
    case SCREEN_ASPECT_MODE::HD_QUAD:
        return hdQuad;
    case SCREEN_ASPECT_MODE::MOBILE_WIDE:
        return mobileWide;
    case SCREEN_ASPECT_MODE::MOBILE_QUAD:
        return mobileQuad;
    default:
        return none;
    }
}

void LocalTemplateSwitcher::DoSwitch(const std::string& templateName) {
    Transform& t = transform();
    ++switching_;
    // Awake of a switcher inside the new object can run during this call, and the raised counter
    // makes its TrySwitch return at once.
    GameObject* go = Resources::Instantiate(templateName, t.position(), t.rotation(), t.parent());
    --switching_;
    // When nothing was created, this object stays in place.
    if (!go) return;
    // The variant is already right: its own switcher is turned off.
    if (LocalTemplateSwitcher* own = go->GetComponent<LocalTemplateSwitcher>()) {
        own->curTemplateMode = TemplateSetSwitcher::CalcVideoMode();
        own->SetEnabled(false);
    }
    World::Destroy(gameObject());
}

} // namespace bd
