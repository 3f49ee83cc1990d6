/*
 * Sets up the window tests for achievements: a skin, a plate template, a fresh profile, and on
 * demand a manager and the window that shows new achievements. Tests call MakeManager or
 * MakeShower after SetUp; both fill an inactive object and then activate it, so that its start
 * sees the finished settings. The fixture owns the achievements, and the manager refers to them.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "foundation/PremiumManager.h"
#include "profile/Profile.h"
#include "profile/achievements/AchieveWindow.h"
#include "profile/achievements/Achievement.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/achievements/NewAchieveShower.h"
#include "tests/screens/gui/WindowTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace bd::achtest {

// The window world with an achievement manager over `count` achievements ("A0", "A1", ...; A<i>
// completes on event PLAYER_FIRE with value i), a plate template "TestPlate" 200 × 80, and the arrow
// and scroll-bar styles of the achievement windows in the skin.
class AchievementWindowsTest : public wintest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Fixes the answer for the test so that it does not depend on the build; TearDown takes
        // the override away.
        PremiumManager::premiumVersionForTests = false;
        Profile::current = std::make_shared<Profile>();
        for (const char* name : {"ButtonTriangleLeft", "ButtonTriangleRight"}) {
            GUIStyle arrow(name);
            arrow.normal.background = guitest::SolidTexture(name);
            skin->AddStyle(arrow);
        }
        GUIStyle bar("VerticalScrollbar");
        bar.fixedWidth = 16;
        skin->AddStyle(bar);
        plateFone = guitest::SolidTexture("plate", 200, 80);
        // The lambda holds its own copy of the texture pointer and so does not depend on the
        // fixture, which may be gone while the template is still registered.
        Resources::RegisterTemplate("TestPlate", [fone = plateFone] {
            GameObject* go = GameObject::Create("TestPlate");
            go->AddComponent<AchieveWindow>()->fone = fone;
            return go;
        });
    }
    void TearDown() override {
        // The base teardown runs first, while the profile and the premium override are still in
        // place.
        WindowTest::TearDown();
        PremiumManager::premiumVersionForTests.reset();
        Profile::current.reset();
        // The listener list is static; what is left in it would be called in the next test.
        AchievementManager::OnComplete.Clear();
    }

    AchievementManager* MakeManager(int count) {
        for (int i = 0; i < count; ++i) {
            auto a = std::make_unique<Achievement>();
            a->name = "A" + std::to_string(i);
            a->strIdName = a->name + "_NAME";
            a->strIdDesc = a->name + "_DESC";
            // Awards differ, 10 for A0 and 11 for A1, so a test can tell from the number which
            // achievement is shown.
            a->award = 10 + i;
            a->icon = guitest::SolidTexture("icon" + std::to_string(i));
            a->winSequence.events = {Achieve::EVENT::PLAYER_FIRE};
            // The value sent with PLAYER_FIRE picks the achievement: 2 completes A2 and not A1, as
            // the trigger must be met exactly.
            a->winSequence.triggerValue = i;
            // A second call would add to the same list, and its manager would get the earlier
            // achievements too.
            owned.push_back(std::move(a));
        }
        GameObject* go = GameObject::Create("AchivementManager");
        go->SetActive(false);
        manager = go->AddComponent<AchievementManager>();
        for (auto& a : owned)
            manager->achievements.emplace_back(a.get());
        manager->needCheck = false;
        go->SetActive(true);
        return manager;
    }
    NewAchieveShower* MakeShower() {
        GameObject* go = GameObject::Create("Shower");
        go->SetActive(false);
        NewAchieveShower* s = go->AddComponent<NewAchieveShower>();
        // The name must match the template registered in SetUp.
        s->achieveWndPrefab = "TestPlate";
        go->SetActive(true);
        return s;
    }

    TexturePtr plateFone;
    AchievementManager* manager = nullptr;
    std::vector<std::unique_ptr<Achievement>> owned;
};

} // namespace bd::achtest
