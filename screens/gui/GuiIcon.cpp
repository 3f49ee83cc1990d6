#include "screens/gui/GuiIcon.h"

namespace bd {

// Icons get their pictures with the widget kit; until then an icon shows nothing.
void GuiIcon::Draw(float /*x*/, float /*y*/) {}

} // namespace bd
