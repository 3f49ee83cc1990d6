#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "foundation/Utils.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/gui/TextStyle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bd {

class Achievement;
class GameObject;
class OverGUICamera;

// The paged table of achievements opened from the map: cells of icons, greyed until obtained; a
// fresh one carries its gold award as a coin that, clicked, pays the award and flies to the money
// panel.
class Gui_AchievesTable final : public Gui_WindowBase2 {
    BD_TYPE(Gui_AchievesTable, Gui_WindowBase2)

public:
    struct Cell {
        Achievement* achievement = nullptr;
        bool isFresh = false;
        bool received = false;
        std::string awardString;
    };

    // One cell per achievement of the manager, sorted (fresh and received, fresh, received, the rest).
    void InitCells();
    void PrevPage();
    void NextPage();
    // Selects the cell; a fresh one pays its award now and sends a coin from `center` (client area).
    void OnClick(int cellIndex, Vec2 center);
    // The coin's flight to the money panel; it only shows an award already paid.
    Routine FlyCoin(Cell cell, Vec2 pos, int award);
    // Destroys the window.
    void OnEscape() override;

    // --- Layout, relative to the client area (cell rectangles relative to the cell's corner)
    Vec2 firstCell;
    int rowCount = 2;
    int collumnCount = 2;
    Vec2 cellOffset;
    Rect leftButtonRect;
    Rect rightButtonRect;
    Rect pageCountRect;
    Rect cellRamkaRect;
    Rect cellSelectionRect;
    Rect notObtainedFoneRect;
    Rect notObtainedRect;
    Rect descFoneRect;
    Rect titleRect;
    Rect descRect;
    Rect monetRect;
    // --- Pictures and styles
    TexturePtr cellRamka;
    TexturePtr cellSelection;
    TexturePtr notObtained;
    TexturePtr monet;
    Color notObtainedFoneColor{0, 0, 0, 0.5f};
    TextStyle pageCountStyle;
    TextStyle awardStyle;
    TextStyle titleStyle;
    TextStyle descStyle;
    std::string descFoneStyle;
    // The coin marker's idle motion.
    Utils::SinCosAnimator monetAnimator;
    // --- The coin's flight
    // Found in the scene when not set.
    Ref<OverGUICamera> overGUICamera;
    std::string flayRayFX;
    std::string flyCoinPrefab;
    std::string endFlyFX;
    float flyTime = 1;
    // --- Run time
    int pages = 0;
    int curPage = 0;
    int curCellIndex = -1;
    Vec2 curMonetOffset;
    // Gold of the coins in flight.
    int flyCoins = 0;
    std::string pageCountString = "1/3";
    std::string titleString;
    std::string descString;
    std::vector<Cell> cells;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnClientRect() override;

private:
    void UpdatePageString();
    void DrawCell(int index, Vec2 corner);
    // The client-area point in native GUI units.
    Vec2 ToGui(Vec2 clientPoint) const;

    std::vector<Ref<GameObject>> flying_;
};

} // namespace bd
