/*
 * Pings the good or the fail light, skipping an unset one.
 */
#include "level/special/MelodySymbol.h"

#include "level/PingSpriteColor.h"

namespace bd {

void MelodySymbol::Ping(bool is_ok) {
    if (PingSpriteColor* ping = (is_ok ? goodPing : failPing).get()) ping->Ping();
}

} // namespace bd
