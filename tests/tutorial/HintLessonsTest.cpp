// The hint lessons on their own: the stopper sphere's distance hint, the bonus hint of the premium
// edition and the end-of-turn hint.
#include "duel/DuelComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/GameManager.h"
#include "foundation/PremiumManager.h"
#include "level/special/CircleController.h"
#include "level/special/CircleStopper.h"
#include "profile/Profile.h"
#include "tests/support/BallWorld.h"
#include "tutorial/Tutorial20.h"
#include "tutorial/Tutorial5.h"
#include "tutorial/Tutorial9.h"
#include "tutorial/TutorialTooltip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

// A game manager over a new profile; lessons are built switched off, then switched on.
class HintLessons : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is static, so a lesson from an earlier test could otherwise leave it set. The
        // new profile starts without any hints marked as shown.
        TutorialBase::isActive = false;
        Profile::current = std::make_shared<Profile>();
    }
    void TearDown() override {
        // Both are static and outlive the fixture, so they are cleared before the next test can
        // see them.
        DuelComponent::instance.reset();
        Profile::current.reset();
    }
    // The object is inactive before the component is added, so a test can fill in the tooltips and
    // limits first. Switching root on afterwards starts the lesson.
    template <class T> T* Make(int id) {
        root = GameObject::Create("Lesson");
        root->SetActive(false);
        T* t = root->AddComponent<T>();
        t->tutorialID = id;
        return t;
    }
    // The tooltip hangs below root, so Make must have run before this.
    Ref<TutorialTooltip> Tip(const std::string& name) {
        GameObject* go = GameObject::Create(name, &root->transform());
        return Ref<TutorialTooltip>(go->AddComponent<TutorialTooltip>());
    }
    // The state in the hierarchy counts, so a tooltip under an inactive lesson is not shown even
    // if it is active itself. An empty or dead reference counts as not shown.
    static bool Shown(const Ref<TutorialTooltip>& tip) {
        return tip && tip->gameObject()->activeInHierarchy();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::StepFrame(1.0f / 60);
    }

    BallWorld world;
    GameObject* root = nullptr;
};

TEST_F(HintLessons, TheDistanceHintShowsOnlyWhileARingIsNearerThanItsReach) {
    Tutorial5* t = Make<Tutorial5>(0);
    t->sphereTooltip = Tip("Sphere");
    t->distanceTooltip = Tip("Distance");
    t->maxDistanceTooltip = 3;
    GameObject* stopper = GameObject::Create("Stopper");
    // The stopper and its ring stay inactive, so the test alone sets minDistance and calls the
    // update by hand.
    stopper->SetActive(false);
    stopper->transform().SetPosition(Vec3{1, 1, 0});
    auto* sphere = stopper->AddComponent<CircleStopper>();
    GameObject* ringObject = GameObject::Create("Ring");
    ringObject->SetActive(false);
    ringObject->transform().SetPosition(Vec3{1, 5, 0});
    sphere->nearCircle = Ref<CircleController>(ringObject->AddComponent<CircleController>());
    t->sphere = Ref<CircleStopper>(sphere);
    root->SetActive(true);
    EXPECT_FALSE(Shown(t->sphereTooltip));
    EXPECT_FALSE(Shown(t->distanceTooltip));
    struct Case {
        float distance;
        bool shown;
    };
    // The reach is 3 and a distance of exactly 3 is already too far. The cases alternate so that
    // the hint has to hide and come back.
    for (const Case c : {Case{2.9f, true}, Case{3.0f, false}, Case{1.0f, true}, Case{5.0f, false}}) {
        sphere->minDistance = c.distance;
        t->UpdateDistanceTooltip();
        EXPECT_EQ(Shown(t->distanceTooltip), c.shown) << c.distance;
        if (c.shown) {
            // Half way from the sphere toward its ring.
            const Vec3 at = t->distanceTooltip->transform().position();
            EXPECT_NEAR(at.x, 1, 1e-5f);
            // The ring is straight above the sphere, so only y changes. At distance 2.9 the hint
            // is at 1 + 1.45 = 2.45. The distance used is minDistance and not the real gap of 4,
            // which would give 3.
            EXPECT_NEAR(at.y, 1 + c.distance / 2, 1e-5f);
        }
    }
}

TEST_F(HintLessons, TheBonusHintOfThePremiumEditionIsMarkedShownAndEndsWithoutShowing) {
    // This override is static, so the test clears it again at its end.
    PremiumManager::premiumVersionForTests = true;
    Tutorial9* t = Make<Tutorial9>(20);
    t->tooltip = Tip("Tooltip");
    root->SetActive(true);
    const Ref<GameObject> lesson(root);
    t->setPlayStarted(true);
    for (int i = 0; i < 5 && lesson.alive(); ++i) {
        Frames(1);
        // The lesson may be destroyed during the frame, and t with it. Asking alive first keeps
        // the tooltip from being read through a dead pointer.
        EXPECT_FALSE(lesson.alive() && Shown(t->tooltip));
    }
    EXPECT_FALSE(lesson.alive());
    // The mark is stored under the id given to Make, even though the tooltip never appeared.
    EXPECT_TRUE(GameManager::instance->IsTutorialShowed(20));
    EXPECT_FALSE(TutorialBase::IsAnyTutorialActive());
    PremiumManager::premiumVersionForTests.reset();
}

TEST_F(HintLessons, TheEndOfTurnHintStaysUntilThePlayersTurnIsOver) {
    GameObject* duelObject = GameObject::Create("Duel");
    duelObject->SetActive(false);
    auto* duel = duelObject->AddComponent<DuelComponent>();
    // The duel object stays inactive, so the test sets the shared instance itself for the lesson
    // to find.
    DuelComponent::instance = Ref<DuelComponent>(duel);
    duel->is_current_player = true;
    duel->SetShootCounter(3);
    Tutorial20* t = Make<Tutorial20>(0);
    t->tooltip = Tip("Tooltip");
    root->SetActive(true);
    const Ref<GameObject> lesson(root);
    t->setPlayStarted(true);
    Frames(2);
    EXPECT_TRUE(Shown(t->tooltip));
    // The counter goes through 2, 1 and 0 with half a second of frames each. Even with no shots
    // left the hint must stay, because the turn is still the player's.
    for (int shots = 2; shots >= 0; --shots) {
        duel->SetShootCounter(shots);
        Frames(30);
        EXPECT_TRUE(Shown(t->tooltip)) << shots << " shots left";
    }
    // Only this change ends the lesson; the shot counter stays at 0.
    duel->is_current_player = false;
    Frames(2);
    EXPECT_FALSE(lesson.alive());
}

} // namespace
} // namespace bd
