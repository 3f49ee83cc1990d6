/*
 * Gives simple windows a frame, a client area, an opening sound and handling of cancel and Enter.
 * Awake works out the layout once, and OnGUI draws from it, calling OnWindow inside the client
 * area and OnHeader after the frame's group has ended.
 */
#include "screens/gui/Gui_WindowBase.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUISkin.h"
#include "engine/input/Input.h"
#include "foundation/InputManager.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/GUIExtension.h"

namespace bd {

void Gui_WindowBase::Awake() {
    skin = GUIExtension::GameSkin();
    if (needCenterRect) {
        // Centred on the native layout, not on the visible screen.
        if (AspectKeeper::nativeSize.x == 0) AspectKeeper::AdjustCameraAspect();
        rect.x = (AspectKeeper::nativeSize.x - rect.width) * 0.5f;
        rect.y = (AspectKeeper::nativeSize.y - rect.height) * 0.5f;
    }
    style = skin->GetStyle(windowStyle);
    clientRect.x = clientOffset.x + static_cast<float>(style.padding.left);
    clientRect.y = clientOffset.y + static_cast<float>(style.padding.top);
    // clientRect is relative to the frame: with rect 400 wide, an offset of 10 and paddings of 20,
    // x is 30 and the width is 400 - 30 - 20 = 350.
    clientRect.width = rect.width - clientRect.x - static_cast<float>(style.padding.right);
    clientRect.height = addHeight + (rect.height - clientRect.y - static_cast<float>(style.padding.bottom));
    if (SoundDB::instance && !SoundDB::instance->windowShow.empty())
        SoundManager::Play(SoundDB::instance->windowShow);
}

void Gui_WindowBase::Update() {
    if (InputManager::IsUserCancel()) OnEscape();
    // A cancel does not end the step, so Enter pressed in the same frame still reaches
    // OnEnterPressed after OnEscape.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        SoundButton::BtnSnd(true);
        OnEnterPressed();
    }
}

void Gui_WindowBase::OnGUI() {
    GUI::skin = skin ? skin : GUISkin::Default();
    GUI::matrix = AspectKeeper::guiMatrix;
    GUI::depth = guiDepth;
    GUI::BeginGroup(rect, GUIContent(), style);
    GUILayout::BeginArea(clientRect);
    OnWindow(0);
    GUILayout::EndArea();
    GUI::EndGroup();
    OnHeader();
}

} // namespace bd
