/*
 * Plays a store from a price table and a queue of scripted outcomes, keeping unfinished
 * transactions in a file. A completed Purchase is recorded and posted, and it stays pending,
 * across restarts too, until Finish removes it. Loading posts nothing, so Redeliver must be called
 * to announce what an earlier run left.
 */
#include "engine/store/ScriptedStoreBackend.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace bd {

// File: the first line is the last transaction number, then one "id<TAB>product" line per pending
// transaction.
ScriptedStoreBackend::ScriptedStoreBackend(Files folder, std::string file)
    : folder_(std::move(folder)), file_(std::move(file)) {
    Load();
}

void ScriptedStoreBackend::Load() {
    const std::optional<std::string> text = folder_.ReadText(file_);
    if (!text) return;
    std::istringstream in(*text);
    std::string line;
    if (std::getline(in, line)) {
        long long n = 0;
        const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), n);
        // The whole line must be a number: "12x", an empty line or "-1" ends the load with no
        // transactions taken.
        if (ec != std::errc{} || ptr != line.data() + line.size() || n < 0) {
            Log::Error("Store: damaged pending file " + file_);
            return;
        }
        lastNumber_ = n;
    }
    while (std::getline(in, line)) {
        // Split at the first tab, so an id must not contain one. A tab at 0 means an empty id, and
        // only that line is skipped.
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) {
            Log::Error("Store: damaged pending line in " + file_);
            continue;
        }
        pending_.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
}

bool ScriptedStoreBackend::Save() const {
    // The number is written even with nothing pending, so that ids of finished transactions are
    // not given out again after a restart.
    std::string text = std::to_string(lastNumber_) + "\n";
    for (const auto& [id, product] : pending_)
        text += id + "\t" + product + "\n";
    return folder_.WriteText(file_, text);
}

std::string ScriptedStoreBackend::Price(const std::string& productId) {
    const auto it = prices_.find(productId);
    return it != prices_.end() ? it->second : std::string();
}

std::string ScriptedStoreBackend::Purchase(const std::string& productId) {
    // Refused before the script is looked at, so an unknown product uses up no outcome.
    if (!prices_.contains(productId)) {
        Store::PostFailed(productId, kUnknownProduct);
        return {};
    }
    Outcome outcome = Outcome::Complete;
    std::string reason;
    if (!script_.empty()) {
        std::tie(outcome, reason) = script_.front();
        script_.pop_front();
    }
    // A failure takes no number and leaves the file alone.
    if (outcome == Outcome::Fail) {
        Store::PostFailed(productId, reason);
        return {};
    }
    const std::string id = "T" + std::to_string(++lastNumber_);
    pending_.emplace_back(id, productId);
    // Saved before it is posted, so a stop between the two leaves it in the file for Redeliver. A
    // failed save is logged and the purchase goes on.
    if (!Save()) Log::Error("Store: cannot keep the pending transactions in " + file_);
    Store::PostCompleted(id, productId);
    if (outcome == Outcome::CompleteTwice) Store::PostCompleted(id, productId);
    return id;
}

void ScriptedStoreBackend::Finish(const std::string& transactionId) {
    // The hook runs while the transaction is still in the list and in the file.
    if (beforeFinish) beforeFinish(transactionId);
    const auto it = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const auto& p) { return p.first == transactionId; });
    if (it == pending_.end()) return;
    pending_.erase(it);
    if (!Save()) Log::Error("Store: cannot keep the pending transactions in " + file_);
}

void ScriptedStoreBackend::Redeliver() {
    // Entries stay until Finish, so a second call posts them again.
    for (const auto& [id, product] : pending_)
        Store::PostCompleted(id, product);
}

} // namespace bd
