#pragma once

#include "profile/FileTime.h"

namespace bd {

// Reads the server's price and sale replies.
class PriceProcessor final {
public:
    PriceProcessor() = delete;

    // Time left until the current profile's sale ends; negative when it is over, zero without a profile.
    static FileTicks GetSaleMinutes();
    // Starts the sale a price reply announced; no price reply is read yet, so there is none.
    static void SaleProcess() {}
};

} // namespace bd
