#pragma once

#include "profile/FileTime.h"

namespace bd {

// Reads the server's price and sale replies.
class PriceProcessor final {
public:
    PriceProcessor() = delete;

    // Readers of the server's price and parameter replies (the position is that of the body). Their
    // replies are not read yet: nothing changes.
    static void ProcessPricesWithParams(int /*index*/) {}
    static void ProcessParameters(int /*index*/) {}

    // Time left until the current profile's sale ends; negative when it is over, zero without a profile.
    static FileTicks GetSaleMinutes();
    // Starts the sale a price reply announced; no price reply is read yet, so there is none.
    static void SaleProcess() {}
};

} // namespace bd
