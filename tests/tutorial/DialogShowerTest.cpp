/*
 * Checks how dialog keys are taken apart, how the blocks of a dialog are collected and ordered,
 * and how a dialog plays in a test world. The key tests call the static functions on a small text
 * table without any dialog object. The play tests build a real DialogShower over the same table,
 * step frames, send mouse clicks, and read the text and portraits it shows. A dialog destroys
 * itself at its end, so that is checked through a reference.
 */
#include "tutorial/DialogShower.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/LoadingProgress.h"
#include "tests/support/StoryFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

// A key holds the dialog's prefix, then @ with a slot, AV with the number of an AVATAR entry, and
// # with the block's number. The entries are out of order on purpose of the tests: DLG_A lists
// block 2 first, DLG_B has an empty block, DLG_C has a bad slot and a missing one, and DLG_D uses
// one number twice.
const std::vector<PairStr> kTexts = {
    {"AVATAR3", "Thistle"},    {"AVATAR0", "Mira"},    {"DLG_A@0AV3#2", "Second"}, {"DLG_A@1#1", "First"},
    {"DLG_B@0AV0#1", "Hello"}, {"DLG_B@1#2", ""},      {"DLG_B@1#3", "Bye"},       {"DLG_C@7#1", "Nobody"},
    {"DLG_C@1#2", "Somebody"}, {"DLG_C#3", "No slot"}, {"DLG_D@0#1", "One"},       {"DLG_D@2#1", "Also one"},
};

TEST(DialogShowerKeys, NumbersAndNicksOfKeys) {
    test::StoryWorld world(kTexts);
    struct Case {
        const char* key;
        int number;
        const char* nick;
    };
    // Number and nick are read independently, so "DLG@0AV3" has no number but still finds its
    // nick. Text that is not a number, a missing number and a second # all give -1, while a
    // negative number such as -4 is returned as it stands.
    const Case cases[] = {
        {"DLG@0AV3#2", 2, "Thistle"}, {"DLG@1#1", 1, ""},    {"DLG_AV0#7", 7, "Mira"},
        {"DLG@0AVx#3", 3, ""},        {"DLG@0#two", -1, ""}, {"DLG@0AV3", -1, "Thistle"},
        {"DLG@0#12#1", -1, ""},       {"DLG@0#-4", -4, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogShower::GetNumFromID(c.key), c.number) << c.key;
        EXPECT_EQ(DialogShower::ExtractNick(c.key), c.nick) << c.key;
    }
}

TEST(DialogShowerKeys, BlocksFollowTheirNumbersAndTheFirstBlockNamesItsSlot) {
    test::StoryWorld world(kTexts);
    const DialogShower::Dialog d = DialogShower::Parse("DLG_A");
    ASSERT_EQ(d.text_blocks.size(), 2u);
    // Block 1 comes second in the table but first here, so the number decides. Its slot is 1 and
    // its key names no avatar, which leaves nicks[1] empty.
    EXPECT_EQ(d.text_blocks[0].text, "First");
    EXPECT_EQ(d.text_blocks[0].avatar_id, 1);
    EXPECT_EQ(d.text_blocks[1].fullID, "DLG_A@0AV3#2");
    EXPECT_EQ(d.nicks[0], "Thistle");
    EXPECT_EQ(d.nicks[1], "");
    const DialogShower::Dialog same = DialogShower::Parse("DLG_D");
    ASSERT_EQ(same.text_blocks.size(), 2u);
    EXPECT_EQ(same.text_blocks[0].text, "One") << "equal numbers keep the table's order";
}

TEST(DialogShowerKeys, ASlotOutsideTheTableIsSkippedAndAKeyWithoutSlotGoesToSlotZero) {
    test::StoryWorld world(kTexts);
    const DialogShower::Dialog d = DialogShower::Parse("DLG_C");
    // Three keys carry this prefix. The one with slot 7 is dropped, and the one without a slot is
    // kept in slot 0; both are logged as errors.
    ASSERT_EQ(d.text_blocks.size(), 2u);
    EXPECT_EQ(d.text_blocks[0].text, "Somebody");
    EXPECT_EQ(d.text_blocks[1].avatar_id, 0);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "Dialog avatar slot out of 0..3 in DLG_C@7#1"));
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "Cannot parce avatar @ place in DLG_C#3"));
}

class DialogShowerPlay : public ::testing::Test {
protected:
    // The settings are written after AddComponent and before the first Step, so they are in place
    // when the dialog starts to play. The pause is zero so that no test has to wait it out.
    DialogShower* Make(const std::string& prefix) {
        GameObject* go = GameObject::Create("Dialog");
        dialog = go->AddComponent<DialogShower>();
        dialog->dialogIDPrefix = prefix;
        dialog->startShowPause = 0;
        dialog->fadeSpeed = 2;
        dialog->avatars = {nullptr, nullptr};
        ref = go;
        return dialog;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Engine::StepFrame(test::StoryWorld::kDt);
    }
    // Press and release fall into separate frames, so each click also moves the dialog on by two
    // frames. Button 1 is the right one.
    void Click(int button = 0) {
        world.input->MouseDown({10, 10}, button);
        Step();
        world.input->MouseUp({10, 10}, button);
        Step();
    }

    test::StoryWorld world{kTexts};
    DialogShower* dialog = nullptr;
    Ref<GameObject> ref;
};

TEST_F(DialogShowerPlay, EmptyBlocksArePassedOverAndPortraitsAppearOnceTheirSlotSpoke) {
    Make("DLG_B");
    Step(3);
    ASSERT_TRUE(dialog->showDialog);
    EXPECT_EQ(dialog->dlgText, "Hello");
    EXPECT_TRUE(dialog->showAwatars[0]);
    EXPECT_FALSE(dialog->showAwatars[1]);
    Step(10);
    Click();
    // One click leads from block 1 to block 3, because the empty block 2 needs none.
    EXPECT_EQ(dialog->dlgText, "Bye") << "the empty block goes by without a press";
    EXPECT_TRUE(dialog->showAwatars[0]) << "a portrait stays after its slot spoke";
    EXPECT_TRUE(dialog->showAwatars[1]);
    Step(10);
    Click();
    // One more frame lets the requested destruction finish before the reference is checked.
    Step();
    EXPECT_FALSE(ref.alive()) << "the dialog ends after its last block";
}

TEST_F(DialogShowerPlay, AClickDuringTheFadeMovesOnAtOnce) {
    Make("DLG_A");
    Step(2);
    ASSERT_EQ(dialog->dlgText, "First");
    // This confirms that the click below really falls within the fade; otherwise the test would
    // only show an ordinary step.
    EXPECT_LT(dialog->dialogFadeColor.a, 1);
    Click();
    EXPECT_EQ(dialog->dlgText, "Second");
}

TEST_F(DialogShowerPlay, ARightClickSkipsTheDialog) {
    Make("DLG_A");
    Step(3);
    Click(1);
    EXPECT_FALSE(ref.alive());
}

TEST_F(DialogShowerPlay, ItWaitsForTheLoadingScreenAndHeadlessItSkipsItself) {
    LoadingProgress::is_exist = true;
    Make("DLG_A");
    Step(5);
    EXPECT_FALSE(dialog->showDialog);
    LoadingProgress::is_exist = false;
    Step(2);
    EXPECT_TRUE(dialog->showDialog);
    // The first dialog is removed before headless mode is switched on, so the second part watches
    // a fresh one.
    World::Reset();
    Application::isHeadless = true;
    Make("DLG_A");
    Step(2);
    EXPECT_FALSE(ref.alive());
}

} // namespace
} // namespace bd
