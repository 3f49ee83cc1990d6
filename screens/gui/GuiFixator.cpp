/*
 * Holds a skin and matrix to be put into the global GUI state before drawing, with a link that
 * falls back to the current ones.
 */
#include "screens/gui/GuiFixator.h"

#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/GUIExtension.h"

namespace bd {

void GuiFixator::Awake() {
    skin = GUIExtension::GameSkin();
    CalculateMatrix();
}

// The matrix is a copy: after AspectKeeper::guiMatrix changes, Apply keeps setting the old one
// until this runs again.
void GuiFixator::CalculateMatrix() {
    matrix = AspectKeeper::guiMatrix;
}

void GuiFixator::Apply() const {
    GUI::skin = skin;
    GUI::matrix = matrix;
}

void GuiFixatorLink::Init(const Component* thisMB) {
    fixator = Ref<GuiFixator>(thisMB ? thisMB->GetComponent<GuiFixator>() : nullptr);
}

void GuiFixatorLink::Apply() const {
    if (const GuiFixator* f = fixator.get()) {
        f->Apply();
        return;
    }
    GUI::skin = GUIExtension::GameSkin();
    GUI::matrix = AspectKeeper::guiMatrix;
}

} // namespace bd
