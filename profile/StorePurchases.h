#pragma once

#include <string>
#include <vector>

namespace bd {

// Joins the store's purchase interface to the game's gold. A completed transaction is credited once:
// its id is listed under "PurchasesCredited" and saved together with the gold it brings, and only then
// is it finished. A completion already listed is only finished. Main thread.
class StorePurchases final {
public:
    StorePurchases() = delete;

    static constexpr const char* kCreditedKey = "PurchasesCredited";
    // Ids kept in the list, newest last.
    static constexpr size_t kKeptIds = 256;

    // Makes this the receiver of the store's outcomes.
    static void Connect();
    // Starts buying a gold product from the currency shop: a purchase is in progress until its outcome.
    static void Buy(const std::string& productId);

    static void OnCompleted(const std::string& transactionId, const std::string& productId);
    static void OnFailed(const std::string& productId, const std::string& reason);

    // The credited ids, oldest first.
    static std::vector<std::string> Credited();
};

} // namespace bd
