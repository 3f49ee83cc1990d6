/*
 * Runs the level map: gathers the level points, turns presses on them into level starts, glides
 * the camera and carries out requests left as flags in States::select_level. Awake settles what
 * the shop offers; Start sorts and initialises the points, then the gamepad map and the camera,
 * and focuses last because that needs all of them. A press is remembered in curLevelPoint and
 * starts the level only if the same point is still held when it is activated. Update handles
 * cancel first, then the flags, the camera and the shortcut keys.
 */
#include "map/world/Gui_SelectLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "foundation/JoyMapSelectLevel.h"
#include "foundation/PremiumManager.h"
#include "map/world/Gui_SelectLevelParts.h"
#include "map/world/LevelPoint.h"
#include "map/world/LevelPointOverFx.h"
#include "map/world/MapController.h"
#include "map/world/SpecialLevels.h"
#include "net/Internet.h"
#include "net/PriceProcessor.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

#include <algorithm>
#include <string>
#include <vector>

namespace bd {

namespace {

// The last level of the first map: where the focus goes when the edition has no second map.
constexpr int kLastFirstMapLevel = 91;
// Levels from this number to kLastNumberedLevel are sent back to the first map's last level when
// the second map is off.
constexpr int kFirstSecondMapLevel = 92;
constexpr int kLastNumberedLevel = 999;
// The focus glide.
constexpr float kFocusTime = 0.5f;

} // namespace

void Gui_SelectLevel::Awake() {
    Gui_WindowBase2::Awake();
    instance = this;
    // The new map is up, so the request is done; left set, it would make Gui_RecordsPanel close
    // itself at its first Update.
    States::select_level.needReloadMap = false;
    AchievementManager* achievements = AchievementManager::instance();
    disableAchievements = !achievements || achievements->disableAchMngr;
    specialLevels = gameObject()->GetComponent<SpecialLevels>();
    const std::vector<ShopDB::Bundle> bundles = ShopDB::GetBundlesSet();
    shopEnabled =
        !bundles.empty() && !Edition::Desktop() && !PremiumManager::ShouldDisableShop() && !isSpecialLevels();
    if (shopEnabled)
        shopSalesEnabled =
            std::any_of(bundles.begin(), bundles.end(), [](const ShopDB::Bundle& b) { return b.isSale(); });
    // A bundle on sale isn't enough: the sale must also have time left.
    if (PriceProcessor::GetSaleMinutes() <= FileTicks::zero()) shopSalesEnabled = false;
    if (!shopEnabled) moneyLifePanelOffset = 0;
}

void Gui_SelectLevel::OnDestroy() {
    // A new map may have set instance in its Awake before the old one is destroyed, so only the
    // owner clears it.
    if (instance.get() == this) instance.reset();
    Gui_WindowBase2::OnDestroy();
}

void Gui_SelectLevel::Start() {
    if (!specialLevels) specialLevels = gameObject()->GetComponent<SpecialLevels>();

    mapController = World::FindObjectOfType<MapController>();
    points.clear();
    addPoints.clear();
    const bool noRocketLevels = ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::DISABLE_ROCKET_LEVELS) != 0;
    for (LevelPoint* p : World::FindObjectsOfType<LevelPoint>()) {
        if (!p->IsAdditionalLevel()) {
            points.emplace_back(p);
        } else if (noRocketLevels && IsRocketLevel(*p)) {
            // A switched-off rocket point goes into neither list, so the lookups by number cannot
            // return it.
            p->gameObject()->SetActive(false);
        } else {
            addPoints.emplace_back(p);
        }
    }
    // Other methods rely on this order: back() is taken as the map's last level and front() as its
    // first. addPoints stays in the order found.
    std::stable_sort(points.begin(), points.end(), [](const Ref<LevelPoint>& a, const Ref<LevelPoint>& b) {
        return a->levelNumber < b->levelNumber;
    });
    // States must be set before the focus at the end of Start, which checks for DISABLED.
    InitPoints();
    PrepareForShowMethods();

    if (JoyMapSelectLevel* joy = joyMap.get()) {
        std::vector<LevelPoint*> all;
        for (const Ref<LevelPoint>& p : points)
            all.push_back(p.get());
        // The gamepad map gets numbered points only, which is why FocusToLevel passes it a
        // parent's number for an additional level.
        joy->Init(this, all);
    }
    titleLabel.InitUpdate();
    btnBack.InitUpdate();
    for (GuiNumCircleInstance* badge : {&upgradesCounter, &achievesCounter, &shopCounter, &giftCounter})
        badge->Init();
    salesLabel.InitUpdate();
    salesTimeLabel.InitUpdate();
    achieveBtn.InitUpdate();
    recordsBtn.InitUpdate();
    Gui_WindowBase2::Start();
    if (MapController* camera = mapController.get()) camera->Init();
    FocusToLastPlayedLevel();
}

// --- Queries

int Gui_SelectLevel::GetMapCurrentLevel() const {
    // Special maps keep their own progress in the profile. 0 means there is no profile.
    const Profile* p = Profile::current.get();
    if (!p) return 0;
    return isSpecialLevels() ? p->christmasLevels.cur_level : p->cur_level;
}

int Gui_SelectLevel::GetLastMapPlayedLevel() const {
    const Profile* p = Profile::current.get();
    if (!p) return 0;
    return isSpecialLevels() ? p->christmasLevels.GetLastPlayedLevel() : p->GetLastPlayedLevel();
}

// Searches only the list that fits the number. When nothing matches, allowNullResult decides
// between null and the last point of that list, so a number past the end of the map gives its last
// level. An empty list gives null either way.
LevelPoint* Gui_SelectLevel::GetLevelPoint(int levelNum, bool allowNullResult) const {
    const bool additional = SpecialLevels::IsAdditional(levelNum);
    if (additional) Log::Info("addLevelPoint");
    const std::vector<Ref<LevelPoint>>& list = additional ? addPoints : points;
    for (const Ref<LevelPoint>& p : list)
        if (p && p->levelNumber == levelNum) return p.get();
    if (allowNullResult || list.empty()) return nullptr;
    return list.back().get();
}

LevelPoint* Gui_SelectLevel::FindAddLevelPoint(int levelNum) const {
    for (const Ref<LevelPoint>& p : addPoints)
        if (p && p->additionalParent && p->additionalParent->levelNumber == levelNum) return p.get();
    return nullptr;
}

bool Gui_SelectLevel::IsLastLevelOnMap(int level) const {
    return !points.empty() && points.back() && points.back()->levelNumber == level;
}

LEVEL_TYPE Gui_SelectLevel::GetLevelType(int level) const {
    const LevelPoint* p = GetLevelPoint(level, true);
    return p ? p->levelType : LEVEL_TYPE::NOTINIT;
}

bool Gui_SelectLevel::IsRocketLevel(const LevelPoint& point) {
    return ShopDB::GetRocketFromLevel(point.levelNumber) != nullptr;
}

bool Gui_SelectLevel::IsCurrent(const LevelPoint& point) const {
    // Only a numbered level can be the current one.
    if (point.IsAdditionalLevel()) return false;
    Profile* p = Profile::current.get();
    return p && point.levelNumber == p->GetCurrentLevelForLevel(point.levelNumber);
}

int Gui_SelectLevel::ConvertToMapLocalIndex(int levelNumber) {
    return SpecialLevels::ConvertToLocalLevelNumber(levelNumber);
}

bool Gui_SelectLevel::IsNotBusy() const {
    return !busyFlag && !waitDieGO.alive();
}

// Without a map controller, the state being current is enough.
bool Gui_SelectLevel::CanStartLevel() const {
    if (!States::select_level.is_current()) return false;
    const MapController* camera = mapController.get();
    return !camera || (IsNotBusy() && !camera->IsBusy());
}

bool Gui_SelectLevel::isSpecialLevels() const {
    return gameObject()->GetComponent<SpecialLevels>() != nullptr;
}

bool Gui_SelectLevel::IsHaveLetters() const {
    if (Edition::Desktop()) return false;
    const Profile* p = Profile::current.get();
    return p && !p->letters.empty() && !PremiumManager::ShouldDisableSocialButtons();
}

// --- Camera

void Gui_SelectLevel::FocusToLevel(int levelNum) {
    Log::Info("FOCUS TO: " + std::to_string(levelNum) + " at: " + std::to_string(Time::frameCount));
    LevelPoint* point = GetLevelPoint(levelNum, true);
    // A level that isn't on this map falls back to the last point of its list.
    if (!point) point = GetLevelPoint(levelNum, false);
    // The camera goes to the first level instead of a disabled point, and lastFocusLevelNum then
    // holds that level, not the requested one.
    if (point && point->state == LevelPoint::State::DISABLED && !points.empty()) point = points.front().get();
    if (!point) return;
    lastFocusLevelNum = point->levelNumber;
    FocusToPos(&point->transform());
    if (JoyMapSelectLevel* joy = joyMap.get()) {
        const LevelPoint* parent = point->IsAdditionalLevel() ? point->additionalParent.get() : nullptr;
        joy->OnFocusToLevel(parent ? parent->levelNumber : point->levelNumber);
    }
}

void Gui_SelectLevel::FocusToPos(Transform* target) {
    if (target) MoveCameraFocusTo(target->position(), kFocusTime, Ease::InOutSine);
}

// A negative time_or_speed is a speed: 0.5 glides for that time whatever the distance, while -5
// moves at speed 5, so the time grows with the distance. Returns null without a camera, so callers
// must check before using the tween.
TweenPtr Gui_SelectLevel::MoveCameraFocusTo(Vec3 to, float time_or_speed, Ease easyType) {
    MapController* camera = mapController.get();
    if (!camera) return nullptr;
    // Ends the glide still running, as two tweens would otherwise both write the focus.
    Tweens::Kill(camera);
    to.z = 0;
    auto tween = Tweens::To<Vec3>(
        TweenTarget(camera), [camera] { return camera->focusPointer(); },
        [camera](const Vec3& v) { camera->focusPointer(v); }, to, std::abs(time_or_speed));
    tween->SetEase(easyType);
    if (time_or_speed < 0) tween->SetSpeedBased(true);
    return tween;
}

void Gui_SelectLevel::FocusToLastPlayedLevel() {
    int target = States::play_level.lastPlayedLevel;
    // 0 means no level was played yet, so the profile's current level is used.
    if (target == 0) target = GetMapCurrentLevel();
    // With the second map off, 120 becomes 91, while numbers above 999 are outside the range and
    // pass unchanged.
    if (PremiumManager::ShouldDisableSecondMap() && target >= kFirstSecondMapLevel &&
        target <= kLastNumberedLevel)
        target = kLastFirstMapLevel;
    FocusToLevel(target);
}

// --- Points

void Gui_SelectLevel::OnOverLevelPoint(LevelPoint* point) {
    const MapController* camera = mapController.get();
    if (!point || (camera && camera->IsBusy()) || !States::select_level.is_current()) return;
    if (LevelPointOverFx* fx = point->fx.get()) fx->Select(false);
}

// Unlike OnOverLevelPoint this doesn't ask for the current state, so a highlight can still go out
// after another screen has opened.
void Gui_SelectLevel::OnOverLostLevelPoint(LevelPoint* point) {
    if (!point) return;
    if (LevelPointOverFx* fx = point->fx.get()) fx->Deselect(IsCurrent(*point));
}

void Gui_SelectLevel::OnSelectLevelPoint(LevelPoint* point) {
    if (!point || !States::select_level.is_current()) return;
    if (JoyMapSelectLevel* joy = joyMap.get()) joy->SwitchOffGuiMode();
    if (LevelPointOverFx* fx = point->fx.get()) fx->Select(IsCurrent(*point));
    // Remembered until ActivateLevlPoint; a busy camera or a resumed state may drop it before
    // then.
    curLevelPoint = point;
    if (JoyMapSelectLevel* joy = joyMap.get()) joy->OnSelectLevel(point);
}

void Gui_SelectLevel::ActivateLevlPoint(LevelPoint* point) {
    if (!point) return;
    if (LevelPointOverFx* fx = point->fx.get()) fx->Deselect(IsCurrent(*point));
    // The held point differs or is empty if the press began elsewhere or was dropped, and then
    // nothing starts.
    if (curLevelPoint.get() == point && CanStartLevel()) TryStartLevel(point);
    FreeCurLevelPoint(false);
}

bool Gui_SelectLevel::TryStartLevel(LevelPoint* point) {
    if (!point) return false;
    // With left Ctrl held, the press only moves the camera to the level.
    if (Input::GetKey(KeyCode::LeftControl)) {
        FocusToLevel(point->levelNumber);
        return false;
    }
    if (point->notLoaded) {
        States::select_level.ShowNotExistLevelInfo();
        return false;
    }
    const LevelPoint* parent = point->additionalParent.get();
    // An additional level opens only once the level it hangs on is completed.
    if (parent && !parent->IsCompleeted()) return false;
    if (!States::select_level.TryStartLevel(point->levelNumber)) return false;
    // The camera stops only after the state has accepted the start; a refused start leaves it
    // moving.
    if (MapController* camera = mapController.get()) camera->Stop();
    return true;
}

// Forgets the held point before touching its effect. activeAtEnd lets the current level's point be
// told that it is current; with false each point is treated as an ordinary one.
void Gui_SelectLevel::FreeCurLevelPoint(bool activeAtEnd) {
    LevelPoint* point = curLevelPoint.get();
    curLevelPoint.reset();
    if (!point) return;
    if (LevelPointOverFx* fx = point->fx.get()) fx->Deselect(activeAtEnd && IsCurrent(*point));
}

void Gui_SelectLevel::InitPoints() {
    for (const Ref<LevelPoint>& p : points)
        if (p) p->InitStateFromLevelNum();
    for (const Ref<LevelPoint>& p : addPoints)
        if (p) p->InitStateFromLevelNum();
}

void Gui_SelectLevel::UpdateCurPointBlockStatus() {
    // Null is allowed here so that a current level on another map doesn't update the last point of
    // this one.
    if (LevelPoint* p = GetLevelPoint(GetMapCurrentLevel(), true)) p->CheckAndUpdateBlockIcon();
}

// --- The state

void Gui_SelectLevel::CheckState() {
    State_SelectLevel& map = States::select_level;
    if (map.updatePoints) {
        map.updatePoints = false;
        InitPoints();
    }
    if (map.showLetters) {
        map.showLetters = false;
        map.ShowLetters(false);
        return;
    }
    if (map.showFriendsTimer > 0) {
        // Counts in unscaled time, so a slowed or paused game doesn't hold it up. From 0.5 with
        // frames of 0.2 it passes 0.3 and 0.1, then falls below 0 and fires once; setting it to 0
        // turns it off.
        map.showFriendsTimer -= Time::unscaledDeltaTime;
        if (map.showFriendsTimer <= 0) {
            map.showFriendsTimer = 0;
            ShowFriends();
            return;
        }
    }
    if (map.loadUsers) {
        map.loadUsers = false;
        // The avatars are created before either friends flag is raised. Which flag it is depends
        // on whether a letter asked for the friends.
        CreateAvatars();
        if (map.showFriendsByLetter) {
            map.showFriendsByLetter = false;
            map.showFriends = true;
        } else {
            map.showFriendsByUser = true;
        }
        return;
    }
    if (map.showProductDialog) {
        // Cleared before the connection is tested, so a request made while offline is dropped, not
        // delayed. The shop flag below works the same way.
        map.showProductDialog = false;
        if (Internet::inetExist) map.ShowProductDialog();
    }
    if (map.showShopByProduct) {
        map.showShopByProduct = false;
        if (GameManager* gm = GameManager::instance.get(); gm && Internet::inetExist)
            gm->ShowGetMoneyWindow();
    }
}

void Gui_SelectLevel::OnStateResume() {
    // A point held when another screen took over must not start its level after the return.
    FreeCurLevelPoint(false);
}

void Gui_SelectLevel::Return() {
    States::select_level.ReturnToMainMenu();
}

void Gui_SelectLevel::OnEscapeInSteam() {
    JoyMapSelectLevel* joy = joyMap.get();
    // The first press only leaves the gamepad's GUI mode; the options open on a press made outside
    // it.
    if (joy && joy->SwitchOffGuiMode()) return;
    States::descOptions.Activate(OPTIONS_MODE::SELECTLEVEL);
}

void Gui_SelectLevel::OnOptionsPressEsc(bool needClose) {
    if (JoyMapSelectLevel* joy = joyMap.get()) joy->OnSwitchGuiJoyMap(needClose);
}

void Gui_SelectLevel::OnApplicationPause(bool paused) {
    RequestObject::CheckOnPause(paused);
}

// The map stays drawn under other screens but answers only while its state is current.
void Gui_SelectLevel::Update() {
    State_SelectLevel& state = States::select_level;
    if (!state.is_current()) return;
    Gui_WindowBase2::Update();
    if (InputManager::IsUserCancel()) {
        if (const GameManager* gm = GameManager::instance.get(); gm && gm->steam())
            OnEscapeInSteam();
        else
            OnEscape();
        return;
    }
    if (shopSalesEnabled) SalesTimeUpdate();
    // Cancel and the sale timer work before this point, so the player can leave even while the
    // state isn't ready.
    if (!state.IsStateReady()) return;
    CheckState();
    // The gamepad map is told only when the answer changes.
    if (const bool letters = IsHaveLetters(); letters != oldHaveLetters) {
        oldHaveLetters = letters;
        if (JoyMapSelectLevel* joy = joyMap.get()) joy->SetSkipLetterPoint(!letters);
    }
    MapController* camera = mapController.get();
    if (!busyFlag && camera) camera->UpdateController();
    // Checked after the camera's update, so a camera that becomes busy in this frame drops the
    // held point at once and the press no longer starts a level.
    if (curLevelPoint && camera && camera->IsBusy()) FreeCurLevelPoint(true);
    if (InputManager::IsJoyX3ButtonDown() || Input::GetKeyDown(KeyCode::F2)) {
        state.OpenUpgradesWindow();
        RemoveShopTooltip();
        return;
    }
    if (shopEnabled && (InputManager::IsJoyY4ButtonDown() || Input::GetKeyDown(KeyCode::Menu)))
        ShowBundlesShop();
}

void Gui_SelectLevel::OnEscape() {
    // Tested here as well because OnEscape can be called from outside Update, where nothing has
    // checked the state.
    if (States::select_level.is_current()) Return();
}
} // namespace bd
