#include "screens/gui/GuiExLabel.h"

namespace bd {

// Labels get their texts and drawing with the widget kit; until then a label shows nothing.
void GuiExLabel::InitUpdate() {}

void GuiExLabel::Draw(float /*x*/, float /*y*/) {}

} // namespace bd
