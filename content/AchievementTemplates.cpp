/*
 * Builds the game objects behind the achievements: the manager, its windows, the pop-up queue and
 * the coin effects. Register files a builder function for each template under a constant name, and
 * the builders use the same constants to point at one another, so the table names its coin effects
 * and the pop-up queue names its plate without holding the objects. The manager takes another
 * path: BuildManager makes it directly, copies the data asset into it while it is inactive, and
 * wakes it last.
 */
#include "content/AchievementTemplates.h"

#include "content/art/AchievementArt.h"
#include "content/art/Art.h"
#include "content/fx/Emitter.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/serial/RecordType.h"
#include "engine/serial/Serial.h"
#include "profile/achievements/AchieveWindow.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/achievements/Gui_AchievesList.h"
#include "profile/achievements/Gui_AchievesTable.h"
#include "profile/achievements/NewAchieveShower.h"
#include "screens/gui/TextStyle.h"

#include <string>
#include <vector>

namespace bd {

namespace {

// The manager template's editor-set values.
class ManagerData final : public Asset {
    BD_TYPE(ManagerData, Asset)

public:
    static const RecordType<ManagerData>& Fields() {
        // Built on the first call and kept for the life of the program. The spelling
        // "AchivementManager" has to agree with RootName and with the data, so it is not a typo to
        // tidy up here alone.
        static const RecordType<ManagerData> type("AchivementManager",
                                                  {
                                                      BD_FIELD(ManagerData, storeKey),
                                                      BD_FIELD(ManagerData, needCheck),
                                                      BD_FIELD(ManagerData, disableAchMngr),
                                                      BD_FIELD(ManagerData, showNewAchPrefab),
                                                      BD_FIELD(ManagerData, achievements),
                                                  });
        return type;
    }
    void Read(const pugi::xml_node& root) override { Serial::ReadFields(root, *this); }
    std::string_view RootName() const override { return "AchivementManager"; }

    std::string storeKey;
    bool needCheck = true;
    bool disableAchMngr = false;
    std::string showNewAchPrefab;
    // Asset names of the achievements, in list order.
    std::vector<std::string> achievements;
};

// Sets four properties on a fresh style; the rest keep TextStyle's own defaults. The default
// colour is a warm off-white, and callers pass another where the text needs it.
TextStyle Text(int size, FontStyle style, TextAnchor anchor, Color color = {0.96f, 0.94f, 0.88f, 1}) {
    TextStyle t;
    t.fontSize = size;
    t.fontStyle = style;
    t.textAnchor = anchor;
    t.textColor = color;
    return t;
}

GameObject* BuildPlate() {
    GameObject* go = GameObject::Create(AchievementTemplates::kPlate);
    auto* plate = go->AddComponent<AchieveWindow>();
    plate->fone = Resources::Load<Texture>("Art/Achievements/Plate");
    // Rects are x, y, width, height. The icon ends at x = 70 and the text column starts at 80; the
    // name fills y 8 to 38, and the description begins exactly there.
    plate->iconRect = {10, 10, 60, 60};
    plate->nameRect = {80, 8, 268, 30};
    plate->descRect = {80, 38, 268, 36};
    plate->nameStyle = Text(20, FontStyle::Bold, TextAnchor::MiddleLeft, {1, 0.86f, 0.45f, 1});
    plate->descStyle = Text(14, FontStyle::Normal, TextAnchor::UpperLeft);
    return go;
}

GameObject* BuildTable() {
    GameObject* go = GameObject::Create(AchievementTemplates::kTable);
    auto* t = go->AddComponent<Gui_AchievesTable>();
    t->windowRect = {0, 0, 720, 560};
    t->closeBtnRect = {-56, 8, 48, 48};
    t->headerLocID = "ACH_TABLE_HEADER";
    t->headerOffset = {0, 0, -8, -500};
    // Three columns of two rows, 112-unit cells 24 apart, centred between the page arrows.
    t->rowCount = 2;
    t->collumnCount = 3;
    // Three 112-unit cells and two gaps of 24 take 384, and (720 - 384) / 2 = 168. Columns start
    // at 168, 304 and 440, so the grid ends at 552, leaving 68 units to the arrow on either side.
    // A change of cell size, column count or window width means working this out again.
    t->firstCell = {168, 64};
    t->cellOffset = {136, 136};
    t->leftButtonRect = {60, 156, 40, 56};
    t->rightButtonRect = {620, 156, 40, 56};
    t->pageCountRect = {310, 336, 100, 28};
    t->cellRamkaRect = {0, 0, AchievementArt::kCellSize, AchievementArt::kCellSize};
    // Relative to a cell's corner: moving out by 4 and adding 8 to the size leaves a 4-unit border
    // on every side, 120 units across for a 112-unit cell.
    t->cellSelectionRect = {-4, -4, AchievementArt::kCellSize + 8.0f, AchievementArt::kCellSize + 8.0f};
    // The opposite of the selection: inset by 8 on each side, which leaves 96 units of shade
    // inside the frame.
    t->notObtainedFoneRect = {8, 8, AchievementArt::kCellSize - 16.0f, AchievementArt::kCellSize - 16.0f};
    // The lock ends at 72 + 32 = 104, the same corner where the shade ends (8 + 96).
    t->notObtainedRect = {72, 72, 32, 32};
    // Runs from 70 to 118 across and starts at -10, so the coin overhangs the cell's top right
    // corner.
    t->monetRect = {70, -10, 48, 48};
    // The panel spans y 372 to 532 and holds both the title (382 to 418) and the description (422
    // to 522), each 20 units in from its sides.
    t->descFoneRect = {40, 372, 640, 160};
    t->titleRect = {60, 382, 600, 36};
    t->descRect = {60, 422, 600, 100};
    t->cellRamka = Resources::Load<Texture>("Art/Achievements/CellFrame");
    t->cellSelection = Resources::Load<Texture>("Art/Achievements/CellSelection");
    t->notObtained = Art::Texture("Icons/Lock");
    t->monet = Art::Texture("Icons/Coin");
    t->notObtainedFoneColor = {0, 0, 0, 0.55f};
    t->pageCountStyle = Text(20, FontStyle::Bold, TextAnchor::MiddleCenter, {0.36f, 0.2f, 0.08f, 1});
    t->awardStyle = Text(18, FontStyle::Bold, TextAnchor::MiddleCenter, {0.3f, 0.18f, 0.02f, 1});
    t->titleStyle = Text(24, FontStyle::Bold, TextAnchor::MiddleCenter, {1, 0.86f, 0.45f, 1});
    t->descStyle = Text(18, FontStyle::Normal, TextAnchor::UpperCenter);
    t->descFoneStyle = "box";
    t->monetAnimator.xRadius = 0;
    t->monetAnimator.yRadius = 4;
    t->monetAnimator.yTimeScale = 4;
    // Template names, not objects; they match the names Register files the coin effects under.
    t->flayRayFX = AchievementTemplates::kCoinRay;
    t->flyCoinPrefab = AchievementTemplates::kCoin;
    t->endFlyFX = AchievementTemplates::kCoinEnd;
    t->flyTime = 1;
    return go;
}

GameObject* BuildList() {
    GameObject* go = GameObject::Create(AchievementTemplates::kList);
    auto* l = go->AddComponent<Gui_AchievesList>();
    l->windowRect = {0, 0, 440, 600};
    l->closeBtnRect = {-56, 8, 48, 48};
    l->headerLocID = "ACH_TABLE_HEADER";
    l->headerOffset = {0, 0, -8, -540};
    l->progressRect = {20, 56, 400, 32};
    // Starts 8 units below the progress line, which ends at y = 88, and stops at 576 of the
    // window's 600.
    l->scrollRect = {20, 96, 400, 480};
    l->offsetBetweenAch = 10;
    l->viewRectWidthSub = 20;
    // Changed in place instead of through Text, so this style keeps its own default colour.
    l->progressStyle.textAnchor = TextAnchor::MiddleCenter;
    l->progressStyle.fontSize = 22;
    return go;
}

} // namespace

GameObject* AchievementTemplates::BuildManager(const char* name) {
    // The achievements' icons are textures the assets name.
    AchievementArt::Register();
    GameObject* go = GameObject::Create(name);
    // Its fields are set before it wakes.
    go->SetActive(false);
    auto* manager = go->AddComponent<AchievementManager>();
    const ManagerData* data = Resources::LoadAsset<ManagerData>(kManagerData);
    // Without the data the manager keeps its default values, but it must still be activated on
    // this way out, or it would stay asleep.
    if (!data) {
        go->SetActive(true);
        return go;
    }
    manager->storeKey = data->storeKey;
    manager->needCheck = data->needCheck;
    manager->disableAchMngr = data->disableAchMngr;
    manager->showNewAchPrefab = data->showNewAchPrefab;
    // Each name adds one entry, whatever the load returns, so the manager's list has the same
    // length and order as the data's.
    for (const std::string& assetName : data->achievements)
        manager->achievements.emplace_back(Resources::LoadAsset<Achievement>(assetName));
    // Last on purpose: waking the manager any earlier would let it run with an empty list and no
    // store key.
    go->SetActive(true);
    return go;
}

void AchievementTemplates::Register() {
    // The plate is registered first and stands for the whole group: once it is there, nothing
    // below runs again.
    if (Resources::HasTemplate(kPlate)) return;
    Resources::RegisterTemplate(kPlate, BuildPlate);
    Resources::RegisterTemplate(kShower, [] {
        GameObject* go = GameObject::Create(kShower);
        auto* shower = go->AddComponent<NewAchieveShower>();
        shower->showTime = 0.5f;
        shower->stayTime = 2;
        shower->hideTime = 0.5f;
        // The plate slides up from the bottom edge, its right side 20 units from the right edge.
        shower->showDelta = {AchievementArt::kPlateWidth + 20.0f, -(AchievementArt::kPlateHeight + 20.0f)};
        shower->achieveWndPrefab = kPlate;
        return go;
    });
    Resources::RegisterTemplate(kTable, BuildTable);
    Resources::RegisterTemplate(kList, BuildList);
    Resources::RegisterTemplate(kCoinRay, [] {
        GameObject* go = GameObject::Create("AchieveCoinRay");
        fx::Emitter trail;
        trail.name = "Trail";
        trail.color = Color{1, 0.85f, 0.3f, 1};
        // At 40 particles a second, each living 0.4 seconds, about 16 are alive at once.
        trail.rate = 40;
        trail.life = 0.4f;
        trail.speed = 0.1f;
        trail.size = 0.35f;
        trail.endSize = 0.05f;
        trail.radius = 0.05f;
        fx::AddEmitter(go, trail);
        return go;
    });
    Resources::RegisterTemplate(kCoin, [] {
        GameObject* go = GameObject::Create("AchieveCoin");
        auto* sprite = go->AddComponent<Sprite>();
        // Without the art the coin is still made, with its scale and order but no picture, so
        // whatever flies it has an object to move.
        if (Art::IsReady()) sprite->SetSprite(Art::Icons(), "Coin");
        sprite->scale = Vec3{0.6f, 0.6f, 1};
        // One above the effects' order, so the coin is drawn over its own trail.
        sprite->sortingOrder = fx::kOrderFx + 1;
        return go;
    });
    Resources::RegisterTemplate(kCoinEnd, [] {
        GameObject* go = GameObject::Create("AchieveCoinEnd");
        fx::Emitter burst;
        burst.name = "Burst";
        burst.texture = "FX/Spark";
        burst.color = Color{1, 0.9f, 0.4f, 1};
        // Fires once: 16 sparks together and no repeat.
        burst.loop = false;
        burst.burst = 16;
        burst.life = 0.5f;
        burst.speed = 2.5f;
        burst.size = 0.25f;
        burst.endSize = 0.05f;
        fx::AddEmitter(go, burst);
        return go;
    });
}

} // namespace bd
