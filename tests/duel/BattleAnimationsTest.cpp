/*
 * Drives duel animation and shot-counter components frame by frame and checks what they start or
 * show. The first tests build a Stage, change life, turn or shot count directly on the duel, then
 * step the engine so the components can notice the difference. What they start lands in two string
 * lists, one per character, and the order in those lists is what gets compared. The rocket counter
 * test uses the same Stage but looks at an object's active flag and text. Statics are reset before
 * each Stage, because the duel lives in engine-wide state that would otherwise carry over.
 */
#include "duel/BattleAnimationsEnemy.h"
#include "duel/BattleAnimationsPlayer.h"
#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "duel/ShootCounterRocket.h"
#include "duel/SpellInstance.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteText.h"
#include "foundation/GameManager.h"
#include "tests/support/Statics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

constexpr float kStep = 0.1f;

// The four one-shot entries are 0.5 long, so five steps of kStep cover one of them. The idle entry
// differs in length and in its flag. A name missing here could not be played by the components
// under test.
std::shared_ptr<SkeletonData> CharacterData() {
    auto d = std::make_shared<SkeletonData>();
    for (const char* name : {"ouch", "attack", "win", "lose"})
        d->animations.push_back({name, 0.5f, false, {}});
    d->animations.push_back({"idle1", 1.0f, true, {}});
    return d;
}

// A running duel (the player 25 life, the opponent 100) with both characters; every animation they
// start is recorded.
struct Stage {
    DuelComponent* duel = nullptr;
    std::vector<std::string> heroine;
    std::vector<std::string> opponent;

    // Ends with one frame, so the components have run once with the starting life and shot count.
    // The tests measure from that state: a life of 20 set afterwards counts as a drop from 25.
    Stage() {
        GameObject* panel = GameObject::Create("Gui_DuelPanel");
        panel->AddComponent<SpellInstance>();
        panel->AddComponent<Gui_DuelPanel>();
        duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
        Character<BattleAnimationsPlayer>("Heroine", heroine);
        Character<BattleAnimationsEnemy>("Opponent", opponent);
        Steps(1);
    }
    // The recorder keeps a reference to the caller's list, here a member of Stage, so a Stage must
    // not be copied or moved while its characters run. The animation component is added last, when
    // the skeleton already has its data and recorder, so even a play at startup would be recorded.
    template <class T> void Character(const char* name, std::vector<std::string>& plays) {
        GameObject* go = GameObject::Create(name);
        auto* skeleton = go->AddComponent<SkeletonAnimation>();
        skeleton->data = CharacterData();
        skeleton->onStart = [&plays](const std::string& a) { plays.push_back(a); };
        go->AddComponent<T>();
    }
    // Returns a reference into the running duel, so writing through it changes the life the
    // components see in the next frame.
    Personage& Side(bool player) { return player ? duel->system->player : duel->system->enemy; }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Engine::StepFrame(kStep);
    }
    static int Count(const std::vector<std::string>& plays, const std::string& name) {
        return static_cast<int>(std::count(plays.begin(), plays.end(), name));
    }
};

using Plays = std::vector<std::string>;

TEST(BattleAnimations, OnlyADropOfLifeHurtsThenTheCharacterIdles) {
    const struct {
        const char* what;
        int life;
        Plays first;
    } cases[] = {
        {"a hit", 20, {"ouch"}},
        {"a hit of 0", 25, {}},
        {"a heal", 30, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ResetStatics();
        Stage s;
        s.Side(true).rpg_params.life = c.life;
        s.Steps(1);
        EXPECT_EQ(s.heroine, c.first);
        // Ten more steps make 1.0, twice the length of the hurt animation, so it has ended and
        // idle has followed. In the two cases without a drop nothing was started, hence no idle is
        // expected either.
        s.Steps(10);
        Plays settled = c.first;
        if (!settled.empty()) settled.push_back("idle1");
        EXPECT_EQ(s.heroine, settled);
        EXPECT_TRUE(s.opponent.empty());
    }
}

TEST(BattleAnimations, EachShotOfTheOwnTurnAttacksAndExtraShotsDoNot) {
    for (const bool playerTurn : {true, false}) {
        SCOPED_TRACE(playerTurn ? "player's turn" : "opponent's turn");
        test::ResetStatics();
        Stage s;
        s.duel->is_current_player = playerTurn;
        // The count of 3 needs a frame of its own: the attacks are expected for the falls from it,
        // 3 to 2, 2 to 1 and 1 to 0. With a step after each change no two falls merge into one.
        s.duel->SetShootCounter(3);
        s.Steps(1);
        for (int left = 2; left >= 0; --left) {
            s.duel->SetShootCounter(left);
            s.Steps(1);
        }
        // Two extra shots: the seen count rises, nothing plays.
        s.duel->SetShootCounter(2);
        s.Steps(1);
        // These are references to the recorded lists, so the count of 4 at the end includes the
        // attack started after this point.
        const Plays& attacker = playerTurn ? s.heroine : s.opponent;
        const Plays& waiting = playerTurn ? s.opponent : s.heroine;
        EXPECT_EQ(attacker, (Plays{"attack", "attack", "attack"}));
        EXPECT_TRUE(waiting.empty());
        // The next shot after the extra ones attacks again.
        s.duel->SetShootCounter(1);
        s.Steps(1);
        EXPECT_EQ(Stage::Count(attacker, "attack"), 4);
    }
}

TEST(BattleAnimations, TheDeadSideLosesForGoodAndTheOtherWinsOnce) {
    for (const bool playerDies : {true, false}) {
        SCOPED_TRACE(playerDies ? "the player dies" : "the opponent dies");
        test::ResetStatics();
        Stage s;
        // A life of 0 is both a drop and a death, which is why the hurt animation comes before the
        // loss in the same frame.
        s.Side(playerDies).rpg_params.life = 0;
        s.Steps(1);
        const Plays& loser = playerDies ? s.heroine : s.opponent;
        const Plays& winner = playerDies ? s.opponent : s.heroine;
        EXPECT_EQ(loser, (Plays{"ouch", "lose"}));
        EXPECT_EQ(winner, (Plays{"win"}));
        // Another hit hurts again, but neither idle nor a second loss follows.
        s.Side(playerDies).rpg_params.life = -5;
        // Thirty steps make 3.0, far beyond the 0.5 of the hurt animation, so a wrongly queued
        // idle, second loss or second win would have shown up in the lists.
        s.Steps(30);
        EXPECT_EQ(loser, (Plays{"ouch", "lose", "ouch"}));
        EXPECT_EQ(winner, (Plays{"win"}));
    }
}

// The expected rule is that a counter shows when its side has the turn, and the opponent's counter
// additionally needs the two-player switch. So an opponent's counter in the opponent's turn is
// hidden with localMP false and shown with it true.
TEST(ShootCounterRocket, ShowsTheShotsOnlyInItsSidesTurn) {
    const struct {
        bool localMP;
        bool counterOfPlayer;
        bool playerTurn;
        bool shown;
    } cases[] = {
        {false, true, true, true},   {false, true, false, false}, {false, false, false, false},
        {false, false, true, false}, {true, false, false, true},  {true, false, true, false},
        {true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "localMP " << c.localMP << ", player's counter "
                                        << c.counterOfPlayer << ", player's turn " << c.playerTurn);
        test::ResetStatics();
        Stage s;
        // An inactive game manager: only its two-player switch is read.
        GameObject* gmObject = GameObject::Create("GameManager");
        // Switched off before the component is added, so the manager is never active in this
        // scene; the static instance is therefore set by hand.
        gmObject->SetActive(false);
        GameManager* gm = gmObject->AddComponent<GameManager>();
        GameManager::instance = gm;
        gm->LocalMP = c.localMP;
        GameObject* go = GameObject::Create("Counter");
        GameObject* shown = GameObject::Create("Shown", &go->transform());
        auto* counter = go->AddComponent<ShootCounterRocket>();
        counter->player = c.counterOfPlayer;
        counter->GO = shown;
        counter->Number = shown->AddComponent<SpriteText>();
        s.duel->is_current_player = c.playerTurn;
        s.duel->SetShootCounter(2);
        s.Steps(2);
        EXPECT_EQ(shown->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(counter->Number->text, "2");
        }
        s.duel->SetShootCounter(1);
        s.Steps(1);
        if (c.shown) {
            EXPECT_EQ(counter->Number->text, "1");
        }
        s.duel->is_current_player = !c.playerTurn;
        s.Steps(1);
        // After the turn has flipped, "counter differs from the old turn" means "counter matches
        // the new one". A player's counter shown at first must now be hidden.
        EXPECT_EQ(shown->activeSelf(), (c.counterOfPlayer || c.localMP) && c.counterOfPlayer != c.playerTurn);
    }
}

} // namespace
} // namespace bd
