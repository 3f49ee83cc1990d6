/*
 * Draws the multiplayer level grid and passes the player's pick to States::net_levels. Start
 * counts the levels and loads parallel lists of pictures, buttons and tooltips, which DrawGrid
 * walks row by row inside the scroller. A pick only records the level number and sets
 * levelSelected, which locks the grid. The level starts later, when Update finds gameStarted
 * raised on the shared Connector. Play skips that wait by filling the Connector with a bot
 * opponent and starting directly.
 */
#include "net/Gui_NetLevels.h"

#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/random/Random.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMapScroller.h"
#include "foundation/SoundButton.h"
#include "foundation/Utils.h"
#include "net/Connector.h"
#include "net/EnemyInfo.h"
#include "screens/states/States.h"

#include <algorithm>
#include <memory>
#include <string>

namespace bd {

namespace {

constexpr Color kDisabledCell{0.5f, 0.5f, 0.5f, 1};

} // namespace

// Adding two before the integer division rounds up: 7 levels give 9 / 3 = 3 rows, 6 give 8 / 3 =
// 2. Zero or a negative count gives no rows.
int Gui_NetLevels::RowsFor(int levels) {
    return levels > 0 ? (levels + COUNT_LEVELS_ON_ROW - 1) / COUNT_LEVELS_ON_ROW : 0;
}

void Gui_NetLevels::Start() {
    joyCursors.clear();
    // One cursor name per column, Cursor1 to Cursor3; DrawGrid picks among them by column.
    for (int i = 1; i <= COUNT_LEVELS_ON_ROW; ++i)
        joyCursors.push_back("Cursor" + std::to_string(i));
    Gui_WindowBase2::Start();
    // A pick left from an earlier visit would keep the grid disabled.
    States::net_levels.levelSelected = false;
    TimePressingLabel.InitUpdate();
    countLevels = std::max(Utils::CalcMultiplayerLevels(), 0);
    buttonStyle = GUIStyle();
    countRows = RowsFor(countLevels);
    scroller.Init(countRows);
    PrepareLevelsTexture();
    // The remainder is the length of a short last row: 1 for 7 levels, but 0 when the last row is
    // full, as with 6.
    if (JoyMapScroller* joy = jMapScroller.get())
        joy->Init(&scroller, countRows, countLevels % COUNT_LEVELS_ON_ROW);
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_NetLevels::UpdateStrings() {
    Gui_WindowBase2::UpdateStrings();
    TimePressingLabel.InitUpdate();
}

// The three lists share one index and must be rebuilt together: index 0 holds the picture of level
// 1 and the tooltip "level0". Tooltips must stay unique, since DrawGrid recognises the hovered
// cell by its text.
void Gui_NetLevels::PrepareLevelsTexture() {
    levels.clear();
    levelButtons.clear();
    levelTooltips.clear();
    for (int i = 0; i < countLevels; ++i) {
        levels.push_back(Utils::LoadLevelTexture(i + 1));
        levelButtons.emplace_back("");
        levelTooltips.push_back("level" + std::to_string(i));
    }
}

void Gui_NetLevels::SelectLevel(int level) {
    States::net_levels.level = level;
    States::net_levels.levelSelected = true;
}

void Gui_NetLevels::Return() {
    States::net_levels.OnReturn();
}

void Gui_NetLevels::FailConnect() {
    Return();
    Connector::instance()->dlgMessage = "NET_ERROR";
}

void Gui_NetLevels::Play(int sendLevel) {
    const int level = sendLevel == 0 ? Random::Range(1, 10) : sendLevel;
    // The drawn level is kept too, so a replay plays it again.
    States::net_levels.level = level;
    Connector* c = Connector::instance();
    c->enemyInfo = std::make_shared<EnemyInfo>("Player2", 1, 2);
    c->gameId = 1;
    c->botGame = true;
    c->firstStep = Random::Range(0, 100) > 50;
    States::play_level.StartNetLevel(level);
}

void Gui_NetLevels::Update() {
    Gui_WindowBase2::Update();
    scroller.Update();
    Connector* c = Connector::instance();
    if (States::net_levels.is_current() && c->gameStarted) {
        // Cleared before the start so that one signal starts one level. While another state is
        // current the flag stays raised.
        c->gameStarted = false;
        States::play_level.StartNetLevel(States::net_levels.level);
    }
}

void Gui_NetLevels::OnClientRect() {
    const bool current = States::net_levels.is_current();
    needCloseBtn = current;
    const bool wasEnabled = GUI::enabled;
    GUI::enabled = current && !States::net_levels.levelSelected;
    DrawGrid(GUI::enabled);
    const bool on = GUI::Toggle(PositionTimePressing, States::net_levels.TimePressing, GUIContent(),
                                GUI::skin->GetStyle(toggleStyle));
    // The toggle's result counts only while the controls are enabled, so a locked window cannot
    // change the mode.
    if (GUI::enabled && on != States::net_levels.TimePressing) States::net_levels.TimePressing = on;
    TimePressingLabel.Draw();
    GUI::enabled = wasEnabled && current;
}

void Gui_NetLevels::DrawGrid(bool controls) {
    scroller.UpdateSliding();
    GUI::BeginGroup(scroller.scrollRect);
    // Read inside the group, so the pointer has the same origin as the cells and the view
    // rectangle starting at 0, 0.
    const Vec2 mouse = Event::current().mousePosition();
    const bool mouseInView =
        Rect(0, 0, scroller.scrollRect.width, scroller.scrollRect.height).Contains(mouse);
    std::string over;
    // The shortest list bounds the loop, so no index runs past a list that differs from
    // countLevels.
    const int count =
        std::min({countLevels, static_cast<int>(levels.size()), static_cast<int>(levelButtons.size()),
                  static_cast<int>(levelTooltips.size())});
    JoyMapScroller* joy = jMapScroller.get();
    for (int r = 0; r < countRows; ++r) {
        const float y = scroller.GetScrolledValue(r) + buttonRect.y;
        float x = buttonRect.x;
        // With 7 levels, row 2 ends at min(9, 7) = 7 and draws cell 6 alone.
        const int last = std::min(COUNT_LEVELS_ON_ROW * r + COUNT_LEVELS_ON_ROW, count);
        for (int c = COUNT_LEVELS_ON_ROW * r; c < last; ++c) {
            const auto cell = static_cast<size_t>(c);
            const Rect at(x, y, buttonRect.width, buttonRect.height);
            bool pressed = GUI::Button(at, levelButtons[cell], buttonStyle);
            if (!pressed && joy) pressed = joy->IsPressedRow(joyCursors[cell % joyCursors.size()], r);
            if (controls && SoundButton::BtnSnd(pressed)) SelectLevel(c + 1);
            // Set before the colour is chosen, so the hovered cell is tinted in this same pass. An
            // empty text matches no tooltip.
            if (mouseInView && at.Contains(mouse)) over = levelTooltips[cell];
            if (!controls)
                GUI::color = kDisabledCell;
            else if (over == levelTooltips[cell])
                GUI::color = selectColor;
            GUI::DrawTexture(Rect(x + levelPos.x, y + levelPos.y, levelPos.width, levelPos.height),
                             levels[cell]);
            GUI::DrawTexture(at, ramka);
            // Without this reset the next cell would inherit the tint.
            GUI::color = Color::White();
            x += buttonRect.width;
        }
    }
    tooltip = over;
    GUI::EndGroup();
    GUI::color = Color::White();
}

} // namespace bd
