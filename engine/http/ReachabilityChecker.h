#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace bd {

// Verifies real internet access with a GET of a verification address and reports a status. Setting
// the status to PendingVerification starts a verification; every status set is reported to
// `onStatusChanged`. Without an address the answer is Offline at once. Main thread only.
class ReachabilityChecker final : public Component {
    BD_TYPE(ReachabilityChecker, Component)

public:
    enum class Status : int {
        Offline = 0,
        PendingVerification = 1,
        Error = 2,
        Mismatch = 3,
        NetVerified = 4
    };

    // The verification address (http or https), a setting; empty for none.
    static inline std::string verificationUrl;
    // Time-out of one verification, in milliseconds.
    static inline int timeoutMs = 5000;

    // True for an http:// or https:// address with a host.
    static bool IsVerificationUrl(std::string_view url);
    static const char* StatusName(Status status);

    Status status() const { return status_; }
    // Sets and reports the status; PendingVerification starts a new verification (dropping one under way).
    void SetStatus(Status status);

    std::function<void(Status)> onStatusChanged;
    // Verifications started so far.
    int verifications = 0;

protected:
    void OnDestroy() override;

private:
    void Verify();

    Status status_ = Status::Offline;
    int request_ = 0;
};

} // namespace bd
