// The duel level's info window: the level table's numbers, its star places, the spell rows and the
// levels built from a blob.
#include "map/windows/Gui_LevelInfo.h"

#include "content/LevelWindowTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "foundation/PremiumManager.h"
#include "level/LevelBlob.h"
#include "level/LevelsDB.h"
#include "level/StarsDB.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace bd {
namespace {

// Opens the level info window on a booted game and checks it in two ways: by reading its fields,
// and by counting the texture and text labels that a recording device kept from one drawn frame.
// The first test needs no game and pins the rounding that later tests reuse for the opponent's
// rows. The rest share a fixture whose Open fills the window's inputs and then runs a frame, so
// profile and shop values are set before Open, or Init is called again after a change.
TEST(Gui_LevelInfo, OpponentValuesRoundUpByOneWithHalvesToEven) {
    struct Case {
        float value;
        int level;
    };
    // One is added before rounding, not after: 1.5 becomes 2.5 and goes to the even 2, while 2.5
    // becomes 3.5 and goes to 4. Rounding first would turn 1.5 into 3. Sums below zero stop at 0,
    // as -3 + 1 = -2 shows.
    const Case cases[] = {{1.5f, 2}, {2.5f, 4}, {-3, 0}, {0.5f, 2}, {1.02f, 2}, {0, 1}, {-1.5f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Gui_LevelInfo::RoundEnemyValue(c.value), c.level) << c.value;
}

class LevelInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto rec = std::make_unique<RecordingRenderDevice>();
        device = rec.get();
        device->Init({"t", 1024, 768});
        Graphics::SetDevice(std::move(rec));
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        p = Profile::current.get();
        gm = GameManager::instance.get();
        ASSERT_NE(p, nullptr);
    }
    // The edition override is static and would carry over into the next test if it were not
    // cleared.
    void TearDown() override {
        PremiumManager::premiumVersionForTests.reset();
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
    }
    // Both inputs are set before the frame runs, because the window builds its contents from them
    // in that frame. With a null blob the level's numbers come from the level table. The returned
    // pointer is valid until the window is destroyed.
    Gui_LevelInfo* Open(int level, std::shared_ptr<const LevelBlob> blob = nullptr) {
        GameObject* go = Resources::Instantiate(LevelWindowTemplates::kLevelInfo);
        Gui_LevelInfo* w = go->GetComponent<Gui_LevelInfo>();
        w->data_levelNum = level;
        w->data_levelBlob = std::move(blob);
        GameRun::Run(1.0f / 60);
        return w;
    }
    // What the GUI drew in one frame.
    std::vector<std::string> Drawn() {
        // A fresh frame is drawn first, so the labels match the window's present state. Their
        // prefix tells textures (tex:) from strings (text:).
        Engine::StepFrame(1.0f / 60);
        std::vector<std::string> out;
        for (const DrawList& list : device->lastFrame().lists)
            out.insert(out.end(), list.labels.begin(), list.labels.end());
        return out;
    }
    static int Count(const std::vector<std::string>& drawn, const std::string& what) {
        return static_cast<int>(std::count(drawn.begin(), drawn.end(), what));
    }
    const StarsDB::LevelStars& Stars(int n) const { return *gm->starsDB->GetStars(n); }

    GameRun run;
    GameState screen{"Screen"};
    RecordingRenderDevice* device = nullptr;
    Profile* p = nullptr;
    GameManager* gm = nullptr;
};

TEST_F(LevelInfoTest, ShowsTheLevelTablesOpponentAndNumbers) {
    p->cur_level = 5;
    Gui_LevelInfo* w = Open(3);
    const LevelDesc* desc = gm->GetLevelDesc(3);
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(w->headerLocalizedString, "Level 3");
    EXPECT_EQ(w->enemyLife, desc->enemyStartLife);
    EXPECT_EQ(w->playerLife, gm->GetFullPlayerLife());
    EXPECT_EQ(w->enemyDesc.text, LocDB::Get(desc->enemyDescID));
    EXPECT_EQ(w->enemySprite.frameName, desc->enemyAvatarName);
    EXPECT_EQ(w->playerSprite.frameName, desc->playerAvatarName);
    EXPECT_NE(w->enemySprite.texture, nullptr);
    // Rows: attack, life, shield, power-up, reflect.
    const SpellFactors& f = desc->enemySpellFactors;
    const float rows[] = {f.attack, f.life, f.shield, f.powerup, f.reflect};
    for (int i = 0; i < Gui_LevelInfo::kRows; ++i)
        EXPECT_EQ(w->guiEnemyLevels[i], Gui_LevelInfo::RoundEnemyValue(rows[i])) << i;
    // The window is already built, so the raised upgrade shows only after Init runs again. Player
    // levels are shown one above the stored value: shield 3 gives 4 in row 2, and the untouched
    // attack gives 1 in row 0.
    p->currentShopUpgrades.shieldLevel = 3;
    w->Init();
    ASSERT_TRUE(w->guiPlayerLevels);
    EXPECT_EQ((*w->guiPlayerLevels)[0], 1);
    EXPECT_EQ((*w->guiPlayerLevels)[2], 4);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(LevelInfoTest, StarPlacesShowWonStarsAndTheCrystalsOfTheMissingOnes) {
    const StarsDB::LevelStars& s = Stars(3);
    // The table's rewards are running totals, while a star place shows what that star adds. Totals
    // of 10, 25 and 45, for instance, would give 10, 15 and 20.
    const int crystals[3] = {s.reward1Stars, s.reward2Stars - s.reward1Stars,
                             s.reward3Stars - s.reward2Stars};
    struct Case {
        int steps; // stored steps of the level; 0 for never completed
        int stars;
    };
    const Case cases[] = {{0, 0}, {s.stepsTo2Stars, 2}, {s.stepsTo3Stars, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        p->cur_level = 5;
        p->SetLevelSteps(3, c.steps);
        Gui_LevelInfo* w = Open(3);
        ASSERT_EQ(w->starsForLevel, c.stars);
        const std::vector<std::string> drawn = Drawn();
        EXPECT_EQ(Count(drawn, "tex:" + w->star1->name), c.stars);
        EXPECT_EQ(Count(drawn, "tex:" + w->starEmpty->name), 3 - c.stars);
        EXPECT_EQ(Count(drawn, "tex:" + w->crystalIcon->name), 3 - c.stars);
        // Starts at the first missing star. At least one match is asked for, not exactly one,
        // because another label may show the same number.
        for (int i = c.stars; i < 3; ++i)
            EXPECT_GE(Count(drawn, "text:" + std::to_string(crystals[i])), 1) << i;
        // Only the crystals of a partly won level pulse.
        EXPECT_EQ(Tweens::IsTweening(&w->curCrystallScale), c.stars == 2);
        // Left alive, this window would be drawn in the next case too and add to its counts.
        World::Destroy(w->gameObject());
        GameRun::Run(1.0f / 60);
    }
}

TEST_F(LevelInfoTest, ASpellNotYetEnabledShowsQuestionMarksInBothColumns) {
    // Level 19 played last: attack (from 12) and shield (from 18) are on; life, power-up, reflect not.
    p->cur_level = 20;
    Gui_LevelInfo* w = Open(3);
    const std::vector<std::string> drawn = Drawn();
    // Three hidden spells times two columns make six marks. What is hidden depends on cur_level
    // and not on the opened level: level 3 is itself below 12, yet attack is shown.
    EXPECT_EQ(Count(drawn, "tex:" + w->voprosIcon->name), 6);
    EXPECT_EQ(Count(drawn, "tex:" + w->skillIcons[0]->name), 2);
    EXPECT_EQ(Count(drawn, "tex:" + w->skillIcons[2]->name), 2);
    for (int row : {1, 3, 4})
        EXPECT_EQ(Count(drawn, "tex:" + w->skillIcons[row]->name), 0) << row;
}

TEST_F(LevelInfoTest, AReplayWarnsOfTheLifeOutsideThePremiumEdition) {
    const auto replayIndex = static_cast<size_t>(ShopDB::SERVICE_INDEXES::REPLAY_LOOSE_LIFE);
    if (ShopDB::intParamsArray.size() <= replayIndex) ShopDB::intParamsArray.resize(replayIndex + 1);
    ShopDB::intParamsArray[replayIndex] = 1;
    p->cur_level = 5;
    for (bool premium : {false, true}) {
        // Has to precede Open, since the text is chosen while the window is built.
        PremiumManager::premiumVersionForTests = premium;
        Gui_LevelInfo* w = Open(3);
        if (premium) {
            EXPECT_EQ(w->enemyDesc.text, LocDB::Get(gm->GetLevelDesc(3)->enemyDescID));
        } else {
            EXPECT_EQ(w->enemyDesc.text, LocDB::Get("REPLAY_MINUS_LIFE"));
            EXPECT_EQ(w->enemyDesc.color, w->replayColor);
        }
        World::Destroy(w->gameObject());
        GameRun::Run(1.0f / 60);
    }
}

TEST_F(LevelInfoTest, ABlobLevelTakesItsNumbersAndAMissingAvatarClosesTheWindow) {
    auto blob = std::make_shared<LevelBlob>();
    blob->name = "Blob level";
    blob->playerAvatarName = "Avatar_Mira";
    blob->enemyAvatarName = "Avatar_Nox";
    blob->levelPlayParams.enemyAttack = 2;
    blob->levelPlayParams.enemyLife = 1;
    blob->levelPlayParams.enemyShield = -4;
    blob->levelPlayParams.enemyStartLife = 140;
    blob->levelPlayParams.enemyStepsCount = 2;
    blob->levelPlayParams.playerStepsCount = 3;
    Gui_LevelInfo* w = Open(95, blob);
    EXPECT_EQ(w->enemyLife, 140);
    // The key is the avatar's name in capitals with _DESC added.
    EXPECT_EQ(w->enemyDesc.text, LocDB::Get("AVATAR_NOX_DESC"));
    // Blob values go through the same rounding: 2 gives 3, 1 gives 2, and -4 + 1 = -3 stops at 0.
    EXPECT_EQ(w->guiEnemyLevels[0], 3);
    EXPECT_EQ(w->guiEnemyLevels[1], 2);
    EXPECT_EQ(w->guiEnemyLevels[2], 0);
    World::Destroy(w->gameObject());
    GameRun::Run(1.0f / 60);

    auto stranger = std::make_shared<LevelBlob>(*blob);
    stranger->enemyAvatarName = "Avatar_Nobody";
    // Open is not used here because its raw pointer would dangle once the window closes itself.
    // The Ref can still be asked whether the object lives.
    Ref<GameObject> go(Resources::Instantiate(LevelWindowTemplates::kLevelInfo));
    go->GetComponent<Gui_LevelInfo>()->data_levelNum = 95;
    go->GetComponent<Gui_LevelInfo>()->data_levelBlob = stranger;
    GameRun::Run(2.0f / 60);
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "Not found Avatar: Avatar_Nobody"));
    EXPECT_FALSE(go.alive());
}

} // namespace
} // namespace bd
