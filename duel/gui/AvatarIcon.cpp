#include "duel/gui/AvatarIcon.h"

namespace bd {

// The portrait frames come with the avatar tables; nothing to show yet.
void AvatarIcon::UpdateFone() {}

} // namespace bd
