// The duel panel: plates, gauges, portraits, overlays, flying numbers, and a blob's avatars.
#include "duel/gui/Gui_DuelPanel.h"

#include "content/levels/ClassicLevelScene.h"
#include "content/levels/DuelTemplates.h"
#include "duel/DuelSystem.h"
#include "duel/Spell.h"
#include "duel/gui/AvatarIcon.h"
#include "duel/gui/DuelIconTextPanel.h"
#include "duel/gui/DuelPanelProgress.h"
#include "duel/gui/RPGIconsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "level/AvatarsDB.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobLoader.h"
#include "level/LevelsDB.h"
#include "level/LogicEvents.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "profile/Profile.h"
#include "screens/gui/CircleProgress.h"
#include "screens/states/States.h"
#include "tests/support/ObjectGone.h"
#include "tutorial/IntroOutroSequences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

// The tests pass this length to the engine themselves, so each frame moves time by the same amount
// however fast the machine is, and waits can be counted in frames.
constexpr float kFrame = 1.0f / 60;

using test::Gone;

// Steps whole frames until their sum reaches `seconds`, so it can run up to a frame long, and it
// does nothing for zero or less. A wait of 0.3 is about 18 frames. Because the sum is a rounded
// float, checks that follow should leave room for a frame either way.
void RunFor(float seconds) {
    for (float t = 0; t < seconds; t += kFrame)
        Engine::StepFrame(kFrame);
}

// Each test gets a panel made from the real template and bound to its own DuelSystem. The usual
// course is to write numbers into `system`, call Refresh so that the panel compares them with what
// it showed last, then let frames run until the resulting animations have ended.
class DuelPanel : public ::testing::Test {
protected:
    // The templates must be registered before the panel can be instantiated. The statistic and the
    // opponent's avatar name are static and outlive a test, so both are reset first; otherwise
    // counts such as AmplifyP1 would start from an earlier test's total. The last frame lets the
    // plates settle before a test reads their positions. A failed ASSERT here makes gtest skip the
    // test body, so tests may use `panel` unchecked.
    void SetUp() override {
        ClassicLevelScene::RegisterTemplates();
        States::local_mp_Statistic.StartLevel();
        States::get_upgrades.avatarName.clear();
        GameObject* go = Resources::Instantiate(DuelTemplates::kDuelPanel);
        ASSERT_NE(go, nullptr);
        panel = go->GetComponent<Gui_DuelPanel>();
        ASSERT_NE(panel, nullptr);
        panel->Init(&system);
        Engine::StepFrame(kFrame);
    }
    // The time scale is global and one test sets it to 0. Restoring it here rather than in that
    // test also covers the case where the test stops early at a fatal assertion.
    void TearDown() override { Time::timeScale = 1; }

    // A refresh of the panel, then one frame (the plates pack at its end).
    void Refresh(int regen = 0) {
        panel->UpdateInfo(regen);
        Engine::StepFrame(kFrame);
    }
    static bool Shown(const Renderer* r) { return r && r->enabled() && r->gameObject()->activeInHierarchy(); }

    // Init hands the panel a pointer to this object, so it is a fixture member and outlives the
    // test body. The 25 is the player's full life and the base of the gauge: a life of 10 shows as
    // 10 / 25 = 0.4.
    DuelSystem system{25, 30};
    // Not owned: it points to a component of an object in the World. A test that destroys the
    // panel has to clear it.
    Gui_DuelPanel* panel = nullptr;
    // Being a member, it exists before SetUp runs, so messages logged while the panel is built are
    // captured too.
    LogCapture log;
};

TEST_F(DuelPanel, APlateAtZeroIsABareGreyZeroAndTheShownPlatesPackTowardsTheFirstSlot) {
    Gui_DuelPanel::PlayerGui& gui = panel->playerGui;
    DuelIconTextPanel* powerup = gui.panelAttack.get();
    DuelIconTextPanel* shield = gui.panelShield.get();
    ASSERT_TRUE(powerup && shield && gui.panelReflect);
    // Read before any refresh, while the powerup plate still stands at its own place, which is the
    // first slot. The shield plate is expected to move here later.
    const Vec3 firstSlot = powerup->transform().localPosition();
    for (DuelIconTextPanel* plate : {powerup, gui.panelReflect.get(), shield}) {
        EXPECT_EQ(plate->text->text, "0");
        EXPECT_EQ(plate->text->topColor, (Color{0.5f, 0.5f, 0.5f, 1}));
        EXPECT_FALSE(plate->icon->enabled());
        EXPECT_FALSE(plate->gameObject()->activeSelf());
    }
    // Only the shield gets a value, so the two plates before it stay hidden and it has to close
    // the whole gap.
    system.player.rpg_params.shield = 30;
    Refresh();
    EXPECT_EQ(shield->text->text, "+30%");
    EXPECT_TRUE(shield->gameObject()->activeSelf());
    EXPECT_TRUE(shield->icon->enabled());
    // A plate with a value takes back its own colour, kept in old_text_color while the zero was
    // shown in grey.
    EXPECT_EQ(shield->text->topColor, shield->old_text_color);
    // It slides out from behind the first slot into it.
    EXPECT_GT(shield->transform().localPosition().z, firstSlot.z);
    RunFor(1);
    EXPECT_NEAR(shield->transform().localPosition().y, firstSlot.y, 1e-4f);
    EXPECT_FALSE(powerup->gameObject()->activeSelf());
}

TEST_F(DuelPanel, APowerupRiseShowsPingsBlinksAndCountsForThatSide) {
    // Both sides rise in the same refresh and by different amounts, so a count booked to the wrong
    // side would show up as 5 and 3 exchanged.
    system.player.rpg_params.powerup = 5;
    system.enemy.rpg_params.powerup = 3;
    Refresh();
    DuelIconTextPanel* plate = panel->playerGui.panelAttack.get();
    EXPECT_EQ(plate->text->text, "+5");
    ASSERT_TRUE(plate->additive_icon.alive());
    EXPECT_TRUE(plate->additive_icon->enabled()) << "the glow copy flashes";
    AvatarIcon* avatar = panel->playerGui.avatar.get();
    ASSERT_TRUE(avatar->blinkFone.alive());
    EXPECT_TRUE(avatar->blinkFone->enabled());
    // Red and blue without green is the violet of a powerup. The life tests below expect plain red
    // or green from the same sprite.
    EXPECT_EQ(avatar->blinkFone->color.r, 1);
    EXPECT_EQ(avatar->blinkFone->color.g, 0);
    EXPECT_EQ(avatar->blinkFone->color.b, 1);
    EXPECT_EQ(States::local_mp_Statistic.AmplifyP1, 5);
    EXPECT_EQ(States::local_mp_Statistic.AmplifyP2, 3);
    // The ping and the blink end by themselves; a fall counts nothing.
    RunFor(1.2f);
    EXPECT_FALSE(plate->additive_icon->enabled());
    EXPECT_FALSE(avatar->blinkFone->enabled());
    // The ping swells the number, so its scale has to be back at exactly 1, or repeated pings
    // would leave it larger each time.
    const Vec3 scale = plate->text->transform().localScale();
    EXPECT_NEAR(scale.x, 1, 1e-4f);
    // A fall from 5 to 2. The statistic must stay at 5: adding the difference would give 2, and
    // adding the new value would give 7.
    system.player.rpg_params.powerup = 2;
    Refresh();
    EXPECT_EQ(States::local_mp_Statistic.AmplifyP1, 5);
    EXPECT_FALSE(avatar->blinkFone->enabled()) << "no blink for a fall";
}

// The panel finds changes by comparing the system with old_player, its copy of the numbers shown
// last. The middle refresh changes nothing and checks that such a call leaves that copy at 20.
// Were it put back to the starting 25, the later 22 would look like a loss and blink red.
TEST_F(DuelPanel, ARefreshWithoutChangeKeepsTheLastShownNumbers) {
    AvatarIcon* avatar = panel->playerGui.avatar.get();
    system.player.rpg_params.life = 20;
    Refresh();
    EXPECT_EQ(avatar->blinkFone->color.r, 1) << "red: life lost";
    EXPECT_EQ(panel->playerGui.progressBar->textLife->text, "20");
    // The red blink has to end first, or the check after the next refresh could not tell an old
    // blink from a new one.
    RunFor(1.2f);
    Refresh();
    EXPECT_FALSE(avatar->blinkFone->enabled()) << "nothing changed";
    EXPECT_EQ(panel->old_player.rpg_params.life, 20);
    // 22 is compared with 20, not with the 25 the duel began with.
    system.player.rpg_params.life = 22;
    Refresh();
    EXPECT_EQ(avatar->blinkFone->color.g, 1) << "green: life gained";
    EXPECT_EQ(avatar->blinkFone->color.r, 0);
}

TEST_F(DuelPanel, TheLifeGaugeMovesAtItsSpeedWhateverTheTimeScale) {
    CircleProgress* circle = panel->playerGui.progressBar->circleProgress.get();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->curProgress(), 1);
    // With the game's time stopped, a gauge driven by scaled time would stay at 1 for the whole
    // test.
    Time::timeScale = 0;
    system.player.rpg_params.life = 10;
    Refresh();
    // Speed 1: the 0.6 from full to 0.4 takes 0.6 seconds.
    RunFor(0.3f);
    EXPECT_GT(circle->curProgress(), 0.4f);
    EXPECT_LT(circle->curProgress(), 1.0f);
    // With the first wait this makes 0.7 seconds, more than the 0.6 needed, so the check also
    // proves that the gauge stops at its target and does not run past it.
    RunFor(0.4f);
    EXPECT_NEAR(circle->curProgress(), 0.4f, 1e-4f);
}

// Level numbers count from 1, so level n reads descArray[n - 1]. A number outside the table must
// leave both the portrait and the stored name alone.
TEST_F(DuelPanel, TheOpponentsPortraitComesFromTheLevelTableWithinIt) {
    const LevelsDB* db = Resources::LoadAsset<LevelsDB>("LevelsDB");
    ASSERT_TRUE(db && !db->descArray.empty());
    AvatarIcon* enemy = panel->enemyGui.avatar.get();
    // The player's own portrait, which no opponent wears.
    enemy->SetSprite("Avatar_Mira");
    // The nearest wrong numbers on each side: 0 would read index -1, and size + 1 would read one
    // past the end.
    for (int outside : {0, static_cast<int>(db->descArray.size()) + 1}) {
        LogicEvents::OnLevelLoaded.Raise(outside);
        EXPECT_EQ(enemy->FrameName(), "Avatar_Mira") << outside;
        EXPECT_EQ(States::get_upgrades.avatarName, "");
    }
    // The last level that names its opponent.
    int level = static_cast<int>(db->descArray.size());
    // Walks back from the end over levels without an opponent's name. The test on `level > 1`
    // comes first and keeps the index from dropping below 0.
    while (level > 1 && db->descArray[static_cast<size_t>(level - 1)].enemyAvatarName.empty())
        --level;
    const std::string& name = db->descArray[static_cast<size_t>(level - 1)].enemyAvatarName;
    // Had the opponent worn the marker portrait set above, the checks below would pass even if the
    // event had changed nothing.
    ASSERT_NE(name, "Avatar_Mira");
    LogicEvents::OnLevelLoaded.Raise(level);
    EXPECT_EQ(enemy->FrameName(), name);
    EXPECT_EQ(States::get_upgrades.avatarName, name);
    // The background follows the portrait; a portrait that faces left is mirrored.
    EXPECT_TRUE(enemy->GetSprite()->flipX);
    ASSERT_TRUE(enemy->foneSprite.alive());
    const AvatarsDB* avatars = Resources::LoadAsset<AvatarsDB>("AvatarsDB");
    EXPECT_EQ(enemy->foneSprite->frame()->name, avatars->GetFoneFrameByAvatarFrame(name));
}

TEST_F(DuelPanel, RepositionLeavesTheOpponentWithNoRightEdge) {
    Transform* player = panel->transform().Find("Player Panel");
    Transform* enemy = panel->transform().Find("Enemy Panel");
    ASSERT_TRUE(player && enemy);
    const Vec3 enemyAt = enemy->position();
    // A right edge of 0 stands for none: the player's panel goes to -7 while the opponent's keeps
    // its whole position.
    panel->DoReposition(-7, 0);
    EXPECT_FLOAT_EQ(player->position().x, -7);
    EXPECT_EQ(enemy->position(), enemyAt);
    // With both edges given, each panel takes its x from its edge. The height is checked
    // separately because only x may change.
    panel->DoReposition(-8, 8);
    EXPECT_FLOAT_EQ(player->position().x, -8);
    EXPECT_FLOAT_EQ(enemy->position().x, 8);
    EXPECT_FLOAT_EQ(enemy->position().y, enemyAt.y);
}

TEST_F(DuelPanel, OverlaysShowOnlyWhatIsUpAndHideOnlyWhatIsShown) {
    Sprite* shield = panel->enemyGui.shieldAvatar.get();
    Sprite* reflect = panel->enemyGui.reflectAvatar.get();
    ASSERT_TRUE(shield && reflect);
    // Neither shield nor reflection is up on this side, so showing must display nothing, and the
    // hide that follows must not bring up an overlay merely to fade it out.
    panel->ShowShieldReflectIcons(false, true);
    panel->HideShieldReflectIcons(false);
    RunFor(0.6f);
    EXPECT_FALSE(shield->enabled());
    EXPECT_FALSE(reflect->enabled());
    system.enemy.rpg_params.shield = 40;
    panel->ShowShieldReflectIcons(false, true);
    EXPECT_TRUE(shield->enabled());
    EXPECT_FALSE(reflect->enabled()) << "no reflection is up";
    // The 0.6 seconds used throughout this test outlast a single fade, so the alpha has reached
    // its end value when it is read.
    RunFor(0.6f);
    EXPECT_NEAR(shield->color.a, 1, 1e-4f);
    panel->HideShieldReflectIcons(false);
    RunFor(0.6f);
    EXPECT_FALSE(shield->enabled());
    // The same sequences replay, also after the player's launcher changed.
    panel->ReInitSystem(&system);
    system.enemy.rpg_params.reflect = 20;
    // The shield overlay has been shown and hidden once already, the reflection is up for the
    // first time. Both must end at full alpha, which proves that the earlier hide left nothing
    // behind that stops a second show.
    panel->ShowShieldReflectIcons(false, true);
    RunFor(0.6f);
    EXPECT_TRUE(shield->enabled());
    EXPECT_TRUE(reflect->enabled());
    EXPECT_NEAR(reflect->color.a, 1, 1e-4f);
    EXPECT_NEAR(shield->color.a, 1, 1e-4f);
}

TEST_F(DuelPanel, NumbersRiseFromThePortraitAndGoAway) {
    Spell shield(SpellType::SHIELD);
    // The half is chosen to pin the rounding: 12.5 goes to the even neighbour 12, where rounding
    // halves up would print 13.
    shield.value = 12.5f;
    panel->SpawnAvatarNumber(true, shield);
    GameObject* number = World::Find("Shield(Clone)");
    ASSERT_NE(number, nullptr);
    // The number destroys itself during the test. The Ref can be asked afterwards whether its
    // object is gone, which the plain pointer cannot.
    const Ref<GameObject> held(number);
    EXPECT_EQ(number->GetComponentInChildren<SpriteText>()->text, "+12%") << "half to even";
    const Vec3 from = number->transform().position();
    const Vec3 avatar = panel->GetAvatarCenter(true);
    // Smaller z is nearer to the viewer, so the number lies 3 units in front of the portrait and
    // is not covered by it.
    EXPECT_NEAR(from.z, avatar.z - 3, 1e-4f);
    RunFor(0.5f);
    EXPECT_GT(number->transform().position().y, from.y);
    RunFor(0.7f);
    EXPECT_TRUE(Gone(held));
    // The other overload takes amount, prefix and percent flag directly, and the spell type only
    // picks which number object is made.
    panel->SpawnAvatarNumber(false, 7, "-", false, SpellType::ATTACK);
    EXPECT_NE(World::Find("Attack(Clone)"), nullptr);
    // This spell has no number of its own. The call must get by with a message in the log instead
    // of failing.
    Spell black(SpellType::BLACKSPELL);
    black.value = 3;
    panel->SpawnAvatarNumber(true, black);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "NumPrefab not used for spell BLACKSPELL"));
    EXPECT_EQ(panel->GetNumPrefab(SpellType::LIFE), DuelTemplates::kLifeNumber);
}

TEST_F(DuelPanel, ABlobsAvatarsReachBothPortraitsAndTheUpgrades) {
    GameObject::Create("Sequences")->AddComponent<IntroOutroSequences>();
    LevelBlob blob;
    blob.playerAvatarName = "Avatar_Mira";
    blob.enemyAvatarName = "Avatar_Brine";
    // The blob's names have to reach panels that already exist, since the fixture built this one
    // before the blob was applied.
    ASSERT_TRUE(LevelBlobLoader::ApplyLoadedLevelToCurrentScene(&blob, 3));
    EXPECT_EQ(panel->enemyGui.avatar->FrameName(), "Avatar_Brine");
    EXPECT_EQ(panel->playerGui.avatar->FrameName(), "Avatar_Mira");
    EXPECT_FALSE(panel->playerGui.avatar->GetSprite()->flipX) << "the heroine faces right";
    EXPECT_EQ(panel->enemyGui.avatar->foneSprite->frame()->name, "AvatarFone2");
    // Of the two names, the opponent's is the one kept for the upgrades.
    EXPECT_EQ(States::get_upgrades.avatarName, "Avatar_Brine");
}

TEST_F(DuelPanel, ANetworkDuelShowsTheListedAvatarsOrTheSocialPicture) {
    // Sets up the network game and undoes it in the destructor, which also runs when a fatal
    // ASSERT leaves the test early. These are statics and singletons, so a leftover would turn the
    // next test's panel into a network one. The member initialiser saves the current profile
    // before the test replaces it.
    struct NetGame {
        NetGame() { Connector::instance()->gameId = 1; }
        ~NetGame() {
            Profile::current = profile;
            Connector::instance()->gameId = 0;
            Connector::instance()->enemyAvatarId = 0;
            FBHelper::instance()->enemyAvatar.reset();
        }
        std::shared_ptr<Profile> profile = Profile::current;
    } net;
    Profile::current = std::make_shared<Profile>();
    Profile::current->avatarId = 42;
    Connector::instance()->enemyAvatarId = 3;
    // The fixture's panel was initialised before the game became a network one, so each case
    // builds a fresh panel that reads the ids and the picture in Init.
    auto make = [this] {
        Gui_DuelPanel* p = Resources::Instantiate(DuelTemplates::kDuelPanel)->GetComponent<Gui_DuelPanel>();
        p->Init(&system);
        return p;
    };
    Gui_DuelPanel* shown = make();
    EXPECT_EQ(shown->playerGui.avatar->FrameName(), "Avatar_Mira") << "an id outside the list: the first";
    const AvatarsDB* avatars = Resources::LoadAsset<AvatarsDB>("AvatarsDB");
    EXPECT_EQ(shown->enemyGui.avatar->FrameName(), avatars->avatars[3].frameId);
    // The level table does not replace a network opponent.
    LogicEvents::OnLevelLoaded.Raise(1);
    EXPECT_EQ(shown->enemyGui.avatar->FrameName(), avatars->avatars[3].frameId);

    // With -1 the opponent has no listed avatar, and the downloaded picture takes its place.
    Connector::instance()->enemyAvatarId = -1;
    auto picture = std::make_shared<Texture>("Friend", Image(8, 8, 0xff0000ff));
    FBHelper::instance()->enemyAvatar = picture;
    Gui_DuelPanel* social = make();
    ASSERT_TRUE(social->enemyFBAvatar.alive());
    // The picture hangs under the avatar, so it moves along with it, while the avatar's own sprite
    // is switched off so that the two do not overlap.
    EXPECT_TRUE(social->enemyFBAvatar->transform().IsChildOf(&social->enemyGui.avatar->transform()));
    EXPECT_FALSE(social->enemyGui.avatar->GetSprite()->enabled());
    const Renderer* r = social->enemyFBAvatar->GetComponent<Renderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(const_cast<Renderer*>(r)->material()->GetTexture("_MainTex"), picture);

    // A picture whose download ends during the duel is picked up in the panel's next frame.
    // The one panel left takes the flag.
    for (Gui_DuelPanel* other : {panel, shown, social})
        World::Destroy(other->gameObject());
    panel = nullptr;
    Engine::StepFrame();
    // Without this the new panel would take the old picture in Init, and nothing would be left to
    // arrive late.
    FBHelper::instance()->enemyAvatar.reset();
    Gui_DuelPanel* later = make();
    EXPECT_FALSE(later->enemyFBAvatar.alive());
    auto arrived = std::make_shared<Texture>("Arrived", Image(8, 8, 0xff00ff00));
    // The picture alone, without the flag, must not be enough: the panel waits for the signal and
    // does not poll for a texture.
    FBHelper::instance()->enemyAvatar = arrived;
    Engine::StepFrame();
    EXPECT_FALSE(later->enemyFBAvatar.alive()) << "no download has ended yet";
    States::net_main.loadEnemyAvatar = true;
    Engine::StepFrame();
    EXPECT_FALSE(States::net_main.loadEnemyAvatar);
    ASSERT_TRUE(later->enemyFBAvatar.alive());
    const Renderer* shownLater = later->enemyFBAvatar->GetComponent<Renderer>();
    ASSERT_NE(shownLater, nullptr);
    EXPECT_EQ(const_cast<Renderer*>(shownLater)->material()->GetTexture("_MainTex"), arrived);
}

} // namespace
} // namespace bd
