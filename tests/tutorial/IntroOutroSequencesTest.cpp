/*
 * Plays intro and outro lists with stand-alone elements and checks which objects start, in what
 * order, and what becomes of them. Child makes inactive elements below the sequences object; Init
 * prepares them, and the Play routines run on a separate Runner component until their handle
 * reports the end. Each element records its name in a shared list when it is enabled and ends
 * itself after a few frames, so that list is the order of play. The level number and the skip flag
 * are program-wide state, which the fixture sets back before and after each test.
 */
#include "tutorial/IntroOutroSequences.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "screens/states/States.h"
#include "tutorial/ComicsShower.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

// Shared by all tests of the file, so SetUp empties it.
std::vector<std::string> g_played;

// A story element that plays for `frames` frames, then ends: a comics that keeps its final
// picture detaches itself, anything else destroys itself.
class Element final : public Component {
    BD_TYPE(Element, Component)
public:
    int frames = 2;
    void OnEnable() override { g_played.push_back(gameObject()->name); }
    void Update() override {
        // With frames at 2 the first update leaves 1 and returns, and the second reaches 0 and
        // ends the element.
        if (--frames > 0) return;
        // A sequence has to accept both endings: an element that leaves its parent but lives on,
        // and one that is destroyed.
        ComicsShower* comics = GetComponent<ComicsShower>();
        if (comics && comics->stayFinalShot)
            transform().SetParent(nullptr);
        else
            World::Destroy(gameObject());
    }
};

// The routine runs on an object outside the sequences tree, so elements that end or move away do
// not affect it.
class Runner final : public Component {
    BD_TYPE(Runner, Component)
public:
    RoutineHandle Run(Routine r) { return StartRoutine(std::move(r)); }
};

class IntroOutroSequencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        g_played.clear();
        States::play_level.need_skip_intro = false;
        States::play_level.loadLevelNum = 0;
        root = GameObject::Create("Sequences");
        seq = root->AddComponent<IntroOutroSequences>();
        runner = GameObject::Create("Level")->AddComponent<Runner>();
    }
    void TearDown() override {
        World::Reset();
        States::play_level.need_skip_intro = false;
        States::play_level.loadLevelNum = 0;
    }
    GameObject* Child(const std::string& name, bool comics = false) {
        GameObject* go = GameObject::Create(name, &root->transform());
        // The offset is not zero so that a test can see Init move the element back to the origin.
        go->transform().SetLocalPosition({3, 3, 0});
        // The object is switched off before Element is added, so its name is recorded when the
        // sequence enables it and not while the test is being set up.
        go->SetActive(false);
        go->AddComponent<Element>();
        if (comics) go->AddComponent<ComicsShower>();
        return go;
    }
    void RunToEnd(const RoutineHandle& h) {
        // The limit keeps a routine that never ends from hanging the test; the check after the
        // loop then reports it.
        for (int i = 0; i < 50 && h.IsRunning(); ++i)
            Engine::StepFrame();
        EXPECT_FALSE(h.IsRunning());
    }
    State_PlayLevel& state = States::play_level;
    GameObject* root = nullptr;
    IntroOutroSequences* seq = nullptr;
    Runner* runner = nullptr;
};

TEST_F(IntroOutroSequencesTest, InitStartsOnlyTheFirstIntroElement) {
    GameObject* a = Child("A");
    GameObject* b = Child("B");
    // This child is in no list, yet Init still has to switch it off and move it to the origin.
    GameObject* other = Child("Other");
    seq->introSequence = {a, b};
    seq->Init();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(other->transform().localPosition(), Vec3::Zero());
    // Init leaves the component itself disabled.
    EXPECT_FALSE(seq->enabled());
}

TEST_F(IntroOutroSequencesTest, SkippedIntroStartsNothingEarlyButStillPlays) {
    state.need_skip_intro = true;
    GameObject* a = Child("A");
    GameObject* b = Child("B");
    seq->introSequence = {a, b};
    seq->Init();
    // With the skip flag set Init starts nothing, but running the intro routine still plays both
    // elements from the start.
    EXPECT_FALSE(a->activeSelf());
    RunToEnd(runner->Run(seq->PlayIntro()));
    EXPECT_EQ(g_played, (std::vector<std::string>{"A", "B"}));
}

TEST_F(IntroOutroSequencesTest, ElementsPlayInTurnAndGoneOnesArePassedOver) {
    GameObject* a = Child("A");
    GameObject* gone = Child("Gone");
    GameObject* b = Child("B");
    // The list holds one element about to be destroyed and one that was null from the beginning.
    // OnSkipIntro drops both, so four entries become two.
    seq->introSequence = {a, gone, nullptr, b};
    World::Destroy(gone);
    // The frame lets the destruction finish, so the entry is really dead when the list is cleaned.
    Engine::StepFrame();
    seq->OnSkipIntro();
    EXPECT_EQ(seq->introSequence.size(), 2u);
    RunToEnd(runner->Run(seq->PlayIntro()));
    EXPECT_EQ(g_played, (std::vector<std::string>{"A", "B"}));
}

TEST_F(IntroOutroSequencesTest, EmptyIntroEndsAtOnce) {
    RoutineHandle h = runner->Run(seq->PlayIntro());
    // No frame has been stepped, so a routine without elements must already finish inside Run.
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(IntroOutroSequencesTest, LastOutroComicsKeepsItsFinalPicture) {
    GameObject* first = Child("First", true);
    GameObject* last = Child("Last", true);
    seq->winSequence = {first, last};
    // The first comics is destroyed during the run and its raw pointer must not be used
    // afterwards, so references are taken beforehand.
    Ref<GameObject> firstRef(first), lastRef(last);
    RunToEnd(runner->Run(seq->PlayOutroWin()));
    EXPECT_FALSE(firstRef.alive()); // elsewhere in the list: destroyed at its end
    ASSERT_TRUE(lastRef.alive());
    EXPECT_EQ(last->transform().parent(), nullptr);
    // The test never sets this flag, so the sequence must have set it on its last comics. It is
    // also what makes Element detach instead of destroying the object.
    EXPECT_TRUE(last->GetComponent<ComicsShower>()->stayFinalShot);
}

TEST_F(IntroOutroSequencesTest, Level180GetsTheFinalComicsAfterItsWinElements) {
    // A small template takes the place of the real comics here, so the test needs no story
    // content.
    Resources::RegisterTemplate("lv180ComicsFinal", [] {
        GameObject* go = GameObject::Create("Final");
        go->AddComponent<Element>();
        return go;
    });
    GameObject* win = Child("Win");
    seq->winSequence = {win};
    // Level 179 shows that nothing is added for a neighbouring number before 180 is tried.
    state.loadLevelNum = 179;
    seq->addLastComics();
    EXPECT_EQ(seq->winSequence.size(), 1u);
    state.loadLevelNum = 180;
    seq->addLastComics();
    ASSERT_EQ(seq->winSequence.size(), 2u);
    GameObject* final = seq->winSequence.back().get();
    // The template calls its object Final, so this name must come from the resource it was created
    // by.
    EXPECT_EQ(final->name, "lv180ComicsFinal");
    EXPECT_EQ(final->transform().parent(), &root->transform());
    seq->Init();
    RunToEnd(runner->Run(seq->PlayOutroWin()));
    // Only the last entry is compared, because the final comics has to play after the win
    // elements.
    EXPECT_EQ(g_played.back(), "lv180ComicsFinal");
}

} // namespace
} // namespace bd
