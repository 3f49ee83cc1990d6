/*
 * Moves a focus over the world map's points and puts the map's own cursor on the focused one.
 * MoveCursor picks a target by list order or by links, and FocusTo is the place where curPoint and
 * curPlace change together. Update shows the cursor while the window is not busy and passes a
 * press on to the focused level or map point. Init has to supply the points first, in ascending
 * level order, because the first and last are taken as the ends of the map. A separate button map
 * can be opened on top and has its controls skipped to suit the window.
 */
#include "foundation/JoyMapSelectLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/JoyManager.h"
#include "foundation/PremiumManager.h"
#include "map/menus/Gui_OptionsCallButton.h"
#include "map/world/GotoMapPoint.h"
#include "map/world/Gui_SelectLevel.h"
#include "map/world/LevelPoint.h"
#include "profile/Profile.h"
#include "screens/gui/OverGUICamera.h"

namespace bd {

namespace {

// JoyManager finds the button map by this name, so the instantiated object must carry exactly it.
constexpr const char* kGuiMapName = "JMap_SelectLevelGUI";
// Numbers past the last common level count as the last one; from 1000 on they are special levels.
constexpr int kLastCommonLevel = 180;
constexpr int kFirstSpecialLevel = 1000;

// NONE and a missing link both give 0, which MoveCursor takes as no move.
int Link(int right, int up, int left, int down, DIRECTION d) {
    switch (d) {
    case DIRECTION::RIGHT:
        return right;
    case DIRECTION::UP:
        return up;
    case DIRECTION::LEFT:
        return left;
    case DIRECTION::DOWN:
        return down;
    case DIRECTION::NONE:
        break;
    }
    return 0;
}

} // namespace

void JoyMapSelectLevel::Init(Gui_SelectLevel* window, std::vector<LevelPoint*> levelPoints) {
    gui = window;
    points.clear();
    for (LevelPoint* p : levelPoints)
        points.emplace_back(p);
}

// The entry is ignored and the shared cursor is parked at x 1000, keeping its depth.
void JoyMapSelectLevel::UpdateCursorTransform(const ControlEntry& /*entry*/, GameObject& shared) {
    Vec3 p = shared.transform().position();
    shared.transform().SetPosition({1000, 0, p.z});
}

bool JoyMapSelectLevel::IsReady() const {
    const Gui_SelectLevel* window = gui.get();
    return JoyMap::IsReady() && (!window || window->IsNotBusy());
}

int JoyMapSelectLevel::PlaceOf(int levelNum) const {
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i] && points[i]->levelNumber == levelNum) return static_cast<int>(i);
    return -1;
}

LevelPoint* JoyMapSelectLevel::GetPointByLevelNum(int levelNum) const {
    int i = PlaceOf(levelNum);
    return i == -1 ? nullptr : points[static_cast<size_t>(i)].get();
}

// Level points are tried first. The next-map point is offered only when its parent point's level
// is below the profile's current level; without a profile that level counts as 0. The previous-map
// point needs only to exist.
Transform* JoyMapSelectLevel::GetPointTransformByLevelNum(int levelNum, bool allowMapPoints) const {
    if (LevelPoint* p = GetPointByLevelNum(levelNum)) return &p->transform();
    if (!allowMapPoints) return nullptr;
    if (levelNum == kNextMapPoint && nextMap) {
        const LevelPoint* parent = nextMap->parentPoint.get();
        int current = Profile::current ? Profile::current->cur_level : 0;
        if (parent && parent->levelNumber < current) return &nextMap->transform();
        return nullptr;
    }
    if (levelNum == kPrevMapPoint && prevMap) return &prevMap->transform();
    return nullptr;
}

bool JoyMapSelectLevel::IsHasLinkTo(const LevelPoint& point, int levelNum) {
    return point.leftJumpLevelNum == levelNum || point.rightJumpLevelNum == levelNum ||
           point.upJumpLevelNum == levelNum || point.downJumpLevelNum == levelNum;
}

int JoyMapSelectLevel::GetLinkedLevelNum(DIRECTION direction) const {
    if (const LevelPoint* p = GetPointByLevelNum(curPoint))
        return Link(p->rightJumpLevelNum, p->upJumpLevelNum, p->leftJumpLevelNum, p->downJumpLevelNum,
                    direction);
    const GotoMapPoint* m = nullptr;
    if (curPoint == kPrevMapPoint) m = prevMap.get();
    if (curPoint == kNextMapPoint && !PremiumManager::ShouldDisableSecondMap()) m = nextMap.get();
    if (!m) return 0;
    return Link(m->rightJumpLevelNum, m->upJumpLevelNum, m->leftJumpLevelNum, m->downJumpLevelNum, direction);
}

// The flags must be sorted by fromLevel, as the walk stops at the first one beyond the reference
// level. Only left and right are ever swapped.
DIRECTION JoyMapSelectLevel::InvertedDirection(DIRECTION direction) const {
    if (invertFlags.empty() || points.empty()) return direction;
    int reference;
    // A map point has no level number of its own, so it borrows one just outside the list: with
    // points 41 to 80 the previous map counts as 40 and the next as 81.
    if (curPoint == kPrevMapPoint)
        reference = points.front() ? points.front()->levelNumber - 1 : 0;
    else if (curPoint == kNextMapPoint)
        reference = points.back() ? points.back()->levelNumber + 1 : 0;
    else
        reference = curPoint;
    bool invert = false;
    for (const InvertFlags& f : invertFlags) {
        if (f.fromLevel > reference) break;
        // invertX toggles the state and invertY forces it on. With invertX flags at levels 1 and
        // 20, level 10 is mirrored and level 25 is not.
        invert = (invert != f.invertX) || f.invertY;
    }
    if (!invert) return direction;
    if (direction == DIRECTION::LEFT) return DIRECTION::RIGHT;
    if (direction == DIRECTION::RIGHT) return DIRECTION::LEFT;
    return direction;
}

void JoyMapSelectLevel::MoveCursor(DIRECTION direction) {
    direction = InvertedDirection(direction);
    JoyMap::MoveCursor(direction);
    // In list order, right and up go forward, left and down go back. From the last point the step
    // leads to the next map if its object is active, otherwise it stays on the last point; going
    // back from the first works alike with prevMap.
    if (skipDirMap) {
        int count = static_cast<int>(points.size());
        int place = curPlace;
        if (direction == DIRECTION::RIGHT || direction == DIRECTION::UP) {
            place = curPoint == kPrevMapPoint ? 0 : place + 1;
            if (curPoint == kNextMapPoint || place >= count) {
                bool nextShown = nextMap && nextMap->gameObject()->activeInHierarchy();
                if (nextShown) {
                    FocusTo(kNextMapPoint, true);
                    return;
                }
                place = count - 1;
            }
        } else if (direction == DIRECTION::LEFT || direction == DIRECTION::DOWN) {
            place = curPoint == kNextMapPoint ? count - 1 : place - 1;
            if (curPoint == kPrevMapPoint || place < 0) {
                if (prevMap) {
                    FocusTo(kPrevMapPoint, true);
                    return;
                }
                place = 0;
            }
        } else {
            return;
        }
        // An empty list gives place -1 or 0 with a count of 0, which the range check rejects.
        if (place >= 0 && place < count && points[static_cast<size_t>(place)])
            FocusTo(points[static_cast<size_t>(place)]->levelNumber, true);
        return;
    }
    int n = GetLinkedLevelNum(direction);
    if (n == 0) return;
    // Negative links are map points, which FocusTo resolves itself; a level link must lead to an
    // existing point that is not disabled.
    if (n > 0) {
        const LevelPoint* p = GetPointByLevelNum(n);
        if (!p || !p->IsNotDisabled()) return;
    }
    FocusTo(n, true);
}

void JoyMapSelectLevel::FocusTo(int number, bool enableFocusGui) {
    // For example 250 becomes 180, while 1000 stays as it is.
    if (number > kLastCommonLevel && number < kFirstSpecialLevel) number = kLastCommonLevel;
    Transform* t = GetPointTransformByLevelNum(number, true);
    // Leaving before any field is written keeps the old focus whole when the target cannot be
    // resolved.
    if (!t) return;
    curPoint = number;
    curPlace = PlaceOf(number);
    if (GameObject* c = cursor.get()) {
        Vec3 at = t->position();
        Vec3 old = c->transform().position();
        c->transform().SetPosition({at.x, at.y, old.z});
    }
    // OnSelectLevel passes false, so a selection moves the cursor without asking the window to
    // focus on the point.
    if (enableFocusGui && gui) gui->FocusToPos(t);
    // Points that do not match are unzoomed on each call, so the zoom of the former focus needs no
    // separate record.
    for (const Ref<LevelPoint>& ref : points)
        if (LevelPoint* p = ref.get()) {
            if (p->levelNumber == number)
                p->ZoomButFromJoy();
            else
                p->unZoomButFromJoy();
        }
}

// With points 41 to 80, level 30 goes to the previous map and level 95 to the next. An empty list
// has a last number of 0, so positive levels go to the next map.
void JoyMapSelectLevel::OnFocusToLevel(int levelNum) {
    if (!GetPointByLevelNum(levelNum)) {
        int last = points.empty() || !points.back() ? 0 : points.back()->levelNumber;
        levelNum = levelNum <= last ? kPrevMapPoint : kNextMapPoint;
    }
    FocusTo(levelNum, true);
}

void JoyMapSelectLevel::OnSelectLevel(LevelPoint* point) {
    // A level number of -1 would be read as kPrevMapPoint by FocusTo.
    if (!point || !gameObject()->activeInHierarchy() || point->levelNumber == -1) return;
    FocusTo(point->levelNumber, false);
}

void JoyMapSelectLevel::Update() {
    Gui_SelectLevel* window = gui.get();
    // Without a window the map counts as shown, in line with IsReady.
    bool shown = !window || window->IsNotBusy();
    if (GameObject* c = cursor.get(); c && c->activeSelf() != shown) c->SetActive(shown);
    if (!shown || !JoyManager::IsPressed("LevelCursor")) return;
    if (curPoint >= 0) {
        // Activation goes through the window, so a press on a level does nothing without one; the
        // map points below do not need it.
        if (LevelPoint* p = GetPointByLevelNum(curPoint); p && window) {
            window->OnSelectLevelPoint(p);
            window->ActivateLevlPoint(p);
        }
    } else if (curPoint == kPrevMapPoint && prevMap) {
        prevMap->OnMouseDown();
    } else if (curPoint == kNextMapPoint && nextMap) {
        nextMap->OnMouseDown();
    }
}

// Works as a toggle: an open button map is closed whatever needClose says, and needClose only
// prevents opening. Without a connected pad nothing changes.
void JoyMapSelectLevel::OnSwitchGuiJoyMap(bool needClose) {
    if (!JoyManager::IsJoyConnected()) return;
    if (!jmapGui) {
        if (needClose || jmapGuiPrefab.empty()) return;
        GameObject* go = Resources::Instantiate(jmapGuiPrefab);
        if (!go) return;
        // The object's name is the map's name, so a clone suffix would keep calls using
        // kGuiMapName from finding it.
        ExtensionMethods::RemoveCloneFromName(go);
        jmapGui = go->GetComponent<JoyMap>();
        // Has to follow the assignment of jmapGui, whose screen anchors it sets.
        UpdateGUIButtons();
    } else {
        World::Destroy(jmapGui->gameObject());
        jmapGui = nullptr;
    }
}

// Unlike the toggle, this closes the button map even when no pad is connected.
bool JoyMapSelectLevel::SwitchOffGuiMode() {
    if (!jmapGui) return false;
    World::Destroy(jmapGui->gameObject());
    jmapGui = nullptr;
    return true;
}

void JoyMapSelectLevel::UpdateGUIButtons() {
    JoyManager* jm = JoyManager::instance();
    if (!jm) return;
    Gui_SelectLevel* window = gui.get();
    if (window && !window->shopEnabled) jm->SetSkipFlag(kGuiMapName, "Shop", true);
    if (window && window->isSpecialLevels()) jm->SetSkipFlag(kGuiMapName, "Upgrade", true);
    // These controls start out skipped; with a window, Letters is then decided again by whether
    // there are letters.
    for (const char* name : {"GoldAdd", "LifeAdd", "Letters", "Friends", "Shop"})
        jm->SetSkipFlag(kGuiMapName, name, true);
    if (window) {
        window->SetUpgradeButtonPos();
        jm->SetSkipFlag(kGuiMapName, "Letters", !window->IsHaveLetters());
    }
    if (JoyMap* buttons = jmapGui.get()) {
        const OverGUICamera* over = jm->overGuiCamera.get();
        // Without an over-GUI camera the anchors are given null.
        buttons->SetScreenAnchorCamera(over ? over->GetComponent<Camera>() : nullptr);
    }
    if (Gui_OptionsCallButton* call = World::FindObjectOfType<Gui_OptionsCallButton>()) call->UpdateJoyPos();
}

void JoyMapSelectLevel::SetSkipLetterPoint(bool skip) {
    if (JoyManager* jm = JoyManager::instance()) jm->SetSkipFlag(kGuiMapName, "Letters", skip);
}

} // namespace bd
