#pragma once

#include "engine/core/Component.h"

namespace bd {

// Watches whether the internet is reachable.
class Internet final : public Component {
    BD_TYPE(Internet, Component)

public:
    // The internet was verified reachable; false until a verification succeeds.
    static inline bool inetExist = false;
    // A reachability test is running.
    static inline bool testingConnection = false;

    // Asks for a new reachability test unless one runs. There is no network to test: the internet
    // stays unverified.
    static void TestConnection() {}
};

} // namespace bd
