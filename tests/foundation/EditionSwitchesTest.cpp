// The edition's answers, the remote logger and the console and platform stand-ins.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/GamePrefs.h"
#include "foundation/GraphicSwitch.h"
#include "foundation/NotConsoleDestroy.h"
#include "foundation/OnEnableLog.h"
#include "foundation/OnlyPS4Object.h"
#include "foundation/PS4Scripts.h"
#include "foundation/PremiumManager.h"
#include "foundation/RemoteLogger.h"
#include "foundation/ReplayKitProcessor.h"
#include "foundation/XboxManager.h"
#include "net/Connector.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bd {
namespace {

TEST(PremiumManager, AnswersForThePremiumEdition) {
    EXPECT_TRUE(PremiumManager::IsPremiumVersion());
    EXPECT_TRUE(PremiumManager::ShouldDisableSocialButtons());
    EXPECT_TRUE(PremiumManager::ShouldDisableShop());
    EXPECT_FALSE(PremiumManager::ShouldDisableSecondMap());
    // The lookup by flag answers false even for the premium flag, so it must not be used in place
    // of IsPremiumVersion, which answers true.
    for (const char* flag : {PremiumManager::isPremium, PremiumManager::isDisableShop, "Anything"})
        EXPECT_FALSE(PremiumManager::GetPremiumValue(flag)) << flag;
}

TEST(PremiumManager, InstanceIsMadeOnceAndKeptAcrossLoads) {
    // A leftover entry, which shows that making the instance empties the static dictionary.
    PremiumManager::PremiumValuesDictionary["Premium"] = true;
    PremiumManager* pm = PremiumManager::Instance();
    ASSERT_NE(pm, nullptr);
    EXPECT_EQ(pm->gameObject()->name, "PremiumManager");
    EXPECT_TRUE(pm->gameObject()->keepOnLoad());
    EXPECT_TRUE(PremiumManager::PremiumValuesDictionary.empty());
    EXPECT_EQ(PremiumManager::Instance(), pm);
    EXPECT_EQ(World::FindObjectsOfType<PremiumManager>().size(), 1u);
}

TEST(PremiumManager, AnInstanceInTheSceneIsFound) {
    // Placed before the first call to Instance, which must take over this component and not make a
    // second object.
    auto* placed = GameObject::Create("Placed")->AddComponent<PremiumManager>();
    EXPECT_EQ(PremiumManager::Instance(), placed);
}

// The remote logger with the tunable switched on, and a sender that records what goes out.
class RemoteLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before a logger is made, because a logger that finds the tunable off
        // deactivates its object and does not register itself.
        GamePrefs::instance()->REMOTE_LOGGER = true;
        savedSender = RemoteLogger::sender;
        // The sender is static and this lambda captures the fixture, so TearDown must put the old
        // one back before the fixture is gone.
        RemoteLogger::sender = [this](const std::string& m) {
            if (failNext) {
                // Cleared before the throw, so exactly one send fails and the next goes through.
                failNext = false;
                throw std::runtime_error("send failed");
            }
            sent.push_back(m);
        };
    }
    void TearDown() override {
        // Ends the loggers first, while the recording sender is still in place, and only then
        // restores the global settings.
        World::Reset();
        RemoteLogger::sender = savedSender;
        GamePrefs::instance()->REMOTE_LOGGER = false;
    }
    RemoteLogger* Make(const char* name = "RemoteLogger") {
        return GameObject::Create(name)->AddComponent<RemoteLogger>();
    }

    RemoteLogger::Sender savedSender;
    std::vector<std::string> sent;
    bool failNext = false;
};

TEST_F(RemoteLoggerTest, OffUnlessTheTunableIsSet) {
    GamePrefs::instance()->REMOTE_LOGGER = false;
    RemoteLogger* logger = Make();
    EXPECT_FALSE(logger->gameObject()->activeSelf());
    EXPECT_FALSE(RemoteLogger::instance);
    Log::Info("not forwarded");
    // Covers the second way in: both the engine log and a direct call must leave the queue empty
    // while the logger is off.
    RemoteLogger::Log("nor this");
    Engine::StepFrame();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(RemoteLogger::log.empty());
}

TEST_F(RemoteLoggerTest, SixEntriesGoAsFiveThenOne) {
    RemoteLogger* logger = Make();
    EXPECT_EQ(RemoteLogger::instance.get(), logger);
    EXPECT_TRUE(logger->gameObject()->keepOnLoad());
    for (int i = 1; i <= 6; ++i)
        RemoteLogger::Log("entry " + std::to_string(i));
    Engine::StepFrame();
    ASSERT_EQ(sent.size(), 1u);
    // One frame sends at most five entries as a single message, each with a newline in front. The
    // sixth waits for the next frame.
    EXPECT_EQ(sent[0], "\nentry 1\nentry 2\nentry 3\nentry 4\nentry 5");
    Engine::StepFrame();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], "\nentry 6");
}

TEST_F(RemoteLoggerTest, LogEntriesAreForwardedWithTheirContext) {
    Make();
    GameObject* ball = GameObject::Create("Ball");
    Log::Warning("odd ball", ball);
    Engine::StepFrame();
    ASSERT_EQ(sent.size(), 1u);
    // An entry from the engine log carries the name of its context object on a line of its own.
    EXPECT_EQ(sent[0], "\nodd ball\nBall");
}

TEST_F(RemoteLoggerTest, AFailedSendIsLoggedButNotForwarded) {
    Make();
    RemoteLogger::Log("first");
    failNext = true;
    // Catches the error that the logger writes about its own failed send.
    LogCapture log;
    Engine::StepFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "send failed"));
    // The second frame would send whatever was still queued. Nothing goes out, so the failed batch
    // is not retried and the error about it is not queued, which would otherwise feed the logger
    // with its own failures.
    Engine::StepFrame();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(RemoteLogger::log.empty());
}

TEST_F(RemoteLoggerTest, ASecondLoggerRemovesItselfAndTheFirstKeepsForwarding) {
    RemoteLogger* first = Make("First");
    // The second logger destroys itself during the first frame, so it is watched through a Ref.
    const Ref<RemoteLogger> second(Make("Second"));
    Engine::StepFrame();
    EXPECT_FALSE(second.alive());
    EXPECT_EQ(RemoteLogger::instance.get(), first);
    Log::Info("once");
    Engine::StepFrame();
    ASSERT_EQ(sent.size(), 1u);
    // A single copy shows that only one logger listens. The newline at the end belongs to the
    // context line, which is empty without an object.
    EXPECT_EQ(sent[0], "\nonce\n");
}

TEST_F(RemoteLoggerTest, StopsListeningWhenDisabledOrDestroyed) {
    RemoteLogger* logger = Make();
    logger->SetEnabled(false);
    // Written while the component is off, so it must not turn up later when the logger is enabled
    // again.
    Log::Info("while off");
    logger->SetEnabled(true);
    Engine::StepFrame();
    EXPECT_TRUE(sent.empty());
    World::Destroy(logger->gameObject());
    Engine::StepFrame();
    EXPECT_FALSE(RemoteLogger::instance);
    Log::Info("after");
    EXPECT_TRUE(RemoteLogger::log.empty());
}

TEST(RemoteLogger, UrlEncodeKeepsLettersAndDigitsAndCodesTheRest) {
    // The text is decoded from UTF-8 first, and the code point is written in lower-case hex: the
    // two bytes C3 A9 are U+00E9 and become %e9, not two codes. A space becomes a plus sign.
    EXPECT_EQ(RemoteLogger::UrlEncode("a b/\xC3\xA9"), "a+b%2f%e9");
    EXPECT_EQ(RemoteLogger::UrlEncode("Az09"), "Az09");
    EXPECT_EQ(RemoteLogger::UrlEncode("\n"), "%0a");
    // Code points above FF are written with four digits after one percent sign, so these three
    // bytes, U+4E2D, give %4e2d.
    EXPECT_EQ(RemoteLogger::UrlEncode("\xE4\xB8\xAD"), "%4e2d");
    // A lone FF byte is not valid UTF-8 and is coded by its own value.
    EXPECT_EQ(RemoteLogger::UrlEncode("\xFF"), "%ff");
    EXPECT_EQ(RemoteLogger::UrlEncode(""), "");
}

TEST(OnEnableLog, TracesSwitchingWithTheCurrentState) {
    GameObject* go = GameObject::Create("Panel");
    // Has to exist before the component is added, since adding it to an active object already
    // writes the enabled line.
    LogCapture log;
    go->AddComponent<OnEnableLog>();
    go->SetActive(false);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "*** Enabled Panel in state none"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "*** Disabled Panel in state none"));
}

TEST(ConsoleComponents, RemoveThemselvesInThisEdition) {
    // These objects are gone after one frame, so they are held by Ref, which can still be asked
    // whether its object is alive.
    const Ref<GameObject> a(GameObject::Create("A"));
    a->AddComponent<NotConsoleDestroy>();
    const Ref<GameObject> b(GameObject::Create("B"));
    b->AddComponent<OnlyPS4Object>();
    const Ref<GameObject> c(GameObject::Create("C"));
    c->AddComponent<PS4Scripts>();
    Engine::StepFrame();
    EXPECT_FALSE(a.alive());
    EXPECT_FALSE(b.alive());
    EXPECT_FALSE(c.alive());
}

TEST(ConsoleComponents, XboxManagerAdaptsTheSceneThenGoes) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* extra = GameObject::Create("Extra");
    const Ref<GameObject> extraRef(extra);
    const Ref<GameObject> mgr(GameObject::Create("Xbox"));
    auto* x = mgr->AddComponent<XboxManager>();
    x->EnableObjects = {hidden};
    x->DestroyObjects = {extra};
    // One frame does all of it: the hidden object is activated, the listed one destroyed, and the
    // manager's own object removed.
    Engine::StepFrame();
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_FALSE(extraRef.alive());
    EXPECT_FALSE(mgr.alive());
}

TEST(ConsoleComponents, PS4ScriptsClearTheTrophyStartOnceReady) {
    // Made directly and not added to an object, so Update runs only when the test calls it.
    PS4Scripts s;
    s.StartRegTrophy = true;
    s.NpReady = true;
    s.Update();
    // Being ready is not enough: the start flag is cleared only once a user change has been
    // reported too.
    EXPECT_TRUE(s.StartRegTrophy);
    s.NpUserChange = true;
    s.Update();
    EXPECT_FALSE(s.StartRegTrophy);
}

// This class and the next live in an unnamed namespace, so GraphicSwitch cannot refer to their C++
// types and has to find them at run time.
class Bloom final : public Component {
    BD_TYPE(Bloom, Component)
};
class ColorCorrectionCurves final : public Component {
    BD_TYPE(ColorCorrectionCurves, Component)
};

TEST(GraphicSwitch, RemovesTheImageEffectsOfItsObject) {
    GameObject* cam = GameObject::Create("Camera");
    cam->AddComponent<Bloom>();
    cam->AddComponent<ColorCorrectionCurves>();
    cam->AddComponent<GraphicSwitch>();
    Engine::StepFrame();
    Engine::StepFrame();
    EXPECT_EQ(cam->GetComponent<Bloom>(), nullptr);
    EXPECT_EQ(cam->GetComponent<ColorCorrectionCurves>(), nullptr);
    // The switch removes the effects but stays on the object itself.
    EXPECT_NE(cam->GetComponent<GraphicSwitch>(), nullptr);
}

TEST(ReplayKitProcessor, FailuresSwitchRecordingOff) {
    ReplayKitProcessor* rk = ReplayKitProcessor::instance();
    ASSERT_NE(rk, nullptr);
    EXPECT_EQ(ReplayKitProcessor::instance(), rk);
    rk->replayKitAvailable = true;
    rk->StartRecording();
    rk->recordingFailedToStartEvent("no");
    EXPECT_FALSE(rk->replayKitAvailable);
    // Set again because the failed start has just cleared it; otherwise the check after the failed
    // stop would pass without proving anything.
    rk->replayKitAvailable = true;
    rk->recordingFailedToStopEvent("no");
    EXPECT_FALSE(rk->replayKitAvailable);
    // Nothing is checked afterwards; the call only has to return normally.
    rk->previewControllerFinishedEvent("done");
}

} // namespace
} // namespace bd
