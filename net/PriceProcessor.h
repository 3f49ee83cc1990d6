#pragma once

#include "profile/FileTime.h"
#include "profile/shop/ShopDB.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bd {

// Reads the server's parameter and price replies into the shop's tables, and opens the sales they
// announce.
class PriceProcessor final {
public:
    PriceProcessor() = delete;

    // Product groups of the price reply.
    static constexpr uint8_t PRODUCT_FLAGS_GROUP = 1;
    static constexpr uint8_t INT_PARAMS_GROUP = 2;
    static constexpr uint8_t BONUS_PRICES_GROUP = 3;

    // The parameters reply from the body at `index`: the text parameters, then a new split group.
    static void ProcessParameters(int index);
    // The price reply from the body at `index` of the current read, or, while its first read waits,
    // the first read and the current one joined. Applied only when complete.
    static void ProcessPricesWithParams(int index);
    // Applies one group of product entries; groups other than the three are ignored.
    static void ProcessProducts(std::span<const ShopDB::ProductInfo> products, int group);

    // Time left until the current profile's sale ends; negative when it is over, zero without a profile.
    static FileTicks GetSaleMinutes();
    // Main thread: opens the sale of the shop's sale id when it is newer than the profile's.
    static void SaleProcess();

    // The first read of a price reply that did not fit in one read; none otherwise.
    static inline std::optional<std::vector<uint8_t>> buffer;
};

} // namespace bd
