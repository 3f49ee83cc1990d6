#include "tests/support/GameStatics.h"

#include "duel/gui/ChatControl.h"
#include "engine/core/World.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/SoundDB.h"
#include "level/CausticSequencer.h"
#include "level/PlayStats.h"
#include "map/menus/Gui_OptionsCallButton.h"
#include "profile/achievements/AchievementManager.h"
#include "road/Ball.h"
#include "road/BallInfo.h"
#include "road/Train.h"
#include "road/TrainEnvironment.h"
#include "tests/support/Statics.h"

#include <memory>

namespace bd::test {

void ResetGameStatics() {
    // A frame count of an earlier game would refuse the options' first switch.
    Gui_OptionsCallButton::skipSwitchFrame = 0;
    Ball::BALL_SCALE = 1;
    Ball::last_fire_player_id = 0;
    Ball::fly_balls_counter = 0;
    Ball::ResetTrajectoryColors();
    Ball::parent_transform.reset();
    Train::ClearStatic();
    TrainEnvironment::Reset();
    GameManager::dt = 0;
    SoundDB::instance = nullptr;
    PlayStats::instance = nullptr;
    AchievementManager::OnComplete.Clear();
    DebugDraw::enabled = false;
    DebugDraw::Clear();
    Graphics::vSyncCount = 1;
    CausticSequencer::Reset();
    ChatControl::oldBotChatParams.reset();
}

void ResetStatics() {
    World::Reset();
    ResetGameStatics();
}

GamePrefs* UseFourteenColourTunables(const std::function<void(BallInfo&, int)>& dress) {
    auto prefs = std::make_unique<GamePrefs>();
    for (int c = 0; c < kBallColorCount; ++c) {
        auto info = std::make_shared<BallInfo>();
        info->type = BallColor(c);
        if (dress) dress(*info, c);
        prefs->BALLS.push_back(std::move(info));
    }
    Resources::UnloadAsset("GamePrefs");
    return static_cast<GamePrefs*>(Resources::RegisterAsset("GamePrefs", std::move(prefs)));
}

} // namespace bd::test
