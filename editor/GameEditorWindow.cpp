/*
 * Runs the editor window around the pages: opening and closing it through the States stack,
 * loading and saving the parameters, and drawing the shared frame and number fields. F12 leads to
 * Show, which fills gameParams and levelParams and pushes the wait state; OnGUI then draws the
 * current page until Exit drops both copies and pops that state. NumberEditor is the base of the
 * number fields and keeps the text being typed in editKey_ and editText_ between calls. Requests
 * to the server are raised as flags and carried out in FrameWork from Update, outside the drawing.
 */
#include "editor/GameEditor.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/XMLSerializator.h"
#include "level/LevelBlobValidator.h"
#include "net/Connector.h"
#include "net/Letter.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "profile/PushManager.h"
#include "road/PredictableRandomSpawnParams.h"
#include "screens/states/States.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace bd {

// The position is the AI value plus one, so the entry for -1 comes first and the order must not
// change.
const std::vector<std::string> GameEditor::ENEMY_AI_NAMES = {
    "Keep the current", "SIMPLE", "MIDDLE_25",    "MIDDLE_50",           "MIDDLE_75",
    "VERYHARD",         "BAD",    "VERYHARD_BAD", "VERYHARD_WITHOUT_BAD"};

namespace {

// Drawn above every window of the game.
constexpr int kDepth = -10;
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Writes the shortest text that reads back as the same float, without regard to locale: 0.1f gives
// "0.1", not its longer exact value.
std::string FloatText(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void AskParamVersions() {
    RequestObject::WaitConnection([] { Connector::instance()->GetLevelParamVersions(); }, [] {});
}

// Text of a parameter file as it lies in the data root; empty when it cannot be read.
std::string FileText(const std::string& relative) {
    std::string why;
    const auto bytes = Files::Data().ReadBytes(relative, size_t(16) << 20, &why);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

} // namespace

GameEditor::~GameEditor() = default;

// The editor removes its own game object unless the game manager exists and has the editor
// enabled, so elsewhere F12 has nothing to open.
void GameEditor::Awake() {
    guiDepth = kDepth;
    const GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->gameEditorEnabled()) World::Destroy(gameObject());
}

void GameEditor::OnDestroy() {
    generator.reset();
    // The wait state may be holding another object by now, so it is cleared just when it points to
    // this one; otherwise it would keep a reference to a destroyed object.
    if (States::wait_go.game_object.get() == gameObject()) States::wait_go.game_object.reset();
}

// Both tests are needed: the wait state can be on the stack for some other object, and then the
// editor is not the one being shown.
bool GameEditor::IsShown() const {
    return States::root.IsInStack(&States::wait_go) && States::wait_go.game_object.get() == gameObject();
}

// Refuses, changing nothing, while the object is being destroyed, while the wait state is already
// in use or while no state is on the stack. Otherwise it starts afresh: flags and status are
// cleared and both sets of parameters are loaded before the state is pushed.
bool GameEditor::Show() {
    if (IsDestroying() || States::root.IsInStack(&States::wait_go) || States::root.IsEmpty()) return false;
    notSavedToXML = false;
    notSavedToGame = false;
    status.clear();
    splitGroup = Profile::current ? Profile::current->splitGroup : 0;
    gameParams = FreshGameParams();
    ReloadLevelParams();
    States::PushWaitGO(gameObject());
    return true;
}

// Starts from the values the game holds now and overlays the six upgrade cost lists from the file.
// When the file cannot be read, the lists stay as imported.
EditGameParams GameEditor::FreshGameParams() {
    EditGameParams params = ImportGameParams();
    // The game keeps no upgrade costs from the file: they come from it, or a save would lose them.
    if (std::optional<EditGameParams> file = GetEditGameParams()) {
        params.attackCosts = file->attackCosts;
        params.lifeCosts = file->lifeCosts;
        params.shieldCosts = file->shieldCosts;
        params.reflectCosts = file->reflectCosts;
        params.powerUpCosts = file->powerUpCosts;
        params.ulmaHealthCosts = file->ulmaHealthCosts;
    }
    return params;
}

// Edits that were not saved go with the two copies, without a question. Clearing the state's
// object makes IsShown false at once.
void GameEditor::Exit() {
    gameParams.reset();
    levelParams.reset();
    States::wait_go.game_object.reset();
    if (States::root.IsInStack(&States::wait_go)) States::root.PopState();
}

// Exit comes first so that the editor's wait state is gone before the level state takes over.
// curLevelIndex survives Exit, which resets just the parameters.
void GameEditor::StartCurLevel() {
    Exit();
    States::play_level.LoadAndPlayLevel(curLevelIndex);
}

void GameEditor::ReloadLevelParams() {
    std::optional<EditLevelParams> loaded = LoadLevelParams(curLevelIndex);
    // A level that cannot be loaded gets default parameters, not an empty optional; OnGUI would
    // otherwise try to load it again on every call.
    levelParams = loaded ? std::move(*loaded) : EditLevelParams{};
    previewBalls.reset();
    // The new level may have fewer roads than the last one, so the road index and its preview
    // start over.
    trajectoryIndex = 0;
    notSavedToXML = false;
    int version = 0;
    if (const Profile* p = Profile::current.get())
        if (curLevelIndex >= 0 && static_cast<size_t>(curLevelIndex) < p->levelParamsVersion.size())
            version = p->levelParamsVersion[static_cast<size_t>(curLevelIndex)];
    levelVersion = "Version: " + std::to_string(version);
}

// Adds a made-up letter of gold or crystals to the current profile in memory; nothing is saved
// here, and without a profile nothing happens.
void GameEditor::AddRandomLetter() {
    if (!Profile::current) return;
    using T = CommandProcessor::LETTER_TYPE;
    const T type = Random::Range(0, 2) == 0 ? T::SEND_GOLD : T::SEND_CRISTALS;
    Letter letter(kTestSocialPrefix + std::to_string(Random::Range(101, 1000)), type,
                  "TestUser" + std::to_string(Random::Range(1, 100)));
    Profile::current->letters.push_back(letter);
    Log::Info("Test letter added: " + letter.ToString());
}

// Accepts the text just when all of it is one int: "-5" passes, while "", "12a", " 7" and numbers
// too large for int give nullopt, which NumberEditor takes as no change.
std::optional<int> GameEditor::ParseInt(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return v;
}

// The fixed format refuses exponents: "1e3" stops at the "e" and is rejected as not fully read.
// "inf" and "nan" would be parsed, so isfinite turns them away.
std::optional<float> GameEditor::ParseFloat(const std::string& text) {
    float v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v, std::chars_format::fixed);
    if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

template <class T, class Parse>
T GameEditor::NumberEditor(const std::string& label, T value, T min, T max, T step, float buttonWidth,
                           float fieldWidth, Parse parse, bool mark) {
    // Taken before any change, the clamp included, so a value that arrives out of range also
    // counts as edited: 150 with a maximum of 100 returns 100 and sets the flags.
    const T before = value;
    GUILayout::BeginHorizontal();
    GUILayout::Label(label, {GUILayout::ExpandWidth(false)});
    if (GUILayout::Button("-", {GUILayout::Width(buttonWidth)})) value -= step;
    const std::string shown = [&] {
        if constexpr (std::is_same_v<T, float>)
            return FloatText(value);
        else
            return std::to_string(value);
    }();
    // The focused field shows what is typed, parsed or not; the others show their values.
    const std::string key = label + "#" + std::to_string(editorCount_++);
    const bool editing = GUI::GetNameOfFocusedControl() == key;
    if (!editing && editKey_ == key) editKey_.clear();
    // GUI::changed is cleared around the text field to learn whether this field alone was edited,
    // and the earlier value is merged back below for whoever reads it later.
    const bool changedBefore = GUI::changed;
    GUI::changed = false;
    GUI::SetNextControlName(key);
    const std::string typed = GUILayout::TextField(editing && editKey_ == key ? editText_ : shown, 0,
                                                   {GUILayout::Width(fieldWidth)});
    if (GUI::GetNameOfFocusedControl() == key) {
        if (editKey_ != key) {
            editKey_ = key;
            editText_ = shown;
        }
        if (GUI::changed) {
            editText_ = typed;
            // Text that does not parse, such as a lone "-", stays visible while the value keeps
            // its last good number. Typing 5000 with a maximum of 1000 likewise keeps "5000" in
            // the field until it loses focus, while the returned value is 1000.
            if (std::optional<T> v = parse(typed)) value = *v;
        }
    }
    GUI::changed |= changedBefore;
    if (GUILayout::Button("+", {GUILayout::Width(buttonWidth)})) value += step;
    GUILayout::EndHorizontal();
    value = std::clamp(value, min, max);
    if (mark && value != before) {
        notSavedToXML = true;
        notSavedToGame = true;
    }
    return value;
}

int GameEditor::IntEditor(const std::string& label, int value, int min, int max) {
    return NumberEditor<int>(label, value, min, max, 1, 50, 56, &ParseInt, true);
}

float GameEditor::FloatEditor(const std::string& label, float value, float min, float max, float step) {
    return NumberEditor<float>(label, value, min, max, step, 30, 30, &ParseFloat, true);
}

int GameEditor::Selector(const std::string& label, int value, int min, int max) {
    // std::clamp requires min <= max, so an empty range shrinks to min: 1 to 0 becomes 1 to 1. The
    // result is then min even for an empty list, and the caller must check before indexing with
    // it.
    if (max < min) max = min;
    return NumberEditor<int>(label, value, min, max, 1, 50, 56, &ParseInt, false);
}

void GameEditor::CountField(size_t count) {
    // Shows the count; what is typed there changes nothing.
    GUILayout::TextField(std::to_string(count), 0, {GUILayout::MaxWidth(40), GUILayout::ExpandWidth(false)});
}

void GameEditor::ShowXMLPath() {
    GUILayout::BeginHorizontal();
    GUI::contentColor = kBlue;
    GUILayout::Label("Split Group " + std::to_string(splitGroup) + " (user mode from Profile) ",
                     {GUILayout::ExpandWidth(false)});
    GUI::contentColor = Color{1, 0, 1, 1};
    GUILayout::Label("XML Data Path: = " + gameDesingFolder(), {GUILayout::ExpandWidth(false)});
    GUI::contentColor = Color::White();
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
}

// FrameWork runs whether or not the window is shown, so a running timer or a raised request still
// completes after Exit.
void GameEditor::Update() {
    if (Input::GetKeyDown(KeyCode::F12) && !IsShown()) Show();
    FrameWork();
}

void GameEditor::FrameWork() {
    if (backupWaitTimer > 0) {
        // Unscaled time keeps the wait running when the game's time is slowed or stopped.
        backupWaitTimer -= Time::unscaledDeltaTime;
        if (backupWaitTimer <= 0) {
            backupWaitTimer = 0;
            AskParamVersions();
        }
    }
    if (backupLevelToDo) {
        backupLevelToDo = false;
        ReloadLevelParams();
    }
    // Needs both flags: backUpGamePressed is set below when the backup request goes out, so a
    // reload can follow in a later frame at the earliest. The file is applied to the game first
    // because FreshGameParams reads the game's values.
    if (backUpGamePressed && backupGameToDo) {
        backUpGamePressed = false;
        backupGameToDo = false;
        ApplyGameParamsUpdateFromXML();
        gameParams = FreshGameParams();
    }
    Connector* con = Connector::instance();
    if (saveGameXml) {
        saveGameXml = false;
        // The text sent is the file on disk, so edits still in gameParams are not part of it.
        con->SaveGameParam(FileText(GameParamsFile()), splitGroup);
    }
    if (saveLevelXml) {
        saveLevelXml = false;
        con->SaveLevelParam(curLevelIndex, FileText(LevelParamsFile(curLevelIndex)), splitGroup);
    }
    if (backUpGame) {
        backUpGame = false;
        backUpGamePressed = true;
        con->BackupGameParam(splitGroup);
        backupWaitTimer = backupWaitTime;
    }
    if (backUpXml) {
        backUpXml = false;
        con->BackupLevelParam(curLevelIndex, splitGroup);
        backupWaitTimer = backupWaitTime;
    }
}

void GameEditor::OnGUI() {
    if (!IsShown()) return;
    GUI::depth = kDepth;
    editorCount_ = 0;
    // The page can be switched during a call, so the parameters of the page now current are filled
    // in here, before it is drawn.
    if (page == Page::Game && !gameParams) gameParams = FreshGameParams();
    if (page == Page::Level && !levelParams) ReloadLevelParams();
    if (page == Page::Game)
        OnEditGameParams();
    else
        OnEditLevelParams();
    // The backdrop covers the screen: no press reaches the windows behind it.
    if (Event& e = Event::current(); e.isMouse()) e.Use();
}

// Opens the area and the scroll view that GUIEnd closes, so the two must be called in pairs. The
// scale is the page's own member, changed in place by the slider.
void GameEditor::GUIBegin(float& scale) {
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    GUI::color = foneColor;
    if (foneTexture) GUI::DrawTexture({0, 0, w, h}, foneTexture);
    GUI::color = Color::White();
    // Drawn before the scaling is applied, so the slider keeps its size and place while the page
    // behind it grows or shrinks.
    scale = GUI::VerticalSlider({w - 20, 20, 20, 200}, scale, minScale, maxScale);
    scale = std::clamp(scale, minScale, maxScale);
    GUI::ScaleAroundPivot({scale, scale}, {0, 0});
    // Beside the slider; the page scrolls when it is taller or wider than the screen.
    GUILayout::BeginArea({0, 0, (w - 24) / scale, h / scale});
    Vec2& scroll = scroll_[page == Page::Game ? 0 : 1];
    scroll = GUILayout::BeginScrollView(scroll);
    PageRow();
}

void GameEditor::PageRow() {
    GUILayout::BeginHorizontal();
    const int chosen = GUILayout::Toolbar(page == Page::Game ? 0 : 1, {"Game params", "Level params"},
                                          {GUILayout::ExpandWidth(false)});
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
    // OnGUI has already chosen what to draw, so the new page's body appears on the next call, but
    // GUIEnd of this call reads the new value. Code there must cope with parameters that are not
    // loaded yet.
    page = chosen == 0 ? Page::Game : Page::Level;
}

void GameEditor::SetStatus(const std::string& text, bool failure) {
    status = text;
    if (failure)
        Log::Warning(text);
    else
        Log::Info(text);
}

void GameEditor::SaveToXML() {
    if (page == Page::Game) {
        if (!gameParams) return;
        // Validation comes before writing, so a refused set never reaches the file. On either
        // failure the flags stay set and the Save button stays red.
        if (std::optional<std::string> fault = gameParams->Validate()) {
            SetStatus("GameParams.xml not saved: " + *fault, true);
            return;
        }
        if (!SaveGameParams(*gameParams)) {
            SetStatus("GameParams.xml not saved: cannot write " + GetGameParamsPath(), true);
            return;
        }
        notSavedToXML = false;
        notSavedToGame = false;
        SetStatus("Saved " + GetGameParamsPath(), false);
        return;
    }
    if (!validLevel()) return;
    const std::string name = "LevelParams" + std::to_string(curLevelIndex) + ".xml";
    if (std::optional<std::string> fault = LevelBlobValidator::ValidateLevelParams(*levelParams)) {
        SetStatus(name + " not saved: " + *fault, true);
        return;
    }
    if (!SaveLevelParams(*levelParams, curLevelIndex)) {
        SetStatus(name + " not saved: cannot write " + GetLevelParamsPath(curLevelIndex), true);
        return;
    }
    notSavedToXML = false;
    SetStatus("Saved " + GetLevelParamsPath(curLevelIndex), false);
}

void GameEditor::LoadFromXML() {
    notSavedToXML = false;
    if (page == Page::Game) {
        // The game takes in the file first and the editor's copy is made from the game afterwards;
        // the other way round the copy would show the old values.
        ApplyGameParamsUpdateFromXML();
        gameParams = FreshGameParams();
        notSavedToGame = false;
        SetStatus(Files::Data().Exists(GameParamsFile())
                      ? "Loaded " + GetGameParamsPath()
                      : GetGameParamsPath() + " not found: the game's own values",
                  false);
        return;
    }
    ReloadLevelParams();
    SetStatus("Loaded level " + std::to_string(curLevelIndex), false);
}

void GameEditor::GUIEnd() {
    const bool level = page == Page::Level;
    GUILayout::Space(40);
    GUILayout::BeginHorizontal();
    // On the level page this also disables Load and the csv button, until enabled is set back
    // after the row.
    GUI::enabled = !level || validLevel();
    if (notSavedToXML) GUI::backgroundColor = kRed;
    if (GUILayout::Button("Save to XML", {GUILayout::ExpandWidth(false)})) SaveToXML();
    GUI::backgroundColor = Color::White();
    if (GUILayout::Button("Load from XML", {GUILayout::ExpandWidth(false)})) LoadFromXML();
    if (GUILayout::Button("Save levels to csv", {GUILayout::ExpandWidth(false)})) {
        if (SaveLevelsToCSV())
            SetStatus("Saved " + gameDesingFolder() + GAME_PARAMS_CSV_NAME, false);
        else
            SetStatus(std::string(GAME_PARAMS_CSV_NAME) +
                          " not saved: it is made from a saved GameParams.xml",
                      true);
    }
    GUI::enabled = true;
    // Start and Exit are only noted here and acted on at the very end, once the scroll view and
    // the area are closed, because both drop the parameters and take the window off the state
    // stack.
    bool start = false;
    if (level) {
        GUI::backgroundColor = kGreen;
        start = GUILayout::Button("Start Level", {GUILayout::ExpandWidth(false)});
        GUI::backgroundColor = Color::White();
        // The server is not reached in this edition.
        GUI::enabled = false;
        GUILayout::Button("Save XML to Server", {GUILayout::ExpandWidth(false)});
        GUILayout::Button("Backup XML on Server", {GUILayout::ExpandWidth(false)});
        GUI::enabled = true;
    }
    if (GUILayout::Button("Clear Notifications", {GUILayout::ExpandWidth(false)}))
        PushManager::instance().ClearNotifications();
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
    if (!level) {
        GUILayout::BeginHorizontal();
        GUI::enabled = false;
        GUILayout::Button("Save XML to Server", {GUILayout::ExpandWidth(false)});
        GUILayout::Button("Backup XML on Server", {GUILayout::ExpandWidth(false)});
        GUI::enabled = true;
        GUILayout::FlexibleSpace();
        GUILayout::EndHorizontal();
    }
    bool exit = false;
    GUILayout::BeginHorizontal();
    if (GUILayout::Button("Check XMLs", {GUILayout::ExpandWidth(false)})) AskParamVersions();
    if (!serverLog.empty()) {
        GUILayout::ReadOnlyTextArea(serverLog, 200, {GUILayout::MinWidth(300)});
        if (GUILayout::Button("Clear", {GUILayout::ExpandWidth(false)})) serverLog.clear();
    }
    GUI::backgroundColor = kBlue;
    exit = GUILayout::Button("Exit", {GUILayout::ExpandWidth(false)});
    GUI::backgroundColor = Color::White();
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
    // Carries the last message of a save, a load or a failed preview; it stays until another
    // replaces it or Show clears it.
    if (!status.empty()) GUILayout::Label(status);
    GUILayout::EndScrollView();
    GUILayout::EndArea();
    if (start)
        StartCurLevel();
    else if (exit)
        Exit();
}

} // namespace bd
