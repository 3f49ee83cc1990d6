/*
 * Passes price, purchase and finish calls to the installed backend and carries the outcomes back
 * through a queue. The post calls append under the lock, from whichever thread the backend uses;
 * Update takes the whole batch and calls the listeners on its own thread. The lock guards only the
 * queue, not the backend or the listeners.
 */
#include "engine/store/Store.h"

#include <utility>
#include <vector>

namespace bd {

void Store::SetBackend(std::unique_ptr<StoreBackend> backend) {
    // The assignment destroys the old backend first, so whatever it posts until then is dropped by
    // the clear below. Outcomes the new backend posted before it was installed go too.
    backend_ = std::move(backend);
    std::lock_guard guard(lock_);
    queue_.clear();
}

StoreBackend* Store::Backend() {
    return backend_.get();
}

void Store::SetListeners(Completed completed, Failed failed) {
    completed_ = std::move(completed);
    failed_ = std::move(failed);
}

std::string Store::Price(const std::string& productId) {
    return backend_ ? backend_->Price(productId) : std::string();
}

std::string Store::Purchase(const std::string& productId) {
    if (!backend_) {
        // Queued rather than reported here: the caller has its empty id back before the failure
        // reaches the listener in Update.
        PostFailed(productId, kUnavailable);
        return {};
    }
    return backend_->Purchase(productId);
}

void Store::Finish(const std::string& transactionId) {
    if (backend_) backend_->Finish(transactionId);
}

void Store::Start() {
    if (backend_) backend_->Redeliver();
}

void Store::Update() {
    {
        std::lock_guard guard(lock_);
        if (queue_.empty()) return; // an empty deque still allocates
    }
    std::deque<Outcome> due;
    {
        std::lock_guard guard(lock_);
        // Listeners run on the swapped-out batch without the lock, because one that starts a
        // purchase may post an outcome at once, and locking the mutex twice would deadlock. What
        // they post waits for the next Update.
        due.swap(queue_);
    }
    for (const Outcome& o : due) {
        if (o.completed) {
            if (completed_) completed_(o.transactionId, o.productId);
        } else if (failed_) {
            failed_(o.productId, o.reason);
        }
    }
}

void Store::PostCompleted(const std::string& transactionId, const std::string& productId) {
    std::lock_guard guard(lock_);
    queue_.push_back({true, transactionId, productId, {}});
}

void Store::PostFailed(const std::string& productId, const std::string& reason) {
    std::lock_guard guard(lock_);
    queue_.push_back({false, {}, productId, reason});
}

std::string NoStoreBackend::Price(const std::string& /*productId*/) {
    return {};
}

std::string NoStoreBackend::Purchase(const std::string& productId) {
    Store::PostFailed(productId, Store::kUnavailable);
    return {};
}

void NoStoreBackend::Finish(const std::string& /*transactionId*/) {}

void NoStoreBackend::Redeliver() {}

} // namespace bd
