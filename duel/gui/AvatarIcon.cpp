#include "duel/gui/AvatarIcon.h"

namespace bd {

// The icon shows no portrait frame.
void AvatarIcon::UpdateFone() {}

} // namespace bd
