// The edition questions: the shipped build data, then every build against the premium flag.
#include "foundation/Edition.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/PremiumManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

// The world with its game manager, the premium override and the registered test asset are all
// global, so TearDown clears them; any one left behind would change the next test's answers.
class EditionTest : public ::testing::Test {
protected:
    void TearDown() override {
        World::Reset();
        PremiumManager::premiumVersionForTests.reset();
        Resources::UnloadAsset("EditionTestBuild");
        Resources::ClearCaches();
    }

    // A game manager that reads the given build data.
    static void UseBuild(BuildData* data) {
        GameManager* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        // A failed ASSERT in a helper returns from the helper alone, so the test body would still
        // go on to its own checks.
        ASSERT_EQ(GameManager::instance.get(), gm);
        gm->buildData = data;
    }

    // Resources takes over the data, and the caller gets a plain pointer that is good until the
    // asset is unloaded.
    static BuildData* MadeBuild(bool standalone) {
        auto data = std::make_unique<BuildData>();
        data->standalone = standalone;
        return static_cast<BuildData*>(Resources::RegisterAsset("EditionTestBuild", std::move(data)));
    }

    // The bare game manager complains of the services it lacks.
    LogCapture log;
};

TEST_F(EditionTest, ShippedBuildDataIsTheDesktopEdition) {
    Resources::ClearCaches();
    BuildData* shipped = Resources::LoadAsset<BuildData>("BuildData");
    ASSERT_NE(shipped, nullptr);
    UseBuild(shipped);
    EXPECT_TRUE(Edition::Desktop());
    EXPECT_TRUE(Edition::DesktopOrPremium());
    // The desktop answer alone hides what the premium edition hides.
    PremiumManager::premiumVersionForTests = false;
    EXPECT_TRUE(Edition::DesktopOrPremium());
}

TEST_F(EditionTest, AnswersFollowTheBuildAndThePremiumFlag) {
    struct Case {
        bool gameManager, standalone, premium;
        bool desktop, desktopOrPremium;
    };
    // The columns are manager, standalone and premium, then the two expected answers. Row two has
    // no manager but has the premium flag, so Desktop is false and DesktopOrPremium still true.
    const Case cases[] = {
        {false, false, false, false, false}, {false, false, true, false, true},
        {true, false, false, false, false},  {true, false, true, false, true},
        {true, true, false, true, true},     {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "manager " << c.gameManager << " standalone " << c.standalone
                                        << " premium " << c.premium);
        World::Reset();
        // The asset name is the same in every round, so the last build has to go before MadeBuild
        // registers the next, and after the world whose manager pointed at it.
        Resources::UnloadAsset("EditionTestBuild");
        if (c.gameManager) UseBuild(MadeBuild(c.standalone));
        PremiumManager::premiumVersionForTests = c.premium;
        EXPECT_EQ(Edition::Desktop(), c.desktop);
        EXPECT_EQ(Edition::DesktopOrPremium(), c.desktopOrPremium);
    }
}

} // namespace
} // namespace bd
