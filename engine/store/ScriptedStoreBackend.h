#pragma once

#include "engine/files/Files.h"
#include "engine/store/Store.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bd {

// A store played from a script, for tests. Products with a price can be bought; each purchase takes
// the next scripted outcome (completion by default). Completed transactions stay pending, in a text
// file of the data root, until they are finished, so a new backend on the same file redelivers them.
class ScriptedStoreBackend final : public StoreBackend {
public:
    enum class Outcome { Complete, CompleteTwice, Fail };

    // Pending transactions live in `file` under `folder`.
    ScriptedStoreBackend(Files folder, std::string file);

    void SetPrice(const std::string& productId, const std::string& price) { prices_[productId] = price; }
    // The next purchase ends with `outcome` (a failure with `reason`).
    void Script(Outcome outcome, const std::string& reason = {}) { script_.emplace_back(outcome, reason); }
    // Runs at the start of Finish, before the transaction is forgotten.
    std::function<void(const std::string& transactionId)> beforeFinish;

    std::string Price(const std::string& productId) override;
    // Fails at once with "unknown product" for a product without price.
    std::string Purchase(const std::string& productId) override;
    void Finish(const std::string& transactionId) override;
    void Redeliver() override;

    // Transaction id and product of every pending transaction, oldest first.
    const std::vector<std::pair<std::string, std::string>>& Pending() const { return pending_; }

    static constexpr const char* kUnknownProduct = "unknown product";

private:
    void Load();
    bool Save() const;

    Files folder_;
    std::string file_;
    std::map<std::string, std::string> prices_;
    std::deque<std::pair<Outcome, std::string>> script_;
    std::vector<std::pair<std::string, std::string>> pending_;
    // The last transaction number handed out, kept in the file.
    long long lastNumber_ = 0;
};

} // namespace bd
