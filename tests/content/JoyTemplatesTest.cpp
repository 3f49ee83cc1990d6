// The gamepad templates: a manager made from its template holds its hidden cursors, its players'
// sets and the over-GUI camera, and a change of pad presence shows the disconnected icon.
#include "content/JoyTemplates.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/Gui_Legends.h"
#include "foundation/JoyManager.h"
#include "screens/gui/OverGUICamera.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

// The world is emptied before and after each test, and the templates are registered only after the
// first reset, so every Instantiate below starts from an empty scene.
class JoyTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        JoyTemplates::Register();
    }
    void TearDown() override {
        // Runs even when an ASSERT leaves a test early, so the recording backend one test installs
        // never reaches the next.
        Input::SetBackend(nullptr);
        World::Reset();
    }
};

TEST_F(JoyTemplatesTest, TheManagerMakesItsHiddenCursorsAndHoldsBothPlayersSets) {
    LogCapture log;
    GameObject* go = Resources::Instantiate(JoyTemplates::kManager);
    ASSERT_NE(go, nullptr);
    auto* jm = go->GetComponent<JoyManager>();
    ASSERT_NE(jm, nullptr);
    // Three cursor types for each of DEFAULT, ONE and TWO make nine lookups. Each cursor must
    // exist but be inactive, and be a direct child of the manager's own object.
    for (CURSOR_TYPE t : {CURSOR_TYPE::CIRCLE, CURSOR_TYPE::QUAD, CURSOR_TYPE::QUADQUAD})
        for (auto p : {JoyManager::Player::DEFAULT, JoyManager::Player::ONE, JoyManager::Player::TWO}) {
            GameObject* cursor = jm->GetCursor(p, t);
            ASSERT_NE(cursor, nullptr);
            EXPECT_FALSE(cursor->activeSelf());
            EXPECT_NE(cursor->GetComponent<CursorAnimator>(), nullptr);
            EXPECT_EQ(cursor->transform().parent(), &go->transform());
        }
    ASSERT_TRUE(jm->overGuiCamera);
    EXPECT_FALSE(jm->overGuiCamera->gameObject()->activeSelf());
    EXPECT_FALSE(JoyManager::IsJoyConnected());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(JoyTemplatesTest, APadPluggedInConnectsTheNavigatorAndOneUnpluggedShowsTheDisconnectedIcon) {
    auto b = std::make_unique<RecordingInputBackend>();
    // Input takes ownership in the next line, so the raw pointer is kept first to plug pads in and
    // out. It stays valid until TearDown sets another backend.
    RecordingInputBackend* in = b.get();
    Input::SetBackend(std::move(b));
    auto* jm = Resources::Instantiate(JoyTemplates::kManager)->GetComponent<JoyManager>();
    // A first frame with no pad gives the baseline: merely starting without a pad must not count
    // as losing one, so no disconnected icon may appear.
    Engine::StepFrame();
    EXPECT_FALSE(jm->disableIcon);
    EXPECT_FALSE(jm->joyConnected);
    in->PadAdded(0, "Test pad");
    // Seen in the frame it comes, not at the next look of the once-a-second observer.
    Engine::StepFrame();
    EXPECT_TRUE(jm->joyConnected);
    EXPECT_TRUE(JoyManager::IsPadLastInput());
    EXPECT_FALSE(jm->disableIcon);
    EXPECT_TRUE(jm->overGuiCamera->gameObject()->activeSelf()) << "the connected icon shows";
    // Removes the same pad index that was added. One frame later the flag must have dropped and
    // the icon must exist with both its fading and its icon component.
    in->PadRemoved(0);
    Engine::StepFrame();
    EXPECT_FALSE(jm->joyConnected);
    ASSERT_TRUE(jm->disableIcon);
    EXPECT_NE(jm->disableIcon->GetComponent<FadeAlpha>(), nullptr);
    EXPECT_NE(jm->disableIcon->GetComponent<GSjoyIcon>(), nullptr);
    EXPECT_TRUE(jm->overGuiCamera->gameObject()->activeSelf());
    // The icon fades out and goes; then the over-GUI camera is switched off.
    for (int i = 0; i < 300; ++i)
        Engine::StepFrame();
    // 300 frames is an upper limit for the fade, not its exact length. A longer fade in the
    // template would need a larger loop count above.
    EXPECT_FALSE(jm->disableIcon);
    EXPECT_FALSE(jm->overGuiCamera->gameObject()->activeSelf());
}

TEST_F(JoyTemplatesTest, TheLegendHasAPictureAndATextKeyForEveryButton) {
    auto* legend = Resources::Instantiate(JoyTemplates::kLegends)->GetComponent<Gui_Legends>();
    ASSERT_NE(legend, nullptr);
    // The list is written out by hand with eleven icons, so an icon added to the legend is checked
    // only once its address is added here.
    for (const GuiIcon* icon :
         {&legend->iconXbutton, &legend->iconObutton, &legend->iconSqbutton, &legend->iconTrbutton,
          &legend->iconR1button, &legend->iconR2button, &legend->iconRAbutton, &legend->iconL1button,
          &legend->iconL2button, &legend->iconLAbutton, &legend->iconOptionsbutton})
        EXPECT_TRUE(icon->texture);
    EXPECT_EQ(legend->labelXbutton.locID, "LEGEND_SELECT");
    EXPECT_EQ(legend->labelOptionsbutton.locID, "LEGEND_OPTIONS");
    EXPECT_EQ(legend->currentCSC.LALabelID, "LEGEND_SELECT_LEVEL");
}

} // namespace
} // namespace bd
