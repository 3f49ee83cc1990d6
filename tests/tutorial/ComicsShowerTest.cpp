/*
 * Plays comics frame by frame in a test world and reads the shower's public fields to see what is
 * on screen. A test builds a Sequences, Comics, Shot tree through the fixture, calls Start for the
 * first frame, and then feeds presses through userPressNext or real key and mouse events, stepping
 * one frame at a time. The shots must be in place before Start. Because a comics can destroy
 * itself, its end is watched through a reference and not through the raw pointers. Two tests at
 * the end cover how an outro sequence treats its comics and the comics added for level 180.
 */
#include "tutorial/ComicsShower.h"

#include "content/StoryTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "foundation/JoyManager.h"
#include "level/BaseLevel.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"
#include "tests/support/StoryFixtures.h"
#include "tutorial/ComicsShot.h"
#include "tutorial/DialogShower.h"
#include "tutorial/IntroOutroSequences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

// Every call makes a new texture object, so comparing pointers tells two pictures apart although
// their pixels are the same.
TexturePtr Pic(const std::string& name) {
    return std::make_shared<Texture>(name, Image(8, 8, 0xFFFFFFFFu));
}

class ComicsShowerTest : public ::testing::Test {
protected:
    // This must run before Shot, which hangs its objects below comics. After World::Reset the old
    // root and comics pointers are stale until this sets them again. The zero text time keeps text
    // fades from adding frames to the press counts.
    ComicsShower* MakeComics(bool withBackground = false) {
        root = GameObject::Create("Sequences");
        GameObject* go = GameObject::Create("Comics", &root->transform());
        comics = go->AddComponent<ComicsShower>();
        comics->textFateTime = 0;
        if (withBackground) comics->backgroundTexture = Pic("Back");
        return comics;
    }
    // The name matters beyond the label, since shots play in name order. Without a picture the
    // shot has only its text step.
    ComicsShot* Shot(const std::string& name, bool picture, TexturePtr background = nullptr) {
        GameObject* go = GameObject::Create(name, &comics->transform());
        auto* shot = go->AddComponent<ComicsShot>();
        shot->textLocID = "TEXT_" + name;
        if (picture) shot->picture = Pic("Picture" + name);
        shot->overrideBackground = std::move(background);
        return shot;
    }
    // This turns false as soon as destruction has been requested, even if the object still exists
    // for the moment.
    bool Alive() const { return comicsObject() && !comicsObject()->IsDestroying(); }
    GameObject* comicsObject() const { return ref.get(); }
    void Start() {
        // The reference is taken while the comics surely exists, so it can still be asked after
        // the object is gone.
        ref = comics->gameObject();
        Engine::StepFrame(test::StoryWorld::kDt);
    }
    // Presses once in each frame until the comics is gone; answers the presses it took.
    int PressesToEnd() {
        int presses = 0;
        // The limit keeps a comics that never ends from hanging the test; the answer 100 then
        // fails the caller's comparison.
        for (int i = 0; i < 100 && Alive(); ++i) {
            comics->userPressNext = true;
            ++presses;
            Engine::StepFrame(test::StoryWorld::kDt);
        }
        return presses;
    }

    test::StoryWorld world;
    GameObject* root = nullptr;
    ComicsShower* comics = nullptr;
    Ref<GameObject> ref;
};

TEST_F(ComicsShowerTest, APictureShotTakesTwoPressesAndATextShotOne) {
    struct Case {
        bool picture;
        int presses;
    };
    // A picture shot waits once after its picture and once after its text, which makes 2 presses.
    // A shot without a picture has only the wait after its text, which makes 1.
    for (const Case c : {Case{true, 2}, Case{false, 1}}) {
        World::Reset();
        MakeComics();
        Shot("Shot1", c.picture);
        Start();
        EXPECT_EQ(PressesToEnd(), c.presses) << "picture " << c.picture;
        // Alive is already false while destruction is pending, so one more frame lets the removal
        // finish before the reference is checked.
        Engine::StepFrame(test::StoryWorld::kDt);
        EXPECT_FALSE(ref.alive()) << "the comics destroys itself at its end";
    }
}

TEST_F(ComicsShowerTest, APressDuringAFadeCompletesItAndIsNotTheNextPress) {
    MakeComics();
    // The fade must last longer than the frames stepped below, or the alpha would already be 1
    // when the test expects a value in between.
    comics->shotFadeTime = 1;
    Shot("Shot1", true);
    Start();
    Engine::StepFrame(test::StoryWorld::kDt);
    EXPECT_GT(comics->shot_alpha, 0);
    EXPECT_LT(comics->shot_alpha, 1);
    comics->userPressNext = true;
    Engine::StepFrame(test::StoryWorld::kDt);
    EXPECT_EQ(comics->shot_alpha, 1);
    // No press is given in these frames. Had the earlier press counted twice, the text would have
    // started, and with a text time of zero its alpha would be 1 and not 0.
    for (int i = 0; i < 10; ++i)
        Engine::StepFrame(test::StoryWorld::kDt);
    EXPECT_TRUE(comics->showBookIcon) << "still waiting after the picture";
    EXPECT_EQ(comics->text_alpha, 0);
}

TEST_F(ComicsShowerTest, TextTimeZeroShowsTheTextAtOnceAndStillWaits) {
    MakeComics();
    Shot("Shot1", false);
    Start();
    Engine::StepFrame(test::StoryWorld::kDt);
    EXPECT_EQ(comics->text_alpha, 1);
    // Showing the text at once must not also use up the wait, so frames without a press have to
    // leave the same shot on screen.
    for (int i = 0; i < 20; ++i)
        Engine::StepFrame(test::StoryWorld::kDt);
    EXPECT_TRUE(Alive());
    EXPECT_EQ(comics->curShot.get()->gameObject()->name, "Shot1");
}

TEST_F(ComicsShowerTest, ShotsPlayInNameOrderCaseInsensitiveThenByCode) {
    MakeComics();
    Shot("shot2", false);
    Shot("Shot10", false);
    Shot("SHOT1", false);
    Shot("shot1", false);
    Start();
    std::string order;
    for (const Ref<ComicsShot>& s : comics->shots)
        order += s->gameObject()->name + " ";
    // Names are compared as text and not as numbers, so Shot10 comes before shot2 because '1' is
    // less than '2'. SHOT1 and shot1 are equal without case, and the character codes decide: 'S'
    // is 83 and 's' is 115.
    EXPECT_EQ(order, "SHOT1 shot1 Shot10 shot2 ");
}

TEST_F(ComicsShowerTest, WithoutALevelTheBackgroundFadesInAsInAnOutro) {
    MakeComics(true);
    comics->backFadeInTime = 1;
    Shot("Shot1", false);
    Start();
    Engine::StepFrame(test::StoryWorld::kDt);
    EXPECT_GT(comics->back_alpha, 0);
    EXPECT_LT(comics->back_alpha, 1);
    // The icon asks for a press, so it stays hidden while the background is still fading in.
    EXPECT_FALSE(comics->showBookIcon);
}

TEST_F(ComicsShowerTest, InALevelsIntroTheBackgroundShowsAtOnceAndInItsOutroItFadesIn) {
    struct Case {
        LevelState::Result result;
        bool fades;
    };
    // A level with no result yet means the comics is its intro, and a win means it is the outro.
    for (const Case c : {Case{LevelState::Result::NONE, false}, Case{LevelState::Result::WIN, true}}) {
        // The level of the previous case must be gone, or the comics might find the wrong result.
        World::Reset();
        GameObject* levelGo = GameObject::Create("Level");
        auto* level = levelGo->AddComponent<BaseLevel>();
        level->level_state.result = c.result;
        MakeComics(true);
        comics->backFadeInTime = 1;
        Shot("Shot1", false);
        Start();
        Engine::StepFrame(test::StoryWorld::kDt);
        if (c.fades) {
            EXPECT_GT(comics->back_alpha, 0);
            EXPECT_LT(comics->back_alpha, 1);
        } else {
            EXPECT_EQ(comics->back_alpha, 1);
        }
    }
}

TEST_F(ComicsShowerTest, SkippingFromTheFirstShotWithStayFinalShotKeepsTheLastOverride) {
    MakeComics(true);
    comics->stayFinalShot = true;
    const TexturePtr first = Pic("First");
    const TexturePtr last = Pic("Last");
    Shot("Shot1", true, first);
    // The middle shot has no background of its own. The skip starts before it, so the last
    // override can only come from looking ahead to Shot3.
    Shot("Shot2", false);
    Shot("Shot3", false, last);
    Start();
    // Shot1 has a picture and needs two presses, so after this one it is still the current shot
    // when Escape comes.
    comics->userPressNext = true;
    Engine::StepFrame(test::StoryWorld::kDt);
    world.input->KeyDown(KeyCode::Escape);
    Engine::StepFrame(test::StoryWorld::kDt);
    world.input->KeyUp(KeyCode::Escape);
    Engine::StepFrame(test::StoryWorld::kDt);
    ASSERT_TRUE(Alive()) << "a kept comics stays on screen";
    EXPECT_TRUE(comics->ended());
    EXPECT_EQ(comics->transform().parent(), nullptr) << "it leaves its sequence";
    EXPECT_EQ(comics->curBackFone, last);
    EXPECT_EQ(comics->back_alpha, 1);
}

TEST_F(ComicsShowerTest, WithAGamepadAClickOnTheButtonGoesOnInsteadOfSkipping) {
    // This runs before guiScale is read for the click position below.
    AspectKeeper::AdjustCameraAspect();
    for (const bool pad : {true, false}) {
        World::Reset();
        GameObject::Create("JoyManager")->AddComponent<JoyManager>()->joyConnected = pad;
        MakeComics();
        Shot("Shot1", true);
        // Two picture shots need four presses in all, so one click that merely goes on cannot end
        // the comics. Only a skip can.
        Shot("Shot2", true);
        Start();
        const Rect button = comics->buttonRect.GetGUIRect(ComicsShower::Frame());
        // The button's rectangle is in GUI units while the mouse event takes scaled ones, so the
        // centre is multiplied by the scale. With x 100, width 40 and scale 2 the click lands at
        // 240.
        const Vec2 at{(button.x + button.width / 2) * AspectKeeper::guiScale.x,
                      (button.y + button.height / 2) * AspectKeeper::guiScale.y};
        world.input->MouseDown(at);
        Engine::StepFrame(test::StoryWorld::kDt);
        world.input->MouseUp(at);
        Engine::StepFrame(test::StoryWorld::kDt);
        Engine::StepFrame(test::StoryWorld::kDt);
        // The same click has opposite results: with a gamepad the comics must still be there, and
        // without one it must have been skipped to its end.
        EXPECT_EQ(Alive(), pad) << "gamepad " << pad;
        if (pad) {
            EXPECT_FALSE(comics->ended());
        }
    }
}

TEST_F(ComicsShowerTest, HeadlessTheComicsSkipsItself) {
    MakeComics(true);
    Shot("Shot1", true);
    Application::isHeadless = true;
    Start();
    // No press or key is given, so only the headless mode can bring the comics to its end.
    Engine::StepFrame(test::StoryWorld::kDt);
    EXPECT_FALSE(ref.alive());
}

} // namespace
} // namespace bd

namespace bd {
namespace {

// Lends a test a component on which to start a routine, and hands back the handle that tells when
// it has finished.
class OutroRunner final : public Component {
    BD_TYPE(OutroRunner, Component)
public:
    RoutineHandle Run(Routine r) { return StartRoutine(std::move(r)); }
};

TEST_F(ComicsShowerTest, AMiddleOutroComicsIsDestroyedAtItsEndWhileTheLastOneStays) {
    root = GameObject::Create("Sequences");
    auto* sequences = root->AddComponent<IntroOutroSequences>();
    Ref<GameObject> parts[2];
    for (int i = 0; i < 2; ++i) {
        GameObject* go = GameObject::Create("Comics" + std::to_string(i), &root->transform());
        go->AddComponent<ComicsShower>()->textFateTime = 0;
        GameObject::Create("Shot1", &go->transform())->AddComponent<ComicsShot>();
        sequences->winSequence.emplace_back(go);
        parts[i] = go;
    }
    sequences->Init();
    auto* runner = GameObject::Create("Level")->AddComponent<OutroRunner>();
    const RoutineHandle h = runner->Run(sequences->PlayOutroWin());
    for (int i = 0; i < 40 && h.IsRunning(); ++i) {
        // The first comics is destroyed halfway through the loop, so the reference is tested
        // before it is used. Only the active comics gets the press, because a press stored in a
        // waiting one could count as soon as it starts.
        for (const Ref<GameObject>& p : parts)
            if (p && p->activeSelf()) p->GetComponent<ComicsShower>()->userPressNext = true;
        Engine::StepFrame(test::StoryWorld::kDt);
    }
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(parts[0].alive()) << "the middle comics is destroyed";
    ASSERT_TRUE(parts[1].alive()) << "the last one keeps its picture";
    // The kept comics leaves its sequence, so it no longer depends on that parent.
    EXPECT_EQ(parts[1]->transform().parent(), nullptr);
}

TEST(StoryTemplatesTest, LevelOneEightyAppendsTheFinalComicsToItsWinList) {
    test::StoryWorld world;
    // The templates must be registered before addLastComics, which creates the final comics from
    // one of them.
    StoryTemplates::Register();
    States::play_level.loadLevelNum = 180;
    auto* sequences = GameObject::Create("Sequences")->AddComponent<IntroOutroSequences>();
    sequences->addLastComics();
    // The level number is shared by the whole program. It is put back before the first ASSERT,
    // since a failing ASSERT returns from the test at once and would leave 180 behind.
    States::play_level.loadLevelNum = 0;
    ASSERT_EQ(sequences->winSequence.size(), 1u);
    GameObject* comics = sequences->winSequence.back().get();
    ASSERT_NE(comics, nullptr);
    EXPECT_EQ(comics->name, "lv180ComicsFinal");
    EXPECT_NE(comics->GetComponent<ComicsShower>(), nullptr);
    EXPECT_EQ(comics->GetComponentsInChildren<ComicsShot>(true).size(), 4u);
    EXPECT_FALSE(world.log.Contains(LogLevel::Error, "Cannot instantiate Resource: "));
    GameObject* dialog = Resources::Instantiate(StoryTemplates::kDialogTemplate);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->GetComponent<DialogShower>(), nullptr);
}

} // namespace
} // namespace bd
