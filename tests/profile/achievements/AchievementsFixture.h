/*
 * Shared base of the achievement tests: short names for events and operators, a builder for
 * sequences, and a fixture that makes achievements in memory and a manager over them. Tests call
 * Add first and MakeManager last, because the states are created when the manager is activated.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/GameManager.h"
#include "profile/achievements/Achievement.h"
#include "profile/achievements/AchievementManager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace bd::achtest {

using EV = Achieve::EVENT;
using OP = Achievement::Sequence::OPERATOR;

// With the default trigger of -1 the operator and the event list decide; a trigger turns the
// progress into a count, and allowAbove lets it be exceeded.
inline Achievement::Sequence Seq(OP op, std::initializer_list<EV> events, int trigger = -1,
                                 bool allowAbove = false) {
    Achievement::Sequence s;
    s.op = op;
    s.events = events;
    s.triggerValue = trigger;
    s.allowAbove = allowAbove;
    return s;
}

// Achievements made in memory, a game manager (inactive) to take save requests, and a manager made
// from them on demand.
class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("GameManager");
        // The game manager is never activated, so the instance is set by hand below.
        go->SetActive(false);
        gm = go->AddComponent<GameManager>();
        GameManager::instance = Ref<GameManager>(gm);
    }
    void TearDown() override {
        World::Reset();
        GameManager::instance = Ref<GameManager>();
        // Listeners are kept in a static list and would otherwise hear the events of later tests.
        AchievementManager::OnComplete.Clear();
    }

    Achievement* Add(std::string name, Achievement::Sequence win, Achievement::Sequence reset = {}) {
        auto a = std::make_unique<Achievement>();
        a->name = std::move(name);
        a->strIdName = a->name + "_NAME";
        a->strIdDesc = a->name + "_DESC";
        a->winSequence = std::move(win);
        a->resetSequence = std::move(reset);
        owned.push_back(std::move(a));
        // The pointer stays good while more achievements are added, as the vector moves the owning
        // pointers and not the objects.
        return owned.back().get();
    }
    // A manager over the achievements added before it, with `key`.
    AchievementManager* MakeManager(const std::string& key = "k3y") {
        GameObject* go = GameObject::Create("AchivementManager");
        go->SetActive(false);
        AchievementManager* m = go->AddComponent<AchievementManager>();
        for (auto& a : owned)
            m->achievements.emplace_back(a.get());
        m->storeKey = key;
        m->needCheck = false;
        // Activation creates one state per listed achievement, so the list has to be complete by
        // now.
        go->SetActive(true);
        return m;
    }

    GameManager* gm = nullptr;
    std::vector<std::unique_ptr<Achievement>> owned;
};

} // namespace bd::achtest
