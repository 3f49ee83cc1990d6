// The duel level's two characters and shot counters, drawn offscreen on a 4:3 and a wide screen:
// both characters stand in the play zone beside the field's corners, clear of the panels' strips,
// and react to the duel. BD_DUEL_SHOTS=DIR keeps the pictures.
#include "content/duel/DuelCharacters.h"
#include "content/duel/CharacterPuppet.h"
#include "content/levels/LevelBoot.h"
#include "content/levels/LevelScenes.h"
#include "content/levels/LevelSource.h"
#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "duel/ShootCounterRocket.h"
#include "duel/StepProgress.h"
#include "duel/StepProgressEnemy.h"
#include "duel/gui/AvatarIcon.h"
#include "duel/gui/ChatControl.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/scene/SceneManager.h"
#include "level/BaseLevel.h"
#include "level/KobkobLevel.h"
#include "screens/states/States.h"
#include "tests/duel/DuelSandbox.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace bd {
namespace {

// Screen size in pixels. The suite runs once for 1024x768, which is 4:3, and once for 1280x720,
// which is 16:9.
struct Size {
    int width, height;
};

// The fixture has the same name as the game's DuelCharacters and hides it inside this unnamed
// namespace. That is why the tests write bd::DuelCharacters in full when they need the object
// names; the short form would mean the fixture.
class DuelCharacters : public ::testing::TestWithParam<Size> {};

// The world rectangle covered by every picture of a character.
Rect Bounds(const GameObject* character) {
    // The first sprite sets the rectangle outright. Merging it with the zero rectangle would pull
    // the world origin in: a character from x 5 to 6 would measure 0 to 6. A character without
    // sprites keeps the zero rectangle and fails the height check.
    Rect all{};
    bool first = true;
    for (const Sprite* s : character->GetComponentsInChildren<Sprite>()) {
        const Rect b = s->bounds();
        all = first ? b
                    : Rect::MinMax(std::min(all.xMin(), b.xMin()), std::min(all.yMin(), b.yMin()),
                                   std::max(all.xMax(), b.xMax()), std::max(all.yMax(), b.yMax()));
        first = false;
    }
    return all;
}

// Advances the game by one more frame to fill the capture, whether or not the picture is saved. A
// failed assertion here ends just this helper; the calling test goes on, marked as failed.
void Keep(const std::string& name) {
    Graphics::RequestCapture();
    GameRun::Run(1.0f / 60);
    auto shot = Graphics::TakeCapture();
    ASSERT_TRUE(shot);
    if (const char* dir = std::getenv("BD_DUEL_SHOTS"))
        SavePng(*shot, std::string(dir) + "/" + name + ".png");
}

TEST_P(DuelCharacters, StandBesideTheFieldAndReactToTheDuel) {
    const Size size = GetParam();
    const std::string tag = std::to_string(size.width);
    GameRun run;
    Audio::SetDevice(std::make_unique<RecordingAudioDevice>());
    // Seeded before the sandbox starts, so the random draws made while it loads begin from the
    // same state in each run.
    Random::InitState(12345);
    ASSERT_TRUE(test::UseOffscreenDevice(size.width, size.height));
    ASSERT_TRUE(StartDuelSandbox()) << run.Problems();
    DuelComponent* duel = DuelComponent::instance.get();
    ASSERT_TRUE(duel && duel->system && duel->guiPanel);
    GameObject* heroine = World::Find(bd::DuelCharacters::kPlayerName);
    GameObject* opponent = World::Find(bd::DuelCharacters::kEnemyName);
    ASSERT_TRUE(heroine && opponent);
    GameRun::Run(0.5f);
    Keep("characters-" + tag);

    const Rect zone = BaseLevel::instance->playZoneRect;
    for (const GameObject* c : {heroine, opponent}) {
        SCOPED_TRACE(c->name);
        const Rect b = Bounds(c);
        EXPECT_GE(b.xMin(), zone.xMin()) << "clear of the left strip";
        EXPECT_LE(b.xMax(), zone.xMax()) << "clear of the right strip";
        EXPECT_GT(b.height, 0.5f);
        EXPECT_LT(b.height, 2.0f) << "small";
    }
    // The two stand on opposite sides of the field's middle, y 0: the heroine below it, the
    // opponent above.
    EXPECT_LT(heroine->transform().position().y, 0);
    EXPECT_GT(opponent->transform().position().y, 0);
    const Gui_DuelPanel* panel = duel->guiPanel.get();
    // Each character must look like the avatar its panel shows, so the field and the panels agree
    // on who is playing.
    EXPECT_EQ(opponent->GetComponent<CharacterPuppet>()->look(), panel->enemyGui.avatar->FrameName());
    EXPECT_EQ(heroine->GetComponent<CharacterPuppet>()->look(), panel->playerGui.avatar->FrameName());

    // The player's shots show beside its launcher; the opponent's counter stays hidden.
    const auto* mine =
        World::Find(bd::DuelCharacters::kPlayerCounterName)->GetComponent<ShootCounterRocket>();
    const auto* theirs =
        World::Find(bd::DuelCharacters::kEnemyCounterName)->GetComponent<ShootCounterRocket>();
    EXPECT_TRUE(mine->GO->activeSelf());
    // Compared as text, so padding or a leading zero on the counter would fail.
    EXPECT_EQ(mine->Number->text, std::to_string(duel->shootCounter()));
    EXPECT_FALSE(theirs->GO->activeSelf());

    // A hit on the heroine hurts her; the opponent's death beats it and she cheers.
    auto* skeleton = heroine->GetComponent<SkeletonAnimation>();
    // The test just lowers the life value and runs frames. No shot is fired and the character is
    // not told, so the reaction has to follow from the changed value alone.
    duel->system->player.rpg_params.life -= 3;
    GameRun::Run(0.25f);
    EXPECT_EQ(skeleton->lastAnimationName(), "ouch");
    Keep("ouch-" + tag);
    duel->system->enemy.rpg_params.life = 0;
    GameRun::Run(0.6f);
    EXPECT_EQ(opponent->GetComponent<SkeletonAnimation>()->lastAnimationName(), "lose");
    Keep("win-" + tag);
    // The device is global, so it is taken away before the next test sets up its own.
    Graphics::SetDevice(nullptr);
}

// Loads the two empty level scenes from one and the same level source, so the scene index is the
// only thing that differs between the passes.
TEST(DuelLevelScenes, OnlyTheNetworkLevelHasTheTurnTimersAndTheChat) {
    GameRun run;
    Audio::SetDevice(std::make_unique<RecordingAudioDevice>());
    std::string error;
    std::optional<LevelSource> source = LevelSource::FromFile(kDuelSandbox, 1, &error);
    ASSERT_TRUE(source) << error;
    LevelScenes::Register();
    // The level scenes hold this source globally until it is cleared at the end. It is moved from
    // here, so the local copy must not be read afterwards.
    LevelScenes::SetFileSource(std::make_shared<const LevelSource>(std::move(*source)));
    // The level the play-level state asks the empty scenes for.
    States::play_level.loadLevelNum = 1;
    // The network scene goes first, so the second pass also shows that its timers and chat are
    // gone after the next load.
    for (const bool net : {true, false}) {
        SCOPED_TRACE(net ? LevelScenes::kEmptyNetLevelScene : LevelScenes::kEmptyLevelScene);
        ASSERT_TRUE(SceneManager::LoadSceneNow(net ? LevelScenes::kEmptyNetLevelSceneIndex
                                                   : LevelScenes::kEmptyLevelSceneIndex));
        EXPECT_TRUE(World::FindObjectOfType<DuelComponent>(true));
        EXPECT_TRUE(World::Find(bd::DuelCharacters::kPlayerName));
        // Comparing presence with the flag covers both directions: the timer must exist in the
        // network pass and must be missing in the other.
        EXPECT_EQ(World::FindObjectOfType<StepProgress>(true) != nullptr, net);
        EXPECT_EQ(World::FindObjectOfType<StepProgressEnemy>(true) != nullptr, net);
        const ChatControl* chat = World::FindObjectOfType<ChatControl>(true);
        ASSERT_EQ(chat != nullptr, net);
        if (chat) {
            EXPECT_EQ(chat->botChatParams.size(), 2u);
            for (const TexturePtr& smile : chat->smiles)
                EXPECT_TRUE(smile);
        }
    }
    LevelScenes::SetFileSource(nullptr);
}

// The width alone names each case, giving 1024 and 1280, so a further size needs a width of its
// own.
INSTANTIATE_TEST_SUITE_P(Screens, DuelCharacters, ::testing::Values(Size{1024, 768}, Size{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.width); });

} // namespace
} // namespace bd
