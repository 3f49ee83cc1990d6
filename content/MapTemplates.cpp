/*
 * Builds the two map scenes from code and registers them along with the windows, effects and
 * avatar template they name. Register stores only builder functions; BuildMap does the work when a
 * scene is made. It first lays the level points along a computed road, links them for the gamepad
 * and adds the gate to the other map. The extent of all these then sets the camera limits, the
 * backdrop's size, the places the decor must leave free and the ravens' range, so the order of its
 * steps matters. Last come the window component with its overlay and effect names, and the gamepad
 * map that refers to the gate.
 */
#include "content/MapTemplates.h"

#include "content/GameSkin.h"
#include "content/MapDecorTemplates.h"
#include "content/OptionsTemplates.h"
#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "content/art/AvatarArt.h"
#include "content/art/MapArt.h"
#include "content/fx/Emitter.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIContent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Ease.h"
#include "foundation/GameManager.h"
#include "foundation/JoyMapSelectLevel.h"
#include "foundation/LocDB.h"
#include "level/LevelsDB.h"
#include "level/SpriteScaleFX.h"
#include "map/menus/Gui_AskToLike.h"
#include "map/windows/Gui_ShareWindow.h"
#include "map/world/GotoMapPoint.h"
#include "map/world/Gui_SelectLevel.h"
#include "map/world/LevelMapIcon.h"
#include "map/world/LevelPoint.h"
#include "map/world/LevelPointOverFx.h"
#include "map/world/MapController.h"
#include "map/world/MapFone.h"
#include "map/world/RavenSpawnerOnMap.h"
#include "screens/gui/GuiNumCircle.h"
#include "tutorial/TutorialTooltip.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace bd {

namespace {

using namespace kit;

// The message starts empty, unlike the header and the button, which get text keys. The button is
// centred under the label: 176 + 220 + 176 = 572, the label's width.
GameObject* ShareWindow() {
    GameObject* go = GameObject::Create("Gui_ShareWindow");
    auto* w = Window<Gui_ShareWindow>(go, Rect(0, 0, 620, 380), "SHARE_HEADER");
    w->messageLabel = Label(Rect(0, 10, 572, 180), "", 24);
    w->btnShare = Button(Rect(176, 220, 220, 64), "SHARE_BUTTON");
    AddJoyMap(go, "JoyMap", {"Share"}, "Share");
    return go;
}

// The three buttons fill the label's width of 652 evenly: 6 at each side, three times 200 and two
// gaps of 20.
GameObject* AskToLike() {
    GameObject* go = GameObject::Create(Gui_AskToLike::kTemplate);
    auto* w = Window<Gui_AskToLike>(go, Rect(0, 0, 700, 360), "ASK_LIKE_HEADER");
    w->messageLabel = Label(Rect(0, 10, 652, 140), "ASK_LIKE_TEXT", 26);
    w->btnYes = Button(Rect(6, 190, 200, 64), "ASK_LIKE_YES");
    w->btnLater = Button(Rect(226, 190, 200, 64), "ASK_LIKE_LATER");
    w->btnNeverRemind = Button(Rect(446, 190, 200, 64), "ASK_LIKE_NEVER");
    return go;
}

// --- Scenes

// The map's points lie along a winding road: rows of kColumns points, each row turning back.
constexpr int kColumns = 10;
constexpr float kStepX = 1.7f;
constexpr float kStepY = 1.9f;
// Margins around the points' extent: the view stays inside the outer one, glides back inside the
// inner one.
constexpr float kHardMargin = 3.5f;
constexpr float kSoftMargin = 2.2f;
// About 8 screen pixels at the desktop density factor (90 / 260).
constexpr float kMinDistToDrag = 23.1f;
// The map's name lies this far below the lowest point.
constexpr float kNameBelow = 1.5f;

// The place of the k-th point of a map (k from 0; -1 is the slot before the first).
Vec3 PathPlace(int k) {
    // Example: k = 12 is row 1, column 2, turned round to column 7, so x = 2.5 * 1.7 = 4.25 and y
    // is about 1.94. At a turn the road goes straight up: k = 9 and k = 10 are both at x = 7.65.
    const int row = k >= 0 ? k / kColumns : -1;
    int col = k >= 0 ? k % kColumns : 0;
    if (row % 2 != 0) col = kColumns - 1 - col;
    // Has to follow the turning of odd rows, since row -1 counts as odd and would move the slot to
    // the right end. The result is x = -9.35, one column left of the first point and one row below
    // it.
    if (k < 0) col = -1;
    const float x = (static_cast<float>(col) - (kColumns - 1) * 0.5f) * kStepX;
    const float y = static_cast<float>(row) * kStepY + 0.35f * std::sin(static_cast<float>(k) * 1.3f);
    return Vec3{x, y, 0};
}

// Asks the game manager first and falls back to the levels asset when there is no manager or it
// has no description. Levels count from 1 and the array from 0. A level found in neither place, or
// one whose type is not set, counts as a duel.
LEVEL_TYPE TypeOfLevel(int level) {
    const GameManager* gm = GameManager::instance.get();
    const LevelDesc* desc = gm ? gm->GetLevelDesc(level) : nullptr;
    if (!desc) {
        const LevelsDB* db = Resources::LoadAsset<LevelsDB>("LevelsDB");
        if (db && level >= 1 && level <= static_cast<int>(db->descArray.size()))
            desc = &db->descArray[static_cast<size_t>(level - 1)];
    }
    return desc && desc->levelType != LEVEL_TYPE::NOTINIT ? desc->levelType : LEVEL_TYPE::DUEL;
}

Sprite* AddSprite(GameObject* go, const SpriteAtlasPtr& atlas, const char* frame) {
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(atlas, frame);
    return s;
}

GameObject* Child(GameObject* parent, const std::string& name, Vec3 local) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&parent->transform(), false);
    go->transform().SetLocalPosition(local);
    return go;
}

// The icon of a special level's kind, down right of its point.
void AddKindIcon(GameObject* point, const SpriteAtlasPtr& atlas, LEVEL_TYPE type) {
    // The three layers differ by 0.01 in depth, each nearer to the camera than the one before, so
    // the picture lies on the ring and the ring on the base. The picture's frame name is "Icon"
    // plus the type's name in its enum table, so each special type needs a frame of that name in
    // the atlas.
    GameObject* go = Child(point, "Icon", Vec3{0.5f, -0.45f, -0.2f});
    auto* icon = go->AddComponent<LevelMapIcon>();
    icon->fone = AddSprite(Child(go, "Fone", Vec3{0, 0, 0}), atlas, "IconFone");
    icon->ring = AddSprite(Child(go, "Ring", Vec3{0, 0, -0.01f}), atlas, "IconRing");
    icon->icon = AddSprite(Child(go, "Picture", Vec3{0, 0, -0.02f}), atlas,
                           (std::string("Icon") + std::string(EnumTableOf(type).Name(type))).c_str());
}

// Makes one level point with all its parts. The point's sprite comes first because the hover
// effect works on that same sprite, and the type is looked up before the end, where it decides
// whether a kind icon is added.
LevelPoint* AddPoint(int level, Vec3 at, const SpriteAtlasPtr& atlas) {
    GameObject* go = GameObject::Create("Level " + std::to_string(level));
    go->transform().SetPosition(at);
    auto* lp = go->AddComponent<LevelPoint>();
    lp->sprite = AddSprite(go, atlas, "PointDisabled");
    // Neighbours in a row are 1.7 apart and rows never come closer than 1.9 - 0.7 = 1.2, so two
    // spheres of diameter 0.92 do not overlap.
    go->AddComponent<SphereCollider>()->SetRadius(0.46f);
    auto* fx = go->AddComponent<LevelPointOverFx>();
    fx->sprite = lp->sprite;
    fx->scale = 1.2f;
    fx->fadeInTime = 0.15f;
    fx->fadeOutTime = 0.15f;
    fx->easyIn = Ease::OutSine;
    fx->easyOut = Ease::OutSine;
    fx->curScale = 1.1f;
    fx->curScalePeriod = 0.7f;
    lp->fx = fx;
    lp->levelNumber = level;
    lp->levelType = TypeOfLevel(level);
    lp->completedFrame = "PointCompleted";
    lp->currentFrame = "PointCurrent";
    lp->nextFrame = "PointDisabled";
    lp->oneStarFrame = "Stars1";
    lp->twoStarFrame = "Stars2";
    lp->threeStarFrame = "Stars3";
    lp->notExistLevelColor = Color{0.25f, 0.25f, 0.28f, 1};

    auto* number = Child(go, "Number", Vec3{0, 0, -0.1f})->AddComponent<SpriteText>();
    // Numbers of three digits are drawn smaller to fit on the point.
    number->size = level >= 100 ? 0.31f : 0.4f;
    number->topColor = Color{1, 1, 1, 1};
    number->bottomColor = Color{1, 0.93f, 0.7f, 1};
    number->outline = true;
    number->outlineColor = Color{0.1f, 0.08f, 0.05f, 1};
    lp->numberSprite = number;
    Sprite* stars = AddSprite(Child(go, "Stars", Vec3{0, 0.58f, -0.1f}), atlas, "Stars3");
    // The stars stay hidden until something activates them; "Stars3" is only the frame they start
    // with.
    stars->gameObject()->SetActive(false);
    lp->starSprite = stars;
    lp->avatar = Child(go, "Avatars", Vec3{0.6f, 0.45f, -0.15f});
    if (lp->levelType != LEVEL_TYPE::DUEL) AddKindIcon(go, atlas, lp->levelType);
    return lp;
}

// Dots along the road from one point to the next.
void AddPathDots(Vec3 from, Vec3 to, const SpriteAtlasPtr& atlas) {
    for (float k : {0.34f, 0.5f, 0.66f}) {
        GameObject* dot = GameObject::Create("Path");
        // Only x and y are interpolated. The fixed depth of 0.5 puts the dots behind the points,
        // which lie at 0.
        dot->transform().SetPosition(Vec3{from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, 0.5f});
        AddSprite(dot, atlas, "PathDot");
    }
}

// An empty target stands for the way back to the first map: the object is then named "Goto
// SelectLevel" and both pictures are mirrored. The target is dereferenced, so it must not be null;
// the parent point may be.
GotoMapPoint* AddGoto(const char* target, Vec3 at, LevelPoint* parent, const SpriteAtlasPtr& atlas) {
    GameObject* go = GameObject::Create(std::string("Goto ") + (*target ? target : "SelectLevel"));
    go->transform().SetPosition(at);
    go->AddComponent<SphereCollider>()->SetRadius(0.6f);
    auto* gate = go->AddComponent<GotoMapPoint>();
    gate->mapName = target;
    gate->parentPoint = parent;
    gate->enabledSprite = AddSprite(Child(go, "Enabled", Vec3{0, 0, 0}), atlas, "GotoEnabled");
    gate->disabledSprite = AddSprite(Child(go, "Disabled", Vec3{0, 0, 0}), atlas, "GotoDisabled");
    // The way back to the first map points back.
    gate->enabledSprite->flipX = gate->disabledSprite->flipX = !*target;
    // The pulse sits on the enabled picture's own object, so switching that object on starts it
    // and the disabled picture stays still.
    auto* pulse = gate->enabledSprite->gameObject()->AddComponent<SpriteScaleFX>();
    pulse->sprite = gate->enabledSprite;
    pulse->fromScale = 1;
    pulse->toScale = 1.08f;
    pulse->startOnEnable = true;
    pulse->easeType = Ease::InOutSine;
    pulse->timePeriod = 0.8f;
    gate->enabledFX = pulse;
    return gate;
}

// A map of the levels first to last: the points along the road with their gamepad links, the
// Set after the map's layout, below.
void SetShowParams(Gui_SelectLevel* map);
void SetOverlay(Gui_SelectLevel* map);

// switch to the other map, the backdrop, and the camera inside the points' extent.
void BuildMap(const char* scene, int first, int last, const char* otherMap) {
    const SpriteAtlasPtr atlas = MapArt::Atlas();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(Vec3{0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->backgroundColor = Color{0.06f, 0.16f, 0.2f, 1};
    camera->orthographicSize = 5;
    cam->AddComponent<AudioListener>();

    std::vector<LevelPoint*> made;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int level = first; level <= last; ++level) {
        const int k = level - first;
        const Vec3 at = PathPlace(k);
        if (k > 0) AddPathDots(PathPlace(k - 1), at, atlas);
        made.push_back(AddPoint(level, at, atlas));
        // The first point sets all four bounds. Starting from the zeros above would stretch the
        // extent to the origin even when no point is there.
        x0 = k == 0 ? at.x : std::min(x0, at.x);
        x1 = k == 0 ? at.x : std::max(x1, at.x);
        y0 = k == 0 ? at.y : std::min(y0, at.y);
        y1 = k == 0 ? at.y : std::max(y1, at.y);
    }
    // Gamepad links: along the row, and to the same column of the rows above and below.
    const int count = static_cast<int>(made.size());
    // Turns an index on this map into a level number and gives 0 for an index outside it, so the
    // links below need no check of their own at the map's ends.
    auto levelAt = [&](int k) { return k >= 0 && k < count ? first + k : 0; };
    for (int k = 0; k < count; ++k) {
        // Example from the first map: level 13 has k = 12, row 1, column 2. That row runs to the
        // left, so its right link is level 12 and its left link level 14. Up gives 20 + 7 = 27,
        // level 28, and down gives 7, level 8, both in the same screen column.
        LevelPoint* p = made[static_cast<size_t>(k)];
        const int row = k / kColumns, col = k % kColumns;
        const bool forward = row % 2 == 0;
        // The last point of a row has no sideways link onwards, because the road turns upwards
        // there. Its up link is the next level: for k = 9 it is index 10, level 11.
        const int next = col + 1 < kColumns ? levelAt(k + 1) : 0;
        const int prev = col > 0 ? levelAt(k - 1) : 0;
        p->rightJumpLevelNum = forward ? next : prev;
        p->leftJumpLevelNum = forward ? prev : next;
        // The point of the same column in the next row up, and down.
        p->upJumpLevelNum = levelAt((row + 1) * kColumns + (kColumns - 1 - col));
        // The column is mirrored because neighbouring rows count their columns from opposite ends.
        p->downJumpLevelNum = row > 0 ? levelAt((row - 1) * kColumns + (kColumns - 1 - col)) : 0;
    }

    // Each map gets at most one gate, and it stays null for a map without points. The code below
    // tests it each time before using it.
    GotoMapPoint* gate = nullptr;
    if (*otherMap && last > first) {
        // On to the next map after the last point, hung on it.
        LevelPoint* lastPoint = made.back();
        gate = AddGoto(otherMap, PathPlace(count), lastPoint, atlas);
        AddPathDots(lastPoint->transform().position(), PathPlace(count), atlas);
        // The last point has no row above it, so its up link was 0 and no link is lost. The gate
        // gets the matching link back, without which the cursor could not return from it.
        lastPoint->upJumpLevelNum = JoyMapSelectLevel::kNextMapPoint;
        gate->downJumpLevelNum = last;
    } else if (!made.empty()) {
        // Back to the first map before the first point.
        gate = AddGoto("", PathPlace(-1), nullptr, atlas);
        AddPathDots(PathPlace(-1), made.front()->transform().position(), atlas);
        // The first point begins its row, so its left link was 0 before this.
        made.front()->leftJumpLevelNum = JoyMapSelectLevel::kPrevMapPoint;
        gate->rightJumpLevelNum = first;
    }
    // The gate lies one slot beyond the points. Without widening the bounds here, the camera
    // limits, the backdrop and the map's name would be placed as if it were not there.
    if (gate) {
        const Vec3 g = gate->transform().position();
        x0 = std::min(x0, g.x), x1 = std::max(x1, g.x), y0 = std::min(y0, g.y), y1 = std::max(y1, g.y);
    }

    const Rect extent = Rect::MinMax(x0, y0, x1, y1);
    // Widens the extent by m on every side, hence twice m in width and height. On the first map
    // the points span 15.3 units across, so the outer limit is 15.3 + 7 = 22.3 wide.
    auto grown = [&](float m) {
        return Rect(extent.x - m, extent.y - m, extent.width + 2 * m, extent.height + 2 * m);
    };
    // The backdrop drawn in code replaces the plain preview picture at start.
    GameObject* fone = GameObject::Create("MapFone");
    const Rect hard = grown(kHardMargin);
    // The backdrop is centred on the outer limit and has its size, so it reaches exactly as far as
    // the view may go. The depth of 5 matches kGroundDepth, which the decor's own depths are
    // reckoned from.
    fone->transform().SetPosition(Vec3{hard.center().x, hard.center().y, 5});
    auto* mapFone = fone->AddComponent<MapFone>();
    GameObject* preview = Child(fone, "Preview", Vec3{0, 0, 0});
    Sprite* backdrop = AddSprite(preview, atlas, "Backdrop");
    backdrop->scale = Vec3{hard.width / 2.56f, hard.height / 2.56f, 1};
    mapFone->previewMap = preview;
    // Nothing of the dressing stands on a point, on the road between two or on the map's name.
    std::vector<Vec2> road;
    // The backdrop template counts from its own centre, so every place is given relative to the
    // centre of the outer limit and not in world coordinates.
    const Vec2 origin = hard.center();
    Vec2 previous{};
    for (size_t i = 0; i < made.size(); ++i) {
        const Vec2 at = made[i]->transform().position().xy() - origin;
        // The point halfway between two levels is added too, so that no picture fits between them
        // on the road. Points 1.7 apart sideways thus give a place every 0.85 units.
        if (i > 0) road.push_back((previous + at) * 0.5f);
        road.push_back(at);
        previous = at;
    }
    if (gate) road.push_back(gate->transform().position().xy() - origin);
    // The name is placed from y0 after the gate has been counted, so it also clears a gate below
    // the first row. At 1.5 below, it is still inside the inner margin of 2.2.
    const Vec3 namePlace{extent.center().x, y0 - kNameBelow, 0.4f};
    // The name is wide, so three places 1.5 apart stand for it, not just its middle.
    for (float dx : {-1.5f, 0.0f, 1.5f})
        road.push_back(Vec2{namePlace.x + dx, namePlace.y} - origin);
    mapFone->mapFonePrefabName = MapDecorTemplates::RegisterFone(
        scene, Vec2{hard.width, hard.height}, std::string(scene) != "SelectLevel", std::move(road));
    // Ravens across the map, over the points' rows.
    MapDecorTemplates::RegisterRavens(hard.width + 4);
    GameObject* ravens = GameObject::Create("Ravens");
    ravens->transform().SetPosition(Vec3{hard.center().x, 0, 0});
    auto* spawner = ravens->AddComponent<RavenSpawnerOnMap>();
    spawner->ManyRavenPrefab = MapDecorTemplates::kManyRaven;
    spawner->OneRavenInPrefab = MapDecorTemplates::kOneRavenIn;
    spawner->OneRavenOutPrefab = MapDecorTemplates::kOneRavenOut;
    spawner->DownerY = y0 - 1;
    spawner->UpperY = y1 + 1;
    spawner->minTimeSpawn = 7;
    spawner->maxTimeSpawn = 16;
    spawner->minTimeSpawnMany = 12;
    spawner->maxTimeSpawnMany = 26;

    auto* controller = cam->AddComponent<MapController>();
    controller->targetCamera = camera;
    // Both limits grow from the same extent, and the soft one must stay inside this one: the view
    // may be pulled up to 1.3 units past the soft limit before it meets the hard one.
    controller->maxLimitRect = hard;
    controller->softLimitRect = grown(kSoftMargin);
    controller->minMaxCameraSize = Vec2{3, 7};
    controller->steamCameraSizeY = 5;
    controller->minDistToDrag = kMinDistToDrag;
    controller->softElasticSpeed = 4;
    controller->moveElasticSpeed = 1.5f;
    controller->moveDropSpeed = 1;
    controller->moveDropMaxSpeed = 0.6f;
    controller->zoomElasticSpeed = 6;
    controller->zoomSpeed = 1;
    controller->touchZoomFactor = 0.02f;

    GameObject* go = GameObject::Create("SelectLevel");
    auto* map = go->AddComponent<Gui_SelectLevel>();
    map->windowRect = Rect(0, 0, 1024, 768);
    map->windowStyle.clear();
    map->needCloseBtn = false;
    map->disableShowSlide = true;
    map->closeOutsideWindowClick = false;
    map->backFoneColor = Color{0, 0, 0, 0};
    map->levelInfoTemplate = "Gui_LevelInfo";
    map->miniGameInfoTemplate = "Gui_MiniGameInfo";
    map->addLevelInfoTemplate = "Gui_AddLevelInfo";
    map->notExistLevelTemplate = "Gui_GameEndInfo";
    map->shareWindowTemplate = "Gui_ShareWindow";
    // Both calls only fill fields of the window component, so they need it to exist but do not
    // depend on each other.
    SetShowParams(map);
    SetOverlay(map);
    // The map's name lies on the ground below its first row, where no point is.
    auto* name = GameObject::Create("MapName")->AddComponent<SpriteText>();
    name->transform().SetPosition(namePlace);
    name->text = LocDB::Get("MAP_TITLE");
    name->size = 0.6f;
    name->topColor = Color{1, 0.97f, 0.85f, 1};
    name->bottomColor = Color{1, 0.88f, 0.6f, 1};
    name->outline = true;
    name->outlineColor = Color{0.1f, 0.08f, 0.05f, 1};
    map->btnBack = Button(Rect(40, 680, 200, 64), "MAP_BACK");
    // The gamepad's map: its cursor goes along the points' links and to the way to the other map.
    GameObject* pad = GameObject::Create("JMap_SelectLevel");
    auto* joy = pad->AddComponent<JoyMapSelectLevel>();
    joy->stateName = "SelectLevel";
    ControlEntry cursor;
    cursor.name = "LevelCursor";
    cursor.position = pad;
    joy->controls.push_back(cursor);
    // The first map stores its gate as the next map and the second as the previous one. This has
    // to agree with the kNextMapPoint and kPrevMapPoint links set on the end points above.
    if (gate) (*otherMap ? joy->nextMap : joy->prevMap) = gate;
    map->joyMap = joy;
    OptionsTemplates::AddCallButton(OPTIONS_MODE::SELECTLEVEL);
}

// --- The progress animations' effects

constexpr const char* kFxComplete = "Map/FX/CompleteLevel";
constexpr const char* kFxFly = "Map/FX/FlyToNext";
constexpr const char* kFxArrive = "Map/FX/NewCurrent";
constexpr const char* kFxStars = "Map/FX/NewStars";
constexpr const char* kFxCrystal = "Map/FX/FlyCrystal";
constexpr const char* kFxUnblock = "Map/FX/Unblock";

GameObject* MapBurst(const char* name, Color color, int count, float size) {
    GameObject* go = GameObject::Create(name);
    fx::Emitter burst;
    burst.name = "Burst";
    burst.texture = "FX/Spark";
    burst.color = color;
    burst.loop = false;
    burst.burst = count;
    burst.life = 0.7f;
    burst.speed = 2.5f;
    burst.size = size;
    burst.endSize = 0.05f;
    fx::AddEmitter(go, burst);
    return go;
}

// A steady stream for an effect that is moved along: 45 glows a second living 0.45 seconds leave
// about 20 visible at a time, each shrinking to 0.3 of its size.
GameObject* MapTrail(const char* name, Color color, float size) {
    GameObject* go = GameObject::Create(name);
    fx::Emitter glow;
    glow.name = "Glow";
    glow.texture = "FX/Glow";
    glow.color = color;
    glow.rate = 45;
    glow.life = 0.45f;
    glow.speed = 0.25f;
    glow.size = size;
    glow.endSize = size * 0.3f;
    glow.radius = 0.08f;
    fx::AddEmitter(go, glow);
    return go;
}

void RegisterMapEffects() {
    const Color gold{1, 0.85f, 0.35f, 1};
    const Color blue{0.45f, 0.8f, 1, 1};
    // One name stands for all six, because they are only registered together. An effect registered
    // ahead of this block under kFxComplete would keep the other five from being added.
    if (Resources::HasTemplate(kFxComplete)) return;
    // The colours are captured by value, since the builders run after this function has returned.
    Resources::RegisterTemplate(kFxComplete, [gold] { return MapBurst("CompleteLevel", gold, 30, 0.25f); });
    Resources::RegisterTemplate(kFxFly, [gold] { return MapTrail("FlyToNext", gold, 0.35f); });
    Resources::RegisterTemplate(kFxArrive, [blue] { return MapBurst("NewCurrent", blue, 26, 0.22f); });
    Resources::RegisterTemplate(kFxStars, [gold] { return MapBurst("NewStars", gold, 22, 0.2f); });
    Resources::RegisterTemplate(kFxCrystal, [blue] { return MapTrail("FlyCrystal", blue, 0.3f); });
    Resources::RegisterTemplate(kFxUnblock, [] {
        return MapBurst("Unblock", Color{0.6f, 1, 0.5f, 1}, 30, 0.25f);
    });
}

// A friend's avatar on a point: the default picture until the friend's own arrives.
constexpr const char* kAvatarTemplate = "Map/FriendAvatar";

GameObject* FriendAvatar() {
    GameObject* go = GameObject::Create("FriendAvatar");
    auto* picture = go->AddComponent<Sprite>();
    picture->SetSprite(MapArt::Atlas(), "IconFone");
    picture->scale = Vec3{0.5f, 0.5f, 1};
    return go;
}

// The show parameters of the map's three animations.
void SetShowParams(Gui_SelectLevel* map) {
    // This animation is the only one given all three effects: the burst for the finished level,
    // the trail for the flight and the burst at the new point. The other two set PS1 alone.
    Gui_SelectLevel::ShowParams& level = map->showNewLevelParams;
    level.startPause = 0.4f;
    level.showTime = 0.6f;
    level.puaseAfterShowFX = 0.3f;
    level.PS1 = kFxComplete;
    level.PS2 = kFxFly;
    level.PS3 = kFxArrive;
    level.flyEase = Ease::InOutSine;
    level.flySpeed = 4;
    Gui_SelectLevel::ShowParams& stars = map->showNewStarsParams;
    stars.startPause = 0.4f;
    stars.showTime = 0.4f;
    stars.puaseAfterShowFX = 0.5f;
    stars.PS1 = kFxStars;
    stars.flyEase = Ease::OutBack;
    stars.flySpeed = 4;
    Gui_SelectLevel::ShowParams& gate = map->showUnblockParams;
    gate.startPause = 0.3f;
    gate.showTime = 0.5f;
    gate.puaseAfterShowFX = 0.5f;
    gate.PS1 = kFxUnblock;
    gate.flyEase = Ease::InOutSine;
    gate.flySpeed = 6;
    // Negative depth is towards the camera, which is at -10. An offset of -1 is in front of the
    // points and their numbers, stars and icons, the nearest of which is at -0.22.
    map->flyZOffset = -1;
    map->crystallsFlyPrefab = kFxCrystal;
    map->crystallsFlyTime = 0.9f;
    map->crystallsFlyEase = Ease::InQuad;
    map->fromCrystallIconScale = 2;
    map->crystallIconScaleTime = 0.6f;
    map->offsetX = -20;
}

// The overlay, anchored to the screen's corners: the upgrade button with the heroine's picture, the
// crystal icon and count at the top left (the shop button beside it where there is a shop), the
// letters and friends buttons at the bottom right, the achievements and records buttons above the
// Back button at the bottom left; the badges on the buttons' corners.
void SetOverlay(Gui_SelectLevel* map) {
    map->upgradeSteamBtnRect = Rect(12, 12, 170, 132);
    map->upgradeBtnRect = Rect(12, 12, 170, 132);
    map->upgradeBtnContent = GUIContent(std::string());
    // Comes before the picture is loaded by name on the next line.
    AvatarArt::Register();
    map->ulmaIcon.texture = Resources::Load<Texture>("Avatars/Avatar_Mira");
    map->ulmaIcon.rect = Rect(29, 5, 112, 84);
    map->vazelinIcon = Art::Texture("Icons/Crystal");
    map->vazelinIconRect = Rect(18, 92, 32, 32);
    map->vazelinRect = Rect(56, 90, 104, 36);
    map->vazelinStyle = "vazelinStyle";
    map->hideColor = Color{0.7f, 0.7f, 0.7f, 2};

    // Begins at 194, which is 12 past the right edge of the upgrade button (12 + 170 = 182).
    map->shopBtnRect = Rect(194, 12, 132, 132);
    map->shopBtnIcon = Icon(Rect(26, 10, 80, 80), "Icons/Shop");
    map->salesLabel =
        Label(Rect(0, 88, 132, 22), "TXT_SALE", 20, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
    map->salesTimeLabel = Label(Rect(0, 108, 132, 20), "", 18, TextAnchor::MiddleCenter, Color::White());
    // Negative values count from the right and bottom edges. The friends button's -132 is this
    // button's 12 plus its width of 110 plus a gap of 10, so a change of width here has to be
    // carried over there.
    map->mailBtnRect = Rect(-12, -12, 110, 100);
    map->mailBtnIcon = Art::Texture("Icons/Gift");
    map->friendsBtnRect = Rect(-132, -12, 110, 100);
    map->friendsBtnIcon = Art::Texture("Icons/Heart");
    map->achieveBtnRect = Rect(12, -100, 96, 80);
    map->recordsBtnRect = Rect(118, -100, 96, 80);
    // The button's own rect starts at 0, 0 and repeats the size of achieveBtnRect, which holds the
    // place on screen; the two sizes have to be kept equal. The icon is centred in it: (96 - 48) /
    // 2 = 24 and (80 - 48) / 2 = 16.
    map->achieveBtn = Button(Rect(0, 0, 96, 80), "");
    map->achieveBtn.icon = Icon(Rect(24, 16, 48, 48), "Icons/Star");
    map->recordsBtn = Button(Rect(0, 0, 96, 80), "");
    map->recordsBtn.icon = Icon(Rect(24, 16, 48, 48), "Icons/Info");

    // All four counters point to this one badge object, so a change to its colour, size or font
    // shows on each of them. Only the position belongs to the single counter.
    auto badge = std::make_shared<GuiNumCircle>();
    badge->circle.texture = Art::Texture("Gui/WhiteBox");
    badge->circle.color = Color{0.85f, 0.2f, 0.2f, 1};
    badge->circle.rect = Rect(0, 0, 30, 30);
    badge->number = Label(Rect(0, 0, 30, 30), "", 18, TextAnchor::MiddleCenter, Color::White());
    map->upgradesCounter.circleAsset = badge;
    // Positions count from the button's corner. The badge is 30 wide, so here it reaches 178 on a
    // button of 170 and sticks out by 8, and by 6 at the top. On the other three buttons it sticks
    // out by 6 both ways.
    map->upgradesCounter.pos = Vec2{148, -6};
    map->achievesCounter.circleAsset = badge;
    map->achievesCounter.pos = Vec2{72, -6};
    map->shopCounter.circleAsset = badge;
    map->shopCounter.pos = Vec2{108, -6};
    map->giftCounter.circleAsset = badge;
    map->giftCounter.pos = Vec2{86, -6};

    // The shop hint under the shop button, shown by the map when its time comes.
    GameObject* tipGo = GameObject::Create("ShopTooltip");
    // Switched off before the component is added, so the hint is set up while hidden and does not
    // show half filled.
    tipGo->SetActive(false);
    auto* tip = tipGo->AddComponent<TutorialTooltip>();
    tip->windowStyle = GameSkin::kTooltipBox;
    tip->label = Label(Rect(8, 4, 300, 0), "SHOP_TUTORIAL", 20, TextAnchor::UpperLeft);
    tip->label.style.baseStyle = GameSkin::kTooltipText;
    // The middle of the shop button's lower edge: 194 + 66 = 260 and 12 + 132 = 144. It is worked
    // out from shopBtnRect, which must therefore be set before this.
    tip->overrideGuiPos = Vec2{map->shopBtnRect.x + map->shopBtnRect.width * 0.5f,
                               map->shopBtnRect.y + map->shopBtnRect.height};
    tip->fromTargetOffset = Vec2{0, -10};
    tip->arrowTexture = Resources::Load<Texture>(GameSkin::kTooltipArrow);
    map->shopTooltip = tip;
    map->shopTutorialShowLevel = 5;
    map->shopTutorialID = 10;

    // Friends' avatars stack to the right.
    map->avatarPrefab = kAvatarTemplate;
    // Each further avatar goes 0.32 to the right and 0.01 nearer to the camera, so where they
    // overlap the later one lies on top.
    map->avatarShift = Vec3{0.32f, 0, -0.01f};
}

} // namespace

void MapTemplates::Register() {
    RegisterMapEffects();
    if (!Resources::HasTemplate(kAvatarTemplate)) Resources::RegisterTemplate(kAvatarTemplate, FriendAvatar);
    // Skips a name that already has a template, so Register can be called again and a template
    // registered earlier under the same name is kept.
    auto add = [](const char* name, auto build) {
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    add("Gui_ShareWindow", ShareWindow);
    add(Gui_AskToLike::kTemplate, AskToLike);
    // The level ranges of the two scenes join without a gap, 1 to 91 and 92 to 180, and have to be
    // changed together, or a level would be missing or appear on both maps. The last argument is
    // the name the gate leads to and equals the one the second scene is registered with.
    if (!SceneManager::HasScene(kFirstMapScene))
        SceneManager::RegisterScene(kFirstMapScene, "SelectLevel",
                                    [] { BuildMap("SelectLevel", 1, 91, "SelectLevel2"); });
    if (!SceneManager::HasScene(kSecondMapScene))
        SceneManager::RegisterScene(kSecondMapScene, "SelectLevel2",
                                    [] { BuildMap("SelectLevel2", 92, 180, ""); });
}

} // namespace bd
