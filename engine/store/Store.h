#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace bd {

// A store's side of purchases. Backends report outcomes through Store::PostCompleted and
// Store::PostFailed, from any thread.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    // The store's price text of a product; "" when the store names none.
    virtual std::string Price(const std::string& productId) = 0;
    // Starts a purchase and answers its transaction id; a purchase that fails at once answers "" and
    // posts the failure.
    virtual std::string Purchase(const std::string& productId) = 0;
    // The completed transaction was credited; the store forgets it.
    virtual void Finish(const std::string& transactionId) = 0;
    // Posts every completed transaction not yet finished.
    virtual void Redeliver() = 0;
};

// The purchase interface of the game: price texts, purchases, and their outcomes delivered on the main
// thread by Update. Every purchase ends in one completion or one failure; a completion is delivered
// again (after a restart, or twice by the store) until it is finished.
class Store final {
public:
    Store() = delete;

    using Completed = std::function<void(const std::string& transactionId, const std::string& productId)>;
    using Failed = std::function<void(const std::string& productId, const std::string& reason)>;

    // Installs the backend (none: every purchase fails with "store unavailable"); drops queued outcomes.
    static void SetBackend(std::unique_ptr<StoreBackend> backend);
    static StoreBackend* Backend();
    // The receivers of the outcomes.
    static void SetListeners(Completed completed, Failed failed);

    static std::string Price(const std::string& productId);
    static std::string Purchase(const std::string& productId);
    static void Finish(const std::string& transactionId);
    // At start-up: asks the backend to deliver the transactions left unfinished.
    static void Start();
    // Main thread, once a frame: hands the queued outcomes to the listeners in order.
    static void Update();

    // Any thread.
    static void PostCompleted(const std::string& transactionId, const std::string& productId);
    static void PostFailed(const std::string& productId, const std::string& reason);

    static constexpr const char* kUnavailable = "store unavailable";

private:
    struct Outcome {
        bool completed = false;
        std::string transactionId, productId, reason;
    };
    static inline std::mutex lock_;
    static inline std::deque<Outcome> queue_;
    static inline std::unique_ptr<StoreBackend> backend_;
    static inline Completed completed_;
    static inline Failed failed_;
};

// The store of this platform: there is none. No price arrives and every purchase fails at once.
class NoStoreBackend final : public StoreBackend {
public:
    std::string Price(const std::string& productId) override;
    std::string Purchase(const std::string& productId) override;
    void Finish(const std::string& transactionId) override;
    void Redeliver() override;
};

} // namespace bd
