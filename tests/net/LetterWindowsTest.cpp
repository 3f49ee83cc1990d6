// The letters, keys and prize windows of the map, each on its state over a screen of the test's own,
// on the booted game with recorded input. With BD_SCREENSHOT_DIR set each window is written there.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundDB.h"
#include "net/Gui_AddPrize.h"
#include "net/Gui_KeyLetter.h"
#include "net/Gui_Letters.h"
#include "net/Gui_LettersRequest.h"
#include "net/Internet.h"
#include "net/Letter.h"
#include "net/RequestObject.h"
#include "profile/FileTime.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/RecordedScreen.h"
#include "tests/support/Shots.h"
#include "tests/support/StateWindow.h"
#include "tests/support/TextBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// The step for most runs below. Helpers such as Click and Texts use up frames of this length too,
// which counts in the tests that measure time.
constexpr float kFrame = 1.0f / 60;
using LT = CommandProcessor::LETTER_TYPE;

// `id` serves as both text arguments, so a test can find the letter by its socialId as well as by
// the text drawn in its cell. A `value` of 0 makes a gift worth the shop's amount, and `fresh`
// makes the inbox bring the letter into view late.
Letter MakeLetter(const std::string& id, LT type, int32_t value = 0, bool fresh = false) {
    Letter l(id, type, id);
    l.newLetter = fresh;
    l.remoteValue = value;
    return l;
}

// The booted game on a 1024 × 768 screen, a screen of the test's own current, recorded input.
class LetterWindows : public ::testing::Test {
protected:
    void UseRecording() { device = test::UseRecordingDevice(); }
    void SetUp() override {
        Screen::Reset();
        auto backend = std::make_unique<RecordingInputBackend>();
        input = backend.get();
        // `input` only borrows the backend, which Input owns from here on.
        Input::SetBackend(std::move(backend));
        UseRecording();
        test::UseGameGui();
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        // The test's own state lies under each window, so closing a window comes back to an empty
        // screen and not to a part of the game that might open something itself.
        States::root.PushState(&screen);
        // Borrowed from Profile::current, so it holds only as long as that profile is not
        // replaced.
        p = Profile::current.get();
        ASSERT_NE(p, nullptr);
        // What the booted profile holds is dropped, so that the sizes and indices in the tests
        // start from nothing.
        p->letters.clear();
        p->levelKeys.clear();
        GameManager::PrzTp.clear();
        GameManager::PrzTpCount.clear();
    }
    void TearDown() override {
        // Emptied before the states are left, because closing a prize window in the middle of its
        // delay hands over what is still listed.
        GameManager::PrzTp.clear();
        GameManager::PrzTpCount.clear();
        // `screen` is a member of the fixture, so the stack has to let go of it before the fixture
        // is destroyed. TearDown also runs after a failed boot, when the root state may not be on
        // the stack; hence the check.
        if (States::root.IsInStack(&States::root_state)) States::root.ChangeState(&States::root_state);
        States::select_level.showLettersWindow = false;
        // The lists are static: anything put there while the states were left would otherwise
        // reach the next test.
        GameManager::PrzTp.clear();
        GameManager::PrzTpCount.clear();
        RequestObject::StopWaiters();
        Input::SetBackend(nullptr);
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        Screen::Reset();
    }

    // `go` comes by reference, so an object that the state sets while it opens can be seen through
    // it; a copy made beforehand would still hold the old one.
    template <class T> T* Open(GameState& state, const Ref<GameObject>& go) {
        return test::OpenStateWindow<T>(state, go, kFrame);
    }
    Gui_Letters* OpenLetters() { return Open<Gui_Letters>(States::letters, States::letters.gui_go); }

    std::vector<std::string> Texts() {
        // Draws a new frame first, so the texts are current, but each call moves the game on by
        // one frame.
        GameRun::Run(kFrame);
        std::vector<std::string> out;
        for (const DrawList::TextBox& b : test::TextBoxes(device->lastFrame()))
            out.push_back(b.text);
        return out;
    }
    bool Shown(const std::string& text) {
        const std::vector<std::string> t = Texts();
        // Compares whole texts: "3" is not found in "30".
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    int ShownCount(const std::vector<std::string>& texts) {
        const std::vector<std::string> t = Texts();
        // Counts the given texts that are on screen, each once however many boxes show it, and
        // spends a single frame on the whole list.
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const std::string& s) {
            return std::find(t.begin(), t.end(), s) != t.end();
        }));
    }
    void Click(Vec2 pos) {
        input->MouseMove(pos);
        // Press and release fall in separate frames, so the game sees both; a click therefore
        // takes two frames.
        input->MouseDown(pos);
        GameRun::Run(kFrame);
        input->MouseUp(pos);
        GameRun::Run(kFrame);
    }
    void Key(KeyCode key) {
        input->KeyDown(key);
        GameRun::Run(kFrame);
        input->KeyUp(key);
        GameRun::Run(kFrame);
    }
    // A point of a window's client area on the screen.
    static Vec2 Client(const Gui_WindowBase2& w, Vec2 at) {
        // The offset is subtracted, so a negative one moves the client area inwards: a window at x
        // 100 with a left offset of -20 puts the client point 5 at 125.
        return {w.windowRect.x - static_cast<float>(w.clientAreaOffset.left) + at.x,
                w.windowRect.y - static_cast<float>(w.clientAreaOffset.top) + at.y};
    }
    static Vec2 CellCentre(const Gui_Letters& w, size_t i) {
        // Taken from the animated rectangle, so during a slide this is where the cell is at the
        // moment. The scroll position is added below, because the rectangle is relative to the
        // scrolled content.
        const Rect r = w.letAnim[i]->rect;
        return Client(w, Vec2{w.scroller.scrollRect.x + r.center().x,
                              w.scroller.scrollRect.y + r.center().y + w.scroller.GetScrolledValue(0)});
    }
    static Vec2 ButtonCentre(const Gui_WindowBase2& w, const GuiExButton& b) {
        return Client(w, b.buttonRect.center());
    }

    // With BD_SCREENSHOT_DIR set: the next frame written as `name`.png, then the recording goes on.
    void Shot(const std::string& name) {
        // Without a written picture nothing has changed. After one, the recording device is set
        // again and `device` renewed, so a device pointer kept from before the call must not be
        // used.
        if (!test::WriteShot(name, 1024, 768, [] { GameRun::Run(kFrame); })) return;
        UseRecording();
    }

    GameRun run;
    RecordingInputBackend* input = nullptr;
    RecordingRenderDevice* device = nullptr;
    Profile* p = nullptr;
    GameState screen{"Screen"};
};

// --- The gift letters inbox

using NetGiftInbox = LetterWindows;

TEST_F(NetGiftInbox, AnEmptyInboxShowsNoCellsAndItsGetAllDoesNothing) {
    // A key letter alone: nothing for this window, and it stays in the profile.
    p->letters = {MakeLetter("k1", LT::GOLDEN_KEY)};
    Gui_Letters* w = OpenLetters();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->letters.empty());
    EXPECT_FALSE(Shown("k1"));
    Click(ButtonCentre(*w, w->getAllButton));
    // Longer than the delay before a credit, which the tests below place at about 1.5 s, so a Get
    // All that had started would show by now.
    GameRun::Run(2);
    EXPECT_FALSE(w->alreadySend);
    EXPECT_TRUE(States::letters.is_current());
    ASSERT_EQ(p->letters.size(), 1u);
    Key(KeyCode::Escape);
    EXPECT_FALSE(States::root.IsInStack(&States::letters));
    EXPECT_EQ(p->letters.size(), 1u);
}

TEST_F(NetGiftInbox, OneLetterIsCreditedAfterTheLongDelayAndTheWindowCloses) {
    const int goldAdd = ShopDB::GetGiftCoins();
    const int crystalsAdd = ShopDB::GetGiftCrystals();
    // With a gift of 0 the first case could not tell a credit from none.
    ASSERT_GT(goldAdd, 0);
    struct Case {
        Letter letter;
        std::string text;
        int gold, crystals;
        bool life;
    };
    // A value of 0 gives the shop's amount and 25 gives 25, while an extra life ignores its value:
    // 7 still shows +1.
    const std::vector<Case> cases = {
        {MakeLetter("g0", LT::SEND_GOLD, 0), "+" + std::to_string(goldAdd), goldAdd, 0, false},
        {MakeLetter("g25", LT::SEND_GOLD, 25), "+25", 25, 0, false},
        {MakeLetter("c0", LT::SEND_CRISTALS, 0), "+" + std::to_string(crystalsAdd), 0, crystalsAdd, false},
        {MakeLetter("l7", LT::EXTRA_LIVE, 7), "+1", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter.name);
        // A help request kept aside would open the other window; a key letter stays untouched.
        p->letters = {MakeLetter("k1", LT::GOLDEN_KEY), c.letter};
        const int gold = p->goldMoney, crystals = p->crystals;
        // Puts the moment when lives are full 20 minutes ahead, so that an extra life has
        // something to shorten.
        p->lastTime = FileTime::Now() + std::chrono::minutes(20);
        Gui_Letters* w = OpenLetters();
        // Read with the window already open, so the comparison below measures the credit and not
        // the opening.
        const Timestamp livesFull = p->lastTime;
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->letters.size(), 1u);
        EXPECT_TRUE(Shown(c.text));
        Click(CellCentre(*w, 0));
        // The tap only notes the index of the letter; the credit follows after the delay.
        EXPECT_EQ(w->letterToProcessInMainThread, 0);
        GameRun::Run(1.35f);
        EXPECT_EQ(p->goldMoney, gold);
        EXPECT_EQ(p->crystals, crystals);
        EXPECT_TRUE(States::letters.is_current());
        // Nothing was credited after 1.35 s and the window must be gone within another 0.4 s,
        // which holds the delay between these bounds.
        EXPECT_TRUE(GameRun::RunUntil([] { return !States::root.IsInStack(&States::letters); }, 0.4f));
        EXPECT_EQ(p->goldMoney, gold + c.gold);
        EXPECT_EQ(p->crystals, crystals + c.crystals);
        // An extra life brings the time forward by more than a minute; the minute of margin keeps
        // small shifts in the other cases from counting as a life.
        EXPECT_EQ(p->lastTime + std::chrono::minutes(1) < livesFull, c.life);
        if (c.gold > 0) {
            // The source follows the same value: 25 was sent with an amount of its own and counts
            // as "push", 0 counts as "friend".
            EXPECT_EQ(GameManager::premiumType, c.letter.remoteValue >= 1 ? "push" : "friend");
        }
        ASSERT_EQ(p->letters.size(), 1u);
        EXPECT_EQ(p->letters[0].type, LT::GOLDEN_KEY);
    }
}

TEST_F(NetGiftInbox, NewLettersComeIntoViewOneAfterAnother) {
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i) {
        // The letters f0 to f2 are old and f3 and f4 are new.
        p->letters.push_back(MakeLetter("f" + std::to_string(i), LT::SEND_GOLD, 0, i >= 3));
        names.push_back("f" + std::to_string(i));
    }
    // Pushed directly and not through Open, so that the test itself counts the frames from the
    // very first one.
    States::root.PushState(&States::letters);
    GameRun::Run(kFrame);
    EXPECT_EQ(ShownCount(names), 3);
    // Times of the frames in which the fourth and the fifth came.
    float t = 2 * kFrame, fourth = -1, fifth = -1;
    while (t < 1 && fifth < 0) {
        const int shown = ShownCount(names);
        t += kFrame;
        // Keeps the first frame with four letters; later frames must not move the time.
        if (shown >= 4 && fourth < 0) fourth = t;
        if (shown >= 5) fifth = t;
    }
    EXPECT_NEAR(fourth, 0.1f, 0.06f);
    EXPECT_NEAR(fifth - fourth, 0.1f, 0.04f);
    // The flags are cleared once the letters have come, so they would not count as new at the next
    // opening.
    EXPECT_FALSE(p->letters[3].newLetter || p->letters[4].newLetter);
}

TEST_F(NetGiftInbox, CellsRunInSnakeOrderAndSlideIntoTheGap) {
    // Four cells fill a row and a started row counts: 9 letters need 3 rows.
    for (const auto& [n, rows] : std::vector<std::pair<int, int>>{{4, 1}, {8, 2}, {12, 3}, {9, 3}}) {
        SCOPED_TRACE(n);
        p->letters.clear();
        for (int i = 0; i < n; ++i)
            p->letters.push_back(MakeLetter("f" + std::to_string(i), LT::SEND_GOLD));
        Gui_Letters* w = OpenLetters();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->countRows, rows);
        // The window with nine letters stays open for the rest of the test.
        if (n == 9) break;
        Key(KeyCode::Escape);
    }
    Gui_Letters* w = States::letters.gui_go->GetComponent<Gui_Letters>();
    // One column is a button's width and one row is a scroller record, so the distance from the
    // first cell divided by these gives column and row.
    const float cw = w->buttonRect.width, pitch = w->scroller.oneRecordSize;
    // Column and row of each cell.
    const auto cells = [&] {
        std::vector<std::pair<int, int>> out;
        // Rounding takes up small float differences, so the positions can be compared as whole
        // numbers.
        for (const auto& a : w->letAnim)
            out.emplace_back(static_cast<int>(std::lround((a->rect.x - w->buttonRect.x) / cw)),
                             static_cast<int>(std::lround((a->rect.y - w->buttonRect.y) / pitch)));
        return out;
    };
    using Cells = std::vector<std::pair<int, int>>;
    // The second row runs backwards: letter 4 lies under letter 3 in column 3, and letter 8 under
    // letter 7 in column 0. Neighbours in the list are thus always one cell apart, and a gap
    // closes with moves of one cell.
    EXPECT_EQ(cells(), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}, {0, 2}}));
    Click(CellCentre(*w, 0));
    // Other letters are left, so the window stays open and only the tapped one goes once its delay
    // is over.
    EXPECT_TRUE(GameRun::RunUntil([w] { return w->letters.size() == 8; }, 2));
    EXPECT_EQ(p->letters.size(), 8u);
    EXPECT_EQ(p->letters[0].socialId, "f1");
    // Waits out the slide, with a little to spare, so that the cells are read at rest.
    GameRun::Run(w->timeLetterOut + 0.1f);
    // Letters 1-3 one cell left, 4 up, 5-7 one cell right, 8 up into the last cell of row 1.
    EXPECT_EQ(cells(), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}}));
    EXPECT_EQ(w->letters[0].socialId, "f1");
    EXPECT_EQ(w->letters[3].socialId, "f4");
    EXPECT_EQ(w->letters[7].socialId, "f8");
    EXPECT_EQ(w->countRows, 2);
    // The tooltip list shrinks with the letters: the last of eight has index 7.
    EXPECT_EQ(w->lettersTooltips.back(), "letterButton7");
}

TEST_F(NetGiftInbox, SixLettersRunBothRowsForward) {
    for (int i = 0; i < 6; ++i)
        p->letters.push_back(MakeLetter("f" + std::to_string(i), LT::SEND_GOLD));
    Gui_Letters* w = OpenLetters();
    ASSERT_NE(w, nullptr);
    // With six letters the second row starts at the left, so letters 4 and 5 take columns 0 and 1.
    // In the snake order above they would lie in columns 3 and 2.
    EXPECT_EQ(w->letAnim[4]->rect.x, w->buttonRect.x);
    EXPECT_EQ(w->letAnim[5]->rect.x, w->buttonRect.x + w->buttonRect.width);
}

TEST_F(NetGiftInbox, GetAllFadesTheGridAndCreditsEveryLetterAfterItsDelay) {
    p->letters = {MakeLetter("a", LT::SEND_GOLD, 10), MakeLetter("b", LT::SEND_GOLD, 20),
                  MakeLetter("k", LT::GOLDEN_KEY)};
    const int gold = p->goldMoney;
    Gui_Letters* w = OpenLetters();
    ASSERT_NE(w, nullptr);
    OverGUICamera* fx = w->overGuiRoot.get();
    ASSERT_NE(fx, nullptr);
    const int effectsBefore = fx->transform().childCount();
    // Checked first, so that a missing effect template is not mistaken for a button that starts no
    // effect.
    ASSERT_TRUE(Resources::HasTemplate(w->allEffectPS));
    Click(ButtonCentre(*w, w->getAllButton));
    EXPECT_TRUE(w->alreadySend);
    GameRun::Run(kFrame);
    EXPECT_GT(fx->transform().childCount(), effectsBefore);
    GameRun::Run(0.25f);
    // The fade has to be under way here and not done in one step; 0.3 s later it must have reached
    // zero.
    EXPECT_GT(w->alpha, 0.2f);
    EXPECT_LT(w->alpha, 0.8f);
    GameRun::Run(0.3f);
    EXPECT_EQ(w->alpha, 0);
    GameRun::Run(0.8f);
    // The grid has been invisible for a while and still nothing is credited: the end of the fade
    // does not trigger the credit, the delay does.
    EXPECT_EQ(p->goldMoney, gold);
    EXPECT_TRUE(GameRun::RunUntil([] { return !States::root.IsInStack(&States::letters); }, 0.3f));
    // 10 + 20 from the values of the two gifts; the key letter is neither credited nor removed.
    EXPECT_EQ(p->goldMoney, gold + 30);
    ASSERT_EQ(p->letters.size(), 1u);
    EXPECT_EQ(p->letters[0].type, LT::GOLDEN_KEY);
}

TEST_F(NetGiftInbox, ClosingDuringTheGetAllDelayCreditsEveryLetterAtOnce) {
    p->letters = {MakeLetter("a", LT::SEND_GOLD, 10), MakeLetter("b", LT::SEND_GOLD, 20)};
    const int gold = p->goldMoney;
    Gui_Letters* w = OpenLetters();
    ASSERT_NE(w, nullptr);
    Click(ButtonCentre(*w, w->getAllButton));
    GameRun::Run(0.2f);
    Key(KeyCode::Escape);
    EXPECT_FALSE(States::root.IsInStack(&States::letters));
    // Get All has already promised every letter, so closing 0.2 s into the delay pays 10 + 20
    // immediately instead of dropping the rest of the wait.
    EXPECT_EQ(p->goldMoney, gold + 30);
    EXPECT_TRUE(p->letters.empty());
}

TEST_F(NetGiftInbox, ClosingDuringATapsDelayKeepsThatLetter) {
    p->letters = {MakeLetter("a", LT::SEND_GOLD, 10), MakeLetter("b", LT::SEND_GOLD, 20)};
    const int gold = p->goldMoney;
    Gui_Letters* w = OpenLetters();
    ASSERT_NE(w, nullptr);
    Click(CellCentre(*w, 0));
    ASSERT_EQ(w->letterToProcessInMainThread, 0);
    Key(KeyCode::Escape);
    EXPECT_FALSE(States::root.IsInStack(&States::letters));
    GameRun::Run(1);
    // Unlike Get All, a single tap is dropped when the window closes. The gift is not lost,
    // because its letter stays in the profile and can be tapped again.
    EXPECT_EQ(p->goldMoney, gold);
    EXPECT_EQ(p->letters.size(), 2u);
}

TEST_F(NetGiftInbox, ThePictureShowsTheCells) {
    p->letters = {MakeLetter("Ann", LT::SEND_GOLD, 0), MakeLetter("Bob", LT::EXTRA_LIVE),
                  MakeLetter("Cid", LT::SEND_CRISTALS, 5), MakeLetter("Dan", LT::SEND_GOLD, 40),
                  MakeLetter("Eve", LT::EXTRA_LIVE)};
    // Set before the window opens, so that the cells are drawn with these flags; MakeLetter has no
    // parameter for them.
    p->letters[3].systemLetter = true;
    p->letters[4].markLetter = true;
    Gui_Letters* w = OpenLetters();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(LocDB::Get("ULMA_NAME")));
    EXPECT_TRUE(Shown(LocDB::Get("AVATAR20")));
    EXPECT_TRUE(Shown(LocDB::Get("LETTERS_GET_ALL")));
    // Looks at the frame that the last Shown drew, so no further frame is needed.
    EXPECT_TRUE(test::OverlappingTexts(test::TextBoxes(device->lastFrame())).empty());
    Shot("Gui_Letter");
}

// --- The prize window

using NetPrizeWindow = LetterWindows;

TEST_F(NetPrizeWindow, ThreePrizesStandSideBySideAndTheButtonHandsThemOver) {
    // The two lists belong together by index: 50 of kind 1, 100 of kind 0 and 2 of kind 2. The
    // checks below show kind 1 credited as crystals and kind 0 as gold.
    GameManager::PrzTp = {1, 0, 2};
    GameManager::PrzTpCount = {50, 100, 2};
    const int crystals = p->crystals, gold = p->goldMoney;
    auto* w = Open<Gui_AddPrize>(States::AddPrize, States::AddPrize.gui_go);
    ASSERT_NE(w, nullptr);
    // The icons are indexed by kind but placed in the order of the list: kind 1 comes first at
    // 280, then kind 0 at 440 and kind 2 at 600, 160 apart.
    EXPECT_EQ(w->PrizesIcon[1].rect.x, 280);
    EXPECT_EQ(w->PrizesIcon[0].rect.x, 440);
    EXPECT_EQ(w->PrizesIcon[2].rect.x, 600);
    EXPECT_EQ(w->PrizeCountLabels[2].rect.x, 600);
    const std::vector<std::string> texts = Texts();
    for (const char* t : {"50", "100", "2"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    EXPECT_TRUE(test::OverlappingTexts(test::TextBoxes(device->lastFrame())).empty());
    Shot("Gui_AddPrize");
    Click(ButtonCentre(*w, w->getAllButton));
    EXPECT_TRUE(w->alreadySend);
    GameRun::Run(1.3f);
    // Still within the delay: the button has been pressed but nothing is handed over yet.
    EXPECT_EQ(p->crystals, crystals);
    EXPECT_TRUE(States::AddPrize.is_current());
    EXPECT_TRUE(GameRun::RunUntil([] { return !States::root.IsInStack(&States::AddPrize); }, 0.4f));
    EXPECT_EQ(p->crystals, crystals + 50);
    EXPECT_EQ(p->goldMoney, gold + 100);
    // Both lists are emptied with the credit, so the same prizes cannot be handed over a second
    // time.
    EXPECT_TRUE(GameManager::PrzTp.empty());
    EXPECT_TRUE(GameManager::PrzTpCount.empty());
}

TEST_F(NetPrizeWindow, ClosingDuringTheDelayHandsThePrizesOverAtOnce) {
    GameManager::PrzTp = {1};
    GameManager::PrzTpCount = {30};
    const int crystals = p->crystals;
    auto* w = Open<Gui_AddPrize>(States::AddPrize, States::AddPrize.gui_go);
    ASSERT_NE(w, nullptr);
    Click(ButtonCentre(*w, w->getAllButton));
    GameRun::Run(0.2f);
    Key(KeyCode::Escape);
    EXPECT_FALSE(States::root.IsInStack(&States::AddPrize));
    // As with Get All, a press on the button is binding: closing early brings the credit forward.
    EXPECT_EQ(p->crystals, crystals + 30);
    EXPECT_TRUE(GameManager::PrzTp.empty());
}

TEST_F(NetPrizeWindow, OnePrizeKeepsItsPlaceAndUnusableEntriesAreLeftOut) {
    GameManager::PrzTp = {4};
    GameManager::PrzTpCount = {3};
    auto* w = Open<Gui_AddPrize>(States::AddPrize, States::AddPrize.gui_go);
    ASSERT_NE(w, nullptr);
    // Copied by value, because the window is closed before the comparison.
    const Rect placed = w->PrizesIcon[4].rect;
    Key(KeyCode::Escape);
    ASSERT_FALSE(States::root.IsInStack(&States::AddPrize));
    // A new instance that was never opened as a state still has the place given by the template;
    // equal rectangles show that a lone prize is not moved.
    GameObject* fresh = Resources::Instantiate("Gui_AddPrize");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(placed, fresh->GetComponent<Gui_AddPrize>()->PrizesIcon[4].rect);
    // Removed before the next opening, so that only the state's own window is in the world.
    World::Destroy(fresh);

    // An unknown kind, a negative count and a kind without a count: only the crystals are shown.
    GameManager::PrzTp = {7, 1, 0, 2};
    GameManager::PrzTpCount = {3, 20, -5};
    w = Open<Gui_AddPrize>(States::AddPrize, States::AddPrize.gui_go);
    ASSERT_NE(w, nullptr);
    // The window keeps its own filtered lists, which still match by index: one kind and its count
    // of 20.
    EXPECT_EQ(w->kinds, std::vector<PRIZE_TYPE>{PRIZE_TYPE::CRISTALLS});
    EXPECT_EQ(w->counts, std::vector<int32_t>{20});
    EXPECT_TRUE(Shown("20"));
    EXPECT_FALSE(Shown("3"));
}

TEST_F(NetPrizeWindow, EscapeCreditsNothingAndTheMenuOpensTheWindowAgain) {
    GameManager::PrzTp = {1};
    GameManager::PrzTpCount = {40};
    const int crystals = p->crystals;
    // Replaces the whole stack, the test's own screen included, so the menu itself has to bring up
    // the prize window.
    States::root.ChangeState(&States::main_menu);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::AddPrize.is_current(); }, 3));
    GameRun::Run(1);
    // A copy of the reference, which goes on pointing to the first window when the state later
    // gets a new one.
    const Ref<GameObject> first = States::AddPrize.gui_go;
    ASSERT_TRUE(first.alive());
    Key(KeyCode::Escape);
    EXPECT_FALSE(first.alive());
    EXPECT_EQ(p->crystals, crystals);
    // The button was not pressed, so the prize stays listed, and with it the menu has a reason to
    // open the window again.
    EXPECT_EQ(GameManager::PrzTp, std::vector<int32_t>{1});
    // The menu changes to the prize state again, with a window of its own.
    EXPECT_TRUE(GameRun::RunUntil([] { return States::AddPrize.is_current(); }, 3));
    EXPECT_TRUE(States::AddPrize.gui_go.alive());
}

// --- The golden keys window

class NetKeysWindow : public LetterWindows {
protected:
    // The keys of the current level from `friends`, with their new-in-this-run flags.
    void Keys(const std::vector<std::string>& friends, const std::vector<bool>& added) {
        // Has to match the level of the keys below, since the window shows those of the current
        // level.
        p->cur_level = 17;
        LevelKeys keys(17);
        for (size_t i = 0; i < friends.size(); ++i) {
            // A failed assertion leaves only this helper; the test that called it goes on.
            ASSERT_TRUE(keys.Add(friends[i], friends[i]));
            // The flags are matched to the friends by index, so `added` needs at least as many
            // entries as `friends`.
            keys.added[i] = added[i];
        }
        p->levelKeys = {keys};
    }
    Gui_KeyLetter* OpenKeys() { return Open<Gui_KeyLetter>(States::key_letter, States::key_letter.gui_go); }
};

TEST_F(NetKeysWindow, NewKeysBlinkInTurnAndTheLaterRowWaitsForItsTurn) {
    Keys({"Ann", "Bob", "Cid"}, {false, true, true});
    States::root.PushState(&States::key_letter);
    GameRun::Run(kFrame);
    auto* w = States::key_letter.gui_go->GetComponent<Gui_KeyLetter>();
    ASSERT_NE(w, nullptr);
    // The first key flagged as new is Bob at index 1. Ann is old and simply shown, while Cid at
    // index 2 stays hidden until Bob's turn is over.
    EXPECT_EQ(w->addedIndex, 1);
    EXPECT_TRUE(Shown("Ann") && Shown("Bob"));
    EXPECT_FALSE(Shown("Cid"));
    EXPECT_TRUE(Shown(LocDB::Get("ALL_KEY_ADDED")));
    GameRun::Run(0.3f);
    EXPECT_LT(w->alpha, 0.9f);
    // The turn of one key: the length of a blink times the number of blinks.
    const float blink = w->animatePeriod * static_cast<float>(w->animateLoop);
    // Roughly the time already run; the tolerance of 0.1 s below covers the frames that the Shown
    // calls add.
    float t = 0.3f + 3 * kFrame;
    // The limit of 3 s ends the loop if the index never moves on, and the check of the time then
    // fails.
    while (w->addedIndex == 1 && t < 3) {
        GameRun::Run(kFrame);
        t += kFrame;
    }
    EXPECT_NEAR(t, blink, 0.1f);
    EXPECT_EQ(w->addedIndex, 2);
    EXPECT_TRUE(Shown("Cid"));
    // An index of -1 means that no key is left to blink.
    EXPECT_TRUE(GameRun::RunUntil([w] { return w->addedIndex == -1; }, blink + 0.2f));
    // Each flag is cleared after its turn, so the key counts as old from then on.
    EXPECT_FALSE(p->levelKeys[0].added[1] || p->levelKeys[0].added[2]);
    // Waits for the slide to end, so that the layout is checked and pictured at rest.
    EXPECT_TRUE(GameRun::RunUntil([w] { return !w->showSlideInProgress; }, 2));
    EXPECT_TRUE(test::OverlappingTexts(test::TextBoxes(device->lastFrame())).empty());
    Shot("Gui_KeyLetter");
    Key(KeyCode::Return);
    EXPECT_FALSE(States::root.IsInStack(&States::key_letter));
}

TEST_F(NetKeysWindow, AnOldKeyDoesNotBlinkAndTheTextAsksForMore) {
    Keys({"Ann"}, {false});
    Gui_KeyLetter* w = OpenKeys();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->addedIndex, -1);
    // With nothing to blink, the key is drawn fully opaque from the start.
    EXPECT_EQ(w->alpha, 1);
    EXPECT_TRUE(Shown("Ann"));
    EXPECT_TRUE(Shown(LocDB::Get("ADD_NEW_KEY")));
}

TEST_F(NetKeysWindow, ClosingDuringABlinkKeepsTheKeysAndNoKeysCloseAtOnce) {
    Keys({"Ann", "Bob"}, {true, true});
    // Not a key, but a new gift: it is what makes closing the keys window ask for the letters.
    p->letters = {MakeLetter("g", LT::SEND_GOLD, 0, true)};
    States::root.PushState(&States::key_letter);
    // Short enough to fall within the first key's turn.
    GameRun::Run(0.2f);
    ASSERT_TRUE(States::key_letter.is_current());
    Key(KeyCode::Escape);
    EXPECT_FALSE(States::root.IsInStack(&States::key_letter));
    EXPECT_EQ(p->GetKeys(17)->Count(), 2);
    // A new letter waits: the map is asked to show the letters.
    EXPECT_TRUE(States::select_level.showLettersWindow);

    p->levelKeys.clear();
    // With no keys for the level the window has nothing to show and closes by itself, without
    // input.
    States::root.PushState(&States::key_letter);
    EXPECT_TRUE(GameRun::RunUntil([] { return !States::root.IsInStack(&States::key_letter); }, 0.2f));
}

// --- The help-request inbox

class NetHelpInbox : public LetterWindows {
protected:
    void SetUp() override {
        LetterWindows::SetUp();
        // Stands in for the wait for a connection: it counts the call and keeps the success
        // callback, so a test decides through Connect when the connection comes. The failure
        // callback is ignored.
        Gui_LettersRequest::waitConnection = [this](const auto& success, const auto&) {
            ++waits;
            connected = success;
        };
        Gui_LettersRequest::sendAnswers = [this](const std::vector<Letter>& answers) {
            sent.push_back(answers);
        };
    }
    void TearDown() override {
        // The hooks are static and hold a pointer to this fixture, so they are removed before it
        // is destroyed. A null hook brings back the game's own handling.
        Gui_LettersRequest::waitConnection = nullptr;
        Gui_LettersRequest::sendAnswers = nullptr;
        Internet::inetExist = false;
        LetterWindows::TearDown();
    }
    Gui_LettersRequest* OpenRequests() {
        // The same state shows either inbox; help requests among the letters are what make it open
        // this window.
        return Open<Gui_LettersRequest>(States::letters, States::letters.gui_go);
    }
    static Vec2 CellCentre(const Gui_LettersRequest& w, size_t i) {
        // Worked out from the index alone, as the rows here all run left to right: with 4 cells in
        // a row, index 5 would be column 1 of row 1. GetScrolledValue gives the row's place with
        // the scrolling included.
        const int per = w.COUNT_LETTER_ON_ROW;
        const float x = w.buttonRect.x + w.buttonRect.width * static_cast<float>(static_cast<int>(i) % per);
        const float y = w.buttonRect.y + w.scroller.GetScrolledValue(static_cast<int>(i) / per);
        return Client(w, Vec2{w.scroller.scrollRect.x + x + w.buttonRect.width * 0.5f,
                              w.scroller.scrollRect.y + y + w.buttonRect.height * 0.5f});
    }
    // The connection comes: the answers go in the next frame.
    void Connect() {
        // Calling an empty std::function would throw, so a wait that never started ends the helper
        // here as a plain failure.
        ASSERT_TRUE(connected);
        connected();
        GameRun::Run(2 * kFrame);
    }

    int waits = 0;
    std::function<void()> connected;
    std::vector<std::vector<Letter>> sent;
};

TEST_F(NetHelpInbox, TwoTickedRequestsAreAnsweredInOneListAndTheGiftInboxFollows) {
    p->letters = {MakeLetter("a1", LT::REQUEST_FOR_HELP_LIVE), MakeLetter("g", LT::SEND_GOLD, 0, true),
                  MakeLetter("b2", LT::REQUEST_FOR_HELP_GOLDEN_KEY)};
    Gui_LettersRequest* w = OpenRequests();
    ASSERT_NE(w, nullptr);
    // The gift between the two requests is not listed, so the second request has index 1 here
    // although it is third in the profile.
    ASSERT_EQ(w->letters.size(), 2u);
    Click(CellCentre(*w, 0));
    EXPECT_TRUE(w->letters[0].select);
    // The first tick lands with a request still open: the window stays.
    GameRun::Run(w->timeLetterOut + 0.1f);
    EXPECT_EQ(waits, 0);
    Click(CellCentre(*w, 1));
    EXPECT_TRUE(w->letters[1].select);
    GameRun::Run(w->timeLetterOut - 0.2f);
    EXPECT_EQ(waits, 0);
    // The wait starts only when the last tick has landed: none 0.2 s before the end of its
    // animation, one shortly after it.
    EXPECT_TRUE(GameRun::RunUntil([this] { return waits == 1; }, 0.4f));
    EXPECT_TRUE(States::letters.is_current());
    Connect();
    ASSERT_EQ(sent.size(), 1u);
    // Each answer goes to the sender of its request, in the order of the list, and the kind
    // follows the request: help with a life is answered by an extra life, help with a key by a
    // golden key.
    EXPECT_EQ(sent[0],
              (std::vector<Letter>{Letter("a1", LT::EXTRA_LIVE, "a1"), Letter("b2", LT::GOLDEN_KEY, "b2")}));
    EXPECT_FALSE(States::root.IsInStack(&States::letters));
    ASSERT_EQ(p->letters.size(), 1u);
    EXPECT_EQ(p->letters[0].socialId, "g");
    // The gift is new and still in the profile, so the map is asked to show the letters next.
    EXPECT_TRUE(States::select_level.showLettersWindow);
}

TEST_F(NetHelpInbox, EscapeAnswersTheTickedRequestAndRemovesEveryRequest) {
    p->letters = {MakeLetter("a1", LT::REQUEST_FOR_HELP_GOLDEN_KEY),
                  MakeLetter("b2", LT::REQUEST_FOR_HELP_LIVE)};
    Gui_LettersRequest* w = OpenRequests();
    ASSERT_NE(w, nullptr);
    Click(CellCentre(*w, 1));
    Key(KeyCode::Escape);
    EXPECT_EQ(waits, 1);
    // Another close while waiting starts no second wait.
    w->Return();
    EXPECT_EQ(waits, 1);
    Connect();
    ASSERT_EQ(sent.size(), 1u);
    // Only the ticked request is answered; a1 gets no answer but is removed from the profile all
    // the same.
    EXPECT_EQ(sent[0], std::vector<Letter>{Letter("b2", LT::EXTRA_LIVE, "b2")});
    EXPECT_TRUE(p->letters.empty());
    EXPECT_FALSE(States::root.IsInStack(&States::letters));
    EXPECT_FALSE(States::select_level.showLettersWindow);
}

TEST_F(NetHelpInbox, SendAllTicksEveryRequestInOneFrameWithOneSound) {
    for (int i = 0; i < 4; ++i)
        p->letters.push_back(MakeLetter("f" + std::to_string(i), LT::REQUEST_FOR_HELP_LIVE));
    Gui_LettersRequest* w = OpenRequests();
    ASSERT_NE(w, nullptr);
    auto recording = std::make_unique<RecordingAudioDevice>();
    RecordingAudioDevice* audio = recording.get();
    // Put in place after the window has opened, so that only sounds from the click on are
    // recorded.
    Audio::SetDevice(std::move(recording));
    Click(ButtonCentre(*w, w->sendAllButton));
    EXPECT_TRUE(w->allSelected);
    // No request is left open right after the click: all are ticked together, not one by one.
    EXPECT_EQ(w->countNotUpdateLetter, 0);
    for (const Letter& l : w->letters)
        EXPECT_TRUE(l.select);
    const std::vector<std::string> played = audio->PlayedClips();
    const std::string clip = Resources::Load<AudioClip>(SoundDB::instance->sendLetter)->name;
    // Four ticks share one sound; one for each letter would give 4.
    EXPECT_EQ(std::count(played.begin(), played.end(), clip), 1);
    EXPECT_TRUE(GameRun::RunUntil([this] { return waits == 1; }, w->timeLetterOut + 0.2f));
    Connect();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 4u);
    // Takes the place of the device that `audio` points to, which must not be used after this.
    Audio::SetDevice(std::make_unique<RecordingAudioDevice>(false));
}

TEST_F(NetHelpInbox, WithoutAConnectionTheWindowClosesAndKeepsTheRequests) {
    // The game's own wait, with no internet: it fails at once.
    Gui_LettersRequest::waitConnection = nullptr;
    Internet::inetExist = false;
    p->letters = {MakeLetter("a1", LT::REQUEST_FOR_HELP_LIVE),
                  MakeLetter("b2", LT::REQUEST_FOR_HELP_GOLDEN_KEY)};
    Gui_LettersRequest* w = OpenRequests();
    ASSERT_NE(w, nullptr);
    Click(CellCentre(*w, 0));
    Key(KeyCode::Escape);
    EXPECT_TRUE(GameRun::RunUntil([] { return !States::root.IsInStack(&States::letters); }, 0.2f));
    // The hook for sending is still in place, so an answer sent in spite of the failure would be
    // recorded here.
    EXPECT_TRUE(sent.empty());
    // A failed wait removes nothing, not even the ticked a1, so the player can answer later. With
    // a connection the same key press would have emptied the list.
    ASSERT_EQ(p->letters.size(), 2u);
    EXPECT_EQ(p->letters[0].socialId, "a1");
}

TEST_F(NetHelpInbox, ThePictureShowsTheRequests) {
    p->letters = {
        MakeLetter("Ann", LT::REQUEST_FOR_HELP_LIVE), MakeLetter("Bob", LT::REQUEST_FOR_HELP_GOLDEN_KEY),
        MakeLetter("Cid", LT::REQUEST_FOR_HELP_LIVE), MakeLetter("Dan", LT::REQUEST_FOR_HELP_GOLDEN_KEY)};
    Gui_LettersRequest* w = OpenRequests();
    ASSERT_NE(w, nullptr);
    // One request is ticked, so the picture holds both a ticked cell and open ones.
    Click(CellCentre(*w, 1));
    GameRun::Run(w->timeLetterOut + 0.1f);
    EXPECT_TRUE(Shown("Ann") && Shown("Dan"));
    EXPECT_TRUE(Shown(LocDB::Get("LETTERS_SEND_ALL")));
    EXPECT_TRUE(test::OverlappingTexts(test::TextBoxes(device->lastFrame())).empty());
    Shot("Gui_LetterRequest");
}

} // namespace
} // namespace bd
