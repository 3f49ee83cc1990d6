#include "screens/gui/TiledTextureRect.h"

namespace bd {

// The tiled texture asset comes with the widget kit; without a texture there are no cells to draw.
void TiledTextureRect::UpdateData() {}

void TiledTextureRect::Draw() {}

} // namespace bd
