/*
 * Sets up a small global world for story tests and tears it down again, tied to one object's
 * lifetime. The constructor empties the world, opens in-memory preferences, installs a recording
 * input backend and registers a text table through the resource cache; the destructor resets the
 * same globals. Since that state is shared by the process, only one such object should live at a
 * time.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bd::test {

// A story player's world: a window run (not headless) on injected input, a fixed game frame time
// and a one-language text table holding `strings`. Everything goes again at the end.
class StoryWorld {
public:
    explicit StoryWorld(const std::vector<PairStr>& strings = {}) {
        World::Reset();
        Prefs::OpenMemory();
        Resources::ClearCaches();
        auto backend = std::make_unique<RecordingInputBackend>();
        // The raw pointer is taken before the move; Input owns the backend from then on, so
        // `input` is good only while that backend stays installed.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        wasHeadless_ = Application::isHeadless;
        Application::isHeadless = false;
        GameManager::dt = kDt;
        auto table = std::make_unique<LangTable>();
        table->strings = strings;
        LangData lang;
        lang.langID = "EN";
        lang.systemName = "English";
        lang.table = static_cast<LangTable*>(Resources::RegisterAsset("Test/EN", std::move(table)));
        auto db = std::make_unique<LocDB>();
        db->langs.push_back(std::move(lang));
        LocDB* registered = static_cast<LocDB*>(Resources::RegisterAsset("LocDB", std::move(db)));
        // Index 0 is the one language pushed above; the call goes through the registered pointer
        // because `db` has been moved from.
        registered->SwitchLang(0);
    }
    ~StoryWorld() {
        World::Reset();
        Application::isHeadless = wasHeadless_;
        GameManager::dt = 0;
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        Resources::ClearCaches();
    }
    StoryWorld(const StoryWorld&) = delete;
    StoryWorld& operator=(const StoryWorld&) = delete;

    static constexpr float kDt = 0.1f;
    RecordingInputBackend* input = nullptr;
    LogCapture log;

private:
    bool wasHeadless_ = false;
};

} // namespace bd::test
