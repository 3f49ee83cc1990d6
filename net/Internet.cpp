/*
 * Drives the reachability checker and turns its reports into the shared inetExist flag. A test
 * starts by setting the checker to PendingVerification, and its answer comes back through
 * OnStatusChanged, which clears testingConnection on a final status. WaitConnection polls that
 * flag between its attempts, while TestConnection only leaves a request for Update, so static
 * callers need no instance.
 */
#include "net/Internet.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "net/RequestObject.h"

namespace bd {

void Internet::TestConnection() {
    if (!testingConnection) forceTestConnection = true;
}

void Internet::Awake() {
    // The command line's address wins over the stored one.
    if (ReachabilityChecker::verificationUrl.empty()) {
        std::string stored = Prefs::GetString(kCheckUrlKey);
        if (!stored.empty() && !ReachabilityChecker::IsVerificationUrl(stored))
            Log::Warning(std::string(kCheckUrlKey) + ": not an http or https address, internet not checked");
        else
            ReachabilityChecker::verificationUrl = stored;
    }
    internetVerifier = gameObject()->GetComponent<ReachabilityChecker>();
    if (!internetVerifier) {
        Log::Warning("Internet: no reachability checker on " + gameObject()->name);
        return;
    }
    internetVerifier->onStatusChanged = [this](Status s) { OnStatusChanged(s); };
}

void Internet::Start() {
    ForceCheckInet();
}

void Internet::OnDestroy() {
    // The callback captures this component, so it must not outlive it.
    if (internetVerifier) internetVerifier->onStatusChanged = nullptr;
}

void Internet::Update() {
    if (forceTestConnection.exchange(false)) DirectRestartTest();
}

void Internet::OnApplicationFocus(bool focused) {
    if (focused) ForceCheckInet();
}

void Internet::DirectRestartTest() {
    if (testingConnection || !internetVerifier) return;
    testingConnection = true;
    internetVerifier->SetStatus(Status::PendingVerification);
}

void Internet::ForceCheckInet() {
    StopRoutine(waitCoroutine);
    waitCoroutine = StartRoutine(WaitConnection());
}

void Internet::OnStatusChanged(Status status) {
    const int value = static_cast<int>(status);
    // Odd values and those above 4 count as still in progress; only 0, 2 and 4 are final.
    testingConnection = value % 2 == 1 || value > 4;
    if (testingConnection) return;
    if (value != lastLogged_) {
        lastLogged_ = value;
        Log::Info(std::string("internet: ") + ReachabilityChecker::StatusName(status));
    }
    if (status == Status::NetVerified)
        OnInetExist();
    else if (status == Status::Offline || status == Status::Error)
        OnInetFail();
}

void Internet::OnInetExist() {
    // Acts only on the change to reachable, whereas a failure sets its flags on each report.
    if (inetExist) return;
    inetExist = true;
    RequestObject::HideConnect = true;
    RequestObject::registerRemoteNotifications = true;
}

void Internet::OnInetFail() {
    inetExist = false;
    RequestObject::HideConnect = true;
    RequestObject::registerNotifications = true;
}

// Stops early once the internet is there. If each test fails at once, tests start at about 0, 0,
// 2, 7 and 17 seconds, and the routine ends at 32. A test that outlasts its interval is followed
// by the next without a pause.
Routine Internet::WaitConnection() {
    size_t i = 0;
    float lastTime = Time::realtimeSinceStartup;
    DirectRestartTest();
    for (;;) {
        while (testingConnection)
            co_await NextFrame{};
        if (inetExist) break;
        const float remaining = lastTime + timeOuts[i] - Time::realtimeSinceStartup;
        if (remaining > 0) co_await WaitForRealSeconds{remaining};
        if (++i == timeOuts.size()) break;
        lastTime = Time::realtimeSinceStartup;
        DirectRestartTest();
    }
    waitCoroutine = {};
}

} // namespace bd
