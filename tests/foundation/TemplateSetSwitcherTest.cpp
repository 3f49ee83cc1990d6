// Template set switching: launchers against screen modes, builds and skins, the template sets, the
// duel panel's hand-over, launcher data, and scene objects with their own variants.
#include "foundation/TemplateSetSwitcher.h"

#include "content/art/AvatarArt.h"
#include "content/launchers/LauncherTemplates.h"
#include "duel/StepProgress.h"
#include "duel/ai/AIBonuses.h"
#include "duel/ai/DuelEnemyRocketSlide.h"
#include "duel/gui/AvatarIcon.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/LocalTemplateSwitcher.h"
#include "foundation/TemplateSet.h"
#include "foundation/VideoModeSupport.h"
#include "level/Rocket.h"
#include "level/RocketControl.h"
#include "level/RocketFilter.h"
#include "level/RocketManager.h"
#include "map/menus/Gui_OptionsCallButton.h"
#include "road/Ball.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

using Mode = SCREEN_ASPECT_MODE;

// A launcher fixture under a game launcher name: the player's with its control, the opponent's with
// the duel AI's slide, each with a ball filter and AI bonuses.
void RegisterLauncher(const std::string& name, bool player) {
    // A name that already has a template is left alone, so this can run before each test and does
    // not displace a launcher registered by LauncherTemplates::Register().
    if (Resources::HasTemplate(name)) return;
    // The name and the player flag are captured by value because the factory runs later, on
    // instantiation, when the arguments are gone.
    Resources::RegisterTemplate(name, [name, player] {
        GameObject* go = GameObject::Create(name);
        if (player) {
            go->AddComponent<Rocket>();
            go->AddComponent<RocketControl>();
        } else {
            go->AddComponent<DuelEnemyRocketSlide>();
        }
        go->AddComponent<RocketFilter>();
        GameObject::Create("AI", &go->transform())->AddComponent<AIBonuses>();
        return go;
    });
}

// Builds the little world the switcher needs: launcher templates, a test panel and template set,
// and a game manager wired to a video mode and build data that tests change through video and
// build. Launcher tests put launchers into the scene with Make(), run a replacement and mostly
// compare LauncherNames(). Templates and assets have to be registered before anything instantiates
// or loads them, so SetUp() does that up front.
class TemplateSetSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        LauncherTemplates::Register();
        for (const char* n : {"PlayerRocket_Gold", "PlayerRocket_Gold Mobile"})
            RegisterLauncher(n, true);
        for (const char* n :
             {"Duel Enemy Rocket", "Duel Enemy Rocket Mobile", "EnemyRocket_Bee", "EnemyRocket_Bee Mobile"})
            RegisterLauncher(n, false);
        Resources::RegisterTemplate("Test/DuelPanel", [] {
            GameObject* go = GameObject::Create("DuelPanel");
            auto* panel = go->AddComponent<Gui_DuelPanel>();
            for (Gui_DuelPanel::PlayerGui* gui : {&panel->playerGui, &panel->enemyGui}) {
                GameObject* side = GameObject::Create("Avatar", &go->transform());
                side->AddComponent<Sprite>(AvatarArt::Atlas(), 0);
                gui->avatar = side->AddComponent<AvatarIcon>();
                gui->avatar->avatarsAtlas = AvatarArt::Atlas();
            }
            return go;
        });
        Resources::RegisterTemplate("Test/Wide", [] { return GameObject::Create("Wide"); });
        auto set = std::make_unique<TemplateSet>();
        set->duelPanel = "Test/DuelPanel";
        set->duelBallSize = 0.81f;
        Resources::RegisterAsset("TemplateSets/TestSet", std::move(set));

        GameObject* gmObject = GameObject::Create("GameManager");
        gm = gmObject->AddComponent<GameManager>();
        video = gmObject->AddComponent<VideoModeSupport>();
        gm->videoMode = video;
        // Resources takes ownership and hands back a pointer of a more general type, hence the
        // cast. build is for use only until TearDown() unloads the asset.
        build =
            static_cast<BuildData*>(Resources::RegisterAsset("TestBuildData", std::make_unique<BuildData>()));
        gm->buildData = build;
        // A static shared by the whole process, which the duel test changes, so it is reset both
        // before and after each test.
        Ball::BALL_SCALE = 1;
        // The bare game manager's start-up complains of the services it lacks.
        log.Clear();
    }
    void TearDown() override {
        // The objects go first, because the game manager refers to the build data unloaded below.
        World::Reset();
        Ball::BALL_SCALE = 1;
        Resources::UnloadAsset("TemplateSets/TestSet");
        Resources::UnloadAsset("TestBuildData");
    }

    // Answers null when nothing was instantiated or the object carries no Rocket. The instance's
    // name ends in (Clone), which the expected names rely on.
    static Rocket* Make(const std::string& name, Vec3 at = Vec3{1, -4, 0}) {
        GameObject* go = Resources::Instantiate(name, at);
        return go ? go->GetComponent<Rocket>() : nullptr;
    }
    static void ClearLaunchers() {
        for (Rocket* r : World::FindObjectsOfType<Rocket>(true))
            World::Destroy(r->gameObject());
    }
    static std::vector<std::string> LauncherNames() {
        std::vector<std::string> out;
        for (const Rocket* r : World::FindObjectsOfType<Rocket>(true))
            out.push_back(r->gameObject()->name);
        return out;
    }
    TemplateSetSwitcher* MakeSwitcher() {
        auto* s = GameObject::Create("TemplateSetSwitcher")->AddComponent<TemplateSetSwitcher>();
        s->UseGameSets();
        // Has to follow UseGameSets(), since it replaces three of the sets chosen there; the one
        // for MOBILE_QUAD stays the game's own.
        s->hdQuad = s->steam = s->mobileWide = "TemplateSets/TestSet";
        return s;
    }

    LogCapture log;
    GameManager* gm = nullptr;
    VideoModeSupport* video = nullptr;
    BuildData* build = nullptr;
};

// Each row puts one launcher into the scene and asks for a skin in a screen mode. The wanted name
// is the skin's launcher, with Mobile added in the MOBILE modes, and a replacement happens only
// when the present name differs. With Gold in MOBILE_WIDE, PlayerRocket_Gold gives way to
// PlayerRocket_Gold Mobile; with Gold in HD_QUAD it already fits and is kept.
TEST_F(TemplateSetSwitcherTest, ThePlayersLauncherFollowsTheScreenModeAndTheSkin) {
    struct Case {
        Mode mode;
        const char* skin;
        const char* launcher;
        const char* after; // empty: kept
    };
    const Case cases[] = {
        {Mode::HD_WIDE, "", "Duel Player Rocket", ""},
        {Mode::MOBILE_WIDE, "", "Duel Player Rocket", "Duel Player Rocket Mobile(Clone)"},
        {Mode::MOBILE_QUAD, "", "Duel Player Rocket Mobile", ""},
        {Mode::HD_QUAD, "", "Duel Player Rocket Mobile", "Duel Player Rocket(Clone)"},
        {Mode::HD_WIDE, "Gold", "Duel Player Rocket", "PlayerRocket_Gold(Clone)"},
        {Mode::MOBILE_WIDE, "Gold", "PlayerRocket_Gold", "PlayerRocket_Gold Mobile(Clone)"},
        {Mode::HD_QUAD, "Gold", "PlayerRocket_Gold", ""},
    };
    for (const Case& c : cases) {
        video->screenAspectMode = c.mode;
        Rocket* old = Make(c.launcher);
        ASSERT_NE(old, nullptr) << c.launcher;
        const bool replaced = TemplateSet::ReplacePlayerRocket(c.skin, TemplateSetSwitcher::IsMobile());
        EXPECT_EQ(replaced, std::string(c.after) != "") << c.launcher << " skin " << c.skin;
        const std::vector<std::string> names = LauncherNames();
        ASSERT_EQ(names.size(), 1u) << "the old launcher is out of the search at once";
        EXPECT_EQ(names[0], *c.after ? std::string(c.after) : std::string(c.launcher) + "(Clone)");
        if (replaced) {
            // The old object is switched off and on its way out but not yet freed, as no frame has
            // been stepped, so the pointer can still be read here.
            EXPECT_FALSE(old->gameObject()->activeSelf());
        }
        ClearLaunchers();
    }
}

TEST_F(TemplateSetSwitcherTest, AMissingLauncherTemplateIsLoggedAndTheOldLauncherStays) {
    video->screenAspectMode = Mode::HD_WIDE;
    Rocket* old = Make("Duel Player Rocket");
    // The name is made from the skin, PlayerRocket_ plus Nope. The old launcher may be given up
    // only once the new one is found, or the level would be left without any.
    EXPECT_FALSE(TemplateSet::ReplacePlayerRocket("Nope", false));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not found Rocket: PlayerRocket_Nope"));
    EXPECT_TRUE(old->gameObject()->activeSelf());
    EXPECT_FALSE(old->gameObject()->IsDestroying());
}

TEST_F(TemplateSetSwitcherTest, TheOpponentsLauncherIsWantedByItsBaseName) {
    // The base name drops both the (Clone) suffix and Mobile, so launchers of the same kind made
    // for different modes compare as equal.
    for (const auto& [name, base] : std::vector<std::pair<std::string, std::string>>{
             {"Duel Enemy Rocket(Clone)", "Duel Enemy Rocket"},
             {"Duel Enemy Rocket Mobile(Clone)", "Duel Enemy Rocket"},
             {"EnemyRocket_Bee Mobile", "EnemyRocket_Bee"},
             {"EnemyRocket_Bee", "EnemyRocket_Bee"}})
        EXPECT_EQ(TemplateSet::BaseRocketName(name), base) << name;

    struct Case {
        Mode mode;
        const char* launcher;
        const char* after;
    };
    const Case cases[] = {
        {Mode::MOBILE_WIDE, "Duel Enemy Rocket", "Duel Enemy Rocket Mobile(Clone)"},
        {Mode::MOBILE_WIDE, "Duel Enemy Rocket Mobile", "Duel Enemy Rocket Mobile(Clone)"},
        {Mode::HD_WIDE, "Duel Enemy Rocket Mobile", "Duel Enemy Rocket(Clone)"},
        {Mode::HD_WIDE, "EnemyRocket_Bee", "EnemyRocket_Bee(Clone)"},
    };
    for (const Case& c : cases) {
        video->screenAspectMode = c.mode;
        Rocket* old = Make(c.launcher);
        TemplateSet::ReplaceEnemyRocket(TemplateSetSwitcher::IsMobile());
        EXPECT_EQ(LauncherNames(), std::vector<std::string>{c.after}) << c.launcher;
        // Destroyed only if the name has to change. In the second row Duel Enemy Rocket Mobile is
        // right for MOBILE_WIDE, so the same object must survive, which the names alone would not
        // show.
        EXPECT_EQ(old->gameObject()->IsDestroying(), std::string(c.launcher) + "(Clone)" != c.after);
        ClearLaunchers();
    }
    // By name: always replaced, the standard one for an empty name.
    Make("EnemyRocket_Bee");
    EXPECT_TRUE(TemplateSet::ReplaceEnemyRocket("", false));
    EXPECT_EQ(LauncherNames(), std::vector<std::string>{"Duel Enemy Rocket(Clone)"});
}

TEST_F(TemplateSetSwitcherTest, ALaunchersDataSurvivesItsReplacement) {
    Rocket* old = Make("Duel Enemy Rocket");
    old->GetComponent<RocketFilter>()->onlyTrajectoryBalls = false;
    old->GetComponent<RocketFilter>()->overrideBalls.types = {BALL_TYPE::COLOR3_RED};
    AIBonusParams bonus;
    bonus.period = 4;
    old->gameObject()->GetComponentInChildren<AIBonuses>(true)->bonus1 = bonus;
    // Taken from the old launcher and given to a new one below: the filter's settings together
    // with both AI bonuses, of which only the first was changed from its defaults.
    std::optional<RocketData> data = TemplateSet::GetRocketFilterData(old);
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->onlyTrajectoryBalls);
    ASSERT_TRUE(data->aiBonus1 && data->aiBonus2);
    EXPECT_EQ(data->aiBonus1->period, 4);
    EXPECT_EQ(data->aiBonus2->period, AIBonusParams{}.period);

    Rocket* fresh = Make("EnemyRocket_Bee");
    // Starts the new launcher with a blue ball, so that the red one seen afterwards can only come
    // from the restored override, which has to reach the generator's next balls too.
    fresh->ball_generator.SetBalls({BALL_TYPE::COLOR1_BLUE});
    TemplateSet::RestoreRocketData(fresh, data);
    const RocketFilter* filter = fresh->GetComponent<RocketFilter>();
    EXPECT_FALSE(filter->onlyTrajectoryBalls);
    EXPECT_EQ(filter->overrideBalls.types, std::vector<BALL_TYPE>{BALL_TYPE::COLOR3_RED});
    EXPECT_EQ(fresh->ball_generator.next, std::vector<BALL_TYPE>{BALL_TYPE::COLOR3_RED});
    EXPECT_EQ(fresh->gameObject()->GetComponentInChildren<AIBonuses>(true)->bonus1->period, 4);
    // Without data the filter goes; a launcher without a filter has no data.
    TemplateSet::RestoreRocketData(fresh, std::nullopt);
    // Lets the removal of the filter take effect before it is looked up.
    Engine::StepFrame();
    EXPECT_EQ(fresh->GetComponent<RocketFilter>(), nullptr);
    EXPECT_FALSE(TemplateSet::GetRocketFilterData(fresh));
}

TEST_F(TemplateSetSwitcherTest, TheSetIsChosenByBuildAndScreenMode) {
    struct Case {
        Mode mode;
        bool steam;
        bool applied;
    };
    // The scene is made for HD_WIDE; the test set stands for HD_QUAD, MOBILE_WIDE and the store
    // build, the game's own asset for MOBILE_QUAD.
    const Case cases[] = {{Mode::HD_WIDE, false, false},    {Mode::HD_WIDE, true, true},
                          {Mode::HD_QUAD, false, true},     {Mode::MOBILE_WIDE, false, true},
                          {Mode::MOBILE_QUAD, false, true}, {Mode::NOT_INIT, false, false}};
    // HD_WIDE matches the scene, so it gives null unless the build is steam; the other initialised
    // modes differ from the scene's and get their set.
    for (const Case& c : cases) {
        video->screenAspectMode = c.mode;
        build->steam = c.steam;
        TemplateSetSwitcher* s = MakeSwitcher();
        const TemplateSet* set = s->ActivateTemplates(LEVEL_TYPE::ROULETTE);
        EXPECT_EQ(set != nullptr, c.applied) << static_cast<int>(c.mode);
        if (set && c.mode == Mode::MOBILE_QUAD) {
            EXPECT_FLOAT_EQ(set->duelBallSize, 0.54f);
            EXPECT_EQ(set->duelPanel, "Duel/Gui_DuelPanel_MobileQuad");
        }
        // A scene mode of NOT_INIT turns switching off, whatever the screen mode and build of the
        // row.
        s->curSceneMode = Mode::NOT_INIT;
        EXPECT_EQ(s->ActivateTemplates(LEVEL_TYPE::ROULETTE), nullptr);
        World::Destroy(s->gameObject());
    }
}

TEST_F(TemplateSetSwitcherTest, ADuelGetsTheSetsPanelWithTheOldAvatarsAndBallSize) {
    video->screenAspectMode = Mode::HD_QUAD;
    // The old panel has to exist with both pictures set before ActivateTemplates() runs, as the
    // new panel takes them over from it, each on its own side.
    Gui_DuelPanel* old = Resources::Instantiate("Test/DuelPanel")->GetComponent<Gui_DuelPanel>();
    old->playerGui.avatar->SetSprite("Avatar_Mira");
    old->enemyGui.avatar->SetSprite("Avatar_Grumble");
    StepProgress::instance = GameObject::Create("StepProgress")->AddComponent<StepProgress>();
    GameObject::Create("Options")->AddComponent<Gui_OptionsCallButton>();
    TemplateSetSwitcher* s = MakeSwitcher();
    ASSERT_NE(s->ActivateTemplates(LEVEL_TYPE::DUEL), nullptr);
    EXPECT_TRUE(old->gameObject()->IsDestroying());
    // The step progress and the options button go along with the old panel, so code that runs
    // after a duel's switch may find these instances empty.
    EXPECT_FALSE(StepProgress::instance);
    EXPECT_FALSE(Gui_OptionsCallButton::instance);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "REalDEstroy?"));
    Gui_DuelPanel* panel = World::FindObjectOfType<Gui_DuelPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel, old);
    EXPECT_EQ(panel->playerGui.avatar->FrameName(), "Avatar_Mira");
    EXPECT_EQ(panel->enemyGui.avatar->FrameName(), "Avatar_Grumble");
    // The ball scale is the set's duelBallSize divided by 0.54, here 1.5.
    EXPECT_FLOAT_EQ(Ball::BALL_SCALE, 0.81f / 0.54f);
}

TEST_F(TemplateSetSwitcherTest, ActivateReplacesTheLaunchersAndLogsWhatItCannotDo) {
    video->screenAspectMode = Mode::MOBILE_WIDE;
    Make("Duel Player Rocket");
    GameObject::Create("RocketManager")->AddComponent<RocketManager>();
    // No switcher: the launchers are replaced all the same.
    TemplateSetSwitcher::Activate(LEVEL_TYPE::ROULETTE);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not found TemplateSetSwitcher in scene"));
    EXPECT_EQ(LauncherNames(), std::vector<std::string>{"Duel Player Rocket Mobile(Clone)"});
    // The manager has to hold the new launcher alone; a list collected before the swap would still
    // point to the one being destroyed.
    RocketManager* manager = World::FindObjectOfType<RocketManager>();
    ASSERT_EQ(manager->rockets.size(), 1u);
    EXPECT_EQ(manager->rockets[0]->gameObject()->name, "Duel Player Rocket Mobile(Clone)");
    // A plane level keeps its launchers; a kind beyond CANDLES is refused by the set.
    MakeSwitcher();
    TemplateSetSwitcher::Activate(LEVEL_TYPE::PLANE);
    EXPECT_EQ(LauncherNames(), std::vector<std::string>{"Duel Player Rocket Mobile(Clone)"});
    // The cast is needed because 6 lies past the kinds the set accepts; the logged message has to
    // name the number.
    TemplateSetSwitcher::Activate(static_cast<LEVEL_TYPE>(6));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unsupported level type: 6"));
    // Drops the errors provoked above, so the count below is about NOTINIT alone, which has to
    // pass without complaint.
    log.Clear();
    TemplateSetSwitcher::Activate(LEVEL_TYPE::NOTINIT);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(TemplateSetSwitcherTest, TheShopAndTheNetworkDuelReplaceTheLaunchersAndCollectThemAgain) {
    video->screenAspectMode = Mode::HD_WIDE;
    Make("Duel Player Rocket");
    Make("Duel Enemy Rocket", Vec3{0, 4, 0});
    auto* manager = GameObject::Create("RocketManager")->AddComponent<RocketManager>();
    // The profile's skin is the standard one: nothing to replace, nothing collected again.
    Rocket* player = manager->GetRocket(true);
    TemplateSetSwitcher::ReplaceDuelPlayerRocket();
    // The same pointer shows that the launcher was not rebuilt, which its name would not tell.
    EXPECT_EQ(manager->GetRocket(true), player);

    TemplateSetSwitcher::ReplaceDuelRockets("Gold", "Bee");
    Rocket* newPlayer = manager->GetRocket(true);
    Rocket* newEnemy = manager->GetRocket(false);
    ASSERT_NE(newPlayer, nullptr);
    ASSERT_NE(newEnemy, nullptr);
    EXPECT_EQ(newPlayer->gameObject()->name, "PlayerRocket_Gold(Clone)");
    EXPECT_EQ(newEnemy->gameObject()->name, "EnemyRocket_Bee(Clone)");
    // The new launcher takes over the old one's place: the enemy was put at y = 4 above, away from
    // the default of -4 in Make().
    EXPECT_EQ(newEnemy->transform().position(), (Vec3{0, 4, 0}));
    EXPECT_FALSE(newPlayer->disabled);
    EXPECT_FALSE(newEnemy->disabled);
    // Without a duel the turn is the player's.
    EXPECT_EQ(Rocket::current.get(), newPlayer);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Problems();
}

TEST_F(TemplateSetSwitcherTest, AnObjectSwitchesToItsModesVariantWhenItHasOne) {
    struct Case {
        Mode mode;
        bool switched;
    };
    // Made for HD_WIDE, with a variant for MOBILE_WIDE only.
    for (const Case c :
         {Case{Mode::HD_WIDE, false}, Case{Mode::MOBILE_WIDE, true}, Case{Mode::HD_QUAD, false}}) {
        video->screenAspectMode = c.mode;
        GameObject* parent = GameObject::Create("Parent");
        GameObject* go = GameObject::Create("Object", &parent->transform());
        // Kept inactive while it is being set up: activation makes the switcher act, and by then
        // mobileWide and the position have to be in place.
        go->SetActive(false);
        go->transform().SetPosition(Vec3{2, 3, 0});
        auto* local = go->AddComponent<LocalTemplateSwitcher>();
        local->mobileWide = "Test/Wide";
        go->SetActive(true);
        EXPECT_EQ(go->IsDestroying(), c.switched);
        GameObject* variant = World::Find("Wide(Clone)");
        EXPECT_EQ(variant != nullptr, c.switched);
        if (variant) {
            EXPECT_EQ(variant->transform().parent(), &parent->transform());
            EXPECT_EQ(variant->transform().position(), (Vec3{2, 3, 0}));
        }
        // Takes the object and any variant along as children, so the next round's World::Find()
        // does not meet an old one.
        World::Destroy(parent);
    }
}

} // namespace
} // namespace bd
