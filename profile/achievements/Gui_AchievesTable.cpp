/*
 * Shows the achievements as pages of cells, pays a fresh one's award on click and sends a coin
 * flying to the money display. InitCells copies the manager's data into cells and sorts it once;
 * drawing, paging and clicks then work on that copy through indices. A click changes the cell and
 * the manager together, so both must lose the fresh mark at the same time. The flight runs as a
 * routine beside the window and has no part in the payment, so cutting it short loses no gold.
 */
#include "profile/achievements/Gui_AchievesTable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "profile/LifeMoney.h"
#include "profile/achievements/AchievementManager.h"
#include "screens/gui/OverGUICamera.h"

#include <algorithm>

namespace bd {

namespace {

Rect At(const Rect& r, Vec2 corner) {
    return {r.x + corner.x, r.y + corner.y, r.width, r.height};
}

// The right and bottom edges are excluded, so a click on the border shared by two touching cells
// belongs to one of them.
bool Contains(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

// Lower sorts first: fresh and received gives 0 - 1 - 3 = -4, fresh alone -3, received alone 3 - 1
// - 3 = -1, and the rest 0.
int Weight(const Gui_AchievesTable::Cell& c) {
    return (c.isFresh ? 0 : 3) - (c.received ? 1 : 0) - 3;
}

} // namespace

void Gui_AchievesTable::Start() {
    Gui_WindowBase2::Start();
    for (TextStyle* s : {&pageCountStyle, &awardStyle, &titleStyle, &descStyle}) {
        if (skin)
            s->Init(*skin);
        else
            s->Init();
        s->UpdateStyle();
    }
    if (GameManager* gm = GameManager::instance.get()) {
        gm->SetMoneyLife(true, false);
        if (LifeMoney* panels = gm->lifeMoney.get()) panels->SetActive(false, false);
    }
    // A camera that is already set is kept; the scene is searched when there is none.
    if (!overGUICamera.alive()) overGUICamera = Ref<OverGUICamera>(World::FindObjectOfType<OverGUICamera>());
    InitCells();
}

void Gui_AchievesTable::InitCells() {
    cells.clear();
    if (const AchievementManager* manager = AchievementManager::instance()) {
        // Achievements and states are paired by index, so the loop stops at the end of the shorter
        // list.
        const size_t n = std::min(manager->achievements.size(), manager->states.size());
        for (size_t i = 0; i < n; ++i) {
            Achievement* a = manager->achievements[i].get();
            if (!a) continue;
            const AchieveState& s = manager->states[i];
            cells.push_back({a, s.isFresh, s.obtained, std::to_string(a->award)});
        }
    }
    // At least 1, because a layout with zero rows or columns would otherwise divide by zero below.
    const int perPage = std::max(1, rowCount * collumnCount);
    // Rounds up: 9 cells at 4 per page give (9 + 3) / 4 = 3 pages, the last with one cell.
    pages = static_cast<int>((cells.size() + perPage - 1) / perPage);
    curPage = 0;
    // The stable sort keeps the manager's order among cells of equal weight. Clicking does not
    // sort again, so a cell stays in place after it loses its fresh mark.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return Weight(a) < Weight(b); });
    UpdatePageString();
}

void Gui_AchievesTable::UpdatePageString() {
    pageCountString = std::to_string(curPage + 1) + "/" + std::to_string(pages);
}

void Gui_AchievesTable::PrevPage() {
    curPage = std::max(curPage - 1, 0);
    UpdatePageString();
}

void Gui_AchievesTable::NextPage() {
    // With no pages, pages - 1 is -1; the outer max brings the result back to 0.
    curPage = std::max(0, std::min(curPage + 1, pages - 1));
    UpdatePageString();
}

void Gui_AchievesTable::Update() {
    Gui_WindowBase2::Update();
    // Unscaled time keeps the coin markers moving while the game's time is stopped or slowed.
    curMonetOffset = monetAnimator.Update(Time::unscaledDeltaTime);
}

void Gui_AchievesTable::OnClientRect() {
    Gui_WindowBase2::OnClientRect();
    GUISkin& s = *GUI::skin;
    if (curPage > 0 &&
        SoundButton::BtnSnd(GUI::Button(leftButtonRect, GUIContent(), s.GetStyle("ButtonTriangleLeft"))))
        PrevPage();
    if (curPage < pages - 1 &&
        SoundButton::BtnSnd(GUI::Button(rightButtonRect, GUIContent(), s.GetStyle("ButtonTriangleRight"))))
        NextPage();
    const int perPage = rowCount * collumnCount;
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < collumnCount; ++c) {
            // On page 1 of a 2 by 2 table, row 1 and column 0 give 1 * 4 + 1 * 2 + 0 = 6.
            const int index = curPage * perPage + r * collumnCount + c;
            // The last page may be partly filled; its spare places are skipped.
            if (index < 0 || index >= static_cast<int>(cells.size())) continue;
            DrawCell(index, firstCell + Vec2{c * cellOffset.x, r * cellOffset.y});
        }
    GUI::Label(pageCountRect, GUIContent(pageCountString), pageCountStyle);
    GUI::Label(descFoneRect, GUIContent(), s.GetStyle(descFoneStyle));
    // The index is -1 until the first click, so the title and description stay hidden. It refers
    // to the whole list, so turning the page keeps the selected text.
    if (curCellIndex >= 0) {
        GUI::Label(titleRect, GUIContent(titleString), titleStyle);
        GUI::Label(descRect, GUIContent(descString), descStyle);
    }
}

void Gui_AchievesTable::DrawCell(int index, Vec2 corner) {
    const Cell& cell = cells[static_cast<size_t>(index)];
    const Rect cellRect = At(cellRamkaRect, corner);
    Event& e = Event::current();
    // The click is handled before the cell is drawn. Since cell is a reference, a coin paid here
    // is already gone from the drawing below.
    if (e.type == EventType::MouseDown && e.button == 0 && Contains(cellRect, e.mousePosition())) {
        // Marks the press as used, so that controls handled later do not react to it too.
        e.Use();
        const Rect coin = At(monetRect, corner);
        OnClick(index, {coin.x + coin.width * 0.5f, coin.y + coin.height * 0.5f});
    }
    if (cell.achievement && cell.achievement->icon) GUI::DrawTexture(cellRect, cell.achievement->icon);
    if (!cell.received) {
        GUI::color = notObtainedFoneColor;
        GUI::Label(At(notObtainedFoneRect, corner), GUIContent(), GUI::skin->GetStyle("FoneWhite"));
        // GUI::color tints whatever is drawn next, so it goes back to white before the pictures.
        GUI::color = Color::White();
        if (notObtained) GUI::DrawTexture(At(notObtainedRect, corner), notObtained);
    }
    if (cellRamka) GUI::DrawTexture(cellRect, cellRamka);
    if (index == curCellIndex && cellSelection)
        GUI::DrawTexture(At(cellSelectionRect, corner), cellSelection);
    if (cell.isFresh) {
        const Rect coin = At(monetRect, corner + curMonetOffset);
        if (monet) GUI::DrawTexture(coin, monet);
        GUI::Label(coin, GUIContent(cell.awardString), awardStyle);
    }
}

void Gui_AchievesTable::OnClick(int cellIndex, Vec2 center) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(cells.size())) return;
    // The cell is not a GUI button, so the pressed result is passed by hand to get the click
    // sound.
    SoundButton::BtnSnd(true);
    curCellIndex = cellIndex;
    Cell& cell = cells[static_cast<size_t>(cellIndex)];
    if (!cell.achievement) return;
    titleString = LocDB::Get(cell.achievement->strIdName);
    descString = LocDB::Get(cell.achievement->strIdDesc);
    if (!cell.isFresh) return;
    // Cleared before the payment: a second click on the cell returns at the check above and cannot
    // pay twice.
    cell.isFresh = false;
    if (AchievementManager* manager = AchievementManager::instance())
        manager->ResetFreshStatus(cell.achievement);
    // The award is paid here, in the save that clears the fresh mark; the flight only shows it.
    const int award = cell.achievement->award;
    // Without a GameManager there is no gold to add, but the cleared mark still has to be saved.
    if (GameManager* gm = GameManager::instance.get())
        gm->AddGold(award);
    else
        GameManager::SaveProfile();
    StartRoutine(FlyCoin(cell, center, award));
}

// Adds the origins of the client area and the window: point (10, 20) with client (5, 30) and
// window (100, 50) becomes (115, 100).
Vec2 Gui_AchievesTable::ToGui(Vec2 clientPoint) const {
    const Rect client = clientArea();
    return {clientPoint.x + client.x + windowRect.x, clientPoint.y + client.y + windowRect.y};
}

// The parameters are taken by value because the routine suspends and resumes after OnClick has
// returned; references to its locals would dangle.
Routine Gui_AchievesTable::FlyCoin(Cell /*cell*/, Vec2 pos, int award) {
    flyCoins += award;
    OverGUICamera* camera = overGUICamera.get();
    const GameManager* gm = GameManager::instance.get();
    if (camera && gm) {
        const Vec2 money = gm->GetMoneyGuiPos();
        const Vec3 target = camera->ConverGuiToWold(Vec3{money.x, money.y, 0});
        const Vec2 start = ToGui(pos);
        GameObject* fx =
            Resources::Instantiate(flayRayFX, camera->ConverGuiToWold(Vec3{start.x, start.y, 0}));
        if (fx) {
            GameObject* coin = Resources::Instantiate(flyCoinPrefab, &fx->transform());
            camera->Take(fx);
            // Remembered so that OnDestroy can remove a coin still in the air. Entries of finished
            // flights stay in the list until then and resolve to null.
            flying_.emplace_back(fx);
            TweenPtr move = Tweens::MoveTo(fx->transform(), target, flyTime);
            move->SetRealTime();
            // The lambda holds its own pointer to the tween, and the wait ends whether the tween
            // completes or is stopped early.
            auto moving = [move] { return move->IsActive() && !move->IsComplete(); };
            co_await WaitWhile(moving);
            if (coin) World::Destroy(coin);
            World::Destroy(fx);
            if (GameObject* end = Resources::Instantiate(endFlyFX, target)) camera->Take(end);
        }
    } else {
        // With nothing to fly, the wait keeps the award counted in flyCoins for as long as a
        // flight would take.
        co_await WaitForRealSeconds{flyTime};
    }
    flyCoins -= award;
}

void Gui_AchievesTable::OnEscape() {
    World::Destroy(gameObject());
}

void Gui_AchievesTable::OnDestroy() {
    Gui_WindowBase2::OnDestroy();
    // The awards in flight were paid at the click; only their coins go.
    for (const Ref<GameObject>& fx : flying_)
        if (GameObject* go = fx.get()) World::Destroy(go);
    flying_.clear();
}

} // namespace bd
