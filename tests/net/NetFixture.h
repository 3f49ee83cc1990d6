#pragma once

#include "engine/core/World.h"
#include "engine/http/Http.h"
#include "engine/http/ReachabilityChecker.h"
#include "net/Connector.h"
#include "net/Internet.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace bd::nettest {

// A world of its own with the network layer's class-wide state at its start, put back after.
class NetTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Reset();
        Profile::current = std::make_shared<Profile>();
        // The waiter polls without sleeping, so a round of polls takes no time.
        RequestObject::waitSleep = [] { std::this_thread::yield(); };
    }
    void TearDown() override {
        Reset();
        Profile::current.reset();
        World::Reset();
    }
    static void Reset() {
        RequestObject::ResetStatics();
        Http::Shutdown();
        Internet::inetExist = false;
        Internet::testingConnection = false;
        Internet::forceTestConnection = false;
        ReachabilityChecker::verificationUrl.clear();
        Connector::instance()->RefreshConnector();
    }
};

} // namespace bd::nettest
