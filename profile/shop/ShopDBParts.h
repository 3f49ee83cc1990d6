#pragma once

// The table builders the shop database's source files share.

#include "profile/shop/ShopDB.h"

#include <cstdint>
#include <span>
#include <vector>

namespace bd::shopdb_parts {

// The vector of `count` entries, the first ones from `values`, the rest 0.
std::vector<int32_t> Fit(std::span<const int32_t> values, size_t count);

std::vector<ShopDB::Bundle> MakeCrystals(std::span<const ShopDB::CrystalPrice> prices);

std::vector<ShopDB::Bundle> MakeBundles(std::span<const ShopDB::BundleInfo> info);

} // namespace bd::shopdb_parts
