/*
 * Drives the in-game parameter editor as a user would: scripted keys and clicks go in, frames are
 * stepped, and the texts and vertices of the last recorded frame are read back to find buttons and
 * check what is shown. The fixture boots a game with the editor's flag set, and its helpers build
 * on each other, from single key presses up to typing into a labelled field. The tests then
 * compare three places that must agree: the editor's own parameters, the XML files in the run's
 * data root and the game's live tables. Further tests open the editor over the main menu, block it
 * behind another window, and boot without the flag. The flags for unsaved edits and pending
 * reloads are static, so the fixtures clear the unsaved marks after a test.
 */
#include "editor/GameEditor.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "level/BallTypeCounts.h"
#include "level/StarsDB.h"
#include "net/Letter.h"
#include "profile/Profile.h"
#include "road/PredictableRandomSpawnParams.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/MenuFlow.h"
#include "tests/support/RecordedScreen.h"
#include "tests/support/Shots.h"
#include "tests/support/TextBoxes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bd {
namespace {

// The step handed to the engine for a frame, so that simulated time does not depend on how fast
// the test runs.
constexpr float kFrame = 1.0f / 60;

// A file that can't be opened gives an empty string, so a check that the text is not empty also
// shows that the file was written.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A valid duel record of level 1 with one road of one ball line.
const char* kLevelOne = R"(<?xml version="1.0" encoding="utf-8"?>
<EditLevelParams>
  <playerStepsCount>5</playerStepsCount>
  <enemyStepsCount>4</enemyStepsCount>
  <enemyStartLife>100</enemyStartLife>
  <trajectoryBalls>
    <TrajectoryBalls>
      <type>PredictableRandom</type>
      <overrideBalls><types><BALL_TYPE>COLOR1_BLUE</BALL_TYPE><BALL_TYPE>COLOR3_RED</BALL_TYPE></types></overrideBalls>
      <ballsLines>
        <BallsLine><period>5</period><length>2</length><isCustomFixed>false</isCustomFixed><isBombBall>false</isBombBall>
          <overrideBalls><types><BALL_TYPE>COLOR2_GREEN</BALL_TYPE></types></overrideBalls></BallsLine>
      </ballsLines>
    </TrajectoryBalls>
  </trajectoryBalls>
</EditLevelParams>
)";

// The booted game in a run with the editor, on a screen of its own, with scripted mouse and keys and
// the frames recorded.
class ParamEditor : public ::testing::Test {
protected:
    void UseRecording() { device = test::UseRecordingDevice(1280, 800); }
    // The flag and the input, device and GUI backends are set before the boot. The flag decides
    // whether the editor outlives start-up, as the last test shows from the other side. The plain
    // state pushed at the end keeps the game's own menus from taking part in the clicks.
    void SetUp() override {
        BuildData::gameEditorForRun = true;
        auto backend = std::make_unique<RecordingInputBackend>();
        // The raw pointer is taken before the move hands the backend to Input. It is good until
        // TearDown replaces the backend.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        UseRecording();
        test::UseGameGui();
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        editor = World::FindObjectOfType<GameEditor>();
    }
    // These settings are global or static and would carry over into the next test: an unsaved mark
    // left set, for instance, would make the save button red from the start.
    void TearDown() override {
        BuildData::gameEditorForRun = false;
        GameEditor::notSavedToXML = GameEditor::notSavedToGame = false;
        GameEditor::serverLog.clear();
        Input::SetBackend(nullptr);
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        Screen::Reset();
    }

    static void Frame() { Engine::StepFrame(kFrame); }
    // Press and release fall in separate frames, so the game sees a full press, and the same key
    // sent twice counts as two presses.
    void Key(KeyCode key) {
        input->KeyDown(key);
        Frame();
        input->KeyUp(key);
        Frame();
    }
    void Type(const std::string& text) {
        input->TypeText(text);
        Frame();
    }
    // The pointer moves in the same frame as the press, so the control under it is hit at the new
    // place. The release gets a frame of its own, which makes a click two frames long.
    void Click(Vec2 pos) {
        input->MouseMove(pos);
        input->MouseDown(pos);
        Frame();
        input->MouseUp(pos);
        Frame();
    }
    // Reads the last recorded frame and not the editor's current state. A test that changes the
    // parameters by hand must step a frame before it looks for the result.
    std::vector<DrawList::TextBox> Boxes() const { return test::TextBoxes(device->lastFrame()); }
    // The whole text has to match, including the trailing blank in labels such as "Level N: ". If
    // a text is drawn more than once, the first box in the list is taken.
    std::optional<Rect> Find(const std::string& text) const {
        for (const DrawList::TextBox& b : Boxes())
            if (b.text == text) return b.rect;
        return std::nullopt;
    }
    bool Shows(const std::string& text) const { return Find(text).has_value(); }
    static Vec2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    // A failed ASSERT returns from this helper only: the test is marked as failed but goes on with
    // its next line.
    void ClickText(const std::string& text) {
        const std::optional<Rect> r = Find(text);
        ASSERT_TRUE(r) << "\"" << text << "\" is not on the screen";
        Click(Centre(*r));
    }
    // The box `nth` places right of the label on its line ("-" is 1, the field 2, "+" 3).
    std::optional<Rect> RightOf(const std::string& label, int nth) const {
        const std::optional<Rect> at = Find(label);
        if (!at) return std::nullopt;
        std::vector<Rect> row;
        for (const DrawList::TextBox& b : Boxes()) {
            const float cy = b.rect.y + b.rect.height / 2;
            // A box is on the label's line if its vertical centre falls within the label's height,
            // so boxes taller than the label still count. One unit of slack at the left admits a
            // box that touches the label's right edge.
            if (b.rect.x > at->xMax() - 1 && cy > at->y && cy < at->yMax()) row.push_back(b.rect);
        }
        // Boxes come in the order they were drawn, which need not be left to right, so they are
        // sorted before counting.
        std::sort(row.begin(), row.end(), [](const Rect& a, const Rect& b) { return a.x < b.x; });
        // Counting starts at 1. With two boxes in the row, asking for the third gives nothing
        // instead of reading past the end.
        if (row.size() < static_cast<size_t>(nth)) return std::nullopt;
        return row[static_cast<size_t>(nth - 1)];
    }
    void ClickRightOf(const std::string& label, int nth) {
        const std::optional<Rect> r = RightOf(label, nth);
        ASSERT_TRUE(r) << "nothing right of \"" << label << "\"";
        Click(Centre(*r));
    }
    // Clicks the label's field, clears it and types `text`, a character a frame.
    void TypeInto(const std::string& label, const std::string& text) {
        ClickRightOf(label, 2);
        // Backspace deletes to the left of the cursor, and the click may have put the cursor
        // anywhere in the text, so it goes to the end first. Twelve presses empty a field of up to
        // twelve characters; extra ones find nothing to delete.
        Key(KeyCode::End);
        for (int i = 0; i < 12; ++i)
            Key(KeyCode::Backspace);
        for (char c : text)
            Type(std::string(1, c));
        Key(KeyCode::Return);
    }
    // Whether a red vertex lies about the caption's button.
    bool DrawnRed(const std::string& caption) const {
        // The rectangle found is that of the caption, while the button around it is larger, hence
        // the margins of 20 across and 12 up and down. A caption that is not on the screen gives
        // false as well.
        const std::optional<Rect> r = Find(caption);
        if (!r) return false;
        for (const DrawList& list : device->lastFrame().lists)
            for (const DrawVertex& v : list.vertices)
                if (v.color.r > 0.99f && v.color.g < 0.01f && v.color.b < 0.01f && v.pos.x > r->x - 20 &&
                    v.pos.x < r->xMax() + 20 && v.pos.y > r->y - 12 && v.pos.y < r->yMax() + 12)
                    return true;
        return false;
    }
    // The key takes two frames; a third lets the opened page be drawn before its texts are
    // searched.
    void Open() {
        Key(KeyCode::F12);
        Frame();
    }
    // With BD_SCREENSHOT_DIR set: the next frame written as `name`.png, then the recording goes on.
    void Shot(const std::string& name) {
        // If no picture was written, the recording device is still in place and there is nothing
        // to restore. Otherwise a new one is set up, and a frame is drawn so that the next search
        // has something to read.
        if (!test::WriteShot(name, 1280, 800, [this] { Frame(); })) return;
        UseRecording();
        Frame();
    }
    // Nothing of the page overlaps or leaves the screen.
    void ExpectTidy(const std::string& page) {
        const auto boxes = Boxes();
        // Comparing with an empty list, and not just counting, makes a failure print the offending
        // texts.
        EXPECT_EQ(test::OverlappingTexts(boxes), std::vector<std::string>{}) << page;
        EXPECT_EQ(test::TextsOffScreen(boxes, 1280, 800), std::vector<std::string>{}) << page;
    }
    std::filesystem::path DesignFile(const std::string& name) const {
        return run.game.data.path / "GameDesign" / name;
    }

    GameRun run;
    // A bare state for the tests to run over, pushed on the root in SetUp.
    GameState screen{"Screen"};
    RecordingInputBackend* input = nullptr;
    RecordingRenderDevice* device = nullptr;
    GameEditor* editor = nullptr;
};

TEST_F(ParamEditor, F12ShowsBothPagesOverTheScreenAndExitReturnsToTheGame) {
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(Shows("Game params"));
    Open();
    ASSERT_TRUE(editor->IsShown());
    EXPECT_TRUE(Shows("Game params"));
    EXPECT_TRUE(Shows("Level params"));
    EXPECT_TRUE(Shows("Main Game params"));
    ExpectTidy("game page");
    Shot("editor-game-page");
    // F12 again changes nothing.
    Key(KeyCode::F12);
    EXPECT_TRUE(editor->IsShown());

    // The slider at the right edge scales the page: its bottom is the largest scale.
    const std::optional<Rect> title = Find("Main Game params");
    ASSERT_TRUE(title);
    // The slider's track runs from y 20 to 220 at x 1270. A click 2 units short of either end
    // still has to give the exact end of the range, and the later click at 120 brings the scale
    // back between the two.
    Click({1280 - 10, 20 + 200 - 2});
    EXPECT_FLOAT_EQ(editor->guiScaleGP, editor->maxScale);
    ASSERT_TRUE(Find("Main Game params"));
    // The width is compared with a tolerance of a fifth of the unscaled title, as drawn text need
    // not grow exactly with the scale.
    EXPECT_NEAR(Find("Main Game params")->width, title->width * editor->maxScale, title->width * 0.2f);
    Click({1280 - 10, 20 + 2});
    EXPECT_FLOAT_EQ(editor->guiScaleGP, editor->minScale);
    // Each page has a scale of its own, so moving the slider on the game page leaves the level
    // page at 1.
    EXPECT_FLOAT_EQ(editor->guiScaleLP, 1);
    Click({1280 - 10, 20 + 100});
    Frame();

    ClickText("Level params");
    EXPECT_EQ(editor->page, GameEditor::Page::Level);
    EXPECT_TRUE(Shows("Common Params"));
    ExpectTidy("level page");
    Shot("editor-level-page");

    ClickText("Exit");
    EXPECT_FALSE(editor->IsShown());
    EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
    // Exit only hides the editor: the same object must still be found, so that a later F12 can
    // show it again.
    EXPECT_TRUE(World::FindObjectOfType<GameEditor>() == editor);
    Frame();
    EXPECT_FALSE(Shows("Game params"));
    EXPECT_TRUE(screen.is_current());
}

TEST_F(ParamEditor, SelectorsLeaveSaveUnmarkedARewardMarksItAndSavingWritesTheFile) {
    Open();
    // The starting index is read and not assumed; the later checks are relative to it, as "+"
    // moves the page one level on.
    const int level = editor->curLevelIndex;
    ClickRightOf("Level N: ", 3); // "+"
    EXPECT_EQ(editor->curLevelIndex, level + 1);
    ClickRightOf("Index: ", 3);
    // Choosing another level or block changes what the page shows and not the parameters, so
    // nothing counts as unsaved.
    EXPECT_FALSE(GameEditor::notSavedToXML);
    EXPECT_FALSE(DrawnRed("Save to XML"));

    TypeInto("Reward for 1 stars: ", "777");
    EXPECT_EQ(editor->gameParams->levelStars[static_cast<size_t>(level + 1)].reward1Stars, 777);
    EXPECT_TRUE(GameEditor::notSavedToXML);
    EXPECT_TRUE(DrawnRed("Save to XML"));

    ClickText("Save to XML");
    EXPECT_FALSE(GameEditor::notSavedToXML);
    EXPECT_FALSE(DrawnRed("Save to XML"));
    const std::string xml = Slurp(DesignFile("GameParams.xml"));
    EXPECT_NE(xml.find("<reward1Stars>777</reward1Stars>"), std::string::npos);
    // Saved and applied to the game's table.
    EXPECT_EQ(GameManager::instance->starsDB->db[static_cast<size_t>(level + 1)].reward1Stars, 777);

    // The file changed behind the editor: loading applies it and refills the page.
    std::string edited = xml;
    // Both strings are 18 characters long, 14 for the tag, 3 for the digits and 1 for the next
    // bracket, so only the digits change.
    edited.replace(edited.find("<reward1Stars>777<"), 18, "<reward1Stars>555<");
    // The stream is a temporary and closes at the end of the statement, so the text is in the file
    // before the click that loads it.
    std::ofstream(DesignFile("GameParams.xml")) << edited;
    ClickText("Load from XML");
    Frame();
    EXPECT_EQ(editor->gameParams->levelStars[static_cast<size_t>(level + 1)].reward1Stars, 555);
    EXPECT_TRUE(RightOf("Reward for 1 stars: ", 2).has_value());
    EXPECT_TRUE(Shows("555"));

    ClickText("Save levels to csv");
    // The table has one line for each entry and no heading, so the line breaks equal the entries
    // and the text starts with index 0.
    const std::string csv = Slurp(DesignFile("GameParams.csv"));
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'),
              static_cast<long>(editor->gameParams->levelStars.size()));
    EXPECT_EQ(csv.rfind("0,", 0), 0u);
}

// The typed cost has to outlast each step that refills the page: the load from the file, and the
// closing and reopening of the editor. The second save then shows that the reopened page writes
// 4321 again and not an older cost.
TEST_F(ParamEditor, UpgradeCostsSurviveALoadAndTheNextOpening) {
    Open();
    TypeInto("Cost attack: ", "4321");
    ClickText("Save to XML");
    EXPECT_EQ(editor->gameParams->attackCosts[0], 4321);
    ClickText("Load from XML");
    EXPECT_EQ(editor->gameParams->attackCosts[0], 4321);
    ClickText("Exit");
    Open();
    EXPECT_EQ(editor->gameParams->attackCosts[0], 4321);
    EXPECT_TRUE(Shows("4321"));
    ClickText("Save to XML");
    EXPECT_NE(Slurp(DesignFile("GameParams.xml")).find("<int>4321</int>"), std::string::npos);
}

TEST_F(ParamEditor, AFailedSaveKeepsTheEditsAndTheFileBefore) {
    Open();
    // This save is valid and gives the file that the refused one must leave as it is.
    ClickText("Save to XML");
    const std::string before = Slurp(DesignFile("GameParams.xml"));
    ASSERT_FALSE(before.empty());
    // A stars block at a level the file refuses cannot be typed: a count beyond the table is put by hand.
    editor->gameParams->passData.push_back({-5, 1});
    // The entry was added behind the page's back, so the unsaved mark that typing would have set
    // is set by hand. It has to stay set after the refusal, since the edits exist only in memory.
    GameEditor::notSavedToXML = true;
    Frame();
    ClickText("Save to XML");
    EXPECT_TRUE(GameEditor::notSavedToXML);
    EXPECT_NE(editor->status.find("not saved"), std::string::npos) << editor->status;
    EXPECT_TRUE(Shows(editor->status));
    EXPECT_EQ(Slurp(DesignFile("GameParams.xml")), before);
    EXPECT_EQ(editor->gameParams->passData.back().levelNum, -5);
}

TEST_F(ParamEditor, DeletingTheLastLevelBlockLeavesIndexZeroAndShowsNoEntries) {
    Open();
    // The list is replaced by hand, so frames are stepped to draw the new entries before anything
    // is clicked.
    editor->gameParams->passData = {{3, 5}, {7, 12}};
    Frame();
    Frame();
    ClickRightOf("Index: ", 3);
    EXPECT_EQ(editor->curLevelPassIndex, 1);
    ClickText("Delete");
    // Deleting the block at index 1 leaves one entry, so the index steps back to 0. Deleting that
    // one too must leave the index at 0 and not take it to -1.
    EXPECT_EQ(editor->curLevelPassIndex, 0);
    EXPECT_TRUE(GameEditor::notSavedToXML);
    ClickText("Delete");
    EXPECT_TRUE(editor->gameParams->passData.empty());
    EXPECT_EQ(editor->curLevelPassIndex, 0);
    Frame();
    EXPECT_TRUE(Shows("No entries..."));
    // Nothing left to delete: the button is drawn but takes no click.
    ClickText("Delete");
    EXPECT_TRUE(Shows("No entries..."));
    ClickText("Add");
    ASSERT_EQ(editor->gameParams->passData.size(), 1u);
    EXPECT_FALSE(Shows("No entries..."));
}

TEST_F(ParamEditor, ALevelWithoutShotsDisablesSaveAndLoadAndShowsTheNotADuelLabel) {
    Open();
    ClickText("Level params");
    ASSERT_FALSE(editor->levelParams->IsValid());
    EXPECT_TRUE(Shows("This level is not Duel or not exported via LevelsDB to XML"));
    // The mark is set and the status emptied so that a save or load that did run would leave a
    // trace. Neither changes, and no file appears, so the two clicks did nothing.
    GameEditor::notSavedToXML = true;
    editor->status.clear();
    ClickText("Save to XML");
    ClickText("Load from XML");
    EXPECT_TRUE(GameEditor::notSavedToXML);
    EXPECT_TRUE(editor->status.empty());
    EXPECT_FALSE(std::filesystem::exists(DesignFile("LevelParams1.xml")));
    ClickText("Trajectory balls");
    EXPECT_TRUE(Shows("This level not have valid trajectories"));
}

TEST_F(ParamEditor, WeightsAreClampedBadTextLeavesTheValueAndALineChangeMakesANewPreview) {
    // An output stream does not create folders, so the design folder is made before the level's
    // file is written into it.
    std::filesystem::create_directories(DesignFile(""));
    std::ofstream(DesignFile("LevelParams1.xml")) << kLevelOne;
    Open();
    ClickText("Level params");
    ASSERT_TRUE(editor->levelParams && editor->levelParams->IsValid()) << run.Problems();
    EXPECT_TRUE(Shows("Player shots count: "));
    ExpectTidy("common params");
    Shot("editor-level-duel");
    ClickText("Trajectory balls");
    EXPECT_TRUE(Shows("Player Rocket Balls"));
    ExpectTidy("trajectory balls");
    Shot("editor-level-roads");
    // 500 is above the largest weight and is stored as 100.
    TypeInto("COLOR1_BLUE: ", "500");
    ASSERT_TRUE(editor->levelParams->playerBalls);
    EXPECT_EQ(editor->levelParams->playerBalls->counts[0], 100);
    // Characters arrive one a frame, so the field reads "1", then "12", then "12x". The last is
    // not a number and leaves the value at 12.
    TypeInto("COLOR1_BLUE: ", "12x");
    EXPECT_EQ(editor->levelParams->playerBalls->counts[0], 12);

    ASSERT_TRUE(editor->generator);
    ASSERT_EQ(editor->generator->seq_rnds.size(), 1u);
    EXPECT_EQ(editor->generator->seq_rnds[0].seq_len, 2);
    EXPECT_EQ(editor->previewBalls->size(), 40u);
    // The step from 2 to 3 has to show in the level's parameters and in the generator behind the
    // preview, which keeps a copy of the lines: a change in one without the other would preview
    // balls that the file does not describe.
    ClickRightOf("Length:", 3);
    EXPECT_EQ(editor->levelParams->trajectoryBalls[0].ballsLines[0].length, 3);
    EXPECT_EQ(editor->generator->seq_rnds[0].seq_len, 3);
    ClickText("Add line");
    EXPECT_EQ(editor->generator->seq_rnds.size(), 2u);

    ClickText("Save to XML");
    const std::string xml = Slurp(DesignFile("LevelParams1.xml"));
    EXPECT_NE(xml.find("<length>3</length>"), std::string::npos) << editor->status;
    EXPECT_NE(xml.find("<int>12</int>"), std::string::npos);
}

TEST_F(ParamEditor, StartLevelClosesTheEditorAndStartsTheLevel) {
    std::filesystem::create_directories(DesignFile(""));
    std::ofstream(DesignFile("LevelParams1.xml")) << kLevelOne;
    Open();
    ClickText("Level params");
    ClickText("Start Level");
    EXPECT_FALSE(editor->IsShown());
    // Leaving through this button also drops the loaded parameters, so the next opening can't go
    // on with a stale copy. The level itself is only queued here, as the loader's next state.
    EXPECT_FALSE(editor->levelParams.has_value());
    EXPECT_EQ(States::async_loader.next_state, &States::play_level);
}

TEST_F(ParamEditor, TestLettersComeFromTheTestAccountAndTheFrameWorkCarriesTheRequests) {
    Open();
    ClickText("Level params");
    // The booted profile may hold letters already, so the new ones are counted from here.
    const size_t letters = Profile::current->letters.size();
    ClickText("Add LETTER");
    ClickText("Add LETTER");
    ASSERT_EQ(Profile::current->letters.size(), letters + 2);
    for (size_t i = letters; i < letters + 2; ++i) {
        const Letter& l = Profile::current->letters[i];
        EXPECT_EQ(l.socialId.rfind(GameEditor::kTestSocialPrefix, 0), 0u) << l.ToString();
        // The number after the prefix has to lie from 101 to 999, both included.
        const int id = std::stoi(l.socialId.substr(std::string(GameEditor::kTestSocialPrefix).size()));
        EXPECT_TRUE(id >= 101 && id <= 999) << id;
        EXPECT_TRUE(l.type == CommandProcessor::LETTER_TYPE::SEND_GOLD ||
                    l.type == CommandProcessor::LETTER_TYPE::SEND_CRISTALS);
        EXPECT_EQ(l.name.rfind("TestUser", 0), 0u);
    }

    // A backup request starts the delay; new game parameters from the server are then taken in.
    ClickText("Game params");
    ClickText("Save to XML");
    // The request is a flag that the next frame consumes: the frame clears it, marks the backup as
    // pressed and starts the wait.
    editor->backUpGame = true;
    Frame();
    EXPECT_FALSE(editor->backUpGame);
    EXPECT_TRUE(editor->backUpGamePressed);
    EXPECT_GT(editor->backupWaitTimer, 0);
    std::string xml = Slurp(DesignFile("GameParams.xml"));
    const size_t at = xml.find("<BONUS_ATTACK>");
    ASSERT_NE(at, std::string::npos);
    // The replaced part runs from the opening tag up to the closing one, so the old number may
    // have any number of digits and the closing tag stays.
    xml.replace(at, xml.find("</BONUS_ATTACK>") - at, "<BONUS_ATTACK>42");
    std::ofstream(DesignFile("GameParams.xml")) << xml;
    // Stands for the server's answer. The next frame clears the flag, reads the file again into
    // the page and ends the pressed state, though the wait still has to run out.
    GameEditor::backupGameToDo = true;
    Frame();
    EXPECT_FALSE(GameEditor::backupGameToDo);
    EXPECT_FALSE(editor->backUpGamePressed);
    EXPECT_EQ(editor->gameParams->BONUS_ATTACK, 42);
    // Long enough for the wait to end; the timer must stop at exactly 0 and not run below it.
    GameRun::Run(1.2f);
    EXPECT_EQ(editor->backupWaitTimer, 0);

    // A level reload asked for from outside.
    std::filesystem::create_directories(DesignFile(""));
    std::ofstream(DesignFile("LevelParams1.xml")) << kLevelOne;
    GameEditor::backupLevelToDo = true;
    Frame();
    EXPECT_FALSE(GameEditor::backupLevelToDo);
    ASSERT_TRUE(editor->levelParams);
    EXPECT_EQ(editor->levelParams->playerStepsCount, 5);
}

// The editor over the main menu of a run with it, as `beadline --editor` shows it.
class ParamEditorOnTheMenu : public MenuFlowTest {
protected:
    // The flag and the device are set before the base class boots the game, for the same reason as
    // in the other fixture. This screen is 1024 by 768, so fixed positions differ between the two.
    void SetUp() override {
        BuildData::gameEditorForRun = true;
        auto rec = std::make_unique<RecordingRenderDevice>();
        device = rec.get();
        device->Init({"t", 1024, 768});
        Graphics::SetDevice(std::move(rec));
        MenuFlowTest::SetUp();
    }
    void TearDown() override {
        BuildData::gameEditorForRun = false;
        GameEditor::notSavedToXML = GameEditor::notSavedToGame = false;
        MenuFlowTest::TearDown();
    }
    // Gives the centre of the first box with exactly this text, ready to be clicked, or nothing if
    // the last frame does not show it.
    std::optional<Vec2> Where(const std::string& text) const {
        for (const DrawList::TextBox& b : test::TextBoxes(device->lastFrame()))
            if (b.text == text) return Vec2{b.rect.x + b.rect.width / 2, b.rect.y + b.rect.height / 2};
        return std::nullopt;
    }
    RecordingRenderDevice* device = nullptr;
};

TEST_F(ParamEditorOnTheMenu, F12OpensItOverTheMenuWhichTakesNoClicksUntilExit) {
    Key(KeyCode::F12);
    GameRun::Run(1.0f / 60);
    auto* editor = World::FindObjectOfType<GameEditor>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsShown());
    EXPECT_TRUE(States::root.IsInStack(&States::main_menu));
    // The menu's Play lies under the editor: the press starts nothing.
    Click({512, 470});
    // Half a second gives a start of the game time to show: had the press reached Play, the intro
    // would be in the stack by now.
    GameRun::Run(0.5f);
    EXPECT_TRUE(editor->IsShown());
    EXPECT_FALSE(States::root.IsInStack(&States::intro));
    const std::optional<Vec2> exit = Where("Exit");
    ASSERT_TRUE(exit);
    Click(*exit);
    EXPECT_FALSE(editor->IsShown());
    GameRun::Run(0.1f);
    EXPECT_TRUE(States::main_menu.is_current());
    // Shown again at the next F12.
    Key(KeyCode::F12);
    EXPECT_TRUE(editor->IsShown());
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(ParamEditor, F12WhileAnotherWindowIsWaitedForLeavesTheEditorAlone) {
    GameObject* other = GameObject::Create("Other");
    // The wait state is already taken by another object. F12 must not put the editor in its place,
    // or the window waited for would be lost from the state.
    States::PushWaitGO(other);
    Key(KeyCode::F12);
    EXPECT_FALSE(editor->IsShown());
    EXPECT_EQ(States::wait_go.game_object.get(), other);
    Frame();
    EXPECT_EQ(World::FindObjectOfType<GameEditor>(), editor);
    // Destroying the object ends the wait. The frames after it let the state leave the stack, and
    // then the same editor opens as usual.
    World::Destroy(other);
    Frame();
    Frame();
    Open();
    EXPECT_TRUE(editor->IsShown());
}

TEST(ParamEditorOff, WithoutTheFlagTheEditorIsGoneAfterStartUpAndF12DoesNothing) {
    auto backend = std::make_unique<RecordingInputBackend>();
    RecordingInputBackend* input = backend.get();
    Input::SetBackend(std::move(backend));
    {
        // The run has a scope of its own, so the game is shut down before its input backend is
        // taken away.
        GameRun run;
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        ASSERT_FALSE(GameManager::instance->gameEditorEnabled());
        EXPECT_EQ(World::FindObjectOfType<GameEditor>(true), nullptr);
        input->KeyDown(KeyCode::F12);
        Engine::StepFrame(kFrame);
        // An opened editor would be waited for in this state, so its absence shows that the key
        // had no effect.
        EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
    }
    Input::SetBackend(nullptr);
}

} // namespace
} // namespace bd
