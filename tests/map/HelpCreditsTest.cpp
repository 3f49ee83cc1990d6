// The small windows: the help's spell rows, the credits scrolling on real time and closing once the
// text has passed, a language switch replacing their text in place, and the rating question's answers.
#include "content/art/BallArt.h"
#include "duel/Spell.h"
#include "duel/SpellInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "foundation/Utils.h"
#include "level/BaseLevel.h"
#include "map/menus/Gui_AskToLike.h"
#include "map/menus/Gui_Credits.h"
#include "map/menus/Gui_MainHelp.h"
#include "profile/shop/UpgradesDB.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// Opens the small windows from their templates in a booted game and checks their contents and how
// they close. The fixture installs the interface presenter and a real font backend before the
// boot, since the credits depend on the measured height of their text. The help tests read rows,
// icons and rectangles directly from the window. The others run through the state stack, where
// wait_go holds the open window and the state below returns once it has closed. Spell thresholds
// and the time scale are shared by the whole game, so they are put back after use.
class HelpLevel final : public BaseLevel {
    BD_TYPE(HelpLevel, BaseLevel)
};

class SmallWindows : public ::testing::Test {
protected:
    void SetUp() override {
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        Screen::Reset();
        // The presenter and the fonts are in place before BootGame, so that any text laid out from
        // the boot onwards is measured with them.
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        // A state of the test's own on top of the root, by which a test can tell that a window has
        // closed.
        States::root.PushState(&screen);
    }
    void TearDown() override {
        // The credits test stops the game time. Resetting it here also covers a test that ends
        // early on a failed assertion.
        Time::timeScale = 1;
        Input::SetBackend(nullptr);
    }
    // Gives null when the template is missing or lacks the component; the callers assert on it.
    template <class T> static T* Make(const char* templateName) {
        GameObject* go = Utils::InstantiateResource(templateName);
        return go ? go->GetComponent<T>() : nullptr;
    }

    GameRun run;
    GameState screen{"Screen"};
};

TEST_F(SmallWindows, TheHelpShowsARowForEachEnabledSpellInOrder) {
    UpgradesDB* db = GameManager::instance->upgradesDB.get();
    ASSERT_NE(db, nullptr);
    // Same order as the values in Case::from, so one index addresses the field, its saved value
    // and its new value.
    int32_t* fields[] = {&db->enableAttackFrom,  &db->enableLifeFrom,  &db->enableShieldFrom,
                         &db->enablePowerupFrom, &db->enableBlackFrom, &db->enableReflectFrom};
    std::vector<int32_t> saved;
    for (int32_t* f : fields)
        saved.push_back(*f);
    // A level number far above any a profile could reach, so the spell counts as not yet enabled,
    // while 0 enables it from the start.
    constexpr int kOff = 1 << 30;
    struct Case {
        std::vector<int> from; // attack, life, shield, powerup, black, reflect
        std::vector<SpellType> shown;
    };
    // All on, some on and none on. The middle case shows that the rows close up: shield is second
    // in the list although life comes before it in the full order.
    const std::vector<Case> cases = {
        {{0, 0, 0, 0, 0, 0},
         {SpellType::ATTACK, SpellType::LIFE, SpellType::SHIELD, SpellType::POWERUP, SpellType::BLACKSPELL,
          SpellType::REFLECTION}},
        {{0, kOff, 0, kOff, kOff, 0}, {SpellType::ATTACK, SpellType::SHIELD, SpellType::REFLECTION}},
        {{kOff, kOff, kOff, kOff, kOff, kOff}, {}},
    };
    Gui_MainHelp* help = Make<Gui_MainHelp>("Gui_MainHelp");
    ASSERT_NE(help, nullptr);
    for (const Case& c : cases) {
        for (size_t i = 0; i < 6; ++i)
            *fields[i] = c.from[i];
        // The same window is asked each time, so ShownSpells must read the thresholds at the call
        // and not remember them from its creation.
        EXPECT_EQ(help->ShownSpells(), c.shown);
    }
    // The database belongs to the booted game, so the real thresholds are written back.
    for (size_t i = 0; i < 6; ++i)
        *fields[i] = saved[i];
}

TEST_F(SmallWindows, EachHelpRowShowsTheBallOfItsColour) {
    Gui_MainHelp* help = Make<Gui_MainHelp>("Gui_MainHelp");
    ASSERT_NE(help, nullptr);
    const std::pair<SpellType, GuiIcon*> rows[] = {
        {SpellType::ATTACK, &help->redIcon},       {SpellType::LIFE, &help->greenIcon},
        {SpellType::SHIELD, &help->blueIcon},      {SpellType::POWERUP, &help->violetIcon},
        {SpellType::BLACKSPELL, &help->blackIcon}, {SpellType::REFLECTION, &help->yelowIcon}};
    for (const auto& [spell, icon] : rows) {
        SCOPED_TRACE(SpellTypeName(spell));
        ASSERT_TRUE(icon->texture);
        // The expected ball comes from the game's own conversion of spell to ball, not from the
        // field's colour name.
        const int ball = static_cast<int>(SpellInstance::ConvertSpellToBallType(spell));
        // Pixels are compared because the expected ball is drawn afresh here and can't share the
        // icon's texture object.
        EXPECT_EQ(icon->texture->image().pixels, BallArt::DrawBall(ball, 0).pixels);
    }
}

TEST_F(SmallWindows, TheShownHelpRowsFillThePlacesFromTheFirst) {
    Gui_MainHelp* help = Make<Gui_MainHelp>("Gui_MainHelp");
    ASSERT_NE(help, nullptr);
    // The rows' places step down the window without overlapping and below the lead line.
    for (size_t n = 0; n + 1 < 6; ++n) {
        // A row may touch the one above but not overlap it. The loop ends at n = 4, because each
        // step also looks at n + 1.
        EXPECT_GE(help->RowLabelRect(n + 1).y, help->RowLabelRect(n).yMax()) << n;
        EXPECT_EQ(help->RowIconRect(n).y, help->RowLabelRect(n).y) << n;
    }
    // Down the window come the main text, the line that leads in the spells, and then the first
    // row.
    EXPECT_GE(help->RowLabelRect(0).y, help->spellsLabel.rect.yMax());
    EXPECT_GE(help->spellsLabel.rect.y, help->mainBlockLabel.rect.yMax());
    EXPECT_EQ(help->mainBlockLabel.locID, "HELP_TEXT");
    EXPECT_EQ(help->spellsLabel.locID, "HELP_SPELLS");
}

TEST_F(SmallWindows, ALevelOpensItsHelpOnlyWithAHelpTemplate) {
    auto* level = GameObject::Create("Level")->AddComponent<HelpLevel>();
    States::root.ChangeState(&States::root_state);
    // The level's help opens on top of play_level, so that state has to be current before either
    // call.
    States::root.ChangeState(&States::play_level);
    // With an empty template name the call must do nothing, and play_level stays current.
    level->helpGui.clear();
    level->TryOpenHelp(true);
    EXPECT_TRUE(States::play_level.is_current());
    level->helpGui = "Gui_MainHelp";
    level->TryOpenHelp(true);
    ASSERT_TRUE(States::wait_go.is_current());
    ASSERT_TRUE(States::wait_go.game_object);
    auto* help = States::wait_go.game_object->GetComponent<Gui_MainHelp>();
    ASSERT_NE(help, nullptr);
    // The window may take some frames to leave, so up to one second is allowed for play_level to
    // return.
    help->OnEscape();
    EXPECT_TRUE(GameRun::RunUntil([] { return States::play_level.is_current(); }, 1));
}

TEST_F(SmallWindows, TheCreditsScrollOnRealTimeAndCloseOnceTheTextHasPassed) {
    Gui_Credits* credits = Make<Gui_Credits>("Gui_Credits");
    ASSERT_NE(credits, nullptr);
    GameRun::Run(0.1f);
    // Tabs in the text have been turned into runs of spaces, which the next check looks for.
    EXPECT_EQ(credits->text.find('\t'), std::string::npos);
    EXPECT_NE(credits->text.find("   "), std::string::npos);
    // A search from position 0 that returns 0 means that the label starts with "ver".
    EXPECT_EQ(credits->bundleBuildLabel.text.rfind("ver", 0), 0u);
    // The closing time below is computed from this height, so a label that was never measured
    // would make it meaningless.
    ASSERT_GT(credits->mainLabel.rect.height, 0);
    // Paused, the text still moves by the scroll speed per second of real time.
    Time::timeScale = 0;
    const float top = credits->mainLabel.rect.y;
    const float iconTop = credits->mainIcon.rect.y;
    GameRun::Run(1.0f);
    // One second of frames must move the text by scrollSpeed within 5 percent: at a speed of 40
    // that is 38 to 42.
    EXPECT_NEAR(top - credits->mainLabel.rect.y, credits->scrollSpeed, credits->scrollSpeed * 0.05f);
    // The icon has to move by the same distance as the text, or the two would drift apart.
    EXPECT_NEAR(iconTop - credits->mainIcon.rect.y, top - credits->mainLabel.rect.y, 1e-3f);

    // Another language replaces the text where it stands.
    const std::string before = credits->text;
    const float at = credits->mainLabel.rect.y;
    // No frame is stepped after the switch, so the window has to replace its text directly on the
    // language change, with the scroll position untouched.
    LocDB::Instance()->langsFilter->NextLang();
    EXPECT_NE(credits->text, before);
    EXPECT_EQ(credits->mainLabel.text, credits->text);
    EXPECT_FLOAT_EQ(credits->mainLabel.rect.y, at);

    // The credits destroy themselves, so their end is watched through a Ref, which can tell that
    // its object is gone; the raw pointer can't.
    const Ref<Gui_Credits> ref(credits);
    // The text has passed when its lower edge reaches the top of the screen: with y at 300, a
    // height of 500 and a speed of 40 that takes 20 seconds. The height is read after the language
    // switch, which may have changed it.
    const float left = (credits->mainLabel.rect.y + credits->mainLabel.rect.height) / credits->scrollSpeed;
    // Still open 0.2 seconds before that moment, and closed at most 0.3 seconds after it. The time
    // scale is still 0, so the closing runs on real time too.
    GameRun::Run(left - 0.2f);
    EXPECT_TRUE(ref.alive());
    EXPECT_TRUE(GameRun::RunUntil([&ref] { return !ref.alive(); }, 0.5f));
}

TEST_F(SmallWindows, TheRatingQuestionAnswersLaterWhenClosedAndOnceOnly) {
    std::vector<Gui_AskToLike::RESULT> answers;
    // The callback writes to a local list, which lives until the window has closed at the end of
    // the test.
    Gui_AskToLike::ShowWindow([&answers](Gui_AskToLike::RESULT r) { answers.push_back(r); });
    ASSERT_TRUE(States::wait_go.is_current());
    auto* window = States::wait_go.game_object->GetComponent<Gui_AskToLike>();
    ASSERT_NE(window, nullptr);
    window->OnEscape();
    // A second answer while the window is still on its way out. It must be dropped: the list holds
    // one LATER and no YES.
    window->ProceedButton(Gui_AskToLike::RESULT::YES);
    EXPECT_EQ(answers, std::vector<Gui_AskToLike::RESULT>{Gui_AskToLike::RESULT::LATER});
    EXPECT_TRUE(GameRun::RunUntil([this] { return screen.is_current(); }, 1));
}

} // namespace
} // namespace bd
