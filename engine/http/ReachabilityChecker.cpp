/*
 * Turns the outcome of a GET of the verification address into a status. SetStatus cancels the
 * request under way, reports, and for PendingVerification calls Verify. The completion, or an
 * unusable address, leads back into SetStatus with the result.
 */
#include "engine/http/ReachabilityChecker.h"

#include "engine/http/Http.h"

namespace bd {

bool ReachabilityChecker::IsVerificationUrl(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.substr(0, scheme.size()) == scheme) {
            std::string_view rest = url.substr(scheme.size());
            return !rest.empty() && rest.front() != '/' &&
                   rest.find_first_of(" \t\r\n") == std::string_view::npos;
        }
    }
    return false;
}

const char* ReachabilityChecker::StatusName(Status status) {
    switch (status) {
    case Status::Offline:
        return "Offline";
    case Status::PendingVerification:
        return "PendingVerification";
    case Status::Error:
        return "Error";
    case Status::Mismatch:
        return "Mismatch";
    case Status::NetVerified:
        return "NetVerified";
    }
    return "Unknown";
}

void ReachabilityChecker::SetStatus(Status status) {
    if (request_ != 0) {
        Http::Cancel(request_);
        request_ = 0;
    }
    status_ = status;
    if (onStatusChanged) onStatusChanged(status);
    if (status == Status::PendingVerification) Verify();
}

void ReachabilityChecker::Verify() {
    ++verifications;
    if (!IsVerificationUrl(verificationUrl)) {
        // Offline does not call Verify again, so this recursion ends after one step.
        SetStatus(Status::Offline);
        return;
    }
    HttpOptions options;
    options.timeoutMs = timeoutMs;
    options.maxBodyBytes = 64 << 10;
    request_ = Http::Get(
        verificationUrl, Ref<Object>(this),
        [this](const HttpResponse& r) {
            // Cleared first, or SetStatus would cancel the request whose completion is running.
            request_ = 0;
            SetStatus(r.ok() && r.status >= 200 && r.status <= 299 ? Status::NetVerified : Status::Error);
        },
        options);
}

void ReachabilityChecker::OnDestroy() {
    if (request_ != 0) Http::Cancel(request_);
    request_ = 0;
}

} // namespace bd
