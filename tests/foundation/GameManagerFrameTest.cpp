// The game manager's frame step: the touch cursor and the requests other code makes through its flags.
#include "engine/core/Engine.h"
#include "foundation/LocDB.h"
#include "foundation/SoundManager.h"
#include "level/LogicEvents.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/foundation/GameManagerFixture.h"

#include <thread>

namespace bd {
namespace {

// Drives the game manager frame by frame and checks what one frame step does with touches and with
// pending requests. A test usually raises a flag, steps a frame, then looks at both the effect and
// the flag, because a served request must clear itself. Setup spawns the manager and runs one
// frame before counting begins. Some flags are static and are put back by the base fixture's
// ResetRun, while others belong to the spawned manager and go with it.
class GameManagerFrame : public test::GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        gm = Spawn();
        ASSERT_NE(gm, nullptr);
        Engine::StepFrame();
        // Subscribed after the first frame, so updates raised during start-up are not counted. The
        // counter rises before the hook runs, so a hook that reads 1 is inside the first update.
        saves = LogicEvents::OnMoneyLifeUpdate.Add([this] {
            ++moneyUpdates;
            if (onSave) onSave();
        });
    }

    GameManager* gm = nullptr;
    EventSubscription saves;
    int moneyUpdates = 0;
    std::function<void()> onSave;
};

TEST_F(GameManagerFrame, NoTouchMeansNoCursor) {
    Engine::StepFrame();
    // ResetRun set touchMode to false before the spawn, so a true here was written by the manager
    // itself.
    EXPECT_TRUE(GameManager::touchMode);
    EXPECT_EQ(GameManager::screenCursorPos, (Vec2{-100000, 0}));
    EXPECT_FALSE(GameManager::isCursorPosValid());
}

TEST_F(GameManagerFrame, TheFirstTouchIsTheCursor) {
    input->Touch(InputEventType::TouchDown, 3, {120, 200});
    Engine::StepFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // Compared with the position Input reports, not with the raw {120, 200}, so the test does not
    // depend on how Input converts coordinates.
    EXPECT_EQ(GameManager::screenCursorPos, Input::GetTouch(0).position);
    EXPECT_TRUE(GameManager::isCursorPosValid());
    input->Touch(InputEventType::TouchUp, 3, {120, 200});
    Engine::StepFrame();
    // The first step handles the lifted finger; the cursor only has to be gone after the second.
    Engine::StepFrame();
    EXPECT_EQ(GameManager::screenCursorPos, (Vec2{-100000, 0}));
}

TEST_F(GameManagerFrame, SavingTwiceInOneFrameSavesOnce) {
    gm->forceSaveProfile = true;
    // The request is a flag, not a queue, so a second write before the step merges with the first.
    gm->forceSaveProfile = true;
    Engine::StepFrame();
    EXPECT_EQ(moneyUpdates, 1);
    EXPECT_FALSE(gm->forceSaveProfile);
    Engine::StepFrame();
    EXPECT_EQ(moneyUpdates, 1);
}

TEST_F(GameManagerFrame, ARequestMadeDuringItsWorkRunsNextFrame) {
    onSave = [this] {
        // Asks again only from the first update. Without the check every save would request
        // another and the count would never settle at 2.
        if (moneyUpdates == 1) gm->forceSaveProfile = true;
    };
    gm->forceSaveProfile = true;
    Engine::StepFrame();
    EXPECT_EQ(moneyUpdates, 1);
    // Still set after the step, so the manager must clear the flag before it does the work.
    // Clearing it afterwards would lose this second request.
    EXPECT_TRUE(gm->forceSaveProfile);
    Engine::StepFrame();
    EXPECT_EQ(moneyUpdates, 2);
    EXPECT_FALSE(gm->forceSaveProfile);
}

TEST_F(GameManagerFrame, ResetRequestMakesAFreshProfileCurrent) {
    // Holding the old profile keeps it alive, so the fresh one cannot reuse its address and the
    // later inequality is meaningful.
    std::shared_ptr<Profile> old = Profile::current;
    old->cur_level = 40;
    old->tutorShowedMask = 5;
    old->achiev_states = "old states";
    GameManager::forceResetProfile = true;
    Engine::StepFrame();
    EXPECT_FALSE(GameManager::forceResetProfile);
    ASSERT_TRUE(Profile::current);
    EXPECT_NE(Profile::current, old);
    EXPECT_EQ(Profile::current->cur_level, 1);
    EXPECT_EQ(Profile::current->tutorShowedMask, 0);
    // The manager keeps its own reference to the profile, which has to change together with
    // Profile::current.
    EXPECT_EQ(gm->currentProfile, Profile::current);
}

TEST_F(GameManagerFrame, ResetRequestRestoresTheAchievementsFromTheFreshProfile) {
    // A platform with achievements: the first step has made the manager.
    World::Reset();
    // Must come before SetId, because ResetRun calls Platform::Reset. The platform in turn must be
    // set before the spawn.
    ResetRun();
    Platform::SetId(PlatformId::Android);
    gm = Spawn();
    ASSERT_NE(gm, nullptr);
    Engine::StepFrame();
    AchievementManager* am = AchievementManager::instance();
    ASSERT_NE(am, nullptr);
    ASSERT_FALSE(am->states.empty());
    am->states[0].obtained = true;
    // Stores the obtained achievement in the old profile too, so a reset that restored from the
    // old string would bring it back and fail.
    Profile::current->achiev_states = am->StoreToString();
    GameManager::forceResetProfile = true;
    Engine::StepFrame();
    EXPECT_EQ(gm->currentProfile, Profile::current);
    EXPECT_TRUE(Profile::current->achiev_states.empty());
    for (const AchieveState& s : am->states)
        EXPECT_FALSE(s.obtained || s.isFresh || s.winDataBits || s.resetDataBits);
}

TEST_F(GameManagerFrame, ClearShopRequestDeletesTheStoredShopTables) {
    // The count says 3 but only entries 0 and 1 are stored, so the deletion also has to cope with
    // an absent entry.
    Prefs::SetInt(ShopDB::PRCOUNT, 3);
    Prefs::SetString("PRMSARRAY0", "a");
    Prefs::SetString("PRMSARRAY1", "b");
    Prefs::SetInt("Unrelated", 7);
    gm->forceClearShopDB = true;
    Engine::StepFrame();
    EXPECT_FALSE(gm->forceClearShopDB);
    EXPECT_FALSE(Prefs::HasKey(ShopDB::PRCOUNT));
    EXPECT_FALSE(Prefs::HasKey("PRMSARRAY0"));
    EXPECT_FALSE(Prefs::HasKey("PRMSARRAY1"));
    EXPECT_EQ(Prefs::GetInt("Unrelated"), 7);
}

TEST_F(GameManagerFrame, CheckLoadedLevelsRequestRecountsTheLevels) {
    Profile::current->lbLevelVersion = {1, 2, 3};
    GamePrefs::instance()->DEBUG_ADDITIONAL_LOGS = true; // the count is logged
    LogCapture log;
    gm->forceCheckLoadedLevels = true;
    Engine::StepFrame();
    GamePrefs::instance()->DEBUG_ADDITIONAL_LOGS = false;
    EXPECT_FALSE(gm->forceCheckLoadedLevels);
    // The level table lists 91 scene levels and 89 blob levels.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Count all level: 180"));
    // Of the 180 levels logged, only the 89 blob levels go into this count; the three versions in
    // the profile do not change it.
    EXPECT_EQ(GameManager::lbLevelsCount, 89);
}

TEST_F(GameManagerFrame, SaveProgressRequestWaitsForOneOfItsScreens) {
    // The root state is no screen of the list: the request stays until one is current.
    GameManager::needShowSaveProgress = true;
    // Several frames, to show that an unserved request is kept and not dropped after the first
    // try.
    for (int i = 0; i < 3; ++i)
        Engine::StepFrame();
    EXPECT_TRUE(GameManager::needShowSaveProgress);
    States::root.PushState(&States::no_stars);
    Engine::StepFrame();
    EXPECT_FALSE(GameManager::needShowSaveProgress);
}

TEST_F(GameManagerFrame, RequestsFromAnotherThreadRunInTheNextFrame) {
    std::thread worker([this] {
        gm->forceSaveProfile = true;
        GameManager::forceResetProfile = true;
    });
    // Joining before the step guarantees that both writes are finished and visible to the frame,
    // so the result does not depend on timing.
    worker.join();
    std::shared_ptr<Profile> old = Profile::current;
    Engine::StepFrame();
    EXPECT_EQ(moneyUpdates, 1);
    EXPECT_NE(Profile::current, old);
}

TEST_F(GameManagerFrame, SettingsAreSavedAndLoadedAsOneAndZero) {
    gm->sound_manager->set_is_sound_mute(true);
    gm->sound_manager->set_is_music_mute(false);
    gm->SaveSettings();
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Prefs::GetInt(GameManager::SETTINGS_SOUNDMUTE, -1), 1);
    EXPECT_EQ(Prefs::GetInt(GameManager::SETTINGS_MUSICMUTE, -1), 0);
    Prefs::SetInt(GameManager::SETTINGS_SOUNDMUTE, 0);
    // Any value but 0 loads as muted. Both keys now hold the opposite of what was saved, so the
    // load must really replace the current state.
    Prefs::SetInt(GameManager::SETTINGS_MUSICMUTE, 5);
    gm->LoadSettings();
    EXPECT_FALSE(gm->sound_manager->is_sound_mute());
    EXPECT_TRUE(gm->sound_manager->is_music_mute());
}

TEST_F(GameManagerFrame, QuitStoresTheLanguage) {
    // Removes any earlier value, so the language read below must have been written by the quit
    // broadcast.
    Prefs::DeleteKey(LocDB::kPrefsKey);
    World::Get().BroadcastQuit();
    EXPECT_EQ(Prefs::GetString(LocDB::kPrefsKey), LocDB::curLangID());
}

} // namespace
} // namespace bd
