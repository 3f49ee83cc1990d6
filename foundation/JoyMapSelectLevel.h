#pragma once

#include "engine/core/Ref.h"
#include "foundation/JoyMap.h"

#include <string>
#include <vector>

namespace bd {

class GameObject;
class GotoMapPoint;
class Gui_SelectLevel;
class LevelPoint;
class Transform;

// From level fromLevel on, the world map's left and right may be mirrored.
struct InvertFlags {
    int32_t fromLevel = 0;
    bool invertX = false;
    bool invertY = false;
};

// The world map's gamepad map: its own cursor jumps between level points along each point's links,
// and to the points that lead to the previous and the next map.
class JoyMapSelectLevel final : public JoyMap {
    BD_TYPE(JoyMapSelectLevel, JoyMap)

public:
    // The focused number of the previous-map and the next-map point.
    static constexpr int32_t kPrevMapPoint = -1;
    static constexpr int32_t kNextMapPoint = -2;

    void Update() override;
    // The shared cursor goes out of sight: the map draws its own.
    void UpdateCursorTransform(const ControlEntry& entry, GameObject& cursor) override;
    // Base readiness and the map window is not busy.
    bool IsReady() const override;
    void MoveCursor(DIRECTION direction) override;

    // Keeps the map window and its level points.
    void Init(Gui_SelectLevel* window, std::vector<LevelPoint*> levelPoints);
    // Focuses the point of `levelNum`; a number no point has goes to the previous-map point when it is
    // at most the last point's number, otherwise to the next-map point.
    void OnFocusToLevel(int levelNum);
    void OnSelectLevel(LevelPoint* point);
    // Opens or closes the map window's button map.
    void OnSwitchGuiJoyMap(bool needClose);
    // Closes the button map; answers whether it was open.
    bool SwitchOffGuiMode();
    void UpdateGUIButtons();
    void SetSkipLetterPoint(bool skip);

    LevelPoint* GetPointByLevelNum(int levelNum) const;
    Transform* GetPointTransformByLevelNum(int levelNum, bool allowMapPoints) const;
    // The focused point's link in `direction`: a level number, a negative map point, 0 for none.
    int GetLinkedLevelNum(DIRECTION direction) const;
    static bool IsHasLinkTo(const LevelPoint& point, int levelNum);
    // Puts the own cursor on the point of `number` (181 to 999 count as 180) and zooms that point.
    void FocusTo(int number, bool enableFocusGui);
    // The direction after the inversion flags in force at the focused point.
    DIRECTION InvertedDirection(DIRECTION direction) const;

    Ref<GameObject> cursor;
    Ref<GotoMapPoint> prevMap;
    Ref<GotoMapPoint> nextMap;
    std::vector<Ref<LevelPoint>> points;
    Ref<Gui_SelectLevel> gui;
    // The focused level number; kPrevMapPoint or kNextMapPoint for a map point.
    int32_t curPoint = 0;
    // The focused point's place in points; -1 for a map point.
    int32_t curPlace = 0;
    // Directions step through the points in list order instead of following links.
    bool skipDirMap = false;
    std::vector<InvertFlags> invertFlags;
    // Template of the map window's button map ("JMap_SelectLevelGUI"), and that map while open.
    std::string jmapGuiPrefab;
    Ref<JoyMap> jmapGui;
    bool addSoftAngle = false;
    int32_t repeateMoveCount = 2;
    bool disableFuthureLevels = false;

private:
    int PlaceOf(int levelNum) const;
};

} // namespace bd
