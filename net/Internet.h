#pragma once

#include "engine/core/Component.h"
#include "engine/http/ReachabilityChecker.h"
#include "engine/routine/Routine.h"

#include <array>
#include <atomic>

namespace bd {

// Keeps `inetExist` up to date with the reachability checker on the same object: retests on request,
// once when made and after every focus gain (a schedule of five verifications), and tells the
// dispatcher when the answer changes.
class Internet final : public Component {
    BD_TYPE(Internet, Component)

public:
    using Status = ReachabilityChecker::Status;
    // The setting holding the verification address; empty (the default) reports no internet.
    static constexpr const char* kCheckUrlKey = "NET_CHECK_URL";

    // The internet was verified reachable; false until a verification succeeds. Read from any thread.
    static inline std::atomic<bool> inetExist{false};
    // A verification is under way.
    static inline std::atomic<bool> testingConnection{false};
    // A retest was asked for; performed in the watcher's next frame.
    static inline std::atomic<bool> forceTestConnection{false};

    // Seconds from the start of one verification to the start of the next in the retest schedule.
    std::array<float, 5> timeOuts{0, 2, 5, 10, 15};
    ReachabilityChecker* internetVerifier = nullptr;
    RoutineHandle waitCoroutine;

    // Asks for a retest unless a verification is under way.
    static void TestConnection();
    // Starts a verification now unless one is under way.
    void DirectRestartTest();
    // Stops the running retest schedule and starts a new one.
    void ForceCheckInet();
    // The checker's report.
    void OnStatusChanged(Status status);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    Routine WaitConnection();
    void OnInetExist();
    void OnInetFail();

    // The last final status logged; none before the first.
    int lastLogged_ = -1;
};

} // namespace bd
