#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIContent.h"
#include "engine/gui/GUIStyle.h"
#include "engine/render/Texture.h"
#include "net/LevelBTN.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/GuiScroller.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>
#include <vector>

namespace bd {

class GameObject;
class JoyMapScroller;

// The multiplayer levels' pictures in a scrolled grid of three per row: a pick goes to the level grid
// state, the switch sets the turn-time mode, and the picked level starts once the game has started.
class Gui_NetLevels final : public Gui_WindowBase2 {
    BD_TYPE(Gui_NetLevels, Gui_WindowBase2)

public:
    static constexpr int COUNT_LEVELS_ON_ROW = 3;

    // Rows of `levels` pictures, three to a row, the last one maybe short.
    static int RowsFor(int levels);
    // The pictures of levels 1 .. countLevels and one blank button per level.
    void PrepareLevelsTexture();
    void SelectLevel(int level);
    void Return();
    // Back, with "NET_ERROR" for the network message window.
    void FailConnect();
    // A two-player game on this device against "Player2": level `sendLevel`, or a random one of 1 to 9.
    void Play(int sendLevel);
    void OnEscape() override { Return(); }
    void OnEnterPressed() override { Return(); }

    // --- Set on the template
    GuiScroller scroller;
    Ref<JoyMapScroller> jMapScroller;
    // The first cell; every cell has its size.
    Rect buttonRect{0, 0, 200, 140};
    // The picture inside a cell.
    Rect levelPos{0, 0, 200, 140};
    TexturePtr ramka;
    Color selectColor = Color::Black();
    Rect PositionTimePressing{};
    GuiExLabel TimePressingLabel;
    std::string toggleStyle = "toggleMobile";
    // Read by nothing.
    std::string fontName;
    float scrollPosition = 0;
    std::vector<LevelBTN> LevelBtns;
    Rect LevelIcoRect{};
    GuiExLabel commonBlockLabel;
    float LvLIco_offsetX = 0;
    float LvLIco_offsetY = 0;
    int CountOfColume = 5;
    GuiIcon Zamochek;
    static inline TexturePtr ZamochekIco;
    Ref<GameObject> JoyMapPS4;

    // --- Run time
    std::vector<TexturePtr> levels;
    std::vector<GUIContent> levelButtons;
    // "level" and the index, one per button.
    std::vector<std::string> levelTooltips;
    // The tooltip of the cell under the pointer in the last pass; empty for none.
    std::string tooltip;
    GUIStyle buttonStyle;
    int countLevels = 0;
    int countRows = 0;
    std::vector<std::string> joyCursors;

protected:
    void Start() override;
    void Update() override;
    void OnClientRect() override;
    void UpdateStrings() override;

private:
    void DrawGrid(bool controls);
};

} // namespace bd
