#include "map/menus/Gui_HelpBase.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "foundation/JoyManager.h"

namespace bd {

void Gui_HelpBase::Start() {
    Gui_WindowBase2::Start();
    helpLabel.Init();
    UpdateStyle();
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_HelpBase::UpdateStyle() {
    helpLabel.UpdateStyle();
}

void Gui_HelpBase::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateJoyClosePos();
    // Nobody is there to close it in a run without a window.
    if (Application::isHeadless) OnEscape();
}

void Gui_HelpBase::OnEscape() {
    if (!IsDestroying()) World::Destroy(gameObject());
}

} // namespace bd
